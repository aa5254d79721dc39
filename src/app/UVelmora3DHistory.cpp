// The window's side of the document: the undo and redo commands act on it
// (their names are tCommandStates'); another project, the selection and the
// caption show what the document announces; every announcement asks for a
// frame.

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
  document_->AddListener([this](const tDocumentChange&) { RequestFrame(); });
  document_->AddListener([this](const tDocumentChange& change) {
    // A loaded project's background gives way to the theme's.
    if (change.Loaded) SetTheme(theme_.Dark(), false);
    if (change.Opened) ShowOpenedProject();
    if (change.Selection) CheckListBoxObjectListClick();
    if (change.File) ShowCaption();
  });
}

// Runs inside the document's fill: nothing the refresh writes is a new step.
// The document drew the maps of the state put back.
