// The theory's predictions as geometry: nodal hyperbolas against the path
// difference computed by hand, openings against the wall map's rows, slit
// directions against asin(m lambda / d), rays against Snell's law, and
// nothing where the scene does not fit.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "HeadlessProject.h"
#include "ObjectKinds.h"
#include "TarvoStrings.h"
#include "Theory.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TheoryScene.h"

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;
constexpr auto Faithful = tPhysicsMode::Faithful;

// The direction of a straight line from its first to its last point, degrees
// from +y towards +x.
double AngleFromY(const tTheoryLine& line) {
  const tVector2f a = line.Points.front(), b = line.Points.back();
  return std::atan2(b.x - a.x, b.y - a.y) * Degrees;
}

// ---- Nodal lines ----

struct tNodalCase {
  const char* name;
  int32_t phase1, phase2;
  std::set<int32_t> orders;  // the m that occur for centres 9 units apart, lambda 5.37
};

class NodalCases : public ::testing::TestWithParam<tNodalCase> {};

TEST_P(NodalCases, EveryPointHasThePathDifferenceOfItsOrder) {
  const tNodalCase& c = GetParam();
  tTheoryScene scene;
  // Round(x 99 / 100) drives cells 45 and 54: centres (45, 50) and (54, 50).
  AddSingleExciter(scene.objects, u"A", 0, 50, 45, 50, 40, c.phase1, true);
  AddSingleExciter(scene.objects, u"B", 0, 50, 55, 50, 40, c.phase2, true);
  scene.Build();
  const double lambda = *ExciterWavelength(*scene.tank, scene.objects[0], Faithful);
  ASSERT_NEAR(lambda, 5.37, 0.01);
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, Faithful);
  std::set<int32_t> orders;
  for (const tTheoryLine& line : theory.Lines) {
    ASSERT_EQ(line.Kind, tTheoryKind::Nodal);
    orders.insert(line.M);
    const double expected = (line.M + 0.5 + (c.phase1 - c.phase2) / 360.0) * lambda;
    for (const tVector2f& p : line.Points) {
      const double r1 = std::hypot(p.x - 45.0, p.y - 50.0), r2 = std::hypot(p.x - 54.0, p.y - 50.0);
      ASSERT_NEAR(r1 - r2, expected, 1e-3) << "m = " << line.M << " at " << p.x << ", " << p.y;
      ASSERT_TRUE(p.x >= 0 && p.x <= 100 && p.y >= 0 && p.y <= 100);
    }
    // A branch crosses the tank from edge to edge: half-cell samples, long.
    EXPECT_GT(line.Points.size(), 150u);
  }
  EXPECT_EQ(orders, c.orders);
  EXPECT_EQ(theory.Legend, std::vector<std::u16string>({u"Knotenlinien (λ = 5,37)"}));
}

// (m + 1/2 + dphi / 360) lambda inside (-9, 9): dphi 0 gives -8.06, -2.69,
// 2.69, 8.06; dphi 90 gives -6.72, -1.34, 4.03; dphi -180 gives 0 and +-5.37
// (the middle line x = 49.5 of two exciters in opposite phase).
INSTANTIATE_TEST_SUITE_P(Phases, NodalCases,
                         ::testing::Values(tNodalCase{"EqualPhases", 0, 0, {-2, -1, 0, 1}},
                                           tNodalCase{"QuarterAhead", 90, 0, {-2, -1, 0}},
                                           tNodalCase{"Opposite", 0, 180, {-1, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NodalLines, SplitAtWallsAndStraightBetweenOppositePhases) {
  tTheoryScene scene;
  AddSingleExciter(scene.objects, u"A", 0, 50, 45, 50, 40, 0, true);
  AddSingleExciter(scene.objects, u"B", 0, 50, 55, 50, 40, 180, true);
  AddLinearWall(scene.objects, u"Wand", 10, 0, 30, 70, 70, 70, true);
  scene.Build();
  std::vector<tTheoryLine> middle;
  for (const tTheoryLine& line : PredictTheory(*scene.tank, scene.objects, Faithful).Lines)
    if (line.M == 0) middle.push_back(line);
  ASSERT_EQ(middle.size(), 2u);  // above and below the wall
  for (const tTheoryLine& line : middle)
    for (const tVector2f& p : line.Points) {
      EXPECT_NEAR(p.x, 49.5, 1e-4);
      EXPECT_EQ(scene.tank->WallMap[50][static_cast<int>(std::lround(p.y))], 0) << p.y;
    }
  EXPECT_FLOAT_EQ(middle[0].Points.front().y, 0.0f);
  EXPECT_FLOAT_EQ(middle[1].Points.back().y, 100.0f);
}

// ---- Openings ----

// The openings of the wall map's row y: runs of open cells between wall
// cells, from the first open cell's left edge to the last one's right edge,
// in tank units (cell c covers c - 1/2 .. c + 1/2 cells).
std::vector<std::pair<double, double>> RowOpenings(const tRippleTank& tank, int32_t y) {
  const int32_t n = tank.SizeX;
  const double cell = 100.0 / n;
  std::vector<std::pair<double, double>> openings;
  for (int32_t x = 1; x < n; ++x) {
    if (tank.WallMap[x][y] != 0 || tank.WallMap[x - 1][y] == 0) continue;
    int32_t end = x;
    while (end + 1 < n && tank.WallMap[end + 1][y] == 0) ++end;
    if (end + 1 < n) openings.push_back({(x - 0.5) * cell, (end + 0.5) * cell});
  }
  return openings;
}

TEST(SlitBarriers, OpeningsAreTheGapsOfCollinearWallsOrOfADashedWall) {
  struct tCase {
    const char* name;
    std::vector<std::array<float, 4>> walls;  // x1, y1, x2, y2
    int32_t barrier, gap;
    size_t openings;
    bool oneLine;  // all walls on the barrier's line
  };
  const tCase cases[] = {
      {"collinear", {{0, 17, 38.5f, 17}, {100, 17, 61.5f, 17}, {45, 17, 55, 17}}, 10, 0, 2, true},
      {"dashed", {{0, 17, 100, 17}}, 44, 12, 1, true},
      {"three",
       {{0, 17, 20, 17}, {30, 17, 40, 17}, {50, 17, 60, 17}, {70, 17, 100, 17}},
       10,
       0,
       3,
       true},
      // A unit apart: two barriers, each without an opening of its own.
      {"offTheLine", {{0, 17, 40, 17}, {60, 18, 100, 18}}, 10, 0, 0, false},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tTheoryScene scene;
    for (const auto& w : c.walls)
      AddLinearWall(scene.objects, u"Wand", c.barrier, c.gap, w[0], w[1], w[2], w[3], true);
    scene.Build();
    const std::vector<tSlitBarrier> barriers = FindSlitBarriers(*scene.tank, scene.objects);
    ASSERT_FALSE(barriers.empty());
    EXPECT_EQ(barriers[0].Walls.size(), c.oneLine ? c.walls.size() : 1u);
    ASSERT_EQ(barriers[0].Openings.size(), c.openings);
    if (!c.oneLine) continue;
    const auto row = RowOpenings(*scene.tank, 17);
    ASSERT_EQ(row.size(), c.openings);
    for (size_t i = 0; i < c.openings; ++i) {
      EXPECT_NEAR(barriers[0].Openings[i].From.x, row[i].first, 1e-4);
      EXPECT_NEAR(barriers[0].Openings[i].To.x, row[i].second, 1e-4);
      EXPECT_FLOAT_EQ(barriers[0].Openings[i].From.y, 17.0f);
    }
  }
}

TEST(SlitBarriers, TheDashedSingleSlitIsTwelveCellsFromFortyFour) {
  tTheoryScene scene;
  AddLinearWall(scene.objects, u"Wand", 44, 12, 0, 17, 100, 17, true);
  scene.Build();
  const auto barriers = FindSlitBarriers(*scene.tank, scene.objects);
  ASSERT_EQ(barriers.size(), 1u);
  ASSERT_EQ(barriers[0].Openings.size(), 1u);
  EXPECT_NEAR(barriers[0].Openings[0].From.x, 43.5, 1e-4);
  EXPECT_NEAR(barriers[0].Openings[0].To.x, 55.5, 1e-4);
}

// On the finest grid too the openings run between the wall cells' edges, the
// edges of the water the waves pass (the dashes and the pen scale with the
// grid: the single slit's gap is 60 cells there, the double slit's walls'
// caps a unit).
TEST(SlitBarriers, OnTheFinestGridTheOpeningsRunBetweenTheWallCellsEdges) {
  for (const char* example : {"EXAMPLE_EINZELSPALT", "EXAMPLE_DOPPELSPALT"}) {
    SCOPED_TRACE(example);
    const auto data = LoadHeadless({example, ""}, 500);
    const tRippleTank& tank = *data->RippleTank;
    const auto barriers = FindSlitBarriers(tank, data->Objects);
    ASSERT_EQ(barriers.size(), 1u);
    const auto row = RowOpenings(tank, 85);  // y = 17
    ASSERT_EQ(barriers[0].Openings.size(), row.size());
    ASSERT_FALSE(row.empty());
    for (size_t i = 0; i < row.size(); ++i) {
      EXPECT_NEAR(barriers[0].Openings[i].From.x, row[i].first, 1e-4);
      EXPECT_NEAR(barriers[0].Openings[i].To.x, row[i].second, 1e-4);
    }
  }
}

// ---- Slit directions ----

struct tSlitCase {
  const char* example;
  tTheoryKind kind;
  std::set<int32_t> orders;
};

class SlitCases : public ::testing::TestWithParam<tSlitCase> {};

TEST_P(SlitCases, DirectionsAreAsinOfOrderTimesLambdaOverWidth) {
  const tSlitCase& c = GetParam();
  const auto data = LoadHeadless({c.example, ""}, std::nullopt);
  const tRippleTank& tank = *data->RippleTank;
  const auto barriers = FindSlitBarriers(tank, data->Objects);
  ASSERT_EQ(barriers.size(), 1u);
  const auto& o = barriers[0].Openings;
  const auto middle = [](const tSlitOpening& s) { return (s.From.x + s.To.x) / 2.0; };
  // Both barriers lie along y = 17; the exciter at y = 10 lights them from above.
  const double width = o.size() == 2 ? middle(o[1]) - middle(o[0]) : o[0].To.x - o[0].From.x;
  double wavelength = 0;
  for (const tObjects& object : data->Objects)
    if (KindOf(object) == tObjectKind::ParallelExciter)
      wavelength = *ExciterWavelength(tank, object, Faithful);
  const tTheory theory = PredictTheory(tank, data->Objects, Faithful);
  std::set<int32_t> orders;
  for (const tTheoryLine& line : theory.Lines) {
    ASSERT_EQ(line.Kind, c.kind);
    orders.insert(line.M);
    EXPECT_NEAR(AngleFromY(line), std::asin(line.M * wavelength / width) * Degrees, 1e-3);
    EXPECT_GT(line.Points.back().y, 17.0f);  // the far side
    EXPECT_FALSE(line.Label.empty());
  }
  EXPECT_EQ(orders, c.orders);
  ASSERT_EQ(theory.Legend.size(), 1u);
}

// Doppelspalt: openings 39..44 and 56..61 on the wall map, d = 17, lambda 5.37:
// |m| <= 3. Einzelspalt: a = 12, m = +-1, +-2.
INSTANTIATE_TEST_SUITE_P(
    Examples, SlitCases,
    ::testing::Values(
        tSlitCase{"EXAMPLE_DOPPELSPALT", tTheoryKind::Maximum, {-3, -2, -1, 0, 1, 2, 3}},
        tSlitCase{"EXAMPLE_DOPPELSPALT_MIT_SCHIRM", tTheoryKind::Maximum, {-3, -2, -1, 0, 1, 2, 3}},
        tSlitCase{"EXAMPLE_EINZELSPALT", tTheoryKind::Minimum, {-2, -1, 1, 2}}),
    [](const auto& info) { return std::string(info.param.example).substr(8); });

// ---- Gratings ----

// A barrier along y = 17 with openings `width` wide at the middles `at`, lit
// by a line exciter along y = 10 (lambda 5.37). The walls' pen is 2 units
// wide with square caps, so each wall covers a unit beyond its ends.
void AddOpenings(tObjectTable& objects, const std::vector<double>& at, double width) {
  AddParallelExciter(objects, u"E", 0, 20, 0, 10, 100, 10, 40, 0, true);
  double from = 0.0;
  for (const double middle : at) {
    AddLinearWall(objects, u"Wand", 10, 0, static_cast<float>(from), 17,
                  static_cast<float>(middle - width / 2 - 1), 17, true);
    from = middle + width / 2 + 1;
  }
  AddLinearWall(objects, u"Wand", 10, 0, static_cast<float>(from), 17, 100, 17, true);
}

struct tGratingCase {
  const char* name;
  std::vector<double> at;    // the openings' middles
  bool maxima;               // drawn
  std::set<int32_t> orders;  // of the maxima drawn
};

class GratingCases : public ::testing::TestWithParam<tGratingCase> {};

TEST_P(GratingCases, EvenlySpacedOpeningsGetThePrincipalMaxima) {
  const tGratingCase& c = GetParam();
  tTheoryScene scene;
  AddOpenings(scene.objects, c.at, 3.0);
  scene.Build();
  const double lambda = *ExciterWavelength(*scene.tank, scene.objects[0], Faithful);
  // d: the mean distance of the middles of the wall map's openings.
  const auto row = RowOpenings(*scene.tank, 17);
  ASSERT_EQ(row.size(), c.at.size());
  const double d = ((row.back().first + row.back().second) - (row[0].first + row[0].second)) / 2.0 /
                   static_cast<double>(row.size() - 1);
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, Faithful);
  std::set<int32_t> orders;
  for (const tTheoryLine& line : theory.Lines) {
    ASSERT_EQ(line.Kind, tTheoryKind::Maximum);
    orders.insert(line.M);
    EXPECT_NEAR(AngleFromY(line), std::asin(line.M * lambda / d) * Degrees, 1e-3);
    EXPECT_GT(line.Points.back().y, 17.0f);
  }
  EXPECT_EQ(orders, c.orders);
  if (c.at.size() >= 3 && c.maxima) {
    ASSERT_EQ(theory.Legend.size(), 1u);
    EXPECT_EQ(theory.Legend[0],
              u"Gitter: Hauptmaxima d·sin θ = m·λ (d = " + GermanDecimal(d, 2) + u", λ = 5,37)");
  } else if (c.at.size() == 2) {
    EXPECT_EQ(theory.Legend[0].substr(0, 7), u"Maxima ");  // the double slit's
  } else {
    EXPECT_TRUE(theory.Legend.empty());
  }
}

// d = 20: |m| <= 3 (20 / 5.37 = 3.7); d = 10: |m| <= 1. Middles 10.4 apart
// land on the wall map 10 or 11 cells apart and still make a grating, with
// the mean d. Spacings of 15 and 25 (or 10, 14, 10) make none; two openings
// stay the double slit.
INSTANTIATE_TEST_SUITE_P(
    Openings, GratingCases,
    ::testing::Values(tGratingCase{"ThreeEvenly", {30, 50, 70}, true, {-3, -2, -1, 0, 1, 2, 3}},
                      tGratingCase{"FiveEvenly", {30, 40, 50, 60, 70}, true, {-1, 0, 1}},
                      tGratingCase{
                          "FiveNotOnCells", {29.2, 39.6, 50, 60.4, 70.8}, true, {-1, 0, 1}},
                      tGratingCase{"ThreeUneven", {30, 45, 70}, false, {}},
                      tGratingCase{"FourUneven", {30, 40, 54, 64}, false, {}},
                      tGratingCase{"TwoStayADoubleSlit", {40, 60}, true, {-3, -2, -1, 0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rays ----

struct tRayCase {
  const char* name;
  double incidence;                 // degrees from the edge's normal
  int32_t inside, outside;          // speed of the exciter's water and of the water beyond
  std::optional<double> refracted;  // degrees; nothing for total reflection
};

class RayCases : public ::testing::TestWithParam<tRayCase> {};

// A line exciter 20 units long centred at (30, 30) in water of speed
// `inside`, its normal turned by `incidence` from +y; the edge y = 60 has
// water of speed `outside` beyond. Both waters are prisms over a tank of speed 7.
TEST_P(RayCases, AnglesFollowSnellsLaw) {
  const tRayCase& c = GetParam();
  tTheoryScene scene;
  const double t = c.incidence / Degrees;
  const float dx = static_cast<float>(10 * std::cos(t)), dy = static_cast<float>(-10 * std::sin(t));
  AddParallelExciter(scene.objects, u"E", 0, 20, 30 - dx, 30 - dy, 30 + dx, 30 + dy, 40, 0, true);
  Add4SidedPrism(scene.objects, u"P", c.inside, true, 0, 0, 0, 60, 100, 60, 100, 0);
  Add4SidedPrism(scene.objects, u"Q", c.outside, true, 0, 60, 0, 100, 100, 100, 100, 60);
  scene.Build();
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, Faithful);
  const auto rays = LinesOf(theory, tTheoryKind::Ray);
  ASSERT_EQ(rays.size(), c.refracted ? 3u : 2u);
  EXPECT_NEAR(AngleFromY(rays[0]), c.incidence, 0.01);
  EXPECT_NEAR(rays[0].Points.back().y, 60.0f, 1e-4);
  // The reflected ray goes back up at the mirrored angle.
  EXPECT_NEAR(AngleFromY(rays[1]), 180.0 - c.incidence, 0.01);
  EXPECT_EQ(rays[1].Label, c.refracted ? u"" : u"Totalreflexion");
  if (c.refracted) {
    // sin(theta2) = sin(theta1) lambda2 / lambda1 by the mode's law, which in
    // the faithful mode is close to the ratio of the speeds (the hand values).
    const double l1 = *AxisWavelength(*scene.tank, Faithful, 40, static_cast<float>(c.inside));
    const double l2 = *AxisWavelength(*scene.tank, Faithful, 40, static_cast<float>(c.outside));
    EXPECT_EQ(rays[2].M, 2);
    EXPECT_NEAR(AngleFromY(rays[2]), std::asin(std::sin(t) * l2 / l1) * Degrees, 0.01);
    EXPECT_NEAR(AngleFromY(rays[2]), *c.refracted, 0.3);
    EXPECT_FLOAT_EQ(rays[2].Points.back().y, 100.0f);
  }
}

// asin(sin(30) 4 / 7) = 16.60; asin(sin(20) 7 / 4) = 36.78; sin(50) 7 / 4 > 1.
INSTANTIATE_TEST_SUITE_P(Edges, RayCases,
                         ::testing::Values(tRayCase{"IntoSlowerWater", 30, 7, 4, 16.60},
                                           tRayCase{"IntoFasterWater", 20, 4, 7, 36.78},
                                           tRayCase{"TotalReflection", 50, 4, 7, std::nullopt},
                                           tRayCase{"Head-on", 0, 7, 4, 0.0}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

// ---- Scenes that fit nothing ----

TEST(Theory, ScenesThatDoNotFitDrawNothing) {
  struct tCase {
    const char* name;
    void (*add)(tObjectTable&);
  };
  const tCase cases[] = {
      {"one point exciter",
       [](tObjectTable& o) { AddSingleExciter(o, u"A", 0, 50, 45, 50, 40, 0, true); }},
      {"two frequencies",
       [](tObjectTable& o) {
         AddSingleExciter(o, u"A", 0, 50, 45, 50, 40, 0, true);
         AddSingleExciter(o, u"B", 0, 50, 55, 50, 41, 0, true);
       }},
      {"one switched off",
       [](tObjectTable& o) {
         AddSingleExciter(o, u"A", 0, 50, 45, 50, 40, 0, true);
         AddSingleExciter(o, u"B", 0, 50, 55, 50, 40, 0, false);
       }},
      // Middles 25, 47.5 and 65: no grating (evenly spaced ones are, below).
      {"three unevenly spaced openings",
       [](tObjectTable& o) {
         AddParallelExciter(o, u"E", 0, 20, 0, 10, 100, 10, 40, 0, true);
         AddLinearWall(o, u"Wand", 10, 0, 0, 17, 20, 17, true);
         AddLinearWall(o, u"Wand", 10, 0, 30, 17, 40, 17, true);
         AddLinearWall(o, u"Wand", 10, 0, 55, 17, 60, 17, true);
         AddLinearWall(o, u"Wand", 10, 0, 70, 17, 100, 17, true);
       }},
      {"slit without a parallel exciter",
       [](tObjectTable& o) {
         AddParallelExciter(o, u"E", 0, 20, 10, 0, 10, 100, 40, 0, true);
         AddLinearWall(o, u"Wand", 44, 12, 0, 17, 100, 17, true);
       }},
      {"line exciter without a prism",
       [](tObjectTable& o) { AddParallelExciter(o, u"E", 0, 20, 0, 10, 100, 10, 40, 0, true); }},
      {"prism beside the ray",
       [](tObjectTable& o) {
         AddParallelExciter(o, u"E", 0, 20, 0, 10, 40, 10, 40, 0, true);
         Add3SidedPrism(o, u"P", 4, true, 60, 40, 90, 40, 75, 70);
       }},
  };
  for (const tCase& c : cases) {
    tTheoryScene scene;
    c.add(scene.objects);
    scene.Build();
    for (const tPhysicsMode mode : {tPhysicsMode::Classic, Faithful}) {
      const tTheory theory = PredictTheory(*scene.tank, scene.objects, mode);
      EXPECT_TRUE(theory.Lines.empty()) << c.name;
      EXPECT_TRUE(theory.Legend.empty()) << c.name;
    }
  }
}

TEST(Theory, WavelengthsOfEveryPeriodicExciterAndTheClassicCaveat) {
  tTheoryScene scene;
  AddSingleExciter(scene.objects, u"A", 0, 50, 45, 50, 40, 0, true);
  AddDropExciter(scene.objects, u"T", 1, 50, 50, 50, 500, false, 0, true);
  AddSingleExciter(scene.objects, u"B", 0, 50, 55, 50, 40, 0, true);
  AddSingleExciter(scene.objects, u"C", 0, 50, 20, 20, 0, 0, true);  // still: no wave
  scene.Build();
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, tPhysicsMode::Classic);
  ASSERT_EQ(theory.Wavelengths.size(), 2u);
  EXPECT_EQ(theory.Wavelengths[0].Object, 0);
  EXPECT_EQ(theory.Wavelengths[1].Object, 2);
  EXPECT_DOUBLE_EQ(theory.Wavelengths[0].Wavelength,
                   *ExciterWavelength(*scene.tank, scene.objects[0], tPhysicsMode::Classic));
  ASSERT_FALSE(theory.Lines.empty());
  EXPECT_EQ(theory.Legend.back(), u"Klassisch: Wellen dispersiv, Linien nur ungefähr");
}

}  // namespace

// ---- The slit plate's examples ----

// What the notes of "Einzelspalt mit Schirm" and "Gitter" tell the class to
// measure: the wavelength, the plate's openings as the map holds them, and
// where the first minima (single slit) or principal maxima (grating) meet the
// screen 55 units behind the plate, in the faithful and the classic mode;
// and the examples run 300 steps to finite water.
TEST(SlitPlateExamples, TheirNotesValuesAreTheTheorys) {
  struct tCase {
    const char* example;
    tPhysicsMode mode;
    double lambda;
    const char16_t* legend;
    tTheoryKind kind;
    double atScreen;  // x where the line of m = 1 meets the screen at y = 72
  };
  const tCase cases[] = {
      {"EXAMPLE_EINZELSPALT_MIT_SCHIRM", Faithful, 5.37,
       u"Minima a·sin θ = m·λ (a = 12,00, λ = 5,37)", tTheoryKind::Minimum, 77.05},
      {"EXAMPLE_EINZELSPALT_MIT_SCHIRM", tPhysicsMode::Classic, 5.64,
       u"Minima a·sin θ = m·λ (a = 12,00, λ = 5,64)", tTheoryKind::Minimum, 78.82},
      {"EXAMPLE_GITTER", Faithful, 5.37, u"Gitter: Hauptmaxima d·sin θ = m·λ (d = 10,00, λ = 5,37)",
       tTheoryKind::Maximum, 84.55},
      {"EXAMPLE_GITTER", tPhysicsMode::Classic, 5.64,
       u"Gitter: Hauptmaxima d·sin θ = m·λ (d = 10,00, λ = 5,64)", tTheoryKind::Maximum, 87.11},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.example << " " << static_cast<int>(c.mode));
    const auto data = LoadHeadless({c.example, ""}, std::nullopt);
    const tRippleTank& tank = *data->RippleTank;
    EXPECT_NEAR(*ExciterWavelength(tank, data->Objects[0], c.mode), c.lambda, 0.005);
    const tTheory theory = PredictTheory(tank, data->Objects, c.mode);
    ASSERT_FALSE(theory.Legend.empty());
    EXPECT_EQ(ToUtf8(theory.Legend[0]), ToUtf8(c.legend));
    bool found = false;
    for (const tTheoryLine& line : LinesOf(theory, c.kind)) {
      if (line.M != 1) continue;
      const tVector2f a = line.Points.front(), b = line.Points.back();
      ASSERT_LT(a.y, 72.0f);
      ASSERT_GT(b.y, 72.0f);
      EXPECT_NEAR(a.x + (72.0 - a.y) / (b.y - a.y) * (b.x - a.x), c.atScreen, 0.01);
      found = true;
    }
    EXPECT_TRUE(found);
  }
  for (const char* example : {"EXAMPLE_EINZELSPALT_MIT_SCHIRM", "EXAMPLE_GITTER"}) {
    SCOPED_TRACE(example);
    auto data = LoadHeadless({example, ""}, std::nullopt);
    tTestEnvironment environment;
    for (int step = 0; step < 300; ++step)
      StepTank(*data->RippleTank, data->Objects, environment.Get());
    double energy = 0;
    for (int x = 0; x < 100; ++x) {
      for (int y = 0; y < 100; ++y) {
        ASSERT_TRUE(std::isfinite(data->RippleTank->Height[x][y]));
        if (y > 20) energy += std::fabs(data->RippleTank->Height[x][y]);
      }
    }
    EXPECT_GT(energy, 0.0);  // the wave came through the slits
  }
}
