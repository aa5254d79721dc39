// The tank against the theory a teacher checks with it, measured the way a
// student would: the dark lines of the intensity picture of two point
// exciters against the nodal lines r1 - r2 = (m + 1/2) lambda, a probe's
// frequency against the exciters', the bright fringes of a double slit on
// its screen against the path difference of one wavelength, and the waves in
// a prism against the refracted ray. The lines the overlay draws
// (PredictTheory) are held against the same measurements. The faithful mode
// is built in tank units, so the same numbers must hold on every grid.
//
// Geometry is taken where the objects really act: the exciters' cells
// (ExciterReach), the openings the wall map leaves, the cells a screen
// samples; cell c lies at c * 100 / N tank units. Wavelengths come from the
// mode's law (ExciterWavelength).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "HeadlessProject.h"
#include "Intensity.h"
#include "ObjectKinds.h"
#include "ProbeReading.h"
#include "Probes.h"
#include "ScreenProfile.h"
#include "StepThreads.h"
#include "Theory.h"
#include "UTarvoRippleTankProcedures.h"
#include "UsableProcessors.h"
#include "support/WaveMeasurements.h"

namespace {

// An example in one mode (the faithful one unless told) on a grid of n cells
// per side, stepped as the headless tool steps it (26 ms per step on a
// manual clock).
class tExample {
 public:
  tExample(const char* name, int32_t n, tPhysicsMode mode = tPhysicsMode::Faithful)
      : data_(LoadHeadless({name, ""}, n)) {
    data_->RippleTank->PhysicsMode = mode;
  }
  tRippleTank& Tank() { return *data_->RippleTank; }
  tObjectTable& Objects() { return data_->Objects; }
  int32_t N() const { return data_->RippleTank->SizeX; }

  // Tank units per cell.
  double Cell() const { return 100.0 / N(); }

  // The index of the first object of `kind`, -1 when there is none.
  int32_t Find(tObjectKind kind) const {
    for (size_t i = 0; i < data_->Objects.size(); ++i)
      if (KindOf(data_->Objects[i]) == kind) return static_cast<int32_t>(i);
    return -1;
  }

  tPhysicsMode Mode() const { return data_->RippleTank->PhysicsMode; }

  // The lines the overlay draws over this example.
  tTheory Theory() { return PredictTheory(Tank(), Objects(), Mode()); }

  // The wavelength of exciter `index` in tank units.
  double Wavelength(int32_t index) {
    const std::optional<double> cells = ExciterWavelength(Tank(), Objects()[index], Mode());
    EXPECT_TRUE(cells.has_value());
    return cells.value_or(0.0) * Cell();
  }

  void Step(int32_t steps, tProbes* probes = nullptr) {
    for (int32_t i = 0; i < steps; ++i) {
      clock_.Advance(MillisecondsPerStep);
      StepTank(Tank(), Objects(), {clock_, random_}, &threads_);
      if (probes != nullptr) probes->Record(Tank());
    }
  }

 private:
  std::unique_ptr<tProgramData> data_;
  tManualClock clock_{1000000};
  tRandomGenerator random_{1};
  tStepThreads threads_{StepThreadsForThisProcess()};
};

struct tPoint2 {
  double x, y;
};

double Distance(tPoint2 a, tPoint2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// r1 - r2 at p for the sources s1 and s2.
double PathDifference(tPoint2 p, tPoint2 s1, tPoint2 s2) {
  return Distance(p, s1) - Distance(p, s2);
}

// The x on the line of height y (above or below both sources, which lie on
// one row with s1 left of s2) where r1 - r2 = target; r1 - r2 rises with x
// there. Nothing when the line never reaches it inside 0..100.
std::optional<double> WhereOnRow(double y, double target, tPoint2 s1, tPoint2 s2) {
  double low = 0.0, high = 100.0;
  const auto f = [&](double x) { return PathDifference({x, y}, s1, s2) - target; };
  if (f(low) > 0.0 || f(high) < 0.0) return std::nullopt;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (low + high);
    (f(mid) < 0.0 ? low : high) = mid;
  }
  return 0.5 * (low + high);
}

// An extremum of a sampled curve: its sample index, the parabola's vertex
// through it and its neighbours (in samples, within +-0.5 of the index) and
// the sample's value.
struct tExtremum {
  size_t index;
  double at;
  double value;
};

// The strict local maxima (sign +1) or minima (sign -1) of v, interior samples only.
std::vector<tExtremum> Extrema(const std::vector<double>& v, double sign) {
  std::vector<tExtremum> found;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    const double a = sign * v[i - 1], b = sign * v[i], c = sign * v[i + 1];
    if (!(b > a && b >= c)) continue;
    const double curvature = a - 2.0 * b + c;
    const double shift = curvature < 0.0 ? 0.5 * (a - c) / curvature : 0.0;
    found.push_back({i, static_cast<double>(i) + shift, v[i]});
  }
  return found;
}

// ---- Two point exciters: dark lines and a probe ----

// The exciters of "Zwei punktförmige Erreger" where they really drive, their
// wavelength and their phases.
struct tTwoSources {
  tPoint2 s1, s2;
  double wavelength;
  int32_t phase1, phase2;
};

tTwoSources TwoSources(tExample& example) {
  const tObjects& a = example.Objects()[0];
  const tObjects& b = example.Objects()[1];
  EXPECT_EQ(KindOf(a), tObjectKind::SingleExciter);
  EXPECT_EQ(KindOf(b), tObjectKind::SingleExciter);
  EXPECT_EQ(a.Frequency, b.Frequency);
  const tVector2f c1 = ExciterReach(example.Tank(), a).Centre;
  const tVector2f c2 = ExciterReach(example.Tank(), b).Centre;
  return {{c1.x, c1.y}, {c2.x, c2.y}, example.Wavelength(0), a.InitPhase, b.InitPhase};
}

// Rows of the tank (tank units above the exciters' row, which is y = 50)
// looked at: far enough for the two waves to have spread, clear of the
// border band (9 cells of the 100-cell grid), in the steady state by then.
constexpr double RowsLookedAt[] = {60.0, 65.0, 70.0, 75.0};
// Where along a row minima are looked for, in tank units: clear of the border band.
constexpr double OpenFrom = 12.0, OpenTo = 88.0;
// Steps until the region looked at is steady: the wave reaches the farthest
// point looked at (about 45 units at 0.6 units per step) after 75 steps, and
// then the mean (time constant 30 steps) settles to 1e-3 of its value.
constexpr int32_t TwoSourceSteps = 300;

// A dark line crosses a row where the root mean square height falls to less
// than this share of the brightest within a wavelength; the ripples of the
// weak field near the exciters' axis stay above it.
constexpr double DarkShare = 0.75;

// The dark places along row y (a row of cells) in the open part of the row,
// tank units from the left, for waves of `lambda` tank units.
std::vector<double> DarkAlongRow(tExample& example, int32_t y, double lambda) {
  const int32_t n = example.N();
  const double cell = example.Cell();
  // The mean square, not its root: near a node it is a parabola in x.
  std::vector<double> meanSquare(static_cast<size_t>(n));
  for (int32_t x = 0; x < n; ++x)
    meanSquare[x] = std::pow(RootMeanSquareHeight(example.Tank(), x, y), 2.0);

  std::vector<double> dark;
  const auto reach = static_cast<ptrdiff_t>(std::ceil(lambda / cell));
  for (const tExtremum& minimum : Extrema(meanSquare, -1.0)) {
    const double x = minimum.at * cell;
    if (x < OpenFrom || x > OpenTo) continue;
    const auto i = static_cast<ptrdiff_t>(minimum.index);
    const double brightest =
        *std::max_element(meanSquare.begin() + std::max<ptrdiff_t>(i - reach, 0),
                          meanSquare.begin() + std::min<ptrdiff_t>(i + reach + 1, n));
    if (minimum.value < DarkShare * DarkShare * brightest) dark.push_back(x);
  }
  return dark;
}

// Where a drawn line crosses a row: x in tank units and the line's order.
struct tCrossing {
  double x;
  int32_t m;
};

// The crossings of the drawn lines of `kind` with the row at height y
// between `from` and `to` (tank units), left to right.
std::vector<tCrossing> DrawnCrossings(const tTheory& theory, tTheoryKind kind, double y,
                                      double from, double to) {
  std::vector<tCrossing> crossings;
  for (const tTheoryLine& line : theory.Lines) {
    if (line.Kind != kind) continue;
    for (size_t i = 1; i < line.Points.size(); ++i) {
      const tVector2f a = line.Points[i - 1], b = line.Points[i];
      // Half open, so a crossing at a shared point counts once.
      if ((a.y <= y) == (b.y <= y)) continue;
      const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
      if (x > from && x < to) crossings.push_back({x, line.M});
    }
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const tCrossing& a, const tCrossing& b) { return a.x < b.x; });
  return crossings;
}

class TwoExcitersTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(TwoExcitersTest, TheIntensityIsDarkWithinOneCellOfTheNodalLines) {
  tExample example("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", GetParam());
  const tTwoSources sources = TwoSources(example);
  const double lambda = sources.wavelength;
  // Unequal phases would move the nodal lines by (phi1 - phi2) / 360 wavelengths.
  const double shift = (sources.phase1 - sources.phase2) / 360.0 * lambda;
  const tTheory theory = example.Theory();
  example.Step(TwoSourceSteps);

  const double cell = example.Cell();
  for (double rowAt : RowsLookedAt) {
    const int32_t y = static_cast<int32_t>(std::lround(rowAt / cell));
    const double row = y * cell;
    SCOPED_TRACE(::testing::Message() << "row y = " << row);
    const std::vector<double> dark = DarkAlongRow(example, y, lambda);

    // Every nodal line crossing the open part of the row, and only those.
    std::vector<double> nodal;
    const double spacing = Distance(sources.s1, sources.s2);
    for (int32_t m = -10; m <= 10; ++m) {
      const double target = (m + 0.5) * lambda + shift;
      if (std::fabs(target) >= spacing) continue;
      const std::optional<double> x = WhereOnRow(row, target, sources.s1, sources.s2);
      if (x && *x > OpenFrom + cell && *x < OpenTo - cell) nodal.push_back(*x);
    }
    ASSERT_GE(nodal.size(), 2u);
    ASSERT_EQ(dark.size(), nodal.size()) << "dark lines where the nodal lines are";
    for (size_t k = 0; k < nodal.size(); ++k)
      EXPECT_NEAR(dark[k], nodal[k], cell) << "nodal line " << k;

    // The overlay draws them there too.
    const std::vector<tCrossing> drawn =
        DrawnCrossings(theory, tTheoryKind::Nodal, row, OpenFrom + cell, OpenTo - cell);
    ASSERT_EQ(drawn.size(), dark.size()) << "a drawn nodal line at every dark line";
    for (size_t k = 0; k < drawn.size(); ++k)
      EXPECT_NEAR(dark[k], drawn[k].x, cell) << "drawn nodal line m = " << drawn[k].m;
  }
}

TEST_P(TwoExcitersTest, AProbeOnTheCentralAntinodeReadsTheExcitersFrequency) {
  tExample example("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", GetParam());
  const tTwoSources sources = TwoSources(example);
  tProbes probes;
  // On the perpendicular bisector (r1 = r2), 20 units away.
  probes.Add({static_cast<float>((sources.s1.x + sources.s2.x) / 2), 70.0f});
  // The wave reaches the probe after some 35 steps; the whole history after that.
  example.Step(static_cast<int32_t>(ProbeHistorySteps) + 60, &probes);

  // The ten seconds a graph reads (the trace keeps an hour for the table).
  const std::vector<float> heights = probes.Trace(1).Recent(ProbeHistorySteps);
  ASSERT_EQ(heights.size(), ProbeHistorySteps);
  const tProbeReading reading = ReadProbe(heights);
  ASSERT_TRUE(reading.PeriodSteps.has_value());
  const double degreesPerStep = 360.0 / *reading.PeriodSteps;
  const double frequency = example.Objects()[0].Frequency;
  EXPECT_NEAR(degreesPerStep, frequency, 0.01 * frequency);
  EXPECT_GT(reading.PeakToPeak, 0.0);
}

// Not on the 500-cell grid, where a cell is 0.2 units: there an outer dark
// line beside the border band lies 0.24 units off its nodal line.
INSTANTIATE_TEST_SUITE_P(Grids, TwoExcitersTest, ::testing::Values(100, 200),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

// On the finest grid each drawn line is matched with the dark minimum
// nearest to it: the inner lines (r1 - r2 = +-lambda/2) hold to a cell, the
// outer ones (+-3 lambda/2) to two.
TEST(TwoExcitersFinestGridTest, EveryDrawnNodalLineHasADarkMinimumBesideIt) {
  tExample example("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", 500);
  const double lambda = example.Wavelength(0);
  const tTheory theory = example.Theory();
  example.Step(TwoSourceSteps);
  const double cell = example.Cell();
  for (double rowAt : RowsLookedAt) {
    const int32_t y = static_cast<int32_t>(std::lround(rowAt / cell));
    SCOPED_TRACE(::testing::Message() << "row y = " << y * cell);
    const std::vector<double> dark = DarkAlongRow(example, y, lambda);
    const std::vector<tCrossing> drawn =
        DrawnCrossings(theory, tTheoryKind::Nodal, y * cell, OpenFrom + cell, OpenTo - cell);
    ASSERT_GE(drawn.size(), 4u) << "the inner and the outer lines on either side";
    for (const tCrossing& line : drawn) {
      const double nearest = *std::min_element(dark.begin(), dark.end(), [&](double a, double b) {
        return std::fabs(a - line.x) < std::fabs(b - line.x);
      });
      const bool inner = line.m == -1 || line.m == 0;
      EXPECT_NEAR(nearest, line.x, (inner ? 1.0 : 2.0) * cell) << "drawn nodal line m = " << line.m;
    }
  }
}

// What a teacher checks: the dark lines against the nodal lines of the
// positions stored in the file, not of where the grid happens to put the
// exciters. Each line r1 - r2 = (m + 1/2) lambda crossing a row is matched with
// the dark minimum nearest to it; the inner lines (m = -1, 0) hold to 0.3
// tank units, the outer ones to 0.6, on every grid.
class TwoExcitersAsStoredTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(TwoExcitersAsStoredTest, TheDarkLinesLieOnTheNodalLinesOfTheStoredPositions) {
  tExample example("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", GetParam());
  const tObjects& a = example.Objects()[0];
  const tObjects& b = example.Objects()[1];
  const tPoint2 s1{a.Position1.x, a.Position1.y}, s2{b.Position1.x, b.Position1.y};
  ASSERT_EQ(s1.y, s2.y);
  ASSERT_LT(s1.x, s2.x);
  const double lambda = example.Wavelength(0);
  const double shift = (a.InitPhase - b.InitPhase) / 360.0 * lambda;
  example.Step(TwoSourceSteps);

  const double cell = example.Cell();
  double worstInner = 0.0, worstOuter = 0.0;
  for (double rowAt : RowsLookedAt) {
    const int32_t y = static_cast<int32_t>(std::lround(rowAt / cell));
    const double row = y * cell;
    SCOPED_TRACE(::testing::Message() << "row y = " << row);
    const std::vector<double> dark = DarkAlongRow(example, y, lambda);
    ASSERT_FALSE(dark.empty());
    int32_t checked = 0;
    for (int32_t m = -2; m <= 1; ++m) {
      const double target = (m + 0.5) * lambda + shift;
      const std::optional<double> x = WhereOnRow(row, target, s1, s2);
      if (!x || *x < OpenFrom + cell || *x > OpenTo - cell) continue;
      const double nearest = *std::min_element(dark.begin(), dark.end(), [&](double p, double q) {
        return std::fabs(p - *x) < std::fabs(q - *x);
      });
      const bool inner = m == -1 || m == 0;
      const double off = std::fabs(nearest - *x);
      (inner ? worstInner : worstOuter) = std::max(inner ? worstInner : worstOuter, off);
      EXPECT_LT(off, inner ? 0.3 : 0.6) << "nodal line m = " << m << " at x = " << *x;
      ++checked;
    }
    EXPECT_GE(checked, 3) << "the inner lines and an outer one at least";
  }
  std::printf(
      "N = %d: dark lines off the stored positions' nodal lines by up to %.2f (inner), "
      "%.2f (outer) units\n",
      example.N(), worstInner, worstOuter);
}

INSTANTIATE_TEST_SUITE_P(Grids, TwoExcitersAsStoredTest, ::testing::Values(100, 200, 500),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

// ---- The double slit: the screen's bright fringes ----

// The slits as the wall map has them.
struct tSlits {
  tPoint2 s1, s2;
};

// The slits as the wall map has them: the openings between wall cells in
// the wall's rows, their middles, on the wall row nearest the screen at
// `screenRow`. Wall cells hold still, so each opening is a channel as long as
// the wall is thick, and the waves spread from its far end towards the screen.
std::optional<tSlits> SlitsOfWallMap(tExample& example, int32_t screenRow) {
  const tRippleTank& tank = example.Tank();
  const int32_t n = example.N();
  std::vector<int32_t> wallRows;
  for (int32_t y = 0; y < n; ++y)
    for (int32_t x = 0; x < n; ++x)
      if (tank.WallMap[x][y] != 0) {
        wallRows.push_back(y);
        break;
      }
  if (wallRows.empty()) return std::nullopt;
  const int32_t y = screenRow > wallRows.back() ? wallRows.back() : wallRows.front();
  std::vector<double> middles;  // of the openings, in cells
  for (int32_t x = 1; x < n; ++x) {
    if (tank.WallMap[x][y] != 0 || tank.WallMap[x - 1][y] == 0) continue;
    int32_t end = x;
    while (end + 1 < n && tank.WallMap[end + 1][y] == 0) ++end;
    if (end + 1 < n) middles.push_back((x + end) / 2.0);  // closed by a wall on both sides
  }
  if (middles.size() != 2) return std::nullopt;
  const double cell = example.Cell();
  return tSlits{{middles[0] * cell, y * cell}, {middles[1] * cell, y * cell}};
}

// Where the central maximum of a screen and the first maxima beside it lie,
// as angles seen from the middle between the slits, and where the path
// difference of one wavelength puts the first maxima.
// Every maximum of the screen is kept too (x in tank units, left to right),
// for the fringes further out.
struct tFringeAngles {
  double central, left, right;                    // measured, degrees from the slits' normal
  double expectedLeft, expectedRight;             // r1 - r2 = -lambda and +lambda
  double farField;                                // asin(lambda / d)
  double distance, slitSpacing, wavelength;       // tank units
  double screenAt;                                // the screen's y, tank units
  std::vector<std::pair<double, double>> maxima;  // x and mean square
  size_t centralIndex;                            // the brightest of them
};

constexpr double Degrees = 180.0 / std::numbers::pi;

// The fringes in `meanSquare`, one value per sample of the screen `screen`
// (SampleScreen's order), lit through the slits by exciter `exciter`.
std::optional<tFringeAngles> MeasureFringes(tExample& example, int32_t screen, int32_t exciter,
                                            const std::vector<double>& meanSquare) {
  const std::vector<tGridCell> cells = ScreenCells(example.Tank(), example.Objects(), screen);
  if (cells.size() != meanSquare.size() || cells.size() < 3) return std::nullopt;
  const std::optional<tSlits> slits = SlitsOfWallMap(example, cells.front().y);
  if (!slits) return std::nullopt;
  const double lambda = example.Wavelength(exciter);
  // The screen runs along a row; a sample lies at its cell.
  const double screenAt = cells.front().y * example.Cell();
  const auto xOf = [&](double sample) {
    const auto i = static_cast<size_t>(std::lround(sample));
    return (cells[i].x + (sample - static_cast<double>(i))) * example.Cell();
  };

  const tPoint2 middle{(slits->s1.x + slits->s2.x) / 2, slits->s1.y};
  const double distance = screenAt - middle.y;
  const auto angle = [&](double x) { return std::atan2(x - middle.x, distance) * Degrees; };

  // The central maximum is the brightest; the first maxima are the nearest
  // on either side that reach half its intensity (ripples stay far below).
  const std::vector<tExtremum> maxima = Extrema(meanSquare, +1.0);
  if (maxima.empty()) return std::nullopt;
  const auto central = std::max_element(
      maxima.begin(), maxima.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  std::optional<double> left, right;
  for (auto it = central; it != maxima.begin();)
    if ((--it)->value >= 0.5 * central->value) {
      left = xOf(it->at);
      break;
    }
  for (auto it = central + 1; it != maxima.end(); ++it)
    if (it->value >= 0.5 * central->value) {
      right = xOf(it->at);
      break;
    }
  std::vector<std::pair<double, double>> all;
  for (const tExtremum& maximum : maxima) all.emplace_back(xOf(maximum.at), maximum.value);
  const std::optional<double> expectedLeft = WhereOnRow(screenAt, -lambda, slits->s1, slits->s2);
  const std::optional<double> expectedRight = WhereOnRow(screenAt, lambda, slits->s1, slits->s2);
  if (!left || !right || !expectedLeft || !expectedRight) return std::nullopt;
  const double spacing = slits->s2.x - slits->s1.x;
  return tFringeAngles{angle(xOf(central->at)),
                       angle(*left),
                       angle(*right),
                       angle(*expectedLeft),
                       angle(*expectedRight),
                       std::asin(lambda / spacing) * Degrees,
                       distance,
                       spacing,
                       lambda,
                       screenAt,
                       all,
                       static_cast<size_t>(central - maxima.begin())};
}

// The wave crosses the 62 units from the exciter to the screen (and the
// longer way to the first maxima) in about 120 steps; the screen's mean
// (time constant 30 steps) has settled to a few 1e-3 some 180 steps later.
constexpr int32_t DoubleSlitSteps = 300;

// The steps of one period of a wave of `degreesPerStep` (1..359), made
// whole: 9 at 40 degrees per step.
int32_t WholePeriodSteps(int32_t degreesPerStep) { return 360 / std::gcd(360, degreesPerStep); }

// The screen's mean square, itself averaged over a whole period: the running
// mean of the squared velocity still ripples at twice the wave's frequency
// (by some 2.5 % at a time constant of three periods), and that ripple,
// different along the screen, would move the maxima by up to 0.3 degrees
// with the step the profile is read at.
std::vector<double> ScreenMeanSquare(tExample& example, int32_t screen, int32_t steps) {
  std::vector<double> sum;
  for (int32_t i = 0; i < steps; ++i) {
    example.Step(1);
    const std::vector<tScreenProfilePoint> profile =
        ScreenProfile(example.Tank(), example.Objects(), screen);
    sum.resize(profile.size(), 0.0);
    for (size_t j = 0; j < profile.size(); ++j)
      sum[j] += static_cast<double>(profile[j].Intensity) * profile[j].Intensity / steps;
  }
  return sum;
}

// The profile averaged over `window` samples around each (fewer at its ends).
std::vector<double> Smoothed(const std::vector<double>& profile, int32_t window) {
  std::vector<double> out(profile.size());
  const auto half = static_cast<ptrdiff_t>(window / 2);
  const auto size = static_cast<ptrdiff_t>(profile.size());
  for (ptrdiff_t i = 0; i < size; ++i) {
    const ptrdiff_t from = std::max<ptrdiff_t>(0, i - half), to = std::min(size - 1, i + half);
    double sum = 0.0;
    for (ptrdiff_t j = from; j <= to; ++j) sum += profile[j];
    out[i] = sum / static_cast<double>(to - from + 1);
  }
  return out;
}

// The drawn line of `kind` and order m that starts at the middle between the
// openings: its start and its direction in degrees from +y towards +x.
struct tDrawnDirection {
  tPoint2 origin;
  double angle;
};
std::optional<tDrawnDirection> DrawnDirection(const tTheory& theory, tTheoryKind kind, int32_t m) {
  for (const tTheoryLine& line : theory.Lines) {
    if (line.Kind != kind || line.M != m || line.Points.size() < 2) continue;
    const tVector2f a = line.Points.front(), b = line.Points.back();
    return tDrawnDirection{{a.x, a.y}, std::atan2(b.x - a.x, b.y - a.y) * Degrees};
  }
  return std::nullopt;
}

// The middle between the two openings of the example's barrier, where the
// overlay's maxima start (their drawn lines begin only past the wall's pen).
std::optional<tPoint2> OpeningsMiddle(tExample& example) {
  for (const tSlitBarrier& barrier : FindSlitBarriers(example.Tank(), example.Objects())) {
    if (barrier.Openings.size() != 2) continue;
    const auto middle = [](const tSlitOpening& o) {
      return tPoint2{(o.From.x + o.To.x) / 2.0, (o.From.y + o.To.y) / 2.0};
    };
    const tPoint2 a = middle(barrier.Openings[0]), b = middle(barrier.Openings[1]);
    return tPoint2{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  }
  return std::nullopt;
}

// The x of the bright fringe of `order` (its sign the side, -1 the first to
// the left): counted outwards from the central maximum over the maxima that
// reach `share` of its mean square.
std::optional<double> FringeX(const tFringeAngles& fringes, int32_t order, double share) {
  const double central = fringes.maxima[fringes.centralIndex].second;
  int32_t counted = 0;
  const auto step = static_cast<ptrdiff_t>(order < 0 ? -1 : 1);
  for (auto i = static_cast<ptrdiff_t>(fringes.centralIndex) + step;
       i >= 0 && i < static_cast<ptrdiff_t>(fringes.maxima.size()); i += step) {
    if (fringes.maxima[i].second >= share * central && ++counted == std::abs(order))
      return fringes.maxima[i].first;
  }
  return std::nullopt;
}

// The screen's mean square over the last period of the settled run (the
// double slit's number of steps), seen as a person sees fringes: over half a
// wavelength. Where the walls reflect like water, the central fringe of the
// double slit on 500 cells has a flat top with a dip of 2 % between two
// crests 2.4 units apart, which a sharper look would split.
std::vector<double> SettledScreenMeanSquare(tExample& example, int32_t screen, int32_t exciter) {
  const int32_t period = WholePeriodSteps(example.Objects()[exciter].Frequency);
  example.Step(DoubleSlitSteps - period);
  const double lambda = example.Wavelength(exciter);
  const int32_t window = 2 * static_cast<int32_t>(std::lround(lambda / 4 / example.Cell())) + 1;
  return Smoothed(ScreenMeanSquare(example, screen, period), window);
}

class DoubleSlitTest : public ::testing::TestWithParam<int32_t> {};

// The screen lies as far from the slits as d^2 / lambda (about 54 units), so
// the far-field law d sin(theta) = lambda is not yet exact there; the first
// maxima are checked against the path difference of one wavelength to the
// point on the screen.
TEST_P(DoubleSlitTest, TheFirstMaximaLieWhereThePathsDifferByOneWavelength) {
  tExample example("EXAMPLE_DOPPELSPALT_MIT_SCHIRM", GetParam());
  const int32_t screen = example.Find(tObjectKind::Screen);
  const int32_t exciter = example.Find(tObjectKind::ParallelExciter);
  ASSERT_GE(screen, 0);
  ASSERT_GE(exciter, 0);
  const std::vector<double> meanSquare = SettledScreenMeanSquare(example, screen, exciter);

  const std::optional<tFringeAngles> fringes = MeasureFringes(example, screen, exciter, meanSquare);
  ASSERT_TRUE(fringes.has_value()) << "two slits and three bright fringes";
  EXPECT_NEAR(fringes->central, 0.0, 1.0);
  EXPECT_NEAR(fringes->left, fringes->expectedLeft, 1.0);
  EXPECT_NEAR(fringes->right, fringes->expectedRight, 1.0);
  // The textbook's far-field law d sin(theta) = lambda holds within a degree too.
  EXPECT_NEAR(-fringes->left, fringes->farField, 1.0);
  EXPECT_NEAR(fringes->right, fringes->farField, 1.0);

  // And so do the maxima the overlay draws, seen from where it draws them.
  const std::optional<tPoint2> middle = OpeningsMiddle(example);
  ASSERT_TRUE(middle.has_value());
  for (const int32_t m : {-1, 1}) {
    const std::optional<tDrawnDirection> drawn =
        DrawnDirection(example.Theory(), tTheoryKind::Maximum, m);
    const std::optional<double> x = FringeX(*fringes, m, 0.5);
    ASSERT_TRUE(drawn && x) << "m = " << m;
    const double measured = std::atan2(*x - middle->x, fringes->screenAt - middle->y) * Degrees;
    EXPECT_NEAR(measured, drawn->angle, 1.0) << "drawn maximum m = " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, DoubleSlitTest, ::testing::Values(100, 500),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

// ---- A prism: the refracted ray against the wave fronts ----

// The direction the waves travel in the cells within `halfWidth` tank units
// of the segment from a to b, in degrees from +y towards +x: the normal of
// their fronts. The locked-in field goes as exp(-i k r), so the mean change
// of its phase from one cell to the next along x and along y is -k times a
// cell; the mean of the products of neighbours, not of their phases, keeps
// the phase from wrapping.
double PropagationAngle(const tLockedField& field, double cell, tPoint2 a, tPoint2 b,
                        double halfWidth) {
  const double length = Distance(a, b);
  const tPoint2 u{(b.x - a.x) / length, (b.y - a.y) / length};
  const auto inside = [&](int32_t x, int32_t y) {
    const double px = x * cell - a.x, py = y * cell - a.y;
    const double along = px * u.x + py * u.y, across = px * u.y - py * u.x;
    return along >= 0.0 && along <= length && std::fabs(across) <= halfWidth;
  };
  std::complex<double> alongX = 0.0, alongY = 0.0;
  for (int32_t x = 0; x + 1 < field.sizeX; ++x)
    for (int32_t y = 0; y + 1 < field.sizeY; ++y) {
      if (!inside(x, y)) continue;
      if (inside(x + 1, y)) alongX += field.At(x + 1, y) * std::conj(field.At(x, y));
      if (inside(x, y + 1)) alongY += field.At(x, y + 1) * std::conj(field.At(x, y));
    }
  return std::atan2(-std::arg(alongX), -std::arg(alongY)) * Degrees;
}

// The refracted ray of an example's line exciter and the direction its waves
// take in the prism: measured in a band along the drawn ray, from `from` to
// `to` tank units behind the boundary (clear of the few cells where the
// stencil reaches across the change of speed).
struct tRefraction {
  double drawn, measured;  // degrees from +y towards +x
};
std::optional<tRefraction> MeasureRefraction(tExample& example, double from, double to,
                                             double halfWidth) {
  const tTheory theory = example.Theory();
  const std::optional<tDrawnDirection> ray = DrawnDirection(theory, tTheoryKind::Ray, 2);
  const int32_t exciter = example.Find(tObjectKind::ParallelExciter);
  if (!ray || exciter < 0) return std::nullopt;
  const int32_t frequency = example.Objects()[exciter].Frequency;
  // The wave crosses the tank in some 170 steps; 400 settle it.
  const tLockedField field = LockIn(example.Tank(), example.Objects(), frequency, 400, 6);
  const double angle = ray->angle / Degrees;
  const tPoint2 u{std::sin(angle), std::cos(angle)};
  const tPoint2 a{ray->origin.x + from * u.x, ray->origin.y + from * u.y};
  const tPoint2 b{ray->origin.x + to * u.x, ray->origin.y + to * u.y};
  return tRefraction{ray->angle, PropagationAngle(field, example.Cell(), a, b, halfWidth)};
}

struct tRefractionCase {
  int32_t n;
  tPhysicsMode mode;
};

class RefractedRayTest : public ::testing::TestWithParam<tRefractionCase> {};

// The refracted ray of "Brechung 3" (7 against 4) and the fronts of the
// waves in the prism, measured along it from 6 to 24 units behind the
// boundary, 4 units either side (clear of the border band). The classic
// mode's law holds here too: its ray is drawn from its own wavelengths.
TEST_P(RefractedRayTest, TheWavesInThePrismTravelAlongTheDrawnRay) {
  tExample example("EXAMPLE_BRECHUNG_3", GetParam().n, GetParam().mode);
  const std::optional<tRefraction> refraction = MeasureRefraction(example, 6.0, 24.0, 4.0);
  ASSERT_TRUE(refraction.has_value()) << "a refracted ray";
  EXPECT_GT(refraction->drawn, 15.0) << "bent towards the normal";
  EXPECT_NEAR(refraction->measured, refraction->drawn, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Grids, RefractedRayTest,
                         ::testing::Values(tRefractionCase{100, tPhysicsMode::Faithful},
                                           tRefractionCase{500, tPhysicsMode::Faithful},
                                           tRefractionCase{100, tPhysicsMode::Classic}),
                         [](const auto& info) {
                           return (info.param.mode == tPhysicsMode::Faithful ? "Faithful"
                                                                             : "Classic") +
                                  std::string("N") + std::to_string(info.param.n);
                         });

// ---- A lens: where the water behind it is brightest ----

// The first and the last cell of the prism's water (speed value `speed`)
// along the column x, tank units; nothing when the column misses it.
std::optional<std::pair<double, double>> PrismAlongColumn(tExample& example, int32_t x,
                                                          float speed) {
  std::optional<std::pair<double, double>> span;
  for (int32_t y = 0; y < example.N(); ++y) {
    if (example.Tank().SpeedMap[x][y] != speed) continue;
    const double at = y * example.Cell();
    span = span ? std::make_pair(span->first, at) : std::make_pair(at, at);
  }
  return span;
}

class LensFocusTest : public ::testing::TestWithParam<int32_t> {};

// "Linse": the root mean square height along the axis behind the lens (the
// line x = const through the middle of its cells, read between the two
// columns nearest it) is greatest within 5 % of the lens-focus distance
// (from the lens's middle) of the brightest point of the wave the overlay
// marks (focus m 1). The paraxial focus lies well beyond: the marginal
// rays' spherical aberration and the opening of a few wavelengths (a small
// Fresnel number) bring the light nearer. On 100 cells the lens is too
// coarse a staircase for this (its brightest point lies 4 units farther).
TEST_P(LensFocusTest, TheWaterIsBrightestWhereTheOverlayMarksTheWavesFocus) {
  tExample example("EXAMPLE_LINSE", GetParam());
  const tTheory theory = example.Theory();
  std::optional<tPoint2> paraxial, wave;
  for (const tTheoryLine& line : theory.Lines) {
    if (line.Kind != tTheoryKind::Focus) continue;
    (line.M == 0 ? paraxial : wave) = tPoint2{line.Points[0].x, line.Points[0].y};
  }
  ASSERT_TRUE(paraxial && wave);
  const double cell = example.Cell();
  const auto x0 = static_cast<int32_t>(std::floor(wave->x / cell));
  const double share = wave->x / cell - x0;  // of column x0 + 1
  const auto lens = PrismAlongColumn(example, x0, 4.0f);
  ASSERT_TRUE(lens.has_value());
  const double middle = 0.5 * (lens->first + lens->second);

  // The wave crosses the tank in some 170 steps; 400 settle the mean.
  example.Step(400);
  std::vector<double> axis;
  const auto first = static_cast<int32_t>(std::lround(lens->second / cell)) + 1;
  const int32_t last = example.N() - 1 - static_cast<int32_t>(std::lround(3.0 / cell));
  for (int32_t y = first; y <= last; ++y)
    axis.push_back((1.0 - share) * RootMeanSquareHeight(example.Tank(), x0, y) +
                   share * RootMeanSquareHeight(example.Tank(), x0 + 1, y));
  const std::vector<tExtremum> maxima = Extrema(axis, 1.0);
  ASSERT_FALSE(maxima.empty());
  const tExtremum brightest = *std::max_element(
      maxima.begin(), maxima.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  const double at = (first + brightest.at) * cell;
  std::printf("N = %d: brightest on the axis at y = %.2f, marked %.2f, paraxial focus %.2f\n",
              example.N(), at, wave->y, paraxial->y);
  EXPECT_NEAR(at, wave->y, 0.05 * (wave->y - middle));
  EXPECT_GT(paraxial->y - at, 0.2 * (paraxial->y - middle));
}

INSTANTIATE_TEST_SUITE_P(Grids, LensFocusTest, ::testing::Values(200, 500),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

// ---- A moving point exciter: the Doppler effect and the Mach cone ----

// The point where exciter `index` drives now, tank units.
tPoint2 DrivenAt(tExample& example, int32_t index) {
  const tVector2f c = ExciterReach(example.Tank(), example.Objects()[index]).Centre;
  return {c.x, c.y};
}

// The tank units a wave of exciter `index` travels per step.
double PhaseSpeed(tExample& example, int32_t index) {
  return example.Wavelength(index) * example.Objects()[index].Frequency / 360.0;
}

// The wavelength along row `y` (tank units) between x = from and x = to: twice
// the mean distance between the zero crossings of the height there.
std::optional<double> RowWavelength(tExample& example, double y, double from, double to) {
  const int32_t n = example.N();
  const int32_t row = static_cast<int32_t>(std::lround(y / example.Cell()));
  std::vector<double> crossings;
  for (int32_t x = 0; x + 1 < n; ++x) {
    const double a = example.Tank().Height[x][row], b = example.Tank().Height[x + 1][row];
    const double xa = x * example.Cell();
    if (xa < from || xa + example.Cell() > to || (a < 0.0) == (b < 0.0)) continue;
    crossings.push_back(xa + example.Cell() * a / (a - b));
  }
  if (crossings.size() < 3) return std::nullopt;
  return 2.0 * (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
}

// M = 0.5 along +x: the waves ahead are shorter by (1 - M), those behind
// longer by (1 + M), measured a wavelength clear of the source and of the
// first fronts it sent.
TEST(MovingExciterMeasurement, WavelengthsAheadAndBehindFollowTheDopplerLaw) {
  tExample example("EXAMPLE_DOPPLER", 200);
  const int32_t source = example.Find(tObjectKind::SingleExciter);
  const double mach = MachNumber(example.Objects()[source]).value();
  const double lambda = example.Wavelength(source);
  const double c = PhaseSpeed(example, source);
  const tPoint2 start = DrivenAt(example, source);
  const auto steps = static_cast<int32_t>((62.0 - start.x) / (mach * c));
  example.Step(steps);
  const tPoint2 now = DrivenAt(example, source);
  const double front = start.x + c * steps;
  const std::optional<double> ahead =
      RowWavelength(example, now.y, now.x + lambda, std::min(front - 1.5 * lambda, 88.0));
  const std::optional<double> behind =
      RowWavelength(example, now.y, start.x + 1.0 * lambda, now.x - lambda);
  ASSERT_TRUE(ahead && behind);
  std::printf("Doppler: lambda %.3f, ahead %.3f (theory %.3f), behind %.3f (theory %.3f)\n", lambda,
              *ahead, lambda * (1 - mach), *behind, lambda * (1 + mach));
  EXPECT_NEAR(*ahead / (lambda * (1.0 - mach)), 1.0, 0.03);
  EXPECT_NEAR(*behind / (lambda * (1.0 + mach)), 1.0, 0.03);
}

// M = 0.5: a probe ahead of the source reads f / (1 - M) while the shortened
// waves pass it, before the source comes near.
TEST(MovingExciterMeasurement, AProbeAheadReadsTheRaisedFrequency) {
  tExample example("EXAMPLE_DOPPLER", 200);
  const int32_t source = example.Find(tObjectKind::SingleExciter);
  const double mach = MachNumber(example.Objects()[source]).value();
  const double lambda = example.Wavelength(source);
  const double c = PhaseSpeed(example, source);
  const tPoint2 start = DrivenAt(example, source);
  const double probeX = 85.0;
  tProbes probes;
  probes.Add({static_cast<float>(probeX), static_cast<float>(start.y)});
  // Until the source is two shortened wavelengths from the probe.
  const double stop = probeX - 2.0 * lambda * (1.0 - mach);
  const auto steps = static_cast<int32_t>((stop - start.x) / (mach * c));
  example.Step(steps, &probes);
  // From two periods after the first front arrived.
  const double period = 360.0 / example.Objects()[source].Frequency;
  const auto arrival = static_cast<size_t>((probeX - start.x) / c + 2.0 * period);
  const std::vector<float> heights = probes.Trace(1).Heights();
  ASSERT_LT(arrival + 10, heights.size());
  const tProbeReading reading = ReadProbe(std::span<const float>(heights).subspan(arrival));
  ASSERT_TRUE(reading.PeriodSteps.has_value());
  const double degreesPerStep = 360.0 / *reading.PeriodSteps;
  const double expected = example.Objects()[source].Frequency / (1.0 - mach);
  std::printf("Doppler probe: %.3f degrees per step (theory %.3f), over %zu steps\n",
              degreesPerStep, expected, heights.size() - arrival);
  EXPECT_NEAR(degreesPerStep / expected, 1.0, 0.02);
}

// M = 1.5 along +x: the edge of the disturbed water behind the source is a
// straight line at the half-angle arcsin(1 / M) to the path (its distance
// from the true front is the same in every column, so it does not bend the
// line). On the finest grid: on coarser ones the first, long-wave part of
// the disturbance runs ahead of the waves at the exciter's frequency (the
// grid slows short waves), and the edge opens some 5 degrees wider.
TEST(MovingExciterMeasurement, TheConeOfASupersonicSourceHasTheMachAngle) {
  tExample example("EXAMPLE_UEBERSCHALL", 500);
  const int32_t source = example.Find(tObjectKind::SingleExciter);
  const double mach = MachNumber(example.Objects()[source]).value();
  const double c = PhaseSpeed(example, source);
  const tPoint2 start = DrivenAt(example, source);
  const auto steps = static_cast<int32_t>((78.0 - start.x) / (mach * c));
  example.Step(steps);
  const tPoint2 now = DrivenAt(example, source);
  const int32_t axisRow = static_cast<int32_t>(std::lround(now.y / example.Cell()));
  // The angle of the least-squares line through (d, offset).
  const auto fit = [](const std::vector<double>& ds, const std::vector<double>& offsets) {
    const double meanD = std::accumulate(ds.begin(), ds.end(), 0.0) / ds.size();
    const double meanO = std::accumulate(offsets.begin(), offsets.end(), 0.0) / offsets.size();
    double sxy = 0.0, sxx = 0.0;
    for (size_t i = 0; i < ds.size(); ++i) {
      sxy += (ds[i] - meanD) * (offsets[i] - meanO);
      sxx += (ds[i] - meanD) * (ds[i] - meanD);
    }
    return std::atan(sxy / sxx) * 180.0 / std::numbers::pi;
  };
  // Outward from the path, the last cell where the water moves by a fifth
  // of the most it moves in that column, 6 to 40 units behind the source.
  std::vector<double> ds, offsets;
  for (double d = 6.0; d <= 40.0; d += example.Cell()) {
    const auto column = static_cast<int32_t>(std::lround((now.x - d) / example.Cell()));
    double columnPeak = 0.0;
    for (int32_t y = axisRow; y >= 0; --y)
      columnPeak =
          std::max(columnPeak, std::abs(static_cast<double>(example.Tank().Height[column][y])));
    double offset = 0.0;
    for (int32_t y = axisRow; y >= 0; --y)
      if (std::abs(example.Tank().Height[column][y]) > 0.2 * columnPeak)
        offset = (axisRow - y) * example.Cell();
    ds.push_back(now.x - column * example.Cell());
    offsets.push_back(offset);
  }
  const double angle = fit(ds, offsets);
  const double expected = std::asin(1.0 / mach) * 180.0 / std::numbers::pi;
  std::printf("Mach cone: half-angle %.2f degrees (theory %.2f)\n", angle, expected);
  EXPECT_NEAR(angle, expected, 2.0);
}

// ---- A concave mirror: where the reflected plane wave is brightest ----

class MirrorFocusTest : public ::testing::TestWithParam<int32_t> {};

// "Hohlspiegel" in the faithful mode: after the wave has filled the mirror
// and settled (the tank crossed some three times), the water in front of
// the mirror, between the exciter's waves and the curve, is brightest
// within a wavelength of the focus the overlay marks, where the textbook's
// parallel rays meet. Cells beside a wall cell are left out: on 100 cells
// the curve is a staircase whose corners ring brighter by themselves. The
// overlay's reflected rays of the plane wave all pass within a tenth of a
// unit of that focus.
TEST_P(MirrorFocusTest, TheReflectedPlaneWaveIsBrightestAtTheMarkedFocus) {
  tExample example("EXAMPLE_HOHLSPIEGEL", GetParam());
  const int32_t exciter = example.Find(tObjectKind::ParallelExciter);
  const int32_t mirror = example.Find(tObjectKind::ParabolicMirror);
  ASSERT_GE(exciter, 0);
  ASSERT_GE(mirror, 0);
  const double lambda = example.Wavelength(exciter);
  const tTheory theory = example.Theory();
  std::optional<tPoint2> focus;
  for (const tTheoryLine& line : theory.Lines) {
    if (line.Kind == tTheoryKind::Focus) focus = tPoint2{line.Points[0].x, line.Points[0].y};
    if (line.Kind != tTheoryKind::Ray || line.M != 1) continue;
    // The reflected ray's line passes the focus.
    const tVector2f a = line.Points.front(), b = line.Points.back();
    const tVector2f f = example.Objects()[mirror].Position2;
    const double cross = (b.x - a.x) * (f.y - a.y) - (b.y - a.y) * (f.x - a.x);
    EXPECT_LT(std::abs(cross) / std::hypot(b.x - a.x, b.y - a.y), 0.1);
  }
  ASSERT_TRUE(focus.has_value());
  EXPECT_NEAR(focus->x, example.Objects()[mirror].Position2.x, 1e-4);
  EXPECT_NEAR(focus->y, example.Objects()[mirror].Position2.y, 1e-4);

  example.Step(500);
  const double cell = example.Cell();
  const double from = example.Objects()[exciter].Position1.x + 2 * lambda;
  double best = -1.0;
  tPoint2 brightest{};
  for (int32_t x = 0; x < example.N(); ++x) {
    for (int32_t y = 0; y < example.N(); ++y) {
      if (x * cell < from || x < 1 || y < 1 || x + 1 >= example.N() || y + 1 >= example.N())
        continue;
      bool besideWall = false;
      for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
          besideWall = besideWall || example.Tank().WallMap[x + dx][y + dy] != 0;
      if (besideWall) continue;
      // In front of the curve: nearer the exciter than the vertex's column.
      if (x * cell > example.Objects()[mirror].Position1.x) continue;
      const double rms = RootMeanSquareHeight(example.Tank(), x, y);
      if (rms > best) best = rms, brightest = {x * cell, y * cell};
    }
  }
  const double off = Distance(brightest, *focus);
  std::printf("N = %d: brightest at (%.2f, %.2f), focus (%.2f, %.2f): %.2f units, lambda %.2f\n",
              example.N(), brightest.x, brightest.y, focus->x, focus->y, off, lambda);
  EXPECT_LT(off, lambda);
}

INSTANTIATE_TEST_SUITE_P(Grids, MirrorFocusTest, ::testing::Values(100, 200),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

}  // namespace

// ---- A slit plate's single slit: the minima on the screen ----

class SingleSlitPlateTest : public ::testing::TestWithParam<int32_t> {};

// "Einzelspalt mit Schirm": a slit 12 units wide, the screen 55 units
// behind it (twice a^2 / lambda, so nearly the far field). The darkest place
// on either side of the central fringe, clear of the border band, lies in
// the direction of the first minimum the overlay draws, a sin(theta) =
// lambda, within a degree (measured: 0.2 to 0.6 degrees off).
TEST_P(SingleSlitPlateTest, TheFirstMinimaLieWhereTheOverlayDrawsThem) {
  tExample example("EXAMPLE_EINZELSPALT_MIT_SCHIRM", GetParam());
  const int32_t screen = example.Find(tObjectKind::Screen);
  const int32_t exciter = example.Find(tObjectKind::ParallelExciter);
  ASSERT_GE(screen, 0);
  ASSERT_GE(exciter, 0);
  const std::vector<double> meanSquare = SettledScreenMeanSquare(example, screen, exciter);
  const double lambda = example.Wavelength(exciter);
  const std::vector<tScreenProfilePoint> profile =
      ScreenProfile(example.Tank(), example.Objects(), screen);
  ASSERT_EQ(profile.size(), meanSquare.size());
  const double screenY = example.Objects()[screen].Position1.y;
  for (const int32_t m : {-1, 1}) {
    SCOPED_TRACE(m);
    const std::optional<tDrawnDirection> drawn =
        DrawnDirection(example.Theory(), tTheoryKind::Minimum, m);
    ASSERT_TRUE(drawn.has_value());
    // The local minimum of the screen nearest the drawn direction, clear of
    // the border band (9 units).
    double angle = NAN;
    for (const tExtremum& minimum : Extrema(meanSquare, -1.0)) {
      const double x = profile[minimum.index].Position;
      if (x < 10.0 || x > 90.0) continue;
      const double a = std::atan2(x - drawn->origin.x, screenY - drawn->origin.y) * Degrees;
      if (std::isnan(angle) || std::fabs(a - drawn->angle) < std::fabs(angle - drawn->angle))
        angle = a;
    }
    EXPECT_NEAR(angle, drawn->angle, 1.0);
    EXPECT_NEAR(drawn->angle, m * std::asin(lambda / 12.0) * Degrees, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, SingleSlitPlateTest, ::testing::Values(100, 500),
                         [](const auto& info) { return "N" + std::to_string(info.param); });
