// The wave-faithful time step (see FaithfulScheme.h for the scheme).
//
// Per substep the update needs K(S) H - S(nu^2 S H) / 12, which Horner's rule
// writes with three applications of the stencil:
//   a = S H,   b = S (K2 H + K3 a),   u = S (H + b - nu^2 a / 12) = K(S) H - S(nu^2 a) / 12,
// each to a combination of the previous results. The three sweeps and the
// update run row by row in one pass over the grid (sweep a three rows ahead of
// the update, b two rows), so the rows they share stay in the cache. They work
// on padded copies of the active area whose one-cell frame stays 0: the tank
// edge reads as height 0, as in the classic step. Wall cells hold still
// (velocity 0, height kept) and a and b are 0 there, so nothing leaks through a
// wall one cell thick. The padded grids are the tank's (tFaithfulScratch), kept
// between steps so that a step allocates nothing while the size stays.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "FaithfulScheme.h"
#include "GridScale.h"
#include "SurfaceRow.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr float VelocityLimit = 1000000.0f;

// The source of a row without one.
alignas(64) const float NoSource[TankCapacity] = {};

// Strength of the graded band: the damping rate (per step) in the band's
// outermost cells for each unit of ln(BorderDampingFactor). At the default
// factor 1.2 that is 0.91 per step; the band then reflects well under 1 % of
// the amplitude from 30 to 60 degrees per step at Speed 7.
constexpr double BandRatePerLogFactor = 5.0;

// The padded working grids of the tank's scratch (tFaithfulScratch), row x + 1
// holding tank row x; the frames are never written.
float* Row(tFaithfulScratch& scratch, std::vector<float>& grid, int32_t x) {
  return grid.data() + (x + 1) * (scratch.SizeY + 2) + 1;
}

// Lays the grids out for a tank of x by y cells, all 0, when its size changed.
void FitScratch(tFaithfulScratch& scratch, int32_t x, int32_t y) {
  if (x == scratch.SizeX && y == scratch.SizeY) return;
  scratch.SizeX = x;
  scratch.SizeY = y;
  const size_t cells = static_cast<size_t>(x + 2) * static_cast<size_t>(y + 2);
  for (std::vector<float>* grid : {&scratch.Height, &scratch.A, &scratch.T1, &scratch.T2})
    grid->assign(cells, 0.0f);
  scratch.BandWidth = -1;  // refill the band
}

// The 9-point stencil S = -lap at y of three rows (x - 1, x, x + 1).
inline float Stencil(const float* up, const float* mid, const float* down, int32_t y) {
  const float edges = (up[y] + down[y]) + (mid[y - 1] + mid[y + 1]);
  const float corners = (up[y - 1] + up[y + 1]) + (down[y - 1] + down[y + 1]);
  return (20.0f * mid[y] - 4.0f * edges - corners) * (1.0f / 6.0f);
}

// FaithfulCellSpeed without a branch, so that it vectorises (NaN gives 0).
inline float Speed(float mapValue) {
  const float s = std::min(std::max(mapValue, 0.0f), FaithfulMaxSpeed);
  return s == s ? s : 0.0f;
}

// The largest speed value (as the step takes it) of the open cells of one row; 0 when none.
__attribute__((target_clones("avx512f", "avx2", "default"))) float FastestOpenSpeed(
    const float* __restrict__ speed, const int32_t* __restrict__ wall, int32_t sizeY) {
  float fastest = 0.0f;
  for (int32_t y = 0; y < sizeY; ++y) {
    const float s = wall[y] == 0 ? Speed(speed[y]) : 0.0f;
    fastest = s > fastest ? s : fastest;
  }
  return fastest;
}

// a = S H (0 on walls) and t1 = K2 H + K3 a for one row.
__attribute__((target_clones("avx512f", "avx2", "default"))) void SweepA(
    const float* __restrict__ up, const float* __restrict__ mid, const float* __restrict__ down,
    const int32_t* __restrict__ wall, int32_t sizeY, float* __restrict__ a,
    float* __restrict__ t1) {
  const float k2 = static_cast<float>(FaithfulK2), k3 = static_cast<float>(FaithfulK3);
  for (int32_t y = 0; y < sizeY; ++y) {
    const float s = wall[y] != 0 ? 0.0f : Stencil(up, mid, down, y);
    a[y] = s;
    t1[y] = k2 * mid[y] + k3 * s;
  }
}

// b = S t1 (0 on walls) and t2 = H + b - nu^2 a / 12 for one row.
__attribute__((target_clones("avx512f", "avx2", "default"))) void SweepB(
    const float* __restrict__ up, const float* __restrict__ mid, const float* __restrict__ down,
    const float* __restrict__ height, const float* __restrict__ a, const float* __restrict__ speed,
    const int32_t* __restrict__ wall, float nuPerSpeed, int32_t sizeY, float* __restrict__ t2) {
  for (int32_t y = 0; y < sizeY; ++y) {
    const float b = wall[y] != 0 ? 0.0f : Stencil(up, mid, down, y);
    const float nu = nuPerSpeed * Speed(speed[y]);
    t2[y] = height[y] + b - nu * nu * a[y] * (1.0f / 12.0f);
  }
}

// The update of one row: u = S t2, V := damping (V + dt q + kappa^2 dt s u),
// q = from + w (to - from) the source of this substep,
// clamped from above like the classic step (NaN too), 0 on walls; H -= dt s V.
__attribute__((target_clones("avx512f", "avx2", "default"))) void UpdateRow(
    const float* __restrict__ up, const float* __restrict__ mid, const float* __restrict__ down,
    const float* __restrict__ speed, const int32_t* __restrict__ wall,
    const float* __restrict__ bandY, const float* from, const float* to, float w, float rowDamping,
    float gainPerSpeed, float dt, int32_t sizeY, float* __restrict__ velocity,
    float* __restrict__ height) {
  for (int32_t y = 0; y < sizeY; ++y) {
    const float s = Speed(speed[y]);
    const float u = Stencil(up, mid, down, y);
    const float q = from[y] + w * (to[y] - from[y]);
    float v = ((velocity[y] + dt * q) + gainPerSpeed * s * u) * (rowDamping * bandY[y]);
    v = (v <= VelocityLimit) ? v : VelocityLimit;
    v = wall[y] != 0 ? 0.0f : v;
    velocity[y] = v;
    height[y] = height[y] - dt * s * v;
  }
}

// Damping factor per substep of the graded band along one axis of n cells:
// the rate rises with the square of the depth, from 0 at the band's inner
// edge to its full value in the outermost cell (depth 1 lies at the tank edge).
void FillBand(std::vector<float>& factors, int32_t n, int32_t width, double rate, double dt) {
  factors.assign(n, 1.0f);
  if (width <= 0 || !(rate > 0.0)) return;
  for (int32_t i = 0; i < n; ++i) {
    const int64_t depth = std::min<int64_t>(i + 1, n - i);
    if (depth > width) continue;
    const double ramp = (static_cast<double>(width) + 1.0 - static_cast<double>(depth)) / width;
    factors[i] = static_cast<float>(std::exp(-rate * ramp * ramp * dt));
  }
}

void FitBand(tFaithfulScratch& b, const tRippleTank& tank, double dt) {
  const double factor = tank.BorderDampingFactor;
  const double rate =
      tank.BorderDamping && factor > 1.0 ? BandRatePerLogFactor * std::log(factor) : 0.0;
  // BorderWidth counts cells of the 100-cell grid.
  const int32_t width = ScaledLength(tank.BorderWidth, tank.SizeX);
  if (b.BandWidth == width && b.BandRate == rate && b.BandDt == dt) return;
  FillBand(b.BandX, tank.SizeX, width, rate, dt);
  FillBand(b.BandY, tank.SizeY, width, rate, dt);
  b.BandWidth = width;
  b.BandRate = rate;
  b.BandDt = dt;
}

// Velocity loss factor per substep from Fluidity (amplitude x sqrt(Fluidity)
// per step, as in the classic step). Values beyond 0..1 come only from broken
// files and are taken as the nearest end; NaN leaves the water undamped.
double FluidityPerSubstep(float fluidity, double dt) {
  if (!(fluidity > 0.0f)) return fluidity == 0.0f ? 0.0 : 1.0;
  return std::pow(std::min(static_cast<double>(fluidity), 1.0), dt);
}

// The source of substep `k` of `substeps` runs from the previous step's
// source to this step's; with one substep it is this step's alone.
struct tSubstepSource {
  const tFaithfulScratch& b;
  int32_t k, substeps;
  const float* Row(const std::vector<float>& grid, bool used, int32_t x) const {
    return used ? grid.data() + static_cast<size_t>(x) * b.SourceSizeY : NoSource;
  }
  const float* To(int32_t x) const { return Row(b.Source, b.SourceUsed, x); }
  const float* From(int32_t x) const {
    return substeps == 1 ? To(x) : Row(b.PreviousSource, b.PreviousUsed, x);
  }
  float Weight() const { return static_cast<float>(k + 1) / static_cast<float>(substeps); }
};

void Substep(tRippleTank& tank, double dt, const tSubstepSource& source, const float* surfaceY) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  const int32_t sizeX = tank.SizeX, sizeY = tank.SizeY;
  const float fluidity = static_cast<float>(FluidityPerSubstep(tank.Fluidity, dt));
  const double kappa = FaithfulCellSpeedPerSpeed(sizeX);  // the grid is square
  const float nuPerSpeed = static_cast<float>(kappa * dt);
  const float gainPerSpeed = static_cast<float>(kappa * kappa * dt);
  const auto row = [&](std::vector<float>& grid, int32_t x) { return Row(b, grid, x); };
  for (int32_t i = 0; i < sizeX + 3; ++i) {
    if (i < sizeX) std::copy_n(tank.Height[i], sizeY, row(b.Height, i));
    if (const int32_t x = i - 1; x >= 0 && x < sizeX) {
      SweepA(row(b.Height, x - 1), row(b.Height, x), row(b.Height, x + 1), tank.WallMap[x], sizeY,
             row(b.A, x), row(b.T1, x));
    }
    if (const int32_t x = i - 2; x >= 0 && x < sizeX) {
      SweepB(row(b.T1, x - 1), row(b.T1, x), row(b.T1, x + 1), row(b.Height, x), row(b.A, x),
             tank.SpeedMap[x], tank.WallMap[x], nuPerSpeed, sizeY, row(b.T2, x));
    }
    if (const int32_t x = i - 3; x >= 0) {
      UpdateRow(row(b.T2, x - 1), row(b.T2, x), row(b.T2, x + 1), tank.SpeedMap[x], tank.WallMap[x],
                b.BandY.data(), source.From(x), source.To(x), source.Weight(),
                fluidity * b.BandX[x], gainPerSpeed, static_cast<float>(dt), sizeY,
                tank.Velocity[x], tank.Height[x]);
      if (surfaceY) UpdateSurfaceRow(tank, x, surfaceY);
    }
  }
  if (surfaceY) UpdateSurfaceRow(tank, sizeX, surfaceY);  // the rim row
}

void AdvanceFaithful(tRippleTank& tank, bool withSurface) {
  if (!HasValidTankSize(tank)) return;
  FitScratch(tank.FaithfulScratch, tank.SizeX, tank.SizeY);
  const int32_t substeps = FaithfulSubsteps(tank);
  const double dt = 1.0 / substeps;
  FitBand(tank.FaithfulScratch, tank, dt);
  float surfaceY[TankCapacity];
  if (withSurface) ComputeSurfaceYCoordinates(tank, surfaceY);
  for (int32_t step = 0; step < substeps; ++step) {
    const bool last = step + 1 == substeps;
    Substep(tank, dt, {tank.FaithfulScratch, step, substeps},
            withSurface && last ? surfaceY : nullptr);
  }
  // This step's source becomes the previous one; the next step starts from 0.
  tFaithfulScratch& b = tank.FaithfulScratch;
  const bool clearNext = b.PreviousUsed;
  std::swap(b.Source, b.PreviousSource);
  b.PreviousUsed = b.SourceUsed;
  if (clearNext) std::fill(b.Source.begin(), b.Source.end(), 0.0f);
  b.SourceUsed = false;
}

}  // namespace

float* FaithfulSourceRow(tRippleTank& tank, int32_t x) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  if (b.SourceSizeX != tank.SizeX || b.SourceSizeY != tank.SizeY) {
    b.SourceSizeX = tank.SizeX;
    b.SourceSizeY = tank.SizeY;
    const size_t cells = static_cast<size_t>(tank.SizeX) * static_cast<size_t>(tank.SizeY);
    b.Source.assign(cells, 0.0f);
    b.PreviousSource.assign(cells, 0.0f);
    b.PreviousUsed = false;
  }
  b.SourceUsed = true;
  return b.Source.data() + static_cast<size_t>(x) * tank.SizeY;
}

int32_t FaithfulSubsteps(const tRippleTank& tank) {
  float fastest = 0.0f;
  for (int32_t x = 0; x < tank.SizeX; ++x)
    fastest = std::max(fastest, FastestOpenSpeed(tank.SpeedMap[x], tank.WallMap[x], tank.SizeY));
  const double cells = FaithfulCellSpeedPerSpeed(tank.SizeX) * fastest;  // per step
  return std::max(1, static_cast<int32_t>(std::ceil(cells / FaithfulCourantLimit)));
}

void StepFieldFaithful(tRippleTank& tank) { AdvanceFaithful(tank, false); }

void StepTankFaithfulField(tRippleTank& tank) { AdvanceFaithful(tank, true); }
