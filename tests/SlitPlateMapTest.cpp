// The slit plate on the grid: its plan of whole cells, the wall map it draws
// at every grid size, what the theory reads from that map, and what its panel
// says when the grid cannot hold the stated slits.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "PanelRules.h"
#include "RasterCanvas.h"
#include "SlitPlate.h"
#include "SlitPlateMap.h"
#include "SlitPlateNote.h"
#include "TarvoStrings.h"
#include "Theory.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"
#include "support/TankFixture.h"
#include "support/TheoryScene.h"

namespace {

// Round(v), halves to even, as the grid rounds.
int Rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

// The runs of open water between wall cells along row y (x = 0 .. N - 1):
// each opening's first cell and width.
struct tOpening {
  int First, Width;
  bool operator==(const tOpening&) const = default;
};
std::vector<tOpening> OpeningsAlongRow(const tRippleTank& tank, int y) {
  std::vector<tOpening> openings;
  int openFrom = -1;  // the first open cell after a wall cell, while open
  for (int x = 0; x < tank.SizeX; ++x) {
    const bool wall = tank.WallMap[x][y] == 1;
    if (wall && openFrom >= 0) openings.push_back({openFrom, x - openFrom});
    if (wall) openFrom = -1;
    if (!wall && openFrom < 0 && x > 0 && tank.WallMap[x - 1][y] == 1) openFrom = x;
  }
  return openings;
}

std::set<std::pair<int, int>> WallCellsOf(const tRippleTank& tank) {
  std::set<std::pair<int, int>> cells;
  for (int x = 0; x < tank.SizeX; ++x)
    for (int y = 0; y < tank.SizeY; ++y)
      if (tank.WallMap[x][y] == 1) cells.insert({x, y});
  return cells;
}

// The rows of column x that hold wall.
std::vector<int> WallRowsAt(const tRippleTank& tank, int x) {
  std::vector<int> rows;
  for (int y = 0; y < tank.SizeY; ++y)
    if (tank.WallMap[x][y] == 1) rows.push_back(y);
  return rows;
}

}  // namespace

// ---- The plan ----

TEST(SlitPlan, WholeCellsCentredAndClampedToWhatFitsBetweenTheEnds) {
  struct tCase {
    const char* what;
    int64_t cells;
    int32_t count;
    double width, spacing;
    tSlitPlan plan;
  };
  const tCase cases[] = {
      {"one slit in the middle", 101, 1, 6, 16, {1, 6, 16, 47}},
      {"two, even span on an odd line: one cell nearer the start", 101, 2, 6, 16, {2, 6, 16, 39}},
      {"ten of a grating", 101, 10, 2, 8, {10, 2, 8, 13}},
      {"halves round to even", 101, 3, 2.5, 8.5, {3, 2, 8, 41}},
      {"a width below a cell is one cell", 101, 1, 0.2, 0, {1, 1, 2, 50}},
      {"spacing below the width: slits one cell apart", 101, 3, 4, 2, {3, 4, 5, 43}},
      {"too many: the middle ones that fit stay", 21, 5, 2, 8, {3, 2, 8, 1}},
      {"one slit wider than the plate narrows to it", 10, 1, 30, 0, {1, 8, 9, 1}},
      {"a plate of three cells keeps one open middle cell", 3, 1, 5, 0, {1, 1, 2, 1}},
      {"a plate of two cells has no slit", 2, 1, 1, 0, {}},
      {"not a number is the narrowest", 101, 2, NAN, NAN, {2, 1, 2, 49}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlanSlits(c.cells, c.count, c.width, c.spacing), c.plan);
  }
}

TEST(SlitPlan, AFileMayBringAnyCountThePlateMakesOneToTen) {
  tObjectTable t;
  AddSlitPlate(t, u"p", 0, 2, 8, 0, 30, 100, 30, true);
  EXPECT_EQ(StatedSlitCount(t[0]), 1);
  t[0].Custom1Integer = 99;
  EXPECT_EQ(StatedSlitCount(t[0]), 10);
  t[0].Custom1Integer = -5;
  EXPECT_EQ(PlanPlateSlits(t[0], 101, 1.0).Count, 1);
}

TEST(SlitPlan, PiecesStandBesideTheSlitsFromCellEdgeToCellEdge) {
  // 11 cells, one slit of cells 4..6: open from 3.5 to 6.5 of 10 steps.
  const std::vector<tPlatePiece> pieces = PlatePieces({1, 3, 4, 4}, 11);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_DOUBLE_EQ(pieces[0].From, 0.0);
  EXPECT_DOUBLE_EQ(pieces[0].To, 0.35);
  EXPECT_DOUBLE_EQ(pieces[1].From, 0.65);
  EXPECT_DOUBLE_EQ(pieces[1].To, 1.0);
  EXPECT_EQ(PlatePieces({}, 11).size(), 1u);  // no slit: the whole line
}

// ---- The wall map on every grid ----

class SlitPlateGrid : public ::testing::TestWithParam<int> {
 protected:
  int n = GetParam();
  std::unique_ptr<tRippleTank> tank = MakeTank(n);
  tObjectTable objects;
  tRasterCanvas raster;
};

// A plate across the tank at y = 30: every slit exactly Round(w N / 100)
// cells, the slits Round(d N / 100) cells apart (at least a cell more than a
// slit), the row centred on the plate (which runs from cell 0 to cell N).
TEST_P(SlitPlateGrid, SlitsAreWholeCellsOfTheStatedSizeCentredOnThePlate) {
  struct tCase {
    int32_t count;
    float width, spacing;
  };
  const tCase cases[] = {{1, 6, 16}, {2, 6, 16},       {3, 3.3f, 10.7f},
                         {5, 2, 8},  {10, 1.5f, 4.5f}, {4, 5, 3}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.count << " slits " << c.width << " wide, " << c.spacing << " apart");
    objects.clear();
    AddSlitPlate(objects, u"Spaltblende", c.count, c.width, c.spacing, 0, 30, 100, 30, true);
    BuildWallMap(*tank, objects, raster);
    const std::vector<int> rows = WallRowsAt(*tank, 0);
    ASSERT_FALSE(rows.empty());
    const int width = std::max(1, Rounded(static_cast<double>(c.width) * n / 100.0));
    const int apart = std::max(width + 1, Rounded(static_cast<double>(c.spacing) * n / 100.0));
    for (const int y : rows) {
      const std::vector<tOpening> openings = OpeningsAlongRow(*tank, y);
      ASSERT_EQ(openings.size(), static_cast<size_t>(c.count)) << "row " << y;
      for (size_t i = 0; i < openings.size(); ++i) {
        EXPECT_EQ(openings[i].Width, width) << i;
        EXPECT_EQ(openings[i].First - openings[0].First, static_cast<int>(i) * apart) << i;
      }
      const int before = openings.front().First;                                  // cells 0 ..
      const int after = n - (openings.back().First + openings.back().Width - 1);  // .. N
      EXPECT_LE(std::abs(before - after), 1);
    }
  }
}

// Between its end cells and beside its slits the plate is the solid linear
// wall of the same line, as thick as a wall's pen on this grid (a wall's
// square caps reach beyond its ends; the plate ends at its end cells).
TEST_P(SlitPlateGrid, BesideItsSlitsThePlateIsTheSolidWallOfItsLine) {
  for (const auto& ends : {std::vector<float>{0, 30, 100, 30}, std::vector<float>{70, 5, 70, 95}}) {
    SCOPED_TRACE(testing::Message() << "plate from " << ends[0] << "," << ends[1]);
    const bool upright = ends[0] == ends[2];
    // The cell of a tank coordinate along the plate, and the plate's first and last.
    const auto cell = [&](float v) { return Rounded(static_cast<double>(v) * n / 100.0); };
    const int first = cell(upright ? ends[1] : ends[0]), last = cell(upright ? ends[3] : ends[2]);
    objects.clear();
    AddLinearWall(objects, u"Wand", 10, 0, ends[0], ends[1], ends[2], ends[3], true);
    BuildWallMap(*tank, objects, raster);
    std::set<std::pair<int, int>> wall;
    for (const auto& c : WallCellsOf(*tank)) {
      const int along = upright ? c.second : c.first;
      if (along >= first && along <= last) wall.insert(c);
    }
    objects.clear();
    AddSlitPlate(objects, u"Spaltblende", 3, 4, 12, ends[0], ends[1], ends[2], ends[3], true);
    BuildWallMap(*tank, objects, raster);
    const std::set<std::pair<int, int>> plate = WallCellsOf(*tank);
    const tSlitPlan plan = MappedSlitPlan(*tank, objects[0]);
    ASSERT_EQ(plan.Count, 3);
    size_t open = 0;
    for (const auto& c : wall) {
      if (InSlit(plan, (upright ? c.second : c.first) - first))
        ++open;
      else
        EXPECT_TRUE(plate.count(c)) << c.first << "," << c.second;
    }
    EXPECT_GT(open, 0u);
    EXPECT_EQ(plate.size() + open, wall.size());
  }
}

// The theory reads the plate's openings from the map, as it reads a wall's:
// their ends lie on the edges of the open cells.
TEST_P(SlitPlateGrid, TheTheoryReadsThePlatesOpeningsFromTheMap) {
  AddSlitPlate(objects, u"Spaltblende", 4, 3, 10, 0, 30, 100, 30, true);
  BuildWallMap(*tank, objects, raster);
  const std::vector<tSlitBarrier> barriers = FindSlitBarriers(*tank, objects);
  ASSERT_EQ(barriers.size(), 1u);
  const std::vector<tOpening> row = OpeningsAlongRow(*tank, WallRowsAt(*tank, 0).front());
  ASSERT_EQ(barriers[0].Openings.size(), row.size());
  const double unit = 100.0 / n;  // tank units per cell
  for (size_t i = 0; i < row.size(); ++i) {
    EXPECT_NEAR(barriers[0].Openings[i].From.x, (row[i].First - 0.5) * unit, 1e-4);
    EXPECT_NEAR(barriers[0].Openings[i].To.x, (row[i].First + row[i].Width - 0.5) * unit, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlitPlateGrid, ::testing::Values(100, 137, 200, 500),
                         ::testing::PrintToStringParamName());

// Lit by a line exciter, the plate's slits give the lines of their kind:
// one slit its minima, two their maxima, more a grating's.
TEST(SlitPlateTheory, OneTwoAndManySlitsGiveTheirLegends) {
  struct tCase {
    int32_t count;
    const char16_t* legend;
  };
  const tCase cases[] = {{1, u"Minima a·sin θ = m·λ (a = 6,00"},
                         {2, u"Maxima d·sin θ = m·λ (d = 16,00"},
                         {5, u"Gitter: Hauptmaxima d·sin θ = m·λ (d = 16,00"}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.count);
    tTheoryScene scene;
    AddParallelExciter(scene.objects, u"Erreger", 0, 20, 0, 5, 100, 5, 40, 0, true);
    AddSlitPlate(scene.objects, u"Spaltblende", c.count, 6, 16, 0, 30, 100, 30, true);
    scene.Build();
    const tTheoryPart part = PredictSlits(*scene.tank, scene.objects, tPhysicsMode::Faithful);
    ASSERT_EQ(part.Legend.size(), 1u);
    EXPECT_EQ(part.Legend[0].rfind(c.legend, 0), 0u) << ToUtf8(part.Legend[0]);
  }
}

// ---- What the panel says ----

TEST(SlitPlateNote, ThePanelSaysWhatTheGridMakesOfTheStatedSlits) {
  struct tCase {
    const char* what;
    int n;
    int32_t count;
    float width, spacing;
    std::vector<float> ends;
    const char16_t* note;
  };
  const tCase cases[] = {
      {"as stated", 100, 2, 6, 16, {0, 30, 100, 30}, u""},
      {"as stated on the finest grid", 500, 3, 2.4f, 8.2f, {0, 30, 100, 30}, u""},
      {"width and spacing in whole cells",
       137,
       2,
       3,
       10,
       {0, 30, 100, 30},
       u"Bei 137 Zellen je Seite: Spaltbreite 2,92 Einh. (4 Zellen) statt 3,0 Einh.\n"
       u"Bei 137 Zellen je Seite: Spaltabstand 10,22 Einh. (14 Zellen) statt 10,0 Einh."},
      {"a single slit's spacing does not count",
       100,
       1,
       2.5f,
       3.7f,
       {0, 30, 100, 30},
       u"Bei 100 Zellen je Seite: Spaltbreite 2,00 Einh. (2 Zellen) statt 2,5 Einh."},
      {"too many for the plate",
       100,
       5,
       2,
       8,
       {40, 30, 60, 30},
       u"Nur 3 von 5 Spalten passen auf die Blende"},
      {"too short for any", 100, 1, 2, 8, {40, 30, 41, 30}, u"Kein Spalt: die Blende ist zu kurz"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto tank = MakeTank(c.n);
    tObjectTable objects;
    AddSlitPlate(objects, u"p", c.count, c.width, c.spacing, c.ends[0], c.ends[1], c.ends[2],
                 c.ends[3], true);
    EXPECT_EQ(ToUtf8(SlitPlateGridNote(*tank, objects[0])), ToUtf8(c.note));
  }
}
