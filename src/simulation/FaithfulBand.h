#pragma once
// The absorbing band of the faithful step: a perfectly matched layer.
//
// In the band the water obeys, in place of u_tt = c^2 lap(u),
//   u_tt + (sx + sy) u_t + sx sy u = c^2 (lap(u) + div(p)),
//   d/dt p_x + sx p_x = (sy - sx) du/dx,   d/dt p_y + sy p_y = (sx - sy) du/dy,
// with the damping rates sx(x) and sy(y) (per step) rising with the square of
// the depth into the band, from 0 at its inner edge to BandRatePerLogFactor
// ln(BorderDampingFactor) in the outermost cell. A wave of any frequency and
// angle enters the layer without reflection and dies away in it, there and
// back from the tank's edge, as exp(-2 cos(angle) integral(s / c)). The damping
// term alone (what the band did before) stops the long waves like a wall
// wherever its rate is well above their frequency: they came back from it.
//
// In the step (velocity form, H_t = -s V): the damping is the factor
// exp(-(sx + sy) dt) on V (BandX, BandY) and half of it on the force
// (BandBoostX, BandBoostY undo the other half); the rest is what FaithfulBandRow
// adds to V per substep, -kappa^2 dt s div(p) + dt sx sy H / s, with the
// fields p on the faces between cells (central differences, a wall's face
// carries nothing, the tank's edge reads height 0) updated per substep as
// p' = -s p + (sy - sx) dH (its decay the mean of before and after), and
// div(p) the mean of the fields before and after it. Implemented in FaithfulBand.cpp.

#include <cstdint>

#include "TarvoRecords.h"

// The field on a face is updated as p' = -s p + drive dH over one substep,
// with the decay taken as the mean of before and after (Crank-Nicolson):
// keep is (1 - s dt / 2) / (1 + s dt / 2), gain dt / (1 + s dt / 2) for the
// face's rate s. The exact decay exp(-s dt) here let the outermost cells grow
// without bound. The height difference dH across the face is 0 when a wall
// lies on either side (a wall mirrors the water beside it).
inline double FaceKeep(double s, double dt) { return (1.0 - 0.5 * s * dt) / (1.0 + 0.5 * s * dt); }
inline double FaceGain(double s, double dt) { return dt / (1.0 + 0.5 * s * dt); }
inline float NewFlux(float old, float keep, float gain, float drive, float low, float high,
                     int32_t wallLow, int32_t wallHigh) {
  const float difference = (wallLow | wallHigh) != 0 ? 0.0f : high - low;
  return keep * old + gain * drive * difference;
}

// Strength of the band: the damping rate (per step) in the band's outermost
// cells for each unit of ln(BorderDampingFactor); at the default factor 1.2
// that is 0.91 per step.
inline constexpr double BandRatePerLogFactor = 5.0;

// Fills the band's rates and factors for this tank and substep length dt
// (in steps) when its inputs changed, and then starts its fields at 0. The
// band is off with BorderDamping off, a factor of 1 or less, or width 0.
void FitFaithfulBand(tFaithfulScratch& b, const tRippleTank& tank, double dt);

// Starts the band's fields at 0: for restarted water, and for a step in the
// classic mode (the fields belong to the faithful water before it).
void ClearFaithfulBand(tFaithfulScratch& b);

// The rows around row x that the band's part of the update of row x reads:
// heights of the substep (padded rows, x - 1 to x + 1) and walls.
struct tBandRowInput {
  const float* up;
  const float* mid;
  const float* down;
  const int32_t* wallUp;  // a row of 0 beyond the tank's edge
  const int32_t* wall;
  const int32_t* wallDown;
  const float* speed;
  int32_t x;
  float gainPerSpeed;  // kappa^2 dt
  float dt;            // in steps
  float* spare;        // SizeY floats of the strip's own to write what no one reads
};

// The band's addition to the velocity of row x in this substep (before the
// damping factor), SizeY values in `extra`; writes the row's new fields into
// the other grid of fields. Returns `extra`, or a row of 0 with the band off.
const float* FaithfulBandRow(tFaithfulScratch& b, const tBandRowInput& in, float* extra);

// After all rows of a substep: the new fields become the current ones.
void FinishFaithfulBandSubstep(tFaithfulScratch& b);
