// The window's side of the document: the undo and redo commands act on it
// (their names are tCommandStates'); a click on the object list shows the
// selected object; when a step is undone or redone the window shows the
// state put back.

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
    // A loaded project's background gives way to the theme's.
    if (change.Loaded) SetTheme(theme_.Dark(), false);
    if (change.Opened) ShowOpenedProject();
    if (change.Selection) CheckListBoxObjectListClick();
    if (change.Restored) ShowRestoredState(change);
    if (change.File) ShowCaption();
  });
}

// Runs inside the document's fill: nothing the refresh writes is a new step.
// The document drew the maps of the state put back.
// The selection was shown (Selection), the tank section and a new grid are
// the settings panel's (WireSettings).
void tFormVelmora::ShowRestoredState(const tDocumentChange& change) {
  // A start phase put back restarts the exciters; a new grid restarted already.
  if (change.Effects.PhaseChanged && !change.Effects.GridChanged) SpeedButtonResetClick();
  RequestFrame();
}
