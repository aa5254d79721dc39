#include "ProjectDocument.h"

#include <QUndoCommand>
#include <utility>

#include "QtStrings.h"
#include "UTarvoObjectProcedures.h"

// One step of the history: the edit state before and after a change of the
// user. Pushed after the change was made, so its first redo does nothing.
class tHistoryStep final : public QUndoCommand {
 public:
  tHistoryStep(tProjectDocument& document, tEditState before, tEditState after,
               tProjectDocument::tStepText text, tString name)
      : QUndoCommand(text()),
        document_(document),
        before_(std::move(before)),
        after_(std::move(after)),
        text_(std::move(text)),
        name_(std::move(name)) {}

  void Retranslate() { setText(text_()); }

  void undo() override { document_.Restore(after_, before_, name_); }
  void redo() override {
    if (pushed_) document_.Restore(before_, after_, name_);
    pushed_ = true;
  }

 private:
  tProjectDocument& document_;
  tEditState before_, after_;
  tProjectDocument::tStepText text_;
  tString name_;
  bool pushed_ = false;
};

tProjectDocument::tProjectDocument(tProgramData& data)
    : data_(data), committed_(CaptureEditState(data)) {
  history_.setUndoLimit(MaxHistorySteps);
  const auto historyMoved = [this] { Notify(&tDocumentChange::History); };
  QObject::connect(&history_, &QUndoStack::indexChanged, historyMoved);
  QObject::connect(&history_, &QUndoStack::cleanChanged, historyMoved);
  list_.OnClick = [this] { Notify(&tDocumentChange::Selection); };
}

// The steps refer to the document: they go before it does.
tProjectDocument::~tProjectDocument() {
  listeners_.clear();
  history_.clear();
}

void tProjectDocument::Notify(const tDocumentChange& change) {
  for (const tListener& listener : listeners_) listener(change);
}

void tProjectDocument::Notify(bool tDocumentChange::*what) {
  tDocumentChange change;
  change.*what = true;
  Notify(change);
}

// ---- The project as a whole ----

void tProjectDocument::StartNew(const QString& file) {
  pendingText_ = nullptr;
  displayChanged_ = false;
  file_ = file;
  history_.clear();
  committed_ = CaptureEditState(data_);
  Notify(&tDocumentChange::History);
}

void tProjectDocument::MarkSaved(const QString& file) {
  EndGesture();
  file_ = file;
  displayChanged_ = false;
  history_.setClean();
  Notify(&tDocumentChange::History);
}

bool tProjectDocument::IsModified() const {
  return !history_.isClean() || GestureOpen() || displayChanged_;
}

void tProjectDocument::DisplaySettingChanged() {
  if (Filling() || displayChanged_) return;
  displayChanged_ = true;
  Notify(&tDocumentChange::History);
}

// ---- The history ----

void tProjectDocument::Undo() {
  EndGesture();
  history_.undo();
}

void tProjectDocument::Redo() {
  EndGesture();
  history_.redo();
}

void tProjectDocument::RetranslateHistory() {
  // The stack holds only our steps; it hands them out const, though they are ours.
  for (int i = 0; i < history_.count(); ++i)
    static_cast<tHistoryStep*>(const_cast<QUndoCommand*>(history_.command(i)))->Retranslate();
  Notify(&tDocumentChange::History);
}

void tProjectDocument::Record(const tStepText& text, const tString& name, bool held) {
  if (Filling()) return;  // the program's own doing
  pendingText_ = text;
  pendingName_ = name;
  if (!held) PushPending();
}

void tProjectDocument::Edit(const tStepText& text, const tString& name, bool held,
                            const std::function<void()>& change) {
  // Another change than the open gesture's ends that gesture first, so its
  // step holds only what the gesture did.
  if (!Filling() && GestureOpen() && (text() != pendingText_() || name != pendingName_))
    PushPending();
  change();
  Record(text, name, held);
}

void tProjectDocument::EndGesture() {
  if (GestureOpen() && !Filling()) PushPending();
}

void tProjectDocument::PushPending() {
  tEditState after = CaptureEditState(data_);
  const tStepText text = std::exchange(pendingText_, nullptr);
  // A change that changes nothing (a slider moved and back) is no step.
  if (!(after == committed_)) {
    tEditState before = std::exchange(committed_, after);
    history_.push(new tHistoryStep(*this, std::move(before), std::move(after), text, pendingName_));
  } else {
    committed_ = std::move(after);
  }
}

void tProjectDocument::Fill(const std::function<void()>& fill) {
  ++filling_;
  fill();
  --filling_;
  // What the fill wrote back is part of the committed state, unless a
  // gesture is open: its step then takes it along.
  if (filling_ == 0 && !GestureOpen()) committed_ = CaptureEditState(data_);
}

void tProjectDocument::Restore(const tEditState& from, const tEditState& to, const tString& name) {
  RestoreEditState(data_, to);
  tDocumentChange change;
  change.Objects = change.Tank = change.Restored = true;
  change.Effects = RestoreEffects(from, to);
  change.Select = name;
  // The listeners' refresh (lists, panels, maps) writes nothing of the user's.
  Fill([&] { Notify(change); });
}

// ---- The selection ----

int32_t tProjectDocument::SelectedIndex() const {
  return GetSelectedObjectIndex(list_, data_.Objects);
}

tString tProjectDocument::SelectedName() const {
  const int32_t index = SelectedIndex();
  return index >= 0 ? data_.Objects[index].Name : tString();
}
