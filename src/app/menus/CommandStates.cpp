/*
 * Keeps the enabled and checked states and the undo texts of the command actions in step with the
 * document. The constructor registers a listener that maps each kind of change to the Show methods
 * it affects, then calls all three once for the starting state. Each method reads the document
 * afresh, so calling one again is harmless.
 */
#include "CommandStates.h"

#include <QCoreApplication>

#include "ExciterSignal.h"
#include "ObjectKinds.h"
#include "QtStrings.h"
#include "UTarvoObjectProcedures.h"

// Document and actions are held by reference and the listener captures this, so all three must
// stay in place while changes are announced.
tCommandStates::tCommandStates(tProjectDocument& document, const tCommandActions& actions)
    : document_(document), actions_(actions) {
  document.AddListener([this](const tDocumentChange& change) {
    if (change.History) ShowHistory();
    if (change.Objects || change.Selection || change.Restored) ShowSelection();
    if (change.Objects || change.Restored) ShowPulses();
  });
  ShowHistory();
  ShowSelection();
  ShowPulses();
}

void tCommandStates::ShowPulses() {
  actions_.PlayAction(tPlayCommand::FirePulse)
      ->setEnabled(HasEnabledPulseExciter(document_.Objects()));
}

void tCommandStates::ShowHistory() {
  const tSnapshotHistory& history = document_.History();
  QAction* undo = actions_.File.Undo;
  QAction* redo = actions_.File.Redo;
  undo->setEnabled(history.CanUndo());
  redo->setEnabled(history.CanRedo());
  const QString undoText = ToQString(history.UndoText()), redoText = ToQString(history.RedoText());
  // A step text "Wand löschen" gives "Rückgängig: Wand löschen"; an empty one gives the bare
  // command name.
  undo->setText(undoText.isEmpty()
                    ? QCoreApplication::translate("History", "Rückgängig")
                    : QCoreApplication::translate("History", "Rückgängig: %1").arg(undoText));
  redo->setText(redoText.isEmpty()
                    ? QCoreApplication::translate("History", "Wiederholen")
                    : QCoreApplication::translate("History", "Wiederholen: %1").arg(redoText));
}

void tCommandStates::ShowSelection() {
  const int32_t index = document_.SelectedIndex();
  const bool selected = index >= 0;
  for (QAction* action : {actions_.Duplicate, actions_.Active, actions_.Remove})
    action->setEnabled(selected);
  const tObjectTable& objects = document_.Objects();
  // A negative index means no selection; testing selected first keeps it from indexing the table.
  actions_.Active->setChecked(selected && ShowsEnabled(objects[index]));
  actions_.File.ExportScreen->setEnabled(selected && KindOf(objects[index]) == tObjectKind::Screen);
}
