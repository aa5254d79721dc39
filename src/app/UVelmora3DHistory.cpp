// The window's history: every edit the user makes is one step that undo and
// redo take back and do again. A step keeps the project's edit state before
// and after (EditState.h); what the program does by itself (filling panels,
// refreshing, the camera) is committed without a step.

#include <QApplication>
#include <QSlider>
#include <QUndoCommand>

#include "LeftColumn.h"
#include "TankView.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UVelmora3D.h"

namespace {

class tHistoryStep final : public QUndoCommand {
 public:
  tHistoryStep(tFormVelmora& window, tEditState before, tEditState after, const QString& text,
               tString name)
      : QUndoCommand(text),
        window_(window),
        before_(std::move(before)),
        after_(std::move(after)),
        name_(std::move(name)) {}

  void undo() override { window_.ApplyHistoryState(after_, before_, name_); }
  void redo() override {
    // Pushed after the edit was made: the first redo has nothing to do.
    if (pushed_) window_.ApplyHistoryState(before_, after_, name_);
    pushed_ = true;
  }

 private:
  tFormVelmora& window_;
  tEditState before_, after_;
  tString name_;
  bool pushed_ = false;
};

}  // namespace

void tFormVelmora::SetupHistory() {
  undoStack_.setUndoLimit(MaxHistorySteps);
  QAction* undo = Action("Rueckgaengig1");
  QAction* redo = Action("Wiederholen1");
  const auto show = [this, undo, redo] {
    undo->setEnabled(undoStack_.canUndo());
    redo->setEnabled(undoStack_.canRedo());
    const QString undoText = undoStack_.undoText(), redoText = undoStack_.redoText();
    undo->setText(undoText.isEmpty() ? QStringLiteral("Rückgängig")
                                     : QStringLiteral("Rückgängig: ") + undoText);
    redo->setText(redoText.isEmpty() ? QStringLiteral("Wiederholen")
                                     : QStringLiteral("Wiederholen: ") + redoText);
  };
  connect(&undoStack_, &QUndoStack::indexChanged, this, show);
  connect(&undoStack_, &QUndoStack::cleanChanged, this, show);
  connect(undo, &QAction::triggered, &undoStack_, &QUndoStack::undo);
  connect(redo, &QAction::triggered, &undoStack_, &QUndoStack::redo);
  show();
  // A slider drag is one step: it is taken when the thumb is let go.
  for (QSlider* slider : findChildren<QSlider*>())
    connect(slider, &QSlider::sliderReleased, this, [this] { FlushUserEdit(); });
}

void tFormVelmora::UserEdit(const QString& text, const tString& name) {
  if (filling_ > 0) return;  // the program's own doing
  pendingEdit_ = text;
  pendingName_ = name;
  // A thumb or a handle still held: the step is taken when it is let go.
  for (const QSlider* slider : findChildren<QSlider*>())
    if (slider->isSliderDown()) return;
  if (handleDragging_) return;
  FlushUserEdit();
}

void tFormVelmora::FlushUserEdit() {
  if (pendingEdit_.isEmpty()) return;
  tEditState after = CaptureEditState(data_);
  if (!(after == committed_))
    undoStack_.push(new tHistoryStep(*this, committed_, after, pendingEdit_, pendingName_));
  committed_ = std::move(after);
  pendingEdit_.clear();
}

void tFormVelmora::CommitProgramChanges() {
  if (pendingEdit_.isEmpty()) committed_ = CaptureEditState(data_);
}

void tFormVelmora::StartNewHistory() {
  pendingEdit_.clear();
  undoStack_.clear();
  committed_ = CaptureEditState(data_);
}

void tFormVelmora::ApplyHistoryState(const tEditState& from, const tEditState& to,
                                     const tString& name) {
  ++filling_;  // nothing the refresh writes is a new step
  RestoreEditState(data_, to);
  const tRestoreEffects effects = RestoreEffects(from, to);
  tRippleTank& tank = *data_.RippleTank;
  if (effects.SpeedChanged) FillSpeedMap(tank, tank.Speed);
  UpdateObjectList();
  ShowRippleTankProperties();
  if (GetObjectIndexByName(data_.Objects, name) >= 0) {
    UpdateObjectListAndSelectObjectByName(name);  // reselected, panel filled, maps rebuilt
  } else {
    UpdateVirtualTank();
    BuildObstacleMaps();
    HideObjectPanels();
    ShowComponentsInVirtualTank(-1);
    leftColumn_->DeleteButton()->hide();
  }
  if (effects.PhaseChanged) SpeedButtonResetClick();
  --filling_;
  committed_ = CaptureEditState(data_);
  UpdateObjectActions();
  RequestFrame();
}
