#pragma once
// A heap-allocated tank for tests, plus small helpers to inspect it.

#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "TarvoRecords.h"
#include "UTarvoRippleTankProcedures.h"

inline std::unique_ptr<tRippleTank> MakeTank(int size = 100) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = size;
  return tank;
}

// A manual clock and a seeded generator for stepping a tank in a test; a
// temporary one serves a single call: StepTank(tank, objects, tTestEnvironment().Get()).
struct tTestEnvironment {
  tManualClock clock{5000};
  tRandomGenerator random{7};
  tExciterEnvironment Get() { return {clock, random}; }
};

// The cells (x, y) of the active area and rim whose Velocity is not 0.
inline std::set<std::pair<int, int>> CellsWithVelocity(const tRippleTank& tank) {
  std::set<std::pair<int, int>> cells;
  for (int x = 0; x <= tank.SizeX; ++x)
    for (int y = 0; y <= tank.SizeY; ++y)
      if (tank.Velocity[x][y] != 0.0f) cells.insert({x, y});
  return cells;
}

// True when two grids hold the same bits in every cell (NaN included).
template <typename Grid>
bool SameBits(const Grid& a, const Grid& b) {
  return std::memcmp(&a, &b, sizeof(Grid)) == 0;
}
