// The window's side of the document: the undo and redo commands act on it
// and show the names of the steps they would take; a click on the object
// list shows the selected object; when a step is undone or redone the window
// shows the state put back.

#include <QCoreApplication>

#include "LeftColumn.h"
#include "QtStrings.h"
#include "TankView.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UVelmora3D.h"

void tFormVelmora::WireHistory() {
  connect(actions_.File.Undo, &QAction::triggered, this, [this] { document_->Undo(); });
  connect(actions_.File.Redo, &QAction::triggered, this, [this] { document_->Redo(); });
  document_->AddListener([this](const tDocumentChange& change) {
    if (change.Selection) CheckListBoxObjectListClick();
    if (change.Restored) ShowRestoredState(change);
    if (change.History) ShowHistoryState();
    if (change.File) ShowCaption();
  });
  ShowHistoryState();
}

void tFormVelmora::ShowHistoryState() {
  const tSnapshotHistory& history = document_->History();
  QAction* undo = actions_.File.Undo;
  QAction* redo = actions_.File.Redo;
  undo->setEnabled(history.CanUndo());
  redo->setEnabled(history.CanRedo());
  const QString undoText = ToQString(history.UndoText()), redoText = ToQString(history.RedoText());
  undo->setText(undoText.isEmpty()
                    ? QCoreApplication::translate("History", "Rückgängig")
                    : QCoreApplication::translate("History", "Rückgängig: %1").arg(undoText));
  redo->setText(redoText.isEmpty()
                    ? QCoreApplication::translate("History", "Wiederholen")
                    : QCoreApplication::translate("History", "Wiederholen: %1").arg(redoText));
}

// Runs inside the document's fill: nothing the refresh writes is a new step.
// The document drew the maps of the state put back.
void tFormVelmora::ShowRestoredState(const tDocumentChange& change) {
  UpdateObjectList();
  ShowRippleTankProperties();
  if (GetObjectIndexByName(data_.Objects, change.Select) >= 0) {
    UpdateObjectListAndSelectObjectByName(change.Select);  // reselected, panel filled, maps rebuilt
  } else {
    HideObjectPanels();
    ShowComponentsInVirtualTank(-1);
    leftColumn_->DeleteButton()->hide();
  }
  if (change.Effects.GridChanged) {
    ShowNewGrid();
  } else if (change.Effects.PhaseChanged) {
    SpeedButtonResetClick();
  }
  UpdateObjectActions();
  RequestFrame();
}
