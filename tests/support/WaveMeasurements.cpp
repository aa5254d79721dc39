/*
 * Turns a stepping tank into a complex amplitude per cell and reads wavenumbers and reflections
 * from it. LockIn must come first: it steps the tank until the wave has settled, then correlates
 * the heights with the exciter's frequency. The ray and patch functions work on that field without
 * touching the tank, first estimating the wavenumber from neighbouring points and, for
 * reflections, fitting two opposite waves around the estimate. The spectrum measure at the end
 * needs no lock-in and reads the tank's heights directly.
 */
#include "WaveMeasurements.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

using tComplex = std::complex<double>;
constexpr double Pi = std::numbers::pi;

// The fewest steps after which the phase is a whole number of turns: 20 degrees per step gives 18
// steps (one turn), 100 degrees also gives 18 (five turns).
int32_t StepsPerPeriod(int32_t degreesPerStep) { return 360 / std::gcd(degreesPerStep, 360); }

// The distance of one ray point from the next.
double StepLength(int32_t dx, int32_t dy) { return std::hypot(dx, dy); }

// Weighting by the square root of the distance undoes the decay of a circular wave, whose
// amplitude falls as 1 / sqrt(r).
std::vector<tComplex> RayValues(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx,
                                int32_t dy, int32_t from, int32_t to) {
  std::vector<tComplex> g;
  const double step = StepLength(dx, dy);
  for (int32_t n = from; n <= to; ++n) {
    const int32_t x = x0 + n * dx, y = y0 + n * dy;
    g.push_back(std::sqrt(n * step) * field.At(x, y));
  }
  return g;
}

// cos(k) from the recurrence f(i+1) + f(i-1) = 2 cos(k) f(i) over the inner
// points, by least squares (complex, so damped waves fit too).
tComplex RecurrenceCosine(const std::vector<tComplex>& f) {
  // Waves running either way obey the same recurrence, so a reflection does not spoil the
  // estimate. For the values 1, 0.5, -0.5 the single inner point gives 0.25 / (2 * 0.25) = 0.5, a
  // phase advance of 60 degrees per point. At least three points are needed, with an inner one
  // that is not zero.
  tComplex num = 0.0;
  double den = 0.0;
  for (size_t i = 1; i + 1 < f.size(); ++i) {
    num += std::conj(f[i]) * (f[i + 1] + f[i - 1]);
    den += std::norm(f[i]);
  }
  return num / (2.0 * den);
}

// The tank's edge along a ray: the first point outside the active area.
int32_t PointsToEdge(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy) {
  // From (50, 30) along (0, 1) in a tank of 100 cells this is 70. A start outside the tank gives
  // 0; dx and dy must not both be 0, or the loop would not end inside the tank.
  int32_t n = 0;
  while (x0 + n * dx >= 0 && x0 + n * dx < field.sizeX && y0 + n * dy >= 0 &&
         y0 + n * dy < field.sizeY) {
    ++n;
  }
  return n;
}

}  // namespace

tLockedField LockIn(tRippleTank& tank, tObjectTable& objects, int32_t degreesPerStep,
                    int32_t settleSteps, int32_t periods) {
  tManualClock clock(1000000);
  tRandomGenerator random(1);
  const tExciterEnvironment environment{clock, random};
  for (int32_t i = 0; i < settleSteps; ++i) {
    clock.Advance(26);
    StepTank(tank, objects, environment);
  }
  tLockedField field;
  field.sizeX = tank.SizeX;
  field.sizeY = tank.SizeY;
  // One sum per cell of the active area, stored column by column as x * SizeY + y.
  field.z.assign(static_cast<size_t>(tank.SizeX) * tank.SizeY, 0.0);
  const double w = degreesPerStep * Pi / 180.0;
  // Whole periods make a constant height cancel: at 20 degrees per step, 4 periods are 72 steps,
  // over which the phase factor turns four times and sums to zero.
  const int32_t steps = periods * StepsPerPeriod(degreesPerStep);
  for (int32_t t = 0; t < steps; ++t) {
    clock.Advance(26);
    StepTank(tank, objects, environment);
    // The phase counts from the end of settling, so two fields can be subtracted only if both runs
    // used the same step counts. The sums are not divided by the number of steps; use them as
    // ratios.
    const tComplex phase = std::polar(1.0, -w * t);
    for (int32_t x = 0; x < tank.SizeX; ++x)
      for (int32_t y = 0; y < tank.SizeY; ++y)
        field.z[x * tank.SizeY + y] += static_cast<double>(tank.Height[x][y]) * phase;
  }
  return field;
}

double RayWavenumber(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy,
                     int32_t from, int32_t to) {
  const tComplex c = RecurrenceCosine(RayValues(field, x0, y0, dx, dy, from, to));
  // The real part of the arc cosine is the phase advance per ray point, between 0 and pi; dividing
  // by the point distance gives radians per cell, also on diagonals.
  return std::acos(c).real() / StepLength(dx, dy);
}

tWaveVector PatchWaveVector(const tLockedField& field, int32_t x0, int32_t x1, int32_t y0,
                            int32_t y1) {
  // The recurrence is applied along x and y separately, with one denominator for the whole patch.
  // Neighbours are read one cell beyond the patch, so it must keep that distance from the tank's
  // edges. The arc cosine loses the sign: both components come out as magnitudes.
  tComplex numX = 0.0, numY = 0.0;
  double den = 0.0;
  for (int32_t x = x0; x <= x1; ++x) {
    for (int32_t y = y0; y <= y1; ++y) {
      const tComplex z = field.At(x, y);
      numX += std::conj(z) * (field.At(x + 1, y) + field.At(x - 1, y));
      numY += std::conj(z) * (field.At(x, y + 1) + field.At(x, y - 1));
      den += std::norm(z);
    }
  }
  return {std::acos(numX / (2.0 * den)).real(), std::acos(numY / (2.0 * den)).real()};
}

namespace {

struct tTwoWaveFit {
  // The sum of squared misfits over the points; it is comparable between trials because they all
  // fit the same values.
  double residual = 0.0;
  double reflection = 0.0;
  tComplex incident = 0.0, reflected = 0.0;  // A and B
};

// Least-squares fit of g(r) = A a(r) + B b(r) at the wavenumber k, both waves
// referred to the edge at distance `edge`.
tTwoWaveFit FitTwoWaves(const std::vector<tComplex>& g, double first, double step, double edge,
                        double k, bool circular) {
  // Locked in with exp(-i w t), an outgoing wave cos(k r - w t) is exp(-i k r).
  const auto incident = [&](double r) { return std::polar(1.0, -k * (r - edge)); };
  const auto reflected = [&](double r) {
    // The reflected wave seems to come from an image source at 2 * edge and has run 2 * edge - r;
    // the values carry a factor sqrt(r), hence this ratio. Halfway to the edge it is sqrt(0.5 /
    // 1.5), about 0.58. Points must lie nearer than 2 * edge.
    const double spreading = circular ? std::sqrt(r / (2.0 * edge - r)) : 1.0;
    return std::polar(spreading, k * (r - edge));
  };
  tComplex aa = 0.0, ab = 0.0, bb = 0.0, ag = 0.0, bg = 0.0;
  for (size_t i = 0; i < g.size(); ++i) {
    const double r = first + i * step;
    const tComplex a = incident(r), b = reflected(r);
    aa += std::conj(a) * a;
    ab += std::conj(a) * b;
    bb += std::conj(b) * b;
    ag += std::conj(a) * g[i];
    bg += std::conj(b) * g[i];
  }
  // Cramer's rule for the two normal equations. The determinant vanishes when both waves look
  // alike on the points, as with a single point.
  const tComplex det = aa * bb - ab * std::conj(ab);
  const tComplex amplitudeA = (bb * ag - ab * bg) / det;
  const tComplex amplitudeB = (aa * bg - std::conj(ab) * ag) / det;
  tTwoWaveFit fit;
  for (size_t i = 0; i < g.size(); ++i) {
    const double r = first + i * step;
    fit.residual += std::norm(g[i] - amplitudeA * incident(r) - amplitudeB * reflected(r));
  }
  // The reflected wave's spreading is 1 at the edge, so |B| / |A| is the
  // reflection there.
  fit.reflection = std::abs(amplitudeB) / std::abs(amplitudeA);
  fit.incident = amplitudeA;
  fit.reflected = amplitudeB;
  return fit;
}

// The fit over the points from..to of the ray whose wavenumber fits best,
// searched around the recurrence's estimate; its wavenumber in `k`.
tTwoWaveFit BestTwoWaveFit(const std::vector<tComplex>& g, double first, double step, double edge,
                           bool circular, double& k) {
  const double estimate = std::acos(RecurrenceCosine(g)).real() / step;
  tTwoWaveFit best;
  bool found = false;
  // Tries wavenumbers within 20 percent of the estimate in steps of 0.05 percent of it, about 800
  // fits, so the result is no finer than that step.
  for (double trial = 0.8 * estimate; trial <= 1.2 * estimate; trial += 0.0005 * estimate) {
    const tTwoWaveFit fit = FitTwoWaves(g, first, step, edge, trial, circular);
    if (!found || fit.residual < best.residual) {
      best = fit;
      k = trial;
    }
    found = true;
  }
  return best;
}

}  // namespace

double RayReflection(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy,
                     int32_t from, int32_t to, bool circular) {
  const double step = StepLength(dx, dy);
  const double edge = PointsToEdge(field, x0, y0, dx, dy) * step;
  std::vector<tComplex> g;
  for (int32_t n = from; n <= to; ++n) {
    const tComplex z = field.At(x0 + n * dx, y0 + n * dy);
    // Only a circular wave is weighted here, matching the spreading factor in the fit; a plane
    // wave goes in as it is.
    g.push_back(circular ? std::sqrt(n * step) * z : z);
  }
  double k = 0.0;
  return BestTwoWaveFit(g, from * step, step, edge, circular, k).reflection;
}

tRayWaves FitRayWaves(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy,
                      int32_t from, int32_t to) {
  const double step = StepLength(dx, dy);
  std::vector<tComplex> g;
  for (int32_t n = from; n <= to; ++n) g.push_back(field.At(x0 + n * dx, y0 + n * dy));
  tRayWaves waves;
  // With the edge at 0 both amplitudes carry their phase at the ray's start (x0, y0), not at the
  // tank's edge.
  const tTwoWaveFit fit = BestTwoWaveFit(g, from * step, step, 0.0, false, waves.k);
  waves.incident = fit.incident;
  waves.reflected = fit.reflected;
  return waves;
}

// A direct Fourier sum, done in two passes to save work: 100 x 100 cells take 2 million terms. The
// wavelength is in cells and must be above 0.
double ShortWavePowerShare(const tRippleTank& tank, double wavelength) {
  const int32_t nx = tank.SizeX, ny = tank.SizeY;
  // Transform along y for every row, then along x.
  std::vector<tComplex> rows(static_cast<size_t>(nx) * ny);
  for (int32_t x = 0; x < nx; ++x)
    for (int32_t v = 0; v < ny; ++v) {
      tComplex sum = 0.0;
      for (int32_t y = 0; y < ny; ++y)
        sum += double(tank.Height[x][y]) * std::polar(1.0, -2 * Pi * v * y / ny);
      rows[x * ny + v] = sum;
    }
  const double kLimit = 2.0 * Pi / wavelength;
  double total = 0.0, shortWaves = 0.0;
  for (int32_t u = 0; u < nx; ++u) {
    for (int32_t v = 0; v < ny; ++v) {
      tComplex sum = 0.0;
      for (int32_t x = 0; x < nx; ++x)
        sum += rows[x * ny + v] * std::polar(1.0, -2 * Pi * u * x / nx);
      // Indices past the middle stand for negative frequencies: of 100 cells, u = 90 counts as 10,
      // a wavelength of 10 cells.
      const double kx = 2.0 * Pi * std::min(u, nx - u) / nx;
      const double ky = 2.0 * Pi * std::min(v, ny - v) / ny;
      const double power = std::norm(sum);
      total += power;
      if (std::hypot(kx, ky) > kLimit) shortWaves += power;
    }
  }
  // The mean height adds to the total but never to the short waves; a tank with all heights 0
  // gives 0 instead of dividing by zero.
  return total > 0.0 ? shortWaves / total : 0.0;
}
