#include "CommandActions.h"

#include <QWidget>

namespace {

QAction* MakeAction(QWidget* window, const char* name, const QString& text,
                    const QKeySequence& keys = {}) {
  auto* action = new QAction(text, window);
  action->setObjectName(name);
  action->setShortcut(keys);
  window->addAction(action);
  return action;
}

}  // namespace

tCommandActions MakeCommandActions(QWidget* w) {
  const tMainMenuActions file{
      MakeAction(w, "Neu1", QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N)),
      MakeAction(w, "ffnen1", QStringLiteral("Öffnen ..."), QKeySequence(Qt::CTRL | Qt::Key_O)),
      MakeAction(w, "Speichern1", QStringLiteral("Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S)),
      MakeAction(w, "SpeichernUnter1", QStringLiteral("Speichern unter ..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
      MakeAction(w, "Rueckgaengig1", QStringLiteral("Rückgängig"),
                 QKeySequence(Qt::CTRL | Qt::Key_Z)),
      MakeAction(w, "Wiederholen1", QStringLiteral("Wiederholen"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
      MakeAction(w, "Info1", QStringLiteral("Über Velmora3D")),
      MakeAction(w, "Beenden1", QStringLiteral("Beenden")),
      MakeAction(w, "BildSpeichern1", QStringLiteral("Bild speichern ...")),
      MakeAction(w, "AufnahmeStarten1", QStringLiteral("Aufnahme starten ...")),
      MakeAction(w, "AufnahmeBeenden1", QStringLiteral("Aufnahme beenden")),
      MakeAction(w, "SchirmdatenExportieren1", QStringLiteral("Schirmdaten exportieren ...")),
      MakeAction(w, "MessdatenExportieren1", QStringLiteral("Messdaten exportieren ...")),
      nullptr,  // the play command below
      MakeAction(w, "Tastenkuerzel1", QStringLiteral("Tastenkürzel"))};
  file.Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  tCommandActions actions{file,
                          MakeAction(w, "Objektduplizieren1", QStringLiteral("Objekt duplizieren"),
                                     QKeySequence(Qt::CTRL | Qt::Key_D)),
                          MakeAction(w, "ObjektAktiv1", QStringLiteral("Objekt aktiv")),
                          MakeAction(w, "Objectlschen1", QStringLiteral("Object löschen..."),
                                     QKeySequence(Qt::Key_Delete)),
                          {}};
  actions.Active->setCheckable(true);
  for (const tPlayCommandKeys& command : PlayCommandKeys()) {
    QList<QKeySequence> keys;
    for (const std::string& key : command.Keys)
      keys << QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
    QAction* action = MakeAction(w, command.ObjectName, QString::fromUtf8(command.Text));
    action->setShortcuts(keys);
    actions.Play[static_cast<size_t>(command.Command)] = action;
  }
  actions.File.Presentation = actions.PlayAction(tPlayCommand::Presentation);
  actions.PlayAction(tPlayCommand::EndPresentation)->setEnabled(false);
  return actions;
}

std::vector<std::string> PortableKeys(const QAction& action) {
  std::vector<std::string> keys;
  for (const QKeySequence& key : action.shortcuts())
    keys.push_back(key.toString(QKeySequence::PortableText).toStdString());
  return keys;
}

QString ToolTipWithKeys(const char* text, const QAction& action) {
  return QString::fromStdString(WithKeys(text, PortableKeys(action)));
}
