// The maps, exciters, screens and band on grids of other sizes than 100: a
// length given for the 100-cell grid counts N / 100 cells, so a scene keeps
// its shape in the tank at every size.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RasterCanvas.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

// Round(length N / 100), halves to even.
int Scaled(double length, int n) { return static_cast<int>(std::nearbyint(length * n / 100.0)); }

// Runs of wall (true) and open water along row y of the wall map.
std::vector<std::pair<bool, int>> RowRuns(const tRippleTank& tank, int y) {
  std::vector<std::pair<bool, int>> runs;
  for (int x = 0; x < tank.SizeX; ++x) {
    const bool wall = tank.WallMap[x][y] == 1;
    if (runs.empty() || runs.back().first != wall) runs.push_back({wall, 0});
    ++runs.back().second;
  }
  return runs;
}

// The filled square of cells (both ends included).
std::set<std::pair<int, int>> Square(int x0, int x1, int y0, int y1) {
  std::set<std::pair<int, int>> cells;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) cells.insert({x, y});
  return cells;
}

}  // namespace

class GridSize : public ::testing::TestWithParam<int> {
 protected:
  int n = GetParam();
  std::unique_ptr<tRippleTank> tank = MakeTank(n);
  tObjectTable objects;
  tRasterCanvas raster;
};

// The single slit of "Einzelspalt": barrier 44, gap 12, pen 2, all in pixels
// of the 100-cell raster.
TEST_P(GridSize, SlitWallKeepsItsOpeningAndThicknessInTheTank) {
  AddLinearWall(objects, u"Wand", 44, 12, 0, 17, 100, 17, true);
  BuildWallMap(*tank, objects, raster);
  std::vector<int> rows;
  for (int y = 0; y < n; ++y)
    if (tank->WallMap[n / 2][y] == 1 || tank->WallMap[0][y] == 1) rows.push_back(y);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(static_cast<double>(rows.size()), Scaled(2, n), 1.0) << "pen width";
  const auto runs = RowRuns(*tank, rows[rows.size() / 2]);
  ASSERT_GE(runs.size(), 3u);
  EXPECT_TRUE(runs[0].first);
  EXPECT_NEAR(runs[0].second, Scaled(44, n), 1.0 + n / 100) << "barrier";
  EXPECT_FALSE(runs[1].first);
  EXPECT_NEAR(runs[1].second, Scaled(12, n), 1.0 + n / 100) << "gap";
  // The raster covers the whole grid: the second barrier reaches x = 90.
  EXPECT_EQ(tank->WallMap[Scaled(90, n)][rows.front()], 1);
}

// Polygon corners are tank coordinates: they scale like everything else.
TEST_P(GridSize, PrismCornersScaleWithTheGrid) {
  Add3SidedPrism(objects, u"P", 3, true, 20, 20, 80, 20, 50, 80);
  BuildPrismMap(*tank, objects, raster);
  EXPECT_EQ(tank->SpeedMap[Scaled(50, n)][Scaled(40, n)], 3.0f);  // inside
  EXPECT_EQ(tank->SpeedMap[Scaled(78, n)][Scaled(22, n)], 3.0f);  // near a corner
  EXPECT_EQ(tank->SpeedMap[Scaled(50, n)][Scaled(90, n)], 7.0f);  // beyond the tip
  EXPECT_EQ(tank->SpeedMap[Scaled(90, n)][Scaled(21, n)], 7.0f);  // beyond a corner
  EXPECT_EQ(tank->SpeedMap[n - 1][n - 1], 7.0f);                  // the far corner is mapped
}

// A point exciter's square: on the 100-cell grid its offsets are added
// before scaling by 0.99; elsewhere it is a filled square of Width N / 100
// cells around Round(x (N - 1) / 100).
TEST_P(GridSize, PointExciterCoversASquareOfItsWidthInTheTank) {
  AddSingleExciter(objects, u"E", 2, 50, 30, 60, 90, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  const int cx = static_cast<int>(std::nearbyint(30.0 * (n - 1) / 100.0));
  const int cy = static_cast<int>(std::nearbyint(60.0 * (n - 1) / 100.0));
  const int h = std::max(1, Scaled(2, n));
  if (n == 100) {
    EXPECT_EQ(CellsWithVelocity(*tank), Square(28, 32, 57, 61));  // 0.99 (60 + d) skips none here
  } else {
    EXPECT_EQ(CellsWithVelocity(*tank), Square(cx - h, cx + h, cy - h, cy + h));
  }
}

// A rain area's drop point is a tank coordinate used as a cell on the
// 100-cell grid; elsewhere it scales, and so does the square.
TEST_P(GridSize, RainDropsWhereTheAreaLiesInTheTank) {
  AddRandomExciter(objects, u"R", 1, 10, 30, 70, 30, 70, 0, true, 100, true);  // always (30, 70)
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  const int cx = Scaled(30, n), cy = Scaled(70, n), h = std::max(1, Scaled(1, n));
  EXPECT_EQ(CellsWithVelocity(*tank), Square(cx - h, cx + h, cy - h, cy + h));
}

// A screen samples every cell along its line: N samples across the tank.
TEST_P(GridSize, ScreenSamplesEveryCellAcrossTheTank) {
  AddScreen(objects, u"S", true, 0, 50, 100, 50, 1.0f);
  const std::vector<tGridCell> cells = ScreenCells(*tank, objects, 0);
  ASSERT_EQ(cells.size(), static_cast<size_t>(n));
  EXPECT_EQ(cells.back().x, n - 1);
}

// The classic band is BorderWidth cells of the 100-cell grid wide.
TEST_P(GridSize, ClassicBandIsAsWideInTheTank) {
  tank->Fluidity = 1.0f;
  tank->BorderDamping = true;
  tank->BorderWidth = 10;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) tank->Velocity[x][y] = 1.0f;
  StepField(*tank);
  const int band = Scaled(10, n);
  const int y = n / 2;
  EXPECT_LT(tank->Velocity[band][y], 1.0f);
  EXPECT_EQ(tank->Velocity[band + 1][y], 1.0f);
  EXPECT_EQ(tank->Velocity[n - band - 1][y], 1.0f);
  EXPECT_LT(tank->Velocity[n - band][y], 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridSize, ::testing::Values(100, 137, 200, 500),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(GridSizes, SetGridSizeTakesOneToFiveHundredAndFlattensTheWater) {
  auto tank = MakeTank(100);
  tank->Height[10][10] = 5.0f;
  EXPECT_TRUE(SetGridSize(*tank, 200));
  EXPECT_EQ(tank->SizeX, 200);
  EXPECT_EQ(tank->SizeY, 200);
  EXPECT_EQ(tank->Height[10][10], 0.0f);
  for (const int bad : {0, -3, 501, 100000}) {
    EXPECT_FALSE(SetGridSize(*tank, bad)) << bad;
    EXPECT_EQ(tank->SizeX, 200) << bad;
  }
  EXPECT_TRUE(SetGridSize(*tank, 1));
  EXPECT_TRUE(SetGridSize(*tank, 500));
}
