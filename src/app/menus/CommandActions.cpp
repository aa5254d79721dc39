/*
 * Creates the window's commands as QActions and keeps their texts translatable. MakeAction stores
 * context and German text as properties of the action instead of setting a text; PlainCommandText
 * translates from these properties, and RetranslateCommandActions applies the result to the
 * window's actions. MakeCommandActions therefore ends with that call, which gives the new actions
 * their first texts.
 */
#include "CommandActions.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Each action keeps its source text, so it can be shown again in another language.
constexpr const char* TextContext = "velmoraTextContext";
constexpr const char* TextSource = "velmoraTextSource";

// The window becomes the action's parent and so deletes it. Adding the action to the window as
// well is what makes its keys work without a menu; being a child alone would not do that.
QAction* MakeAction(QWidget* window, const char* name, tTextSource text,
                    const QKeySequence& keys = {}) {
  auto* action = new QAction(window);
  action->setObjectName(name);
  action->setProperty(TextContext, QByteArray(text.Context));
  action->setProperty(TextSource, QByteArray(text.German));
  action->setShortcut(keys);
  window->addAction(action);
  return action;
}

}  // namespace

// Undo and redo also get their plain names here; tCommandStates::ShowHistory has to run afterwards
// for the step's name to appear again.
void RetranslateCommandActions(QWidget* window) {
  for (QAction* action : window->actions())
    if (!action->property(TextContext).toByteArray().isEmpty())
      action->setText(PlainCommandText(*action));
}

QString PlainCommandText(const QAction& action) {
  const QByteArray context = action.property(TextContext).toByteArray();
  // An action not made by MakeAction lacks the property, which reads as an empty array, so its
  // present text is returned.
  if (context.isEmpty()) return action.text();
  return QCoreApplication::translate(context.constData(),
                                     action.property(TextSource).toByteArray().constData());
}

tCommandActions MakeCommandActions(QWidget* w) {
  // The values are matched to the fields of tMainMenuActions by position alone, so both orders
  // must change together.
  const tMainMenuActions file{
      MakeAction(w, "Neu1", VELMORA_TEXT("Commands", "Neu"), QKeySequence(Qt::CTRL | Qt::Key_N)),
      MakeAction(w, "ffnen1", VELMORA_TEXT("Commands", "Öffnen ..."),
                 QKeySequence(Qt::CTRL | Qt::Key_O)),
      MakeAction(w, "Speichern1", VELMORA_TEXT("Commands", "Speichern"),
                 QKeySequence(Qt::CTRL | Qt::Key_S)),
      MakeAction(w, "SpeichernUnter1", VELMORA_TEXT("Commands", "Speichern unter ..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
      MakeAction(w, "Rueckgaengig1", VELMORA_TEXT("Commands", "Rückgängig"),
                 QKeySequence(Qt::CTRL | Qt::Key_Z)),
      MakeAction(w, "Wiederholen1", VELMORA_TEXT("Commands", "Wiederholen"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
      MakeAction(w, "Info1", VELMORA_TEXT("Commands", "Über Velmora3D")),
      MakeAction(w, "Beenden1", VELMORA_TEXT("Commands", "Beenden")),
      MakeAction(w, "BildSpeichern1", VELMORA_TEXT("Commands", "Bild speichern ...")),
      MakeAction(w, "AufnahmeStarten1", VELMORA_TEXT("Commands", "Aufnahme starten ...")),
      MakeAction(w, "AufnahmeBeenden1", VELMORA_TEXT("Commands", "Aufnahme beenden")),
      MakeAction(w, "SchirmdatenExportieren1",
                 VELMORA_TEXT("Commands", "Schirmdaten exportieren ...")),
      MakeAction(w, "MessdatenExportieren1", VELMORA_TEXT("Commands", "Messdaten exportieren ...")),
      nullptr,  // the play command below
      MakeAction(w, "Tastenkuerzel1", VELMORA_TEXT("Commands", "Tastenkürzel"))};
  // Replaces the single key given above, so Ctrl+Shift+Z has to be listed again beside Ctrl+Y.
  file.Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  tCommandActions actions{
      file,
      MakeAction(w, "Objektduplizieren1", VELMORA_TEXT("Commands", "Objekt duplizieren"),
                 QKeySequence(Qt::CTRL | Qt::Key_D)),
      MakeAction(w, "ObjektAktiv1", VELMORA_TEXT("Commands", "Objekt aktiv")),
      MakeAction(w, "Objectlschen1", VELMORA_TEXT("Commands", "Object löschen..."),
                 QKeySequence(Qt::Key_Delete)),
      {}};
  actions.Active->setCheckable(true);
  for (const tPlayCommandKeys& command : PlayCommandKeys()) {
    QList<QKeySequence> keys;
    for (const std::string& key : command.Keys)
      keys << QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
    QAction* action = MakeAction(w, command.ObjectName, command.Text);
    action->setShortcuts(keys);
    // The command's enum value is the index, so the order of PlayCommandKeys does not matter.
    // Entries start as null, and PlayAction returns null for a command without a row there.
    actions.Play[static_cast<size_t>(command.Command)] = action;
  }
  // Only possible after the loop, which creates this action. The main menu and the Play array then
  // share one action, and with it one enabled state and one set of keys.
  actions.File.Presentation = actions.PlayAction(tPlayCommand::Presentation);
  actions.PlayAction(tPlayCommand::EndPresentation)->setEnabled(false);
  RetranslateCommandActions(w);
  return actions;
}

std::vector<std::string> PortableKeys(const QAction& action) {
  std::vector<std::string> keys;
  for (const QKeySequence& key : action.shortcuts())
    keys.push_back(key.toString(QKeySequence::PortableText).toStdString());
  return keys;
}

QString ToolTipWithKeys(tTextSource text, const QAction& action) {
  return QString::fromStdString(WithKeys(tText(text), PortableKeys(action)));
}
