/*
 * Measures how much of a wave a swallowing wall reflects and transmits by running two tanks that
 * differ only in the wall. Both are locked in with the same exciter and step counts, so their
 * complex fields can be subtracted cell by cell. The difference in front of the wall is the
 * reflected wave, and the field behind it is the transmitted one.
 */
#include "WallMeasurements.h"

#include <cmath>
#include <complex>
#include <memory>

#include "ObjectKinds.h"
#include "RasterCanvas.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "WaveMeasurements.h"

namespace {

int32_t Scaled(double units, int32_t n) {
  return static_cast<int32_t>(std::lround(units * n / 100.0));
}

std::unique_ptr<tRippleTank> MeasuringTank(tPhysicsMode mode, int32_t n) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  tank->PhysicsMode = mode;
  tank->Fluidity = 1.0f;
  tank->BorderDamping = true;
  return tank;
}

tObjectTable Exciter(int32_t degreesPerStep, bool oblique) {
  tObjectTable objects;
  if (oblique)
    AddParallelExciter(objects, u"L", 0, 20, 5, 45, 45, 5, degreesPerStep, 0, true);
  else
    AddParallelExciter(objects, u"L", 0, 20, 0, 30, 100, 30, degreesPerStep, 0, true);
  return objects;
}

// The middle of the wall's cells in column x, in cells.
double WallMiddle(const tRippleTank& tank, int32_t x) {
  // Wall cells at y = 59 and 60 give 59.5; a column without wall cells gives 0.
  double sum = 0.0;
  int32_t count = 0;
  for (int32_t y = 0; y < tank.SizeY; ++y)
    if (tank.WallMap[x][y] != 0) {
      sum += y;
      ++count;
    }
  return count > 0 ? sum / count : 0.0;
}

}  // namespace

tWallReflection SwallowingWallReflection(tPhysicsMode mode, int32_t n, int32_t degreesPerStep,
                                         bool oblique) {
  auto walled = MeasuringTank(mode, n);
  auto reference = MeasuringTank(mode, n);
  tObjectTable walls;
  AddLinearWall(walls, u"W", 0, 0, 0, 60, 100, 60, true);
  // The edge kind must be set before BuildWallMap turns the object into cells.
  walls.back().Custom3Integer = SwallowingEdge;
  tRasterCanvas raster;
  BuildWallMap(*walled, walls, raster);
  // Each run steps its own table, so nothing the first run changes in its exciter reaches the
  // second.
  tObjectTable walledExciter = Exciter(degreesPerStep, oblique);
  tObjectTable referenceExciter = Exciter(degreesPerStep, oblique);
  constexpr int32_t settle = 400, periods = 4;
  const tLockedField withWall = LockIn(*walled, walledExciter, degreesPerStep, settle, periods);
  const tLockedField without =
      LockIn(*reference, referenceExciter, degreesPerStep, settle, periods);
  // In the beam: at normal incidence about the middle, at 45 degrees where
  // its axis through (25, 25) along (1, 1) reaches the row in front.
  const int32_t front = Scaled(50, n), behind = Scaled(70, n);
  const int32_t from = Scaled(oblique ? 45 : 40, n), to = Scaled(oblique ? 55 : 60, n);
  double reflected = 0.0, transmitted = 0.0;
  for (int32_t x = from; x <= to; ++x) {
    const double middle = WallMiddle(*walled, x);
    // On 100 cells a wall middle of 60 and the front row 50 give the image row 70.
    const int32_t image = static_cast<int32_t>(std::lround(2.0 * middle - front));
    reflected +=
        std::abs(withWall.At(x, front) - without.At(x, front)) / std::abs(without.At(x, image));
    transmitted += std::abs(withWall.At(x, behind)) / std::abs(without.At(x, behind));
  }
  // Both ends count: 40 to 60 is 21 cells. The result is a mean of the ratios per cell, not a
  // ratio of means.
  const double count = to - from + 1;
  return {reflected / count, transmitted / count};
}
