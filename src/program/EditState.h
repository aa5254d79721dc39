#pragma once
// What the user edits in a project, as one value: the object table and the
// tank's settings (not its grids, nor whether it is paused or seen in 2D).
// The document's history keeps such states before and after every edit, and
// undo and redo put them back.
// Implemented in EditState.cpp.

#include "UTarvoData.h"

struct tEditState {
  tObjectTable Objects;
  tTankSettings Tank;

  // Equal when the user's view of the project is the same: the running state
  // of the objects (phase, drop timer) does not count. Numbers compare by
  // their stored bits, so a position that is not a number equals itself and
  // an edit that changes nothing is never a step.
  bool operator==(const tEditState& other) const;
};

tEditState CaptureEditState(const tProgramData& data);

// Puts `state` back. Objects that are still there (same place in the table,
// same name) keep their running phase, drop timer and pulse, so the waves go on.
void RestoreEditState(tProgramData& data, const tEditState& state);

// What a restore from `from` to `to` must rebuild beyond the list, the top
// view and the obstacle maps.
struct tRestoreEffects {
  bool SpeedChanged;  // the speed map is filled anew
  bool PhaseChanged;  // the simulation restarts, as after a new start phase
  bool GridChanged;   // the grid has another size: the water restarts flat
};
tRestoreEffects RestoreEffects(const tEditState& from, const tEditState& to);
