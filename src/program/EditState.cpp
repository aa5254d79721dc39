#include "EditState.h"

#include <algorithm>

namespace {

// An object as the user sees it: without the running phase and drop timer.
tObjects WithoutRunningState(tObjects object) {
  object.CurrentAngle = 0;
  object.LastTimer = 0;
  return object;
}

}  // namespace

bool tEditState::operator==(const tEditState& other) const {
  if (Objects.size() != other.Objects.size()) return false;
  for (size_t i = 0; i < Objects.size(); ++i)
    if (!(WithoutRunningState(Objects[i]) == WithoutRunningState(other.Objects[i]))) return false;
  return SizeX == other.SizeX && SizeY == other.SizeY && Fluidity == other.Fluidity &&
         BorderDamping == other.BorderDamping && BorderDampingFactor == other.BorderDampingFactor &&
         BorderWidth == other.BorderWidth && Speed == other.Speed;
}

tEditState CaptureEditState(const tProgramData& data) {
  const tRippleTank& tank = *data.RippleTank;
  return {data.Objects,     tank.SizeX,         tank.SizeY,
          tank.Fluidity,    tank.BorderDamping, tank.BorderDampingFactor,
          tank.BorderWidth, tank.Speed};
}

void RestoreEditState(tProgramData& data, const tEditState& state) {
  tObjectTable objects = state.Objects;
  for (size_t i = 0; i < objects.size() && i < data.Objects.size(); ++i) {
    if (objects[i].Name != data.Objects[i].Name) continue;
    objects[i].CurrentAngle = data.Objects[i].CurrentAngle;
    objects[i].LastTimer = data.Objects[i].LastTimer;
  }
  data.Objects = std::move(objects);
  tRippleTank& tank = *data.RippleTank;
  tank.SizeX = state.SizeX;
  tank.SizeY = state.SizeY;
  tank.Fluidity = state.Fluidity;
  tank.BorderDamping = state.BorderDamping;
  tank.BorderDampingFactor = state.BorderDampingFactor;
  tank.BorderWidth = state.BorderWidth;
  tank.Speed = state.Speed;
}

tRestoreEffects RestoreEffects(const tEditState& from, const tEditState& to) {
  // A start phase changed: an object of the same place and name has another.
  bool phase = false;
  for (size_t i = 0; !phase && i < std::min(from.Objects.size(), to.Objects.size()); ++i) {
    phase = from.Objects[i].Name == to.Objects[i].Name &&
            from.Objects[i].InitPhase != to.Objects[i].InitPhase;
  }
  return {from.Speed != to.Speed, phase};
}
