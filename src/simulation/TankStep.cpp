// The time step of the tank: the classic two-pass scheme, and the choice
// between it and the faithful step (FaithfulStep.cpp) by the tank's mode.
//
// The grids are indexed [x][y], so a row x is contiguous in y. Both passes are
// fused into one sweep over the rows: the first pass of row x needs the old
// heights of rows x-1..x+1, so row x-1 can take its second pass right after
// row x's first pass. The step writes no surface vertices: only the last step
// before a frame is drawn, so the frame builds them (UpdateSurfaceIfStale).
// Every cell still
// computes exactly the operations of the two-pass scheme in single precision,
// in the same order, so the results equal those of a plain two-sweep loop over
// y (outer) and x (inner).
//
// With a pool of threads (StepThreads.h) the rows are split into strips that
// run the same fused sweep side by side. A strip's first pass reads the old
// heights of the row on either side of it, which belong to the neighbouring
// strips; so a strip leaves the second pass of its own edge rows (the first row
// unless it is the first strip, the last row unless it is the last strip) until
// every strip has finished its first passes, and the caller does them after the
// join. No two strips write the same row, and no strip writes a row another
// strip reads before the join; every cell still computes the same operations.

#include <algorithm>
#include <cstdint>

#include "FaithfulBand.h"
#include "FaithfulWallLayer.h"
#include "GridScale.h"
#include "Intensity.h"
#include "Portability.h"
#include "StepThreads.h"
#include "SurfaceRow.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr float VelocityLimit = 1000000.0f;

// A row of zeros stands in for the neighbour rows x = -1 and x = SizeX.
alignas(64) const float ZeroRow[TankCapacity + 1] = {};

// One cell of the first pass: the 9-point stencil (edge neighbours weight 4,
// corner neighbours weight 1), the loss factor and the upper clamp, which also
// replaces NaN. `wall` 1 holds the cell still; other non-zero values leave it.
inline float NextVelocity(float velocity, float height, int32_t wall, float left, float right,
                          float up, float down, float upLeft, float downLeft, float upRight,
                          float downRight, float fluidity) {
  // up/down are rows x-1/x+1, left/right are y-1/y+1.
  float s = 4.0f * (up + down + left + right);
  s = s + upLeft;
  s = s + downLeft;
  s = s + upRight;
  s = s + downRight;
  float v = velocity + (height - s / 25.0f) / 7.0f;
  v = v * fluidity;
  v = (v <= VelocityLimit) ? v : VelocityLimit;
  if (wall == 0) return v;
  if (wall == 1) return 0.0f;
  return velocity;
}

struct tRowInput {
  const float* up;    // heights of row x-1 (or zeros)
  const float* mid;   // heights of row x
  const float* down;  // heights of row x+1 (or zeros)
  float* velocity;
  const int32_t* wall;
  int32_t sizeY;
  float fluidity;
};

// The first pass for the interior cells 1 <= y < sizeY - 1 of one row, without
// any bounds test so that the compiler can vectorise it.
VELMORA_CPU_CLONES void FirstPassInterior(const tRowInput& in) {
  const float* up = in.up;
  const float* mid = in.mid;
  const float* down = in.down;
  float* velocity = in.velocity;
  const int32_t* wall = in.wall;
  const float fluidity = in.fluidity;
  const int32_t last = in.sizeY - 1;
  for (int32_t y = 1; y < last; ++y) {
    velocity[y] = NextVelocity(velocity[y], mid[y], wall[y], mid[y - 1], mid[y + 1], up[y], down[y],
                               up[y - 1], down[y - 1], up[y + 1], down[y + 1], fluidity);
  }
}

// The first pass for one edge cell y (0 or sizeY - 1), reading 0 beyond the row.
void FirstPassEdgeCell(const tRowInput& in, int32_t y) {
  auto at = [&](const float* row, int32_t i) { return (i < 0 || i >= in.sizeY) ? 0.0f : row[i]; };
  in.velocity[y] =
      NextVelocity(in.velocity[y], in.mid[y], in.wall[y], at(in.mid, y - 1), at(in.mid, y + 1),
                   in.up[y], in.down[y], at(in.up, y - 1), at(in.down, y - 1), at(in.up, y + 1),
                   at(in.down, y + 1), in.fluidity);
}

VELMORA_CPU_CLONES void DivideRange(float* values, int32_t from, int32_t to, float divisor) {
  for (int32_t y = from; y < to; ++y) values[y] = values[y] / divisor;
}

// The border band: cells with x <= w or y <= w or x >= SizeX - w or y >= SizeY - w,
// w = BorderWidth cells of the 100-cell grid (GridScale.h). Wall cells are divided too.
void DampRow(const tRippleTank& tank, int32_t x, float* velocity) {
  const int64_t width = ScaledLength(tank.BorderWidth, tank.SizeX);
  const int64_t sizeY = tank.SizeY;
  const float factor = tank.BorderDampingFactor;
  if (x <= width || x >= tank.SizeX - width) {
    DivideRange(velocity, 0, tank.SizeY, factor);
    return;
  }
  const int64_t lowEnd = std::clamp<int64_t>(width + 1, 0, sizeY);  // y <= width
  const int64_t highStart =
      std::clamp<int64_t>(sizeY - width, lowEnd, sizeY);  // y >= SizeY - width
  DivideRange(velocity, 0, static_cast<int32_t>(lowEnd), factor);
  DivideRange(velocity, static_cast<int32_t>(highStart), tank.SizeY, factor);
}

// Whether cell y of row x lies in the border band (when it is on).
bool InBand(const tRippleTank& tank, int32_t x, int32_t y) {
  if (!tank.BorderDamping) return false;
  const int64_t width = ScaledLength(tank.BorderWidth, tank.SizeX);
  return x <= width || y <= width || x >= tank.SizeX - width || y >= tank.SizeY - width;
}

// A swallowing wall's cells of row x are water that the band's rule damps:
// their velocity, stepped as open water's, is divided by the band's factor,
// whether the band is on or not (once where the band divides it already).
void DampSwallowingCells(const tRippleTank& tank, int32_t x, float* velocity) {
  const float factor = tank.BorderDampingFactor;
  for (int32_t y = 0; y < tank.SizeY; ++y)
    if (tank.SwallowMap[x][y] != 0 && !InBand(tank, x, y)) velocity[y] = velocity[y] / factor;
}

void FirstPassRow(tRippleTank& tank, int32_t x) {
  // A row with swallowing cells reads them as open water (WallMap holds 1 there).
  int32_t walls[TankCapacity];
  const tRowInput in{x > 0 ? tank.Height[x - 1] : ZeroRow,
                     tank.Height[x],
                     x + 1 < tank.SizeX ? tank.Height[x + 1] : ZeroRow,
                     tank.Velocity[x],
                     SteppedWallRow(tank, x, walls),
                     tank.SizeY,
                     tank.Fluidity};
  FirstPassEdgeCell(in, 0);
  FirstPassInterior(in);
  if (tank.SizeY > 1) FirstPassEdgeCell(in, tank.SizeY - 1);
  if (tank.BorderDamping) DampRow(tank, x, tank.Velocity[x]);
  if (tank.SwallowRows[x] != 0) DampSwallowingCells(tank, x, tank.Velocity[x]);
}

VELMORA_CPU_CLONES void SecondPassRow(float* height, const float* velocity, const float* speed,
                                      int32_t sizeY) {
  for (int32_t y = 0; y < sizeY; ++y) height[y] = height[y] - velocity[y] * speed[y];
}

// The second pass that also takes the new heights into the intensity's mean
// (Intensity.h), m := m + w (h^2 - m), while each height is in a register.
VELMORA_CPU_CLONES void SecondPassRowWithMean(float* height, const float* velocity,
                                              const float* speed, float* __restrict__ mean, float w,
                                              int32_t sizeY) {
  for (int32_t y = 0; y < sizeY; ++y) {
    const float h = height[y] - velocity[y] * speed[y];
    height[y] = h;
    mean[y] = mean[y] + w * (h * h - mean[y]);
  }
}

void FinishRow(tRippleTank& tank, int32_t x) {
  if (float* mean = IntensityRow(tank, x)) {
    SecondPassRowWithMean(tank.Height[x], tank.Velocity[x], tank.SpeedMap[x], mean,
                          tank.Intensity.Weight, tank.SizeY);
  } else {
    SecondPassRow(tank.Height[x], tank.Velocity[x], tank.SpeedMap[x], tank.SizeY);
  }
}

// The fused sweep over one strip of rows. `ownsFirst`/`ownsLast`: the strip
// finishes its first/last row itself (no other strip reads it).
void AdvanceStrip(tRippleTank& tank, tRowStrip strip, bool ownsFirst, bool ownsLast) {
  for (int32_t x = strip.first; x < strip.end; ++x) {
    FirstPassRow(tank, x);
    const int32_t previous = x - 1;
    if (previous > strip.first || (previous == strip.first && ownsFirst)) FinishRow(tank, previous);
  }
  if (ownsLast) FinishRow(tank, strip.end - 1);
}

// Both passes.
void AdvanceField(tRippleTank& tank, tStepThreads* threads) {
  if (!HasValidTankSize(tank)) return;
  const int32_t strips = StepStripCount(threads, tank.SizeX);
  RunStepStrips(threads, strips, [&](int32_t strip) {
    AdvanceStrip(tank, StepStripRows(strip, strips, tank.SizeX), strip == 0, strip == strips - 1);
  });
  for (int32_t strip = 1; strip < strips; ++strip) {  // the rows on either side of each strip edge
    const int32_t edge = StepStripRows(strip, strips, tank.SizeX).first;
    FinishRow(tank, edge - 1);
    FinishRow(tank, edge);
  }
}

}  // namespace

void StepField(tRippleTank& tank, tStepThreads* threads) {
  if (tank.PhysicsMode == tPhysicsMode::Faithful) {
    StepFieldFaithful(tank, threads);
  } else {
    ClearFaithfulBand(tank.FaithfulScratch);
    ClearFaithfulWallLayer(tank.FaithfulScratch.WallLayer);
    AdvanceField(tank, threads);
  }
}

void StepTank(tRippleTank& tank, tObjectTable& objects, const tExciterEnvironment& environment,
              tStepThreads* threads) {
  if (!HasValidTankSize(tank)) return;
  ApplyExciters(tank, objects, environment);
  const double timeConstant = IntensityTimeConstant(objects);
  BeginIntensityStep(tank, timeConstant);
  if (tank.PhysicsMode == tPhysicsMode::Faithful) {
    StepTankFaithfulField(tank, threads);
  } else {
    ClearFaithfulBand(tank.FaithfulScratch);
    ClearFaithfulWallLayer(tank.FaithfulScratch.WallLayer);
    AdvanceField(tank, threads);
  }
  AverageScreens(tank, objects, IntensityWeight(timeConstant));
  EndIntensityStep(tank);
  ++tank.StepsSinceRestart;
  tank.SurfaceStale = true;
}
