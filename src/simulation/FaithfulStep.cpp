// The wave-faithful time step (see FaithfulScheme.h for the scheme).
//
// Per substep the update needs K(S) H - S(nu^2 S H) / 12, which Horner's rule
// writes with three applications of the stencil:
//   a = S H,   b = S (K2 H + K3 a),   u = S (H + b - nu^2 a / 12) = K(S) H - S(nu^2 a) / 12,
// each to a combination of the previous results. The substeps read the
// heights from a padded grid whose one-cell frame stays 0 (the tank edge reads
// as height 0, as in the classic step): the step first copies the heights into
// one, and each substep but the last writes its new heights into the other,
// which the next substep reads (the last writes them into the tank). In each
// substep the three sweeps and the update run row by row in one pass (sweep a
// two rows ahead of the update, b one row), keeping only the last few rows of
// a, t1 and t2, so the rows they share stay in the cache. Walls reflect the
// water as water would (a crest comes back as a crest, the water slides along
// them): in every application of the stencil a wall cell beside a water cell
// counts with the water cell's own value, so the slope across the wall is 0.
// The wall cells themselves hold still at height 0 and velocity 0, and a, b,
// t1 and t2 are 0 there, so that the stencil need only lower the weight of
// the cell itself by the weights of its wall neighbours (tFaithfulScratch::
// Centre); nothing leaks through a wall one cell thick. The tank's edge reads
// as height 0, as in the classic step (the band, FaithfulBand.h, absorbs
// there). The padded grids and the rows are the tank's
// (tFaithfulScratch), kept between steps so that a step allocates nothing
// while the size stays.
//
// With a pool of threads (StepThreads.h) the copy and each substep run in
// strips of rows side by side, with a join after each: one more than the
// substeps in all. In the copy each strip writes its own rows of the first
// padded grid. In a substep each strip reads the grid of the heights before it
// (nobody writes that one then), writes only its own rows of the tank and of
// the other grid and keeps its a, t1 and t2 rows in memory of its own; it
// computes the two rows of a and t1 and the row of t2 beyond each of its edges
// itself, with the same operations as the neighbouring strip, so every cell
// gets the same bits as with one thread.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "FaithfulBand.h"
#include "FaithfulScheme.h"
#include "FaithfulWallLayer.h"
#include "Intensity.h"
#include "Portability.h"
#include "StepThreads.h"
#include "SurfaceRow.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr float VelocityLimit = 1000000.0f;

// The source of a row without one.
alignas(64) const float NoSource[TankCapacity] = {};

// The wall row beyond the tank's edge: no walls.
alignas(64) const int32_t NoWalls[TankCapacity] = {};

// The rows a strip keeps of each of a, t1 and t2: sweep a writes row i while
// sweep b reads t1 rows i - 2..i, and sweep b writes t2 row i - 1 while the
// update reads t2 rows i - 3..i - 1. Row x lives in slot x % RingRows.
constexpr int32_t RingRows = 3;
enum tRing : int32_t { RingA, RingT1, RingT2, RingCount };

// Padded height grid `grid` (0 or 1) of the tank's scratch (tFaithfulScratch),
// row x + 1 holding tank row x (x = -1 and SizeX are the frame, all 0); the
// frames are never written.
float* PaddedRow(tFaithfulScratch& scratch, int32_t grid, int32_t x) {
  return scratch.Height[grid].data() + (x + 1) * (scratch.SizeY + 2) + 1;
}

// The floats of one strip's rows in scratch.Rows.
size_t StripFloats(int32_t sizeY) {
  return static_cast<size_t>(RingCount * RingRows) * static_cast<size_t>(sizeY + 2);
}

// Lays the source out for a tank of x by y cells, all 0 and unused, when its
// size changed: a source of another size (the previous step's, before the
// grid changed) is dropped, never read with the old layout.
void FitSource(tFaithfulScratch& b, int32_t x, int32_t y) {
  if (b.SourceSizeX == x && b.SourceSizeY == y) return;
  b.SourceSizeX = x;
  b.SourceSizeY = y;
  const size_t cells = static_cast<size_t>(x) * static_cast<size_t>(y);
  b.Source.assign(cells, 0.0f);
  b.PreviousSource.assign(cells, 0.0f);
  b.SourceUsed = false;
  b.PreviousUsed = false;
}

// Lays the grids out for a tank of x by y cells worked in `strips` strips,
// all 0, when its size changed or there are more strips than before; the
// source too.
void FitScratch(tFaithfulScratch& scratch, int32_t x, int32_t y, int32_t strips) {
  FitSource(scratch, x, y);
  if (x != scratch.SizeX || y != scratch.SizeY) {
    scratch.SizeX = x;
    scratch.SizeY = y;
    for (std::vector<float>& grid : scratch.Height)
      grid.assign(static_cast<size_t>(x + 2) * static_cast<size_t>(y + 2), 0.0f);
    scratch.Rows.clear();
    scratch.BandWidth = -1;  // refill the band
  }
  const size_t rows = StripFloats(y) * static_cast<size_t>(strips);
  if (scratch.Rows.size() < rows) scratch.Rows.resize(rows, 0.0f);
  const size_t bandRows = 2 * static_cast<size_t>(y) * static_cast<size_t>(strips);
  if (scratch.BandRows.size() < bandRows) scratch.BandRows.resize(bandRows, 0.0f);
}

// The heights of a row as the substeps read them: 0 on walls (the stencil's
// mirror counts on it).
VELMORA_CPU_CLONES void CopyWaterRow(const float* __restrict__ height,
                                     const int32_t* __restrict__ wall, int32_t sizeY,
                                     float* __restrict__ out) {
  for (int32_t y = 0; y < sizeY; ++y) out[y] = wall[y] != 0 ? 0.0f : height[y];
}

// One strip's rows of a, t1 and t2 (tRing). Rows outside the grid read as 0
// (the padded grid's frame row), as the frame of a padded grid would.
class tStripRings {
 public:
  tStripRings(tFaithfulScratch& scratch, int32_t strip)
      : rows_(scratch.Rows.data() + StripFloats(scratch.SizeY) * static_cast<size_t>(strip)),
        stride_(scratch.SizeY + 2),
        sizeX_(scratch.SizeX),
        zero_(PaddedRow(scratch, 0, -1)) {}

  // Row x (0 <= x < SizeX) for writing.
  float* At(tRing ring, int32_t x) const {
    return rows_ + static_cast<ptrdiff_t>(ring * RingRows + x % RingRows) * stride_ + 1;
  }
  // Row x, or zeros outside the grid.
  const float* Read(tRing ring, int32_t x) const {
    return x < 0 || x >= sizeX_ ? zero_ : At(ring, x);
  }

 private:
  float* rows_;
  int32_t stride_;
  int32_t sizeX_;
  const float* zero_;
};

// The 9-point stencil S = -lap at y of three rows (x - 1, x, x + 1), with
// the cell's own weight `centre` (20 in open water, less beside walls, whose
// values are 0).
inline float Stencil(const float* up, const float* mid, const float* down, float centre,
                     int32_t y) {
  const float edges = (up[y] + down[y]) + (mid[y - 1] + mid[y + 1]);
  const float corners = (up[y - 1] + up[y + 1]) + (down[y - 1] + down[y + 1]);
  return (centre * mid[y] - 4.0f * edges - corners) * (1.0f / 6.0f);
}

// The wall cells around cell (x, y) as the stencil weighs them: 4 beside it,
// 1 at a corner; beyond the tank's edge there are none.
float WallWeight(const tRippleTank& tank, int32_t x, int32_t y) {
  float weight = 0.0f;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) {
      const int32_t nx = x + dx, ny = y + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= tank.SizeX || ny >= tank.SizeY)
        continue;
      if (FaithfulStepWalls(tank, nx)[ny] != 0) weight += (dx == 0 || dy == 0) ? 4.0f : 1.0f;
    }
  return weight;
}

// The cells' own weights (tFaithfulScratch::Centre), filled again when the
// maps or the size have changed since.
void FitCentre(tRippleTank& tank) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  const size_t cells = static_cast<size_t>(tank.SizeX) * tank.SizeY;
  if (b.Centre.size() == cells && b.CentreMapWrites == tank.MapWrites &&
      b.CentreSizeX == tank.SizeX && b.CentreSizeY == tank.SizeY)
    return;
  b.Centre.resize(cells);
  b.CentreRowOpen.assign(tank.SizeX, 1);
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < tank.SizeY; ++y) {
      const float centre = 20.0f - WallWeight(tank, x, y);
      b.Centre[static_cast<size_t>(x) * tank.SizeY + y] = centre;
      if (centre != 20.0f) b.CentreRowOpen[x] = 0;
    }
  b.CentreMapWrites = tank.MapWrites;
  b.CentreSizeX = tank.SizeX;
  b.CentreSizeY = tank.SizeY;
}

// A row without walls around its cells reads one row of 20s, which stays in
// the cache, instead of its own (a tenth of a step's time at 500 cells).
const float* CentreRow(const tFaithfulScratch& b, int32_t x) {
  static const std::vector<float> open(TankCapacity, 20.0f);
  if (b.CentreRowOpen[x] != 0) return open.data();
  return b.Centre.data() + static_cast<size_t>(x) * b.CentreSizeY;
}

// FaithfulCellSpeed without a branch, so that it vectorises (NaN gives 0).
inline float Speed(float mapValue) {
  const float s = std::min(std::max(mapValue, 0.0f), FaithfulMaxSpeed);
  return s == s ? s : 0.0f;
}

// The largest speed value (as the step takes it) of the open cells of one row;
// 0 when none. The speeds are 0..FaithfulMaxSpeed, or -0 (from a map value
// -0), and the bit patterns of floats from +0 up are in their order as
// integers: an integer maximum, which vectorises where the float comparison
// does not, gives the largest (-0 is a negative integer and counts as 0).
VELMORA_CPU_CLONES float FastestOpenSpeed(const float* __restrict__ speed,
                                          const int32_t* __restrict__ wall, int32_t sizeY) {
  int32_t fastest = 0;
  for (int32_t y = 0; y < sizeY; ++y) {
    const float s = wall[y] == 0 ? Speed(speed[y]) : 0.0f;
    fastest = std::max(fastest, BitCast<int32_t>(s));
  }
  return BitCast<float>(fastest);
}

// a = S H (0 on walls) and t1 = K2 H + K3 a for one row.
VELMORA_CPU_CLONES void SweepA(const float* __restrict__ up, const float* __restrict__ mid,
                               const float* __restrict__ down, const int32_t* __restrict__ wall,
                               const float* __restrict__ centre, int32_t sizeY,
                               float* __restrict__ a, float* __restrict__ t1) {
  const float k2 = static_cast<float>(FaithfulK2), k3 = static_cast<float>(FaithfulK3);
  for (int32_t y = 0; y < sizeY; ++y) {
    const float s = wall[y] != 0 ? 0.0f : Stencil(up, mid, down, centre[y], y);
    a[y] = s;
    t1[y] = k2 * mid[y] + k3 * s;
  }
}

// b = S t1 (0 on walls) and t2 = H + b - nu^2 a / 12 for one row.
VELMORA_CPU_CLONES void SweepB(const float* __restrict__ up, const float* __restrict__ mid,
                               const float* __restrict__ down, const float* __restrict__ height,
                               const float* __restrict__ a, const float* __restrict__ speed,
                               const int32_t* __restrict__ wall, const float* __restrict__ centre,
                               float nuPerSpeed, int32_t sizeY, float* __restrict__ t2) {
  for (int32_t y = 0; y < sizeY; ++y) {
    const float b = wall[y] != 0 ? 0.0f : Stencil(up, mid, down, centre[y], y);
    const float nu = nuPerSpeed * Speed(speed[y]);
    t2[y] = height[y] + b - nu * nu * a[y] * (1.0f / 12.0f);
  }
}

// The rows and numbers of the update of one row (UpdateRow).
struct tUpdateRow {
  const float *up, *mid, *down;  // t2 of rows x - 1, x, x + 1
  const float* speed;
  const int32_t* wall;
  const float *centre, *bandY, *boostY, *band, *from, *to;
  float w, rowDamping, rowBoost, gainPerSpeed, dt;
  int32_t sizeY;
  float* velocity;
  const float* oldHeight;
  float* height;
};

// The update of one row: u = S t2,
// V := damping (V + boost (dt q + kappa^2 dt s u + band)), q = from + w (to - from)
// the source of this substep, band what the absorbing layer adds
// (FaithfulBandRow), boost exp(rate dt / 2) of the band's damping rate, so
// that in the band the force is damped by half a substep and V by a whole
// one (the exponential midpoint rule, which the layer's fields match); without
// the band (`Band` false) boost is 1 and band 0. Clamped from above like the
// classic step (NaN too), 0 on walls; the new heights H - dt s V (0 on walls)
// go to `height` (the old ones come from `oldHeight`).
template <bool Band>
[[gnu::always_inline]] inline void UpdateCellsOf(
    const float* __restrict__ up, const float* __restrict__ mid, const float* __restrict__ down,
    const float* __restrict__ speed, const int32_t* __restrict__ wall,
    const float* __restrict__ centre, const float* __restrict__ bandY,
    const float* __restrict__ boostY, const float* __restrict__ band, const float* from,
    const float* to, float w, float rowDamping, float rowBoost, float gainPerSpeed, float dt,
    int32_t sizeY, float* __restrict__ velocity, const float* __restrict__ oldHeight,
    float* __restrict__ height) {
  for (int32_t y = 0; y < sizeY; ++y) {
    const float s = Speed(speed[y]);
    const float u = Stencil(up, mid, down, centre[y], y);
    const float q = from[y] + w * (to[y] - from[y]);
    float v;
    if constexpr (Band) {
      const float boost = rowBoost * boostY[y];  // 1 outside the band
      v = ((velocity[y] + (dt * q) * boost) + (gainPerSpeed * s * u) * boost + band[y] * boost) *
          (rowDamping * bandY[y]);
    } else {
      v = ((velocity[y] + dt * q) + gainPerSpeed * s * u) * (rowDamping * bandY[y]);
    }
    v = (v <= VelocityLimit) ? v : VelocityLimit;
    v = wall[y] != 0 ? 0.0f : v;
    velocity[y] = v;
    const float h = oldHeight[y] - dt * s * v;
    height[y] = wall[y] != 0 ? 0.0f : h;
  }
}

template <bool Band>
[[gnu::always_inline]] inline void UpdateCells(const tUpdateRow& r) {
  UpdateCellsOf<Band>(r.up, r.mid, r.down, r.speed, r.wall, r.centre, r.bandY, r.boostY, r.band,
                      r.from, r.to, r.w, r.rowDamping, r.rowBoost, r.gainPerSpeed, r.dt, r.sizeY,
                      r.velocity, r.oldHeight, r.height);
}

VELMORA_CPU_CLONES void UpdateRow(const tUpdateRow& r) { UpdateCells<false>(r); }

VELMORA_CPU_CLONES void UpdateBandRow(const tUpdateRow& r) { UpdateCells<true>(r); }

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

// The numbers of one substep.
struct tSubstep {
  float fluidity;         // velocity loss factor
  float nuPerSpeed;       // Courant number per unit of speed value
  float gainPerSpeed;     // kappa^2 dt per unit of speed value
  float dt;               // in steps
  int32_t grid;           // the padded grid with the heights before it
  bool last;              // of the step: it writes the new heights into the tank
  bool lastOfTankStep;    // the last substep of StepTank: the intensity takes the heights
  tSubstepSource source;  // what the exciters add
};

// Sweeps a and b and the update for the rows of `strip`, with the rows of a
// and t1 two rows, and of t2 one row, beyond its edges (inside the grid).
void SweepStrip(tRippleTank& tank, const tSubstep& step, int32_t stripIndex, tRowStrip strip,
                const tStripRings& rings) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  const int32_t sizeX = tank.SizeX, sizeY = tank.SizeY;
  const int32_t aFirst = std::max(strip.first - 2, 0), aEnd = std::min(strip.end + 2, sizeX);
  const int32_t bFirst = std::max(strip.first - 1, 0), bEnd = std::min(strip.end + 1, sizeX);
  float* bandRow = b.BandRows.data() + static_cast<size_t>(stripIndex) * 2 * sizeY;
  for (int32_t i = aFirst; i < strip.end + 2; ++i) {
    if (i < aEnd) {
      SweepA(PaddedRow(b, step.grid, i - 1), PaddedRow(b, step.grid, i),
             PaddedRow(b, step.grid, i + 1), FaithfulStepWalls(tank, i), CentreRow(b, i), sizeY,
             rings.At(RingA, i), rings.At(RingT1, i));
    }
    if (const int32_t x = i - 1; x >= bFirst && x < bEnd) {
      SweepB(rings.Read(RingT1, x - 1), rings.Read(RingT1, x), rings.Read(RingT1, x + 1),
             PaddedRow(b, step.grid, x), rings.At(RingA, x), tank.SpeedMap[x],
             FaithfulStepWalls(tank, x), CentreRow(b, x), step.nuPerSpeed, sizeY,
             rings.At(RingT2, x));
    }
    if (const int32_t x = i - 2; x >= strip.first && x < strip.end) {
      const tBandRowInput bandInput{PaddedRow(b, step.grid, x - 1),
                                    PaddedRow(b, step.grid, x),
                                    PaddedRow(b, step.grid, x + 1),
                                    x > 0 ? FaithfulStepWalls(tank, x - 1) : NoWalls,
                                    FaithfulStepWalls(tank, x),
                                    x + 1 < sizeX ? FaithfulStepWalls(tank, x + 1) : NoWalls,
                                    tank.SpeedMap[x],
                                    x,
                                    step.gainPerSpeed,
                                    step.dt,
                                    bandRow + sizeY};
      const float* band = FaithfulBandRow(b, bandInput, bandRow);
      tUpdateRow row{rings.Read(RingT2, x - 1),
                     rings.Read(RingT2, x),
                     rings.Read(RingT2, x + 1),
                     tank.SpeedMap[x],
                     FaithfulStepWalls(tank, x),
                     CentreRow(b, x),
                     b.BandY.data(),
                     b.BandBoostY.data(),
                     band,
                     step.source.From(x),
                     step.source.To(x),
                     step.source.Weight(),
                     step.fluidity * b.BandX[x],
                     b.BandBoostX[x],
                     step.gainPerSpeed,
                     step.dt,
                     sizeY,
                     tank.Velocity[x],
                     PaddedRow(b, step.grid, x),
                     step.last ? tank.Height[x] : PaddedRow(b, 1 - step.grid, x)};
      if (WallLayerActs(b.WallLayer, x)) {  // a swallowing wall's layer: per cell
        const tWallLayerRow layer =
            FaithfulWallLayerRow(b.WallLayer, bandInput, stripIndex, band, row.bandY, row.boostY);
        row.band = layer.extra;
        row.bandY = layer.damping;
        row.boostY = layer.boost;
        UpdateBandRow(row);
      } else if (b.BandCells != 0)
        UpdateBandRow(row);
      else
        UpdateRow(row);
      if (step.lastOfTankStep)  // the step's new heights, while they are in the cache
        AverageIntensityRow(tank, x);
    }
  }
}

// Substep `k` of `substeps`, reading the heights from padded grid k % 2.
void Substep(tRippleTank& tank, double dt, const tSubstepSource& source, bool lastOfTankStep,
             tStepThreads* threads, int32_t strips) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  const int32_t sizeX = tank.SizeX;
  const float fluidity = static_cast<float>(FluidityPerSubstep(tank.Fluidity, dt));
  const double kappa = FaithfulCellSpeedPerSpeed(sizeX);  // the grid is square
  const float nuPerSpeed = static_cast<float>(kappa * dt);
  const float gainPerSpeed = static_cast<float>(kappa * kappa * dt);
  const tSubstep step{fluidity,       nuPerSpeed,
                      gainPerSpeed,   static_cast<float>(dt),
                      source.k % 2,   source.k + 1 == source.substeps,
                      lastOfTankStep, source};
  RunStepStrips(threads, strips, [&](int32_t strip) {
    SweepStrip(tank, step, strip, StepStripRows(strip, strips, sizeX), tStripRings(b, strip));
  });
  FinishFaithfulBandSubstep(b);
  FinishFaithfulWallLayerSubstep(b.WallLayer);
}

// FaithfulSubsteps, counted again only when the maps or the size have changed
// since the last count.
int32_t KeptSubsteps(tRippleTank& tank) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  if (b.Substeps == 0 || b.SubstepsMapWrites != tank.MapWrites || b.SubstepsSizeX != tank.SizeX ||
      b.SubstepsSizeY != tank.SizeY) {
    b.Substeps = FaithfulSubsteps(tank);
    b.SubstepsMapWrites = tank.MapWrites;
    b.SubstepsSizeX = tank.SizeX;
    b.SubstepsSizeY = tank.SizeY;
  }
  return b.Substeps;
}

// `ofTankStep`: StepTank's field step, whose last substep feeds the intensity.
void AdvanceFaithful(tRippleTank& tank, bool ofTankStep, tStepThreads* threads) {
  if (!HasValidTankSize(tank)) return;
  const int32_t strips = StepStripCount(threads, tank.SizeX);
  FitScratch(tank.FaithfulScratch, tank.SizeX, tank.SizeY, strips);
  const int32_t substeps = KeptSubsteps(tank);
  const double dt = 1.0 / substeps;
  FitFaithfulBand(tank.FaithfulScratch, tank, dt);
  FitFaithfulWallLayer(tank, dt, strips);
  FitCentre(tank);
  RunStepStrips(threads, strips, [&](int32_t strip) {  // the heights into padded grid 0
    const tRowStrip rows = StepStripRows(strip, strips, tank.SizeX);
    for (int32_t x = rows.first; x < rows.end; ++x)
      CopyWaterRow(tank.Height[x], FaithfulStepWalls(tank, x), tank.SizeY,
                   PaddedRow(tank.FaithfulScratch, 0, x));
  });
  for (int32_t step = 0; step < substeps; ++step) {
    const bool last = step + 1 == substeps;
    Substep(tank, dt, {tank.FaithfulScratch, step, substeps}, ofTankStep && last, threads, strips);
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
  FitSource(b, tank.SizeX, tank.SizeY);
  b.SourceUsed = true;
  return b.Source.data() + static_cast<size_t>(x) * tank.SizeY;
}

void ClearFaithfulSource(tRippleTank& tank) {
  tFaithfulScratch& b = tank.FaithfulScratch;
  if (b.SourceUsed) std::fill(b.Source.begin(), b.Source.end(), 0.0f);
  if (b.PreviousUsed) std::fill(b.PreviousSource.begin(), b.PreviousSource.end(), 0.0f);
  b.SourceUsed = false;
  b.PreviousUsed = false;
  ClearFaithfulBand(b);  // the layers' memory belongs to the water before
  ClearFaithfulWallLayer(b.WallLayer);
}

int32_t FaithfulSubsteps(const tRippleTank& tank) {
  float fastest = 0.0f;
  int32_t walls[TankCapacity];
  for (int32_t x = 0; x < tank.SizeX; ++x)
    fastest = std::max(
        fastest, FastestOpenSpeed(tank.SpeedMap[x], SteppedWallRow(tank, x, walls), tank.SizeY));
  const double cells = FaithfulCellSpeedPerSpeed(tank.SizeX) * fastest;  // per step
  return std::max(1, static_cast<int32_t>(std::ceil(cells / FaithfulCourantLimit)));
}

void StepFieldFaithful(tRippleTank& tank, tStepThreads* threads) {
  AdvanceFaithful(tank, false, threads);
}

void StepTankFaithfulField(tRippleTank& tank, tStepThreads* threads) {
  AdvanceFaithful(tank, true, threads);
}
