#pragma once
// The edit history as a list of snapshots: every step holds the edit state
// before and after one change of the user, so undo and redo put a whole
// state back instead of replaying the change. At most `limit` steps are kept
// (the oldest go first); a new step after undoing drops the steps that could
// have been redone. The clean point is the place in the list where the
// project was last made, loaded or saved; once the steps around it are
// dropped it can no longer be reached, and the project stays modified.
// No Qt. Implemented in SnapshotHistory.cpp.

#include <functional>
#include <vector>

#include "EditState.h"
#include "TarvoRecords.h"

// How a step's name is made, in the language in force when it is called.
using tStepText = std::function<tString()>;

struct tHistoryStep {
  tEditState Before;
  tEditState After;
  tStepText Text;  // "Wand hinzufügen", made anew each time it is shown
  tString Name;    // the object the step is about (selected again on undo); may be empty
};

class tSnapshotHistory {
 public:
  explicit tSnapshotHistory(int limit) : limit_(limit) {}

  // Appends `step` after the current place; the steps beyond it are dropped.
  void Push(tHistoryStep step);
  // The step that undo takes back (the place moves before it), or nullptr
  // when there is none.
  const tHistoryStep* Undo();
  // The step that redo takes again (the place moves after it), or nullptr.
  const tHistoryStep* Redo();
  // No steps; the clean point at the start.
  void Clear();
  // The current place becomes the clean point.
  void SetClean() { clean_ = index_; }

  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ < Count(); }
  bool IsClean() const { return clean_ == index_; }
  int Count() const { return static_cast<int>(steps_.size()); }
  // How many steps are done (the place in the list, 0..Count()).
  int Index() const { return index_; }
  // The name of step `i` (0 is the oldest kept) in the language in force.
  tString Text(int i) const;
  // The names of the steps undo and redo would take; empty for none.
  tString UndoText() const { return CanUndo() ? Text(index_ - 1) : tString(); }
  tString RedoText() const { return CanRedo() ? Text(index_) : tString(); }

 private:
  int limit_;
  std::vector<tHistoryStep> steps_;
  int index_ = 0;
  int clean_ = 0;  // -1: the clean point was dropped and cannot be reached
};
