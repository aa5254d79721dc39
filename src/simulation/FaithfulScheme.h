#pragma once
// The numbers of the wave-faithful step, shared by the step and by the
// resolution hint, which must use the same dispersion law.
//
// The step solves u_tt = c(x)^2 lap(u) - gamma u_t in the velocity/height form
// of the classic step: per substep of length dt (in steps),
//   V := damping * (V + kappa^2 s dt * (K(S) H - S(nu^2 S H) / 12)),
//   H := H - dt s V,
// with s the cell's speed value, c = kappa s cells per step, nu = c dt, S the
// isotropic 9-point stencil (the grid's -lap), and K(S) = S + K2 S^2 + K3 S^3 a
// correction of S towards the exact k^2, fitted for wavelengths down to about
// 3 cells. The second term cancels the leading time error of the leapfrog
// update, so the phase speed hardly depends on the frequency. Stability: the
// update is stable while nu^2 K(16/3) <= 4 in every cell; the substep count is
// chosen so that nu stays under FaithfulCourantLimit.
// Implemented in FaithfulStep.cpp (FaithfulSubsteps); the rest is here.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TarvoRecords.h"

// Phase speed in tank units per step for each unit of the speed value (on
// the 100-cell grid a tank unit is a cell): Speed 7 at 40 degrees per step
// then has a wavelength of about 5.4 units, close to the classic step's 5.6
// cells. The mode is defined in tank units, so the same scene makes the same
// waves at every grid size.
inline constexpr double FaithfulPhaseSpeedPerSpeed = 0.085;

// The same in cells per step on a grid of n cells per side (exactly the
// constant at n = 100).
inline double FaithfulCellSpeedPerSpeed(int32_t n) {
  return FaithfulPhaseSpeedPerSpeed * (n / 100.0);
}

// Speed values are taken as 0..12, the range the program offers; a map value
// outside it (only a broken file brings one) counts as the nearest end, NaN as 0.
inline constexpr float FaithfulMaxSpeed = 12.0f;

// The largest nu = c dt a substep may have: 2 / sqrt(K(16/3)) = 0.606, less a margin.
inline constexpr double FaithfulCourantLimit = 0.6;

// The coefficients of K(S) = S + K2 S^2 + K3 S^3 (least-squares fit of
// sqrt(K) to |k| for |k| <= 2 along the axes and the diagonals).
inline constexpr double FaithfulK2 = 0.071;
inline constexpr double FaithfulK3 = 0.02325;

// The speed value a faithful step uses for a speed-map value.
inline float FaithfulCellSpeed(float mapValue) {
  return std::isnan(mapValue) ? 0.0f : std::clamp(mapValue, 0.0f, FaithfulMaxSpeed);
}

// The number of substeps per step for this tank: enough that the fastest open
// cell of the active area stays under the Courant limit. On the 100-cell grid
// that is 1 up to speed 7.06 and 2 above; the count grows with the grid
// (9 at speed 12 on 500 cells).
int32_t FaithfulSubsteps(const tRippleTank& tank);

// The source row x of this step (tFaithfulScratch::Source): what the
// exciters add there to the velocity over the coming step. With one substep
// it is added at once. With more, each substep adds its share of a source
// moving linearly from the previous step's to this step's value: added at
// once, or held for the whole step, a source that changes once per step rings
// at the substep rate and sends out waves as short as the grid carries
// (the exciter's wave would carry a fine ripple). Lays the source out for the
// tank's size, all 0, when that changed. Implemented in FaithfulStep.cpp.
float* FaithfulSourceRow(tRippleTank& tank, int32_t x);

// Forgets this step's and the previous step's source (all 0 again) and the
// absorbing band's fields, so that the first step of restarted water spreads
// nothing of the water before. ClearTank calls it. Implemented in FaithfulStep.cpp.
void ClearFaithfulSource(tRippleTank& tank);

// The vertex heights of the faithful mode are divided by this grid size
// whatever the tank's, so that the same wave looks the same at every size.
inline constexpr float FaithfulSurfaceGrid = 100.0f;

// The symbol of the 9-point stencil S for the wave vector (kx, ky), in radians per cell.
inline double NinePointSymbol(double kx, double ky) {
  return (20.0 - 8.0 * (std::cos(kx) + std::cos(ky)) - 4.0 * std::cos(kx) * std::cos(ky)) / 6.0;
}

// What one substep does to a plane wave of symbol S in a cell with Courant
// number nu: H(t+dt) - 2 H(t) + H(t-dt) = -FaithfulUpdateSymbol(S, nu) H(t). A
// wave of angular frequency w per step therefore needs
// FaithfulUpdateSymbol(S, nu) = 4 sin^2(w dt / 2).
inline double FaithfulUpdateSymbol(double s, double nu) {
  const double k2 = s + FaithfulK2 * s * s + FaithfulK3 * s * s * s;
  return nu * nu * k2 - nu * nu * nu * nu * s * s / 12.0;
}
