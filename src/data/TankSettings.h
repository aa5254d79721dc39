#pragma once
// The seven settings of the tank that the user edits and a project file
// stores, each default stated here once. The tank record (TarvoRecords.h),
// the project file's tank block, the edit state behind undo and the settings
// panel's tank section all build on this record.

#include <cstdint>

struct tTankSettings {
  int32_t SizeX = 100;               // active cells along x
  int32_t SizeY = 100;               // active cells along y
  float Fluidity = 0.99f;            // factor on every velocity per step
  bool BorderDamping = false;        // the absorbing border band is active
  float BorderDampingFactor = 1.2f;  // divisor on velocities inside the band
  int32_t BorderWidth = 10;          // band width in cells
  int32_t Speed = 7;                 // propagation speed of open water

  // The settings as such (a tank's grids and run state left out).
  const tTankSettings& Settings() const { return *this; }
  tTankSettings& Settings() { return *this; }
};
