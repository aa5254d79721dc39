#include "TarvoRecords.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <tuple>

namespace {

// The fields of a record that make it what it is: all but CurrentPosition
// and PulseStep.
auto RecordFields(const tObjects& o) {
  return std::tie(o.ObjectModel, o.Category, o.Name, o.Position1, o.Position2, o.Position3,
                  o.Position4, o.Position5, o.Width, o.Amplitude, o.Frequency, o.InitPhase,
                  o.CurrentAngle, o.DropRandom, o.DropProbability, o.Enabled, o.Custom1Integer,
                  o.Custom2Integer, o.Custom3Integer, o.Custom1Single, o.Custom2Single,
                  o.Custom3Single, o.LastTimer);
}

// A new field must join RecordFields (or be run-time state like CurrentPosition
// and PulseStep).
// The fields as a flat list, so that the check holds under every ABI (a
// string is 32 bytes here and 12 in WebAssembly).
struct tObjectsFieldList {
  tString Strings[3];
  tVector2f Vectors[6];
  int32_t Numbers[16];  // the two Boolean bytes each padded to four; PulseStep
};
static_assert(sizeof(tObjects) == sizeof(tObjectsFieldList), "every field of tObjects is compared");

}  // namespace

bool tObjects::operator==(const tObjects& other) const {
  return RecordFields(*this) == RecordFields(other);
}

// Velocity, Height, Vertices and WallMap are 0 from operator new's calloc.
tRippleTank::tRippleTank() {
  std::fill(&SpeedMap[0][0], &SpeedMap[0][0] + TankCapacity * TankCapacity, 7.0f);
}

void* tRippleTank::operator new(size_t bytes) {
  void* storage = std::calloc(1, bytes);
  if (storage == nullptr) throw std::bad_alloc();
  return storage;
}

void tRippleTank::operator delete(void* storage) noexcept { std::free(storage); }

bool HasValidTankSize(const tRippleTank& tank) {
  return tank.SizeX >= 1 && tank.SizeX < TankCapacity && tank.SizeY >= 1 &&
         tank.SizeY < TankCapacity;
}
