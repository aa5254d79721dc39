/*
 * Takes, compares and puts back snapshots of the object table and the tank settings. A restore
 * does not simply overwrite the table: it first merges in what the running simulation has reached.
 * It leaves the grids and maps alone, so a caller asks RestoreEffects, with the states before and
 * after, what else to rebuild.
 */
#include "EditState.h"

#include <algorithm>

#include "Portability.h"

namespace {

// Stricter than == in one case: 0.0 and -0.0 count as different.
bool SameBits(float a, float b) { return BitCast<uint32_t>(a) == BitCast<uint32_t>(b); }
bool SameBits(const tVector2f& a, const tVector2f& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

// Two objects as the user sees them: without the running phase and drop timer.
bool SameObject(const tObjects& a, const tObjects& b) {
  // CurrentPosition and PulseStep are left out too, so an exciter on its way does not make two
  // states differ.
  return a.ObjectModel == b.ObjectModel && a.Category == b.Category && a.Name == b.Name &&
         SameBits(a.Position1, b.Position1) && SameBits(a.Position2, b.Position2) &&
         SameBits(a.Position3, b.Position3) && SameBits(a.Position4, b.Position4) &&
         SameBits(a.Position5, b.Position5) && a.Width == b.Width && a.Amplitude == b.Amplitude &&
         a.Frequency == b.Frequency && a.InitPhase == b.InitPhase && a.DropRandom == b.DropRandom &&
         a.DropProbability == b.DropProbability && a.Enabled == b.Enabled &&
         a.Custom1Integer == b.Custom1Integer && a.Custom2Integer == b.Custom2Integer &&
         a.Custom3Integer == b.Custom3Integer && SameBits(a.Custom1Single, b.Custom1Single) &&
         SameBits(a.Custom2Single, b.Custom2Single) && SameBits(a.Custom3Single, b.Custom3Single);
}

bool SameTank(const tTankSettings& a, const tTankSettings& b) {
  return a.SizeX == b.SizeX && a.SizeY == b.SizeY && SameBits(a.Fluidity, b.Fluidity) &&
         a.BorderDamping == b.BorderDamping &&
         SameBits(a.BorderDampingFactor, b.BorderDampingFactor) && a.BorderWidth == b.BorderWidth &&
         a.Speed == b.Speed;
}

}  // namespace

bool tEditState::operator==(const tEditState& other) const {
  // The form with both ends makes tables of different lengths unequal instead of reading past the
  // shorter one.
  return std::equal(Objects.begin(), Objects.end(), other.Objects.begin(), other.Objects.end(),
                    SameObject) &&
         SameTank(Tank, other.Tank);
}

tEditState CaptureEditState(const tProgramData& data) {
  return {data.Objects, data.RippleTank->Settings()};
}

void RestoreEditState(tProgramData& data, const tEditState& state) {
  // Merged in a copy, because the loop below still reads the running values from the old table.
  tObjectTable objects = state.Objects;
  for (tObjects& object : objects) object.CurrentPosition = object.Position1;
  for (size_t i = 0; i < objects.size() && i < data.Objects.size(); ++i) {
    // Without a match at the same index, the phase, timer and pulse stored in the state stand, and
    // the object begins at Position1.
    if (objects[i].Name != data.Objects[i].Name) continue;
    objects[i].CurrentAngle = data.Objects[i].CurrentAngle;
    objects[i].LastTimer = data.Objects[i].LastTimer;
    objects[i].PulseStep = data.Objects[i].PulseStep;  // a pulse runs on
    // A moving exciter goes on from where it is, unless its start point changed.
    if (SameBits(objects[i].Position1, data.Objects[i].Position1))
      objects[i].CurrentPosition = data.Objects[i].CurrentPosition;
  }
  data.Objects = std::move(objects);
  data.RippleTank->Settings() = state.Tank;
}

tRestoreEffects RestoreEffects(const tEditState& from, const tEditState& to) {
  // A start phase changed: an object of the same place and name has another.
  bool phase = false;
  // Objects present in only one table are not compared, so adding one at the end reports no phase
  // change.
  for (size_t i = 0; !phase && i < std::min(from.Objects.size(), to.Objects.size()); ++i) {
    phase = from.Objects[i].Name == to.Objects[i].Name &&
            from.Objects[i].InitPhase != to.Objects[i].InitPhase;
  }
  const bool grid = from.Tank.SizeX != to.Tank.SizeX || from.Tank.SizeY != to.Tank.SizeY;
  return {from.Tank.Speed != to.Tank.Speed, phase, grid};
}
