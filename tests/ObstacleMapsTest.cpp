// The wall and prism maps drawn from the objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "FaithfulScheme.h"
#include "RasterCanvas.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

// Runs of wall (true) and open water along row y of the wall map, x = 0..99.
std::vector<std::pair<bool, int>> RowRuns(const tRippleTank& tank, int y) {
  std::vector<std::pair<bool, int>> runs;
  for (int x = 0; x < 100; ++x) {
    const bool wall = tank.WallMap[x][y] == 1;
    if (runs.empty() || runs.back().first != wall) runs.push_back({wall, 0});
    ++runs.back().second;
  }
  return runs;
}

int WallCells(const tRippleTank& tank) {
  int count = 0;
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) count += tank.WallMap[x][y];
  return count;
}

// The rows of column x that hold wall.
std::vector<int> WallRowsAt(const tRippleTank& tank, int x) {
  std::vector<int> rows;
  for (int y = 0; y < 100; ++y)
    if (tank.WallMap[x][y] == 1) rows.push_back(y);
  return rows;
}

struct MapsTest : ::testing::Test {
  std::unique_ptr<tRippleTank> tank = MakeTank();
  tObjectTable objects;
  tRasterCanvas raster;
  void Walls() { BuildWallMap(*tank, objects, raster); }
  void Prisms() { BuildPrismMap(*tank, objects, raster); }
};

}  // namespace

TEST_F(MapsTest, SingleSlitHasOneOpeningOfTwelveCellsAfterFortyFour) {
  AddLinearWall(objects, u"Wand", 44, 12, 0, 17, 100, 17, true);
  Walls();
  const std::vector<int> rows = WallRowsAt(*tank, 20);
  ASSERT_EQ(rows.size(), 2u);  // 2 pixels wide
  EXPECT_EQ(RowRuns(*tank, rows[0]),
            (std::vector<std::pair<bool, int>>{{true, 44}, {false, 12}, {true, 44}}));
}

TEST_F(MapsTest, ShortDashesGiveARowOfSmallOpenings) {
  AddLinearWall(objects, u"Wand", 2, 4, 0, 10, 100, 10, true);
  Walls();
  const auto runs = RowRuns(*tank, WallRowsAt(*tank, 0).front());
  int openings = 0;
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    if (runs[i].first) {
      EXPECT_EQ(runs[i].second, 2) << "run " << i;
    } else {
      EXPECT_EQ(runs[i].second, 4) << "run " << i;
      ++openings;
    }
  }
  EXPECT_EQ(openings, 16);
}

TEST_F(MapsTest, GapZeroIsASolidWallTwoCellsWide) {
  AddLinearWall(objects, u"Wand", 10, 0, 0, 50, 100, 50, true);
  AddLinearWall(objects, u"Senkrecht", 3, 0, 30, 0, 30, 40, true);
  Walls();
  EXPECT_EQ(RowRuns(*tank, WallRowsAt(*tank, 70).front()),
            (std::vector<std::pair<bool, int>>{{true, 100}}));
  for (int x : {0, 50, 99}) EXPECT_EQ(WallRowsAt(*tank, x).size(), 2u) << x;
  int vertical = 0;
  for (int x = 25; x < 35; ++x) vertical += tank->WallMap[x][20];
  EXPECT_EQ(vertical, 2);
}

TEST_F(MapsTest, RectangleDashRunsOnAroundTheCorners) {
  // Outline of the box 10..20: 40 pixels from (20, 10), first leftwards.
  AddRectangleWall(objects, u"R", 3, 2, 10, 10, 20, 20, true);
  Walls();
  std::vector<std::pair<int, int>> outline;
  for (int x = 20; x > 10; --x) outline.push_back({x, 10});
  for (int y = 10; y < 20; ++y) outline.push_back({10, y});
  for (int x = 10; x < 20; ++x) outline.push_back({x, 20});
  for (int y = 20; y > 10; --y) outline.push_back({20, y});
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto [x, y] = outline[i];
    EXPECT_EQ(tank->WallMap[x][y], i % 5 < 3 ? 1 : 0) << "pixel " << i << " at " << x << "," << y;
  }
  EXPECT_EQ(WallCells(*tank), 24);

  objects[0].Custom2Integer = 0;  // closed 1-pixel outline
  Walls();
  EXPECT_EQ(WallCells(*tank), 40);
  EXPECT_EQ(tank->WallMap[15][15], 0);
}

TEST_F(MapsTest, DegenerateAndFarRectanglesEndTheirWalk) {
  AddRectangleWall(objects, u"Linie", 1, 0, 30, 10, 30.4f, 20, true);  // one column
  AddRectangleWall(objects, u"Punkt", 1, 0, 60, 60, 60, 60, true);
  AddRectangleWall(objects, u"Riesig", 5, 5, -1.0e9f, 40, 1.0e9f, 3.0e9f, true);
  AddRectangleWall(objects, u"NaN", 1, 0, std::numeric_limits<float>::quiet_NaN(), 1, 5, 5, true);
  Walls();
  std::vector<int> column = WallRowsAt(*tank, 30);
  column.erase(std::remove(column.begin(), column.end(), 40), column.end());  // the far one
  EXPECT_EQ(column, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(tank->WallMap[60][60], 1);
  EXPECT_EQ(tank->WallMap[61][60], 0);
  // The far rectangle's top side crosses the tank at row 40, dashed.
  const auto runs = RowRuns(*tank, 40);
  EXPECT_GT(runs.size(), 10u);
  for (int i = 0; i <= 100; ++i) {  // the rim is no part of the raster
    EXPECT_EQ(tank->WallMap[100][i], 0);
    EXPECT_EQ(tank->WallMap[i][100], 0);
  }
}

TEST_F(MapsTest, OddDashValuesAndWallsOutsideTheTankAreHarmless) {
  AddLinearWall(objects, u"A", 0, 0, 0, 30, 100, 30, true);
  AddLinearWall(objects, u"B", -5, 7, 0, 60, 100, 60, true);
  AddLinearWall(objects, u"C", 2000000000, 2000000000, 0, 70, 100, 70, true);
  AddLinearWall(objects, u"D", 10, 0, -500, -500, -400, -300, true);
  AddCircleWall(objects, u"E", 0, 0, 200, 200, 400, 400, true);
  AddEllipseWall(objects, u"F", 1, 0, std::numeric_limits<float>::infinity(), 0, 5, 5, true);
  Walls();
  EXPECT_EQ(WallRowsAt(*tank, 50).size(), 6u);  // A, B (solid), C (one long dash)
}

TEST_F(MapsTest, DisabledWallIsAbsentAndEnablingItStillsTheWaterUnderIt) {
  AddLinearWall(objects, u"Wand", 10, 0, 0, 50, 100, 50, false);
  tank->Height[40][50] = 123.0f;
  tank->Velocity[40][50] = 4.0f;
  Walls();
  EXPECT_EQ(WallCells(*tank), 0);
  EXPECT_EQ(tank->Height[40][50], 123.0f);
  objects[0].Enabled = 1;
  Walls();
  ASSERT_EQ(tank->WallMap[40][50], 1);
  EXPECT_EQ(tank->Height[40][50], 0.0f);
  EXPECT_EQ(tank->Velocity[40][50], 0.0f);
  objects[0].Enabled = 0;  // taken away: open, still water until waves arrive
  Walls();
  EXPECT_EQ(WallCells(*tank), 0);
}

TEST_F(MapsTest, EllipseWallIsAClosedRing) {
  AddEllipseWall(objects, u"Pool", 1, 0, 0, 0, 100, 100, true);
  Walls();
  EXPECT_EQ(tank->WallMap[50][50], 0);
  EXPECT_EQ(WallRowsAt(*tank, 50).size(), 4u);  // crossing the ring twice, 2 wide
  EXPECT_EQ(tank->WallMap[0][0], 0);            // outside the ring
}

TEST_F(MapsTest, PrismRasterReturnsEverySpeedExactly) {
  for (int32_t speed = 1; speed <= 12; ++speed) {
    objects.clear();
    Add4SidedPrism(objects, u"P", speed, true, 30, 30, 30, 70, 70, 70, 70, 30);
    Prisms();
    EXPECT_EQ(tank->SpeedMap[50][50], static_cast<float>(speed));
    EXPECT_EQ(tank->SpeedMap[10][10], 7.0f);  // the tank's speed around it
  }
}

TEST_F(MapsTest, TankSpeedFillsEverythingOutsidePrismsButNotTheRim) {
  tank->Speed = 12;
  tank->SpeedMap[100][3] = 5.0f;
  Add3SidedPrism(objects, u"P", 4, true, 50, 20, 20, 70, 80, 70);
  Add4SidedPrism(objects, u"Aus", 2, false, 0, 0, 0, 100, 100, 100, 100, 0);
  Prisms();
  EXPECT_EQ(tank->SpeedMap[50][50], 4.0f);
  EXPECT_EQ(tank->SpeedMap[5][95], 12.0f);
  EXPECT_EQ(tank->SpeedMap[100][3], 5.0f);
  int slow = 0;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) {
      ASSERT_TRUE(tank->SpeedMap[x][y] == 12.0f || tank->SpeedMap[x][y] == 4.0f);
      slow += tank->SpeedMap[x][y] == 4.0f;
    }
  EXPECT_NEAR(slow, 1500, 120);  // the triangle's area, 60 x 50 / 2
}

TEST_F(MapsTest, CrossedFourSidedPrismPaintsItsTwoFanTriangles) {
  // Corners in crossing order: the fan (P1 P2 P3) and (P1 P3 P4).
  Add4SidedPrism(objects, u"P", 3, true, 20, 20, 80, 80, 80, 20, 20, 80);
  Prisms();
  EXPECT_EQ(tank->SpeedMap[70][30], 3.0f);  // first triangle
  EXPECT_EQ(tank->SpeedMap[30][50], 3.0f);  // second triangle
  EXPECT_EQ(tank->SpeedMap[50][75], 7.0f);  // inside the outline, in no fan triangle
}

TEST_F(MapsTest, LaterPrismWinsAnOverlapAndOddSpeedsAreClamped) {
  AddEllipsePrism(objects, u"A", 3, true, 20, 20, 60, 60);
  AddEllipsePrism(objects, u"B", 9, true, 40, 40, 80, 80);
  Add3SidedPrism(objects, u"Null", 0, true, 0, 90, 10, 99, 0, 99);
  Add3SidedPrism(objects, u"Gross", 5000, true, 90, 0, 99, 0, 99, 10);
  Prisms();
  EXPECT_EQ(tank->SpeedMap[30][30], 3.0f);
  EXPECT_EQ(tank->SpeedMap[50][50], 9.0f);
  EXPECT_EQ(tank->SpeedMap[70][70], 9.0f);
  EXPECT_EQ(tank->SpeedMap[3][97], 1.0f);
  EXPECT_EQ(tank->SpeedMap[97][3], 12.0f);
  tank->Speed = -4;
  objects.clear();
  Prisms();
  EXPECT_EQ(tank->SpeedMap[50][50], 1.0f);
}

TEST_F(MapsTest, ExamplesShapeTheWavesThroughTheirWalls) {
  // A plane wave behind the single slit: the water beyond the wall moves only
  // in the slit's shadow-free band at first.
  AddLinearWall(objects, u"Wand", 44, 12, 0, 17, 100, 17, true);
  AddParallelExciter(objects, u"Welle", 0, 20, 0, 10, 100, 10, 40, 0, true);
  Walls();
  Prisms();
  tManualClock clock(0);
  tRandomGenerator random(1);
  for (int i = 0; i < 25; ++i) StepTank(*tank, objects, {clock, random});
  EXPECT_NE(tank->Height[50][22], 0.0f);  // behind the opening
  EXPECT_EQ(tank->Height[10][22], 0.0f);  // behind the wall: not yet reached
}

// ---- What the faithful step keeps of the maps ----

TEST_F(MapsTest, EveryChangeOfTheMapsOrTheGridCountsTheSubstepsAgain) {
  // The faithful step keeps its substep count from step to step; whatever
  // writes the maps or changes the grid must make the next step count again,
  // and that step must give the bits of a step that counts afresh.
  struct tChange {
    const char* name;
    bool fastCell;  // speed 12 at cell (50, 50) before: two substeps instead of one
    std::function<void(MapsTest&)> change;
  };
  const tChange changes[] = {
      {"FillSpeedMap", false, [](MapsTest& t) { FillSpeedMap(*t.tank, 12); }},
      {"SetSpeedCell", false, [](MapsTest& t) { SetSpeedCell(*t.tank, 20, 70, 12.0f); }},
      {"BuildPrismMap", false,
       [](MapsTest& t) {
         Add4SidedPrism(t.objects, u"P", 12, true, 40, 40, 40, 60, 60, 60, 60, 40);
         t.Prisms();
       }},
      {"SetWallCell", true, [](MapsTest& t) { SetWallCell(*t.tank, 50, 50, 1); }},
      {"BuildWallMap", true,
       [](MapsTest& t) {
         AddLinearWall(t.objects, u"W", 10, 0, 50, 0, 50, 100, true);
         t.Walls();
       }},
      {"SetGridSize", false, [](MapsTest& t) { SetGridSize(*t.tank, 300); }},
      {"a size set directly", false, [](MapsTest& t) { t.tank->SizeX = t.tank->SizeY = 300; }},
  };
  for (const tChange& c : changes) {
    SCOPED_TRACE(c.name);
    tank = MakeTank();
    tank->PhysicsMode = tPhysicsMode::Faithful;
    objects.clear();
    if (c.fastCell) SetSpeedCell(*tank, 50, 50, 12.0f);
    AddSingleExciter(objects, u"E", 1, 50, 30, 30, 40, 0, true);
    tTestEnvironment environment;
    StepTank(*tank, objects, environment.Get());
    const int32_t before = tank->FaithfulScratch.Substeps;
    ASSERT_EQ(before, c.fastCell ? 2 : 1);

    c.change(*this);
    auto counting = std::make_unique<tRippleTank>(*tank);
    counting->FaithfulScratch.Substeps = 0;  // nothing kept: counts afresh
    tTestEnvironment same = environment;
    tObjectTable sameObjects = objects;  // the step moves the exciters' phases on
    StepTank(*tank, objects, environment.Get());
    StepTank(*counting, sameObjects, same.Get());
    EXPECT_NE(tank->FaithfulScratch.Substeps, before);
    EXPECT_EQ(tank->FaithfulScratch.Substeps, FaithfulSubsteps(*tank));
    EXPECT_TRUE(SameBits(tank->Height, counting->Height));
    EXPECT_TRUE(SameBits(tank->Velocity, counting->Velocity));
  }
}

// ---- Swallowing walls ----

namespace {

int SwallowCells(const tRippleTank& tank) {
  int count = 0;
  for (int x = 0; x <= tank.SizeX; ++x)
    for (int y = 0; y <= tank.SizeY; ++y) count += tank.SwallowMap[x][y];
  return count;
}

}  // namespace

// A swallowing wall is drawn where the same wall reflecting would be: its
// cells are wall cells in WallMap and marked in SwallowMap, on every grid;
// a reflecting wall drawn across it keeps the cells they share; an edge
// value the program does not know reflects.
class SwallowingWallMaps : public ::testing::TestWithParam<int32_t> {};

TEST_P(SwallowingWallMaps, MarkTheWallsOwnCellsAndNoOthers) {
  const int32_t n = GetParam();
  auto reflecting = MakeTank(n), swallowing = MakeTank(n);
  tRasterCanvas raster;
  for (const tObjectKind kind : {tObjectKind::LinearWall, tObjectKind::RectangleWall,
                                 tObjectKind::CircleWall, tObjectKind::EllipseWall}) {
    SCOPED_TRACE(static_cast<int>(kind));
    tObjectTable objects;
    AddLinearWall(objects, u"W", 6, 3, 10, 20, 90, 70, true);  // dashed
    objects.back().Category = CategoryName(kind);
    BuildWallMap(*reflecting, objects, raster);
    objects.back().Custom3Integer = SwallowingEdge;
    BuildWallMap(*swallowing, objects, raster);
    int walls = 0;
    for (int x = 0; x <= n; ++x)
      for (int y = 0; y <= n; ++y) {
        ASSERT_EQ(swallowing->WallMap[x][y], reflecting->WallMap[x][y]) << x << "," << y;
        ASSERT_EQ(swallowing->SwallowMap[x][y], swallowing->WallMap[x][y]) << x << "," << y;
        walls += swallowing->WallMap[x][y];
      }
    EXPECT_GT(walls, 0);
    for (int x = 0; x < n; ++x) {
      bool any = false;
      for (int y = 0; y < n; ++y) any = any || swallowing->SwallowMap[x][y] != 0;
      EXPECT_EQ(swallowing->SwallowRows[x] != 0, any) << x;
    }
    objects.back().Custom3Integer = 2;  // from a file: reflects
    BuildWallMap(*swallowing, objects, raster);
    EXPECT_EQ(SwallowCells(*swallowing), 0);
    EXPECT_EQ(WallCells(*swallowing), WallCells(*reflecting));
  }
}

TEST_P(SwallowingWallMaps, LeaveWhereAReflectingWallCrossesThemToIt) {
  const int32_t n = GetParam();
  auto tank = MakeTank(n);
  tRasterCanvas raster;
  tObjectTable objects;
  AddLinearWall(objects, u"Reflektierend", 0, 0, 50, 0, 50, 100, true);
  AddLinearWall(objects, u"Schluckend", 0, 0, 0, 50, 100, 50, true);
  objects.back().Custom3Integer = SwallowingEdge;
  BuildWallMap(*tank, objects, raster);
  const int32_t middle = TankToCellX(*tank, 50.0f);
  const int32_t away = TankToCellX(*tank, 20.0f);
  const int32_t row = TankToCellY(*tank, 50.0f);
  EXPECT_EQ(tank->WallMap[away][row], 1);
  EXPECT_EQ(tank->SwallowMap[away][row], 1);
  EXPECT_EQ(tank->WallMap[middle][row], 1);
  EXPECT_EQ(tank->SwallowMap[middle][row], 0);  // the reflecting wall's
  // Switched off, the swallowing wall leaves no marks behind.
  objects.back().Enabled = 0;
  BuildWallMap(*tank, objects, raster);
  EXPECT_EQ(SwallowCells(*tank), 0);
  EXPECT_EQ(tank->WallMap[away][row], 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SwallowingWallMaps, ::testing::Values(100, 500));
