// Not a Google Benchmark: diffraction at openings in a wall in the faithful
// mode, measured on the water, for the note on its physics. A plane wave
// (Speed 2, 51 degrees per step: 1.2 units long) from a line exciter across
// the tank falls on a barrier 1 unit thick with one opening (a = 5.2 units),
// two (d = 4.8, a = 0.8) or five (d = 4, a = 0.8) on 500 cells. The locked-in
// intensity on an arc of R = 45 units around the middle of the openings' far
// face gives the angles of the single slit's minima m = 1, 2 and of the
// maxima m = 1, 2, 3 of the others, each side of the axis; beside them the
// same extrema of the Huygens sum of ideal, uniformly lit openings of the
// same widths on the same arc, and the textbook's far field (m lambda / a for
// the minima, m lambda / d for the maxima), as sin(theta).
//
//   build/bench/measure_slits [barrier thickness in cells, 5 unless given]
//   build/bench/measure_slits --check
// With --check (the test Measurements.SlitsFollowTheirHuygensSum) it fails
// unless the single slit's minima lie within 3 % of the Huygens sum's, the
// double slit's maxima within 2 % of the textbook's and the grating's within
// 2 % of the Huygens sum's: on this arc of 45 units the grating's openings
// (16.8 units across) are seen in the near field, where the sum itself lies
// 20 and 10 % inside the far field's m lambda / d for m = 1, 2.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include "FaithfulScheme.h"
#include "TarvoRecords.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "WaveMeasurements.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int32_t N = 500;
constexpr double CellsPerUnit = N / 100.0;
constexpr int32_t DegreesPerStep = 51;  // 0.17 units per step at Speed 2: 1.2 units
constexpr int32_t BarrierFrom = 150;    // the first row of wall cells: 30 units
int32_t BarrierTo = 155;                // past the last: 1 unit thick, or as the argument says
constexpr double Middle = 249.5;        // x of the openings' middle, cells
constexpr double ArcRadius = 45.0 * CellsPerUnit;

struct tGrating {
  const char* name;
  int32_t openings;
  int32_t width, spacing;  // cells
  bool minima;             // the single slit's minima, else the maxima
  std::vector<double> textbook;
};

// The cells [first, end) of each opening.
std::vector<std::pair<int32_t, int32_t>> Openings(const tGrating& g) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (int32_t j = 0; j < g.openings; ++j) {
    const double centre = Middle + (j - (g.openings - 1) / 2.0) * g.spacing;
    const auto first = static_cast<int32_t>(std::lround(centre + 0.5 - g.width / 2.0));
    cells.emplace_back(first, first + g.width);
  }
  return cells;
}

tLockedField Water(const tGrating& g) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = N;
  tank->PhysicsMode = tPhysicsMode::Faithful;
  tank->Fluidity = 1.0f;
  tank->BorderDamping = true;
  tank->BorderWidth = 5;  // the arc reaches 5 units from the sides
  FillSpeedMap(*tank, 2);
  const auto openings = Openings(g);
  for (int32_t x = 0; x < N; ++x) {
    const bool open = std::any_of(openings.begin(), openings.end(),
                                  [x](const auto& o) { return x >= o.first && x < o.second; });
    for (int32_t y = BarrierFrom; y < BarrierTo; ++y) SetWallCell(*tank, x, y, open ? 0 : 1);
  }
  // Walls along y at the band's inner edges up to the barrier mirror the
  // exciter's wave: it is plane up to them (the band would take its sides,
  // and the waves from the beam's edges would cross the pattern).
  for (int32_t y = 0; y < BarrierFrom; ++y) {
    SetWallCell(*tank, 25, y, 1);
    SetWallCell(*tank, N - 26, y, 1);
  }
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 20, 0, 12, 100, 12, DegreesPerStep, 0, true);
  return LockIn(*tank, objects, DegreesPerStep, 800, 1);
}

// The arc's point at angle theta (from +y towards +x), in cells.
std::pair<double, double> ArcPoint(double theta) {
  return {Middle + ArcRadius * std::sin(theta), BarrierTo - 0.5 + ArcRadius * std::cos(theta)};
}

// The locked-in intensity, bilinear between the cells. (Interpolating the
// complex field would dip between the cells: its phase turns by 60 degrees
// from one cell to the next.)
double WaterIntensity(const tLockedField& field, double theta) {
  const auto [px, py] = ArcPoint(theta);
  const auto x = static_cast<int32_t>(std::floor(px)), y = static_cast<int32_t>(std::floor(py));
  const double fx = px - x, fy = py - y;
  const auto at = [&](int32_t cx, int32_t cy) { return std::norm(field.At(cx, cy)); };
  return (1 - fx) * (1 - fy) * at(x, y) + fx * (1 - fy) * at(x + 1, y) +
         (1 - fx) * fy * at(x, y + 1) + fx * fy * at(x + 1, y + 1);
}

// Ideal openings: points every 1/20 cell across each, in phase, each sending
// exp(i k r) / sqrt(r) (a 2D wave far from its source).
double HuygensIntensity(const tGrating& g, double k, double theta) {
  const auto [px, py] = ArcPoint(theta);
  std::complex<double> sum = 0.0;
  for (const auto& [first, end] : Openings(g))
    for (double x = first - 0.5 + 0.025; x < end - 0.5; x += 0.05) {
      const double r = std::hypot(px - x, py - (BarrierTo - 0.5));
      sum += std::polar(1.0 / std::sqrt(r), k * r);
    }
  return std::norm(sum);
}

// sin(theta) of the extremum of `intensity` in sin(theta) +- window around
// `near` on the side `sign`: the lowest minimum or the highest maximum.
double Extremum(const std::function<double(double)>& intensity, double near, double window,
                bool minimum, int sign) {
  double best = 0.0, bestValue = minimum ? 1e300 : -1e300;
  for (double s = std::max(0.0, near - window); s <= std::min(0.999, near + window); s += 2e-4) {
    const double v = intensity(sign * std::asin(s));
    if (minimum ? v < bestValue : v > bestValue) {
      bestValue = v;
      best = s;
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string_view(argv[1]) == "--check";
  if (argc > 1 && !check) BarrierTo = BarrierFrom + std::max(1, std::atoi(argv[1]));
  bool held = true;
  std::printf("barrier %d cells thick\n", BarrierTo - BarrierFrom);
  const std::vector<tGrating> gratings = {
      {"single slit, a = 5.2", 1, 26, 0, true, {1.2 / 5.2, 2.4 / 5.2}},
      {"double slit, d = 4.8, a = 0.8", 2, 4, 24, false, {0.25, 0.5, 0.75}},
      {"grating of 5, d = 4, a = 0.8", 5, 4, 20, false, {0.3, 0.6, 0.9}}};
  for (const tGrating& g : gratings) {
    const tLockedField field = Water(g);
    // The Huygens sum takes the nominal wavelength; the water's in front of
    // the barrier (the incident and the reflected wave along the middle
    // column, 14 to 29 units) is shown beside it.
    const double k = 2 * Pi / (1.2 * CellsPerUnit);
    const double measured = RayWavenumber(field, 250, 60, 0, 1, 10, BarrierFrom - 60 - 5);
    std::printf("%s: wavelength in the water %.4f units (nominal 1.2)\n", g.name,
                2 * Pi / measured / CellsPerUnit);
    for (size_t m = 0; m < g.textbook.size(); ++m) {
      const double textbook = g.textbook[m];
      double water = 0.0, huygens = 0.0;
      for (const int sign : {-1, 1}) {
        // The Huygens sum's extremum near the textbook's (a wide window: the
        // near field moves it), then the water's near that one.
        const double h = Extremum([&](double t) { return HuygensIntensity(g, k, t); }, textbook,
                                  0.08, g.minima, sign);
        const double w =
            Extremum([&](double t) { return WaterIntensity(field, t); }, h, 0.04, g.minima, sign);
        huygens += h / 2;
        water += w / 2;
      }
      std::printf(
          "  m = %zu  %s: water %.4f  Huygens %.4f (water %+.1f %%)  textbook %.4f (water %+.1f "
          "%%, Huygens %+.1f %%)\n",
          m + 1, g.minima ? "minimum" : "maximum", water, huygens, 100 * (water / huygens - 1),
          textbook, 100 * (water / textbook - 1), 100 * (huygens / textbook - 1));
      // The goal of each kind of opening (see the head of this file).
      const bool doubleSlit = g.openings == 2;
      const double reference = doubleSlit ? textbook : huygens;
      const double tolerance = g.minima ? 0.03 : 0.02;
      if (std::fabs(water / reference - 1) > tolerance) {
        std::printf("    beyond %.0f %% of the %s\n", 100 * tolerance,
                    doubleSlit ? "textbook" : "Huygens sum");
        held = false;
      }
    }
    std::fflush(stdout);
  }
  return check && !held ? 1 : 0;
}
