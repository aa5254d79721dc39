// Where and how the sources of the faithful mode write into the water: a
// point exciter, a drop and a rain drop act at their tank position p, at cell
// p N / 100 as the walls map, with a smooth bump that puts the water of the
// classic square into the tank; a moving exciter glides between cells; and
// what measures and draws against the waves (ExciterReach) takes the same
// place.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "FaithfulScheme.h"
#include "MovingExciter.h"
#include "StepThreads.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UsableProcessors.h"
#include "support/TankFixture.h"
#include "support/WaveMeasurements.h"

namespace {

// What the exciters added for the coming step: its sum, its centre of mass
// (cells), and whether any cell got less than nothing.
struct tFootprint {
  double volume = 0.0, x = 0.0, y = 0.0;
  bool negative = false;
};

tFootprint FootprintOf(const tRippleTank& tank) {
  tFootprint f;
  const tFaithfulScratch& b = tank.FaithfulScratch;
  if (!b.SourceUsed) return f;
  for (int x = 0; x < b.SourceSizeX; ++x)
    for (int y = 0; y < b.SourceSizeY; ++y) {
      const double q = b.Source[static_cast<size_t>(x) * b.SourceSizeY + y];
      f.volume += q;
      f.x += q * x;
      f.y += q * y;
      f.negative = f.negative || q < 0.0;
    }
  if (f.volume != 0.0) {
    f.x /= f.volume;
    f.y /= f.volume;
  }
  return f;
}

std::unique_ptr<tRippleTank> FaithfulTank(int size) {
  auto tank = MakeTank(size);
  tank->PhysicsMode = tPhysicsMode::Faithful;
  return tank;
}

enum class tSource { Point, Drop, Rain };

struct tPlaceCase {
  tSource source;
  int size;
  float x, y;
  int32_t width;
};

void PrintTo(const tPlaceCase& c, std::ostream* os) {
  const char* names[] = {"point", "drop", "rain"};
  *os << names[static_cast<int>(c.source)] << " at (" << c.x << ", " << c.y << ") width " << c.width
      << " on " << c.size;
}

// One source of value 1000 per cell of its classic square (amplitude 1; a
// point exciter at 90 degrees per step from phase 0 gives sin 90 = 1), which
// drops at once.
void AddSource(tObjectTable& objects, const tPlaceCase& c) {
  switch (c.source) {
    case tSource::Point:
      AddSingleExciter(objects, u"P", c.width, 1, c.x, c.y, 90, 0, true);
      break;
    case tSource::Drop:
      AddDropExciter(objects, u"D", c.width, 1, c.x, c.y, 0, true, 100, true);
      break;
    case tSource::Rain:  // an area of one point: every drop falls there
      AddRandomExciter(objects, u"R", c.width, 1, c.x, c.y, c.x, c.y, 0, true, 100, true);
      break;
  }
}

class FaithfulSourcePlace : public ::testing::TestWithParam<tPlaceCase> {};

// Its centre lies within a tenth of a cell of p N / 100 on every grid, and it
// puts the water of the classic square into the tank: 1000 per cell of a
// square 2 Width + 1 tank units wide, ((2 Width + 1) N / 100)^2 cells.
TEST_P(FaithfulSourcePlace, ActsAtItsTankPositionWithTheSquaresWater) {
  const tPlaceCase c = GetParam();
  auto tank = FaithfulTank(c.size);
  tObjectTable objects;
  AddSource(objects, c);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  const tFootprint f = FootprintOf(*tank);
  const double cellsPerUnit = c.size / 100.0;
  EXPECT_NEAR(f.x, c.x * cellsPerUnit, 0.1);
  EXPECT_NEAR(f.y, c.y * cellsPerUnit, 0.1);
  const double side = (2.0 * c.width + 1.0) * cellsPerUnit;
  EXPECT_NEAR(f.volume / (1000.0 * side * side), 1.0, 1e-5);
  EXPECT_FALSE(f.negative);

  // What measures against the waves starts where it acts (rain has no fixed place).
  if (c.source == tSource::Rain) return;
  const tExciterReach reach = ExciterReach(*tank, objects[0]);
  EXPECT_FLOAT_EQ(reach.Centre.x, c.x);
  EXPECT_FLOAT_EQ(reach.Centre.y, c.y);
  for (const tGridCell& cell : reach.Cells) {
    ASSERT_LT(cell.x, c.size);
    ASSERT_LT(cell.y, c.size);
  }
  // The water's speed is read in the cell the centre lies in.
  EXPECT_LE(std::fabs(reach.Middle.x - f.x), 0.6);
  EXPECT_LE(std::fabs(reach.Middle.y - f.y), 0.6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaithfulSourcePlace,
    ::testing::Values(
        // "Zwei punktförmige Erreger": 10 units apart on every grid.
        tPlaceCase{tSource::Point, 100, 45, 50, 0}, tPlaceCase{tSource::Point, 100, 55, 50, 0},
        tPlaceCase{tSource::Point, 200, 55, 50, 0}, tPlaceCase{tSource::Point, 500, 55, 50, 0},
        // Between cells, and grids whose cells are not a whole fraction of a unit.
        tPlaceCase{tSource::Point, 100, 37.3f, 61.8f, 0},
        tPlaceCase{tSource::Point, 137, 80.0f, 20.45f, 0},
        tPlaceCase{tSource::Point, 333, 12.34f, 87.66f, 0},
        tPlaceCase{tSource::Point, 100, 50.5f, 50.25f, 2},
        tPlaceCase{tSource::Point, 250, 33.3f, 66.7f, 3}, tPlaceCase{tSource::Drop, 100, 80, 80, 0},
        tPlaceCase{tSource::Drop, 101, 50, 50, 1}, tPlaceCase{tSource::Drop, 300, 41.7f, 58.2f, 2},
        tPlaceCase{tSource::Drop, 500, 50.3f, 49.9f, 8},  // 42.5 cells in radius
        // A rain drop falls on whole tank units (here the area's one point).
        tPlaceCase{tSource::Rain, 250, 33, 41, 0}, tPlaceCase{tSource::Rain, 333, 70, 20, 1}));

struct tLineCase {
  int size;
  float x1, y1, x2, y2;
};

void PrintTo(const tLineCase& c, std::ostream* os) {
  *os << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ") on " << c.size;
}

class FaithfulLineSource : public ::testing::TestWithParam<tLineCase> {};

// A line exciter acts along its exact line: across the line (along the minor
// axis of its direction) every column or row of its band has its centre on
// the line to a tenth of a cell and carries 1000 per cell of the 100-cell
// grid per unit of the line's length, however the line lies between cells.
TEST_P(FaithfulLineSource, ActsAlongItsExactLine) {
  const tLineCase c = GetParam();
  auto tank = FaithfulTank(c.size);
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 1, c.x1, c.y1, c.x2, c.y2, 90, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  const double k = c.size / 100.0;
  const double ax = c.x1 * k, ay = c.y1 * k, bx = c.x2 * k, by = c.y2 * k;  // cells
  const bool steep = std::fabs(by - ay) > std::fabs(bx - ax);
  // Major axis u, minor axis v; the line is v = v0 + slope (u - u0).
  const double u0 = steep ? ay : ax, u1 = steep ? by : bx;
  const double v0 = steep ? ax : ay, v1 = steep ? bx : by;
  const double slope = (v1 - v0) / (u1 - u0);
  const tFaithfulScratch& b = tank->FaithfulScratch;
  const auto source = [&](int u, int v) {
    const int x = steep ? v : u, y = steep ? u : v;
    return static_cast<double>(b.Source[static_cast<size_t>(x) * b.SourceSizeY + y]);
  };
  const int margin = static_cast<int>(std::ceil(3 * k)) + 2;  // clear of the rounded ends
  const int from = static_cast<int>(std::ceil(std::min(u0, u1))) + margin;
  const int to = static_cast<int>(std::floor(std::max(u0, u1))) - margin;
  ASSERT_LT(from, to);
  for (int u = from; u <= to; ++u) {
    double sum = 0.0, moment = 0.0;
    for (int v = 0; v < c.size; ++v) {
      sum += source(u, v);
      moment += source(u, v) * v;
    }
    const double line = v0 + slope * (u - u0);
    ASSERT_NEAR(moment / sum, line, 0.1) << "at " << u;
    ASSERT_NEAR(sum / (1000.0 * k * std::hypot(1.0, slope)), 1.0, 0.03) << "at " << u;
  }
  // Measured from the middle of the line.
  const tExciterReach reach = ExciterReach(*tank, objects[0]);
  EXPECT_NEAR(reach.Centre.x, (c.x1 + c.x2) / 2, 1e-4);
  EXPECT_NEAR(reach.Centre.y, (c.y1 + c.y2) / 2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaithfulLineSource,
    ::testing::Values(tLineCase{100, 0, 20.3f, 100, 20.3f},  // the classic walk: row 20
                      tLineCase{100, 10, 80, 90, 20}, tLineCase{200, 10.25f, 30, 90.5f, 41},
                      tLineCase{500, 30, 5, 40, 95}, tLineCase{137, 50.5f, 10, 50.5f, 90}));

// A line beyond the tank's edge is measured from the middle of its part inside.
TEST(FaithfulLineSource, IsMeasuredFromTheMiddleOfItsPartInsideTheTank) {
  auto tank = FaithfulTank(100);
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 1, -20, 30, 80, 30, 90, 0, true);
  const tExciterReach reach = ExciterReach(*tank, objects[0]);
  EXPECT_NEAR(reach.Centre.x, 40.0f, 1e-4);
  EXPECT_NEAR(reach.Centre.y, 30.0f, 1e-4);
  EXPECT_EQ(reach.Middle, (tGridCell{40, 30}));
}

// A moving exciter glides: each step's source stands where the exciter
// stands, between cells as much as on them, so its centre advances by its way
// per step and never jumps from cell to cell.
TEST(FaithfulMovingSource, GlidesBetweenCells) {
  for (int size : {100, 200}) {
    SCOPED_TRACE(size);
    auto tank = FaithfulTank(size);
    tObjectTable objects;
    // 47 degrees per step: the value is nowhere 0 in the steps looked at.
    AddSingleExciter(objects, u"E", 0, 1, 30, 40, 47, 0, true);
    objects[0].Custom2Single = 0.8f;   // Mach
    objects[0].Custom3Single = 30.0f;  // degrees, counter-clockwise on the top view
    ResetSimulation(*tank, objects);
    tTestEnvironment environment;
    const double cellsPerUnit = size / 100.0;
    for (int step = 0; step < 40; ++step) {
      const tVector2f at = objects[0].CurrentPosition;
      ClearFaithfulSource(*tank);
      ApplyExciters(*tank, objects, environment.Get());
      const tFootprint f = FootprintOf(*tank);
      ASSERT_NEAR(f.x, at.x * cellsPerUnit, 0.1) << "step " << step;
      ASSERT_NEAR(f.y, at.y * cellsPerUnit, 0.1) << "step " << step;
    }
    EXPECT_GT(objects[0].CurrentPosition.x, 35.0f) << "it moved";
  }
}

// A point exciter on a fine grid, where the step takes many substeps, sends
// out its own wave (27 cells long here) and no ripple a few cells long
// beside it: a source of one cell, changing once per step, rang at the
// substep rate and left almost 1e-3 of the power in waves under 5 cells.
TEST(FaithfulPointSource, SendsNoRippleAtTheGridsScale) {
  auto tank = FaithfulTank(500);
  ASSERT_GE(FaithfulSubsteps(*tank), 3);
  tObjectTable objects;
  AddSingleExciter(objects, u"P", 0, 50, 50, 50, 40, 0, true);
  tTestEnvironment environment;
  tStepThreads threads(StepThreadsForThisProcess());
  for (int i = 0; i < 60; ++i) StepTank(*tank, objects, environment.Get(), &threads);
  EXPECT_LT(ShortWavePowerShare(*tank, 5.0), 1e-5);
}

}  // namespace
