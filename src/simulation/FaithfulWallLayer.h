#pragma once
// The swallowing walls of the faithful step: a matched layer across the pen.
//
// A swallowing wall's cells (SwallowMap) are water to the faithful step, in
// which the band's equations (FaithfulBand.h) hold with damping rates of
// their own: along x where the wall's cells run across x for no more than
// MaxLayerRunPens pens (its pen lies across x there), along y likewise, both
// at a corner or a slanting wall. Along each such run the rate rises with
// the square of the depth from either face to the middle and is scaled by
// the cell's wave speed, so that a wave crossing the whole pen at normal
// incidence falls by exp(-2 LayerLogFall) whatever its frequency; what is
// left goes on beyond the wall. A wave that enters the layer is hardly
// reflected, as at the border's band; only the grid's steps across a pen
// two cells wide reflect some (docs/physics.md gives the measured figures).
// Walls that reflect stay mirrors, and rows without a swallowing cell step
// as they always did. Implemented in FaithfulWallLayer.cpp.

#include <cstdint>

#include "FaithfulBand.h"
#include "TarvoRecords.h"

// ln of the amplitude's fall across half the pen at normal incidence, for a
// pen `pen` cells wide. A layer falls the more steeply from cell to cell the
// fewer cells it has, and reflects the more: so a thin pen swallows less, and
// what it lets through goes on behind it. On the 100-cell grid (2 cells) it is
// 0.5: 2 to 6 % reflected at 45 degrees, 4 to 10 % at normal incidence, a
// third to a half let through; from 6 cells on (N = 300) it is 1.5: a few
// percent reflected, 5 to 12 % through at N = 500.
inline double LayerLogFall(int32_t pen) { return pen >= 6 ? 1.5 : 0.25 * pen; }

// A run of swallowing cells longer than this many pens lies along its axis.
inline constexpr int32_t MaxLayerRunPens = 2;

// The walls the faithful step reads in row x: WallMap, with the swallowing
// cells as water. Valid after FitFaithfulWallLayer for the current maps.
const int32_t* FaithfulStepWalls(const tRippleTank& tank, int32_t x);

// Fills the layer's walls, rates and factors for this tank and substep length
// dt (in steps) when the maps, the size or dt changed, and then starts its
// fields at 0; lays out `strips` strips' rows.
void FitFaithfulWallLayer(tRippleTank& tank, double dt, int32_t strips);

// Starts the layer's fields at 0: for restarted water and the classic step.
void ClearFaithfulWallLayer(tFaithfulWallLayer& layer);

// True when the layer acts on row x.
inline bool WallLayerActs(const tFaithfulWallLayer& layer, int32_t x) {
  return layer.On && layer.Rows[x] != 0;
}

// What the update of a row the layer acts on takes in place of the band's
// part: the extra force, the damping factor and its boost per cell (the
// band's and the layer's together).
struct tWallLayerRow {
  const float* extra;
  const float* damping;
  const float* boost;
};

// The layer's part of row x in this substep (in.wall* the step's walls) added
// to the band's (`bandExtra`, `bandY`, `boostY`), in the strip's own rows;
// writes the row's new fields.
tWallLayerRow FaithfulWallLayerRow(tFaithfulWallLayer& layer, const tBandRowInput& in,
                                   int32_t strip, const float* bandExtra, const float* bandY,
                                   const float* boostY);

// After all rows of a substep: the new fields become the current ones.
void FinishFaithfulWallLayerSubstep(tFaithfulWallLayer& layer);
