/*
 * One index splits the steps into done and redoable, and the clean mark is a position on the same
 * scale.
 */
#include "SnapshotHistory.h"

#include <utility>

void tSnapshotHistory::Push(tHistoryStep step) {
  steps_.resize(static_cast<size_t>(index_));
  // A clean point among the dropped steps is gone with them.
  if (clean_ > index_) clean_ = -1;
  steps_.push_back(std::move(step));
  ++index_;
  if (Count() <= limit_) return;
  const int dropped = Count() - limit_;
  steps_.erase(steps_.begin(), steps_.begin() + dropped);
  index_ -= dropped;
  // With 201 steps and a limit of 200, one is dropped: clean 5 becomes 4, clean 0 becomes -1.
  if (clean_ >= 0) clean_ = clean_ < dropped ? -1 : clean_ - dropped;
}

const tHistoryStep* tSnapshotHistory::Undo() {
  if (!CanUndo()) return nullptr;
  // The pointer leads into the vector, so use it before the next Push or Clear.
  return &steps_[static_cast<size_t>(--index_)];
}

const tHistoryStep* tSnapshotHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &steps_[static_cast<size_t>(index_++)];
}

void tSnapshotHistory::Clear() {
  steps_.clear();
  index_ = 0;
  clean_ = 0;
}

tString tSnapshotHistory::Text(int i) const {
  if (i < 0 || i >= Count()) return {};
  const tStepText& text = steps_[static_cast<size_t>(i)].Text;
  // Calling an empty std::function would throw.
  return text ? text() : tString();
}
