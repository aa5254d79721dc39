// The perfectly matched layer of the faithful step (see FaithfulBand.h).

#include "FaithfulBand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "FaithfulScheme.h"
#include "GridScale.h"
#include "Portability.h"

namespace {

alignas(64) const float NoBand[TankCapacity] = {};

// The depth into the band of cell i of n cells: 1 at either edge.
double CellDepth(int32_t i, int32_t n) { return std::min<double>(i + 1, n - i); }

// The depth of face f of n cells (between cells f - 1 and f): 1/2 at either edge.
double FaceDepth(int32_t f, int32_t n) { return std::min<double>(f, n - f) + 0.5; }

// The damping rate at `depth` in a band `width` cells wide with `rate` in its
// outermost cell: quadratic in the distance from the inner edge (depth
// width + 1), 0 beyond it.
double RateAt(double depth, int32_t width, double rate) {
  const double ramp = std::max(0.0, (width + 1.0 - depth) / width);
  return rate * ramp * ramp;
}

// The rates and factors along one axis of n cells.
void FillAxis(int32_t n, int32_t width, double rate, double dt, std::vector<float>& factor,
              std::vector<float>& boost, std::vector<float>& sigma, std::vector<float>& faceSigma,
              std::vector<float>& faceKeep, std::vector<float>& faceGain) {
  factor.assign(n, 1.0f);
  boost.assign(n, 1.0f);
  sigma.assign(n, 0.0f);
  faceSigma.assign(n + 1, 0.0f);
  faceKeep.assign(n + 1, 1.0f);
  faceGain.assign(n + 1, static_cast<float>(dt));
  if (width <= 0 || !(rate > 0.0)) return;
  for (int32_t i = 0; i < n; ++i) {
    const double s = RateAt(CellDepth(i, n), width, rate);
    sigma[i] = static_cast<float>(s);
    factor[i] = static_cast<float>(std::exp(-s * dt));
    boost[i] = static_cast<float>(std::exp(0.5 * s * dt));
  }
  for (int32_t f = 0; f <= n; ++f) {
    const double s = RateAt(FaceDepth(f, n), width, rate);
    faceSigma[f] = static_cast<float>(s);
    faceKeep[f] = static_cast<float>(FaceKeep(s, dt));
    faceGain[f] = static_cast<float>(FaceGain(s, dt));
  }
}

// The new fields on the faces across y of row x, faces [g0, g1) with
// 1 <= g0 and g1 <= SizeY (face g between cells g - 1 and g).
VELMORA_CPU_CLONES void InnerFacesY(const float* __restrict__ mid, const int32_t* __restrict__ wall,
                                    const float* __restrict__ keep, const float* __restrict__ gain,
                                    const float* __restrict__ faceSigma, float sigmaX,
                                    const float* __restrict__ old, float* __restrict__ out,
                                    int32_t g0, int32_t g1) {
  for (int32_t g = g0; g < g1; ++g)
    out[g] = NewFlux(old[g], keep[g], gain[g], sigmaX - faceSigma[g], mid[g - 1], mid[g],
                     wall[g - 1], wall[g]);
}

// The rows of one substep's band update of row x.
struct tBandRows {
  const float *oldLow, *oldHigh;  // faces x and x + 1 across x
  float *newLow, *newHigh;        // newHigh the tank's far edge for the last row, else spare
  const float *oldY, *newY;       // the faces across y of row x
  float keepLow, keepHigh, gainLow, gainHigh, sigmaLow, sigmaHigh, sigmaX;
};

// The band's part of the update for cells [y0, y1) of row x, after the new
// fields across y (faces y0 to y1) are in newY.
VELMORA_CPU_CLONES void BandCellsX(const tBandRows& r, const float* __restrict__ up,
                                   const float* __restrict__ mid, const float* __restrict__ down,
                                   const int32_t* __restrict__ wallUp,
                                   const int32_t* __restrict__ wall,
                                   const int32_t* __restrict__ wallDown,
                                   const float* __restrict__ speed,
                                   const float* __restrict__ sigmaY, float gainPerSpeed, float dt,
                                   int32_t y0, int32_t y1, float* __restrict__ extra) {
  const float* __restrict__ oldLow = r.oldLow;
  const float* __restrict__ oldHigh = r.oldHigh;
  const float* __restrict__ oldY = r.oldY;
  const float* __restrict__ newY = r.newY;
  float* __restrict__ newLow = r.newLow;
  float* __restrict__ newHigh = r.newHigh;
  // In locals, so that the stores cannot change them (else nothing vectorises).
  const float keepLow = r.keepLow, keepHigh = r.keepHigh, gainLow = r.gainLow;
  const float gainHigh = r.gainHigh, sigmaLow = r.sigmaLow, sigmaHigh = r.sigmaHigh;
  const float sigmaX = r.sigmaX;
  for (int32_t y = y0; y < y1; ++y) {
    const float xLow = NewFlux(oldLow[y], keepLow, gainLow, sigmaY[y] - sigmaLow, up[y], mid[y],
                               wallUp[y], wall[y]);
    const float xHigh = NewFlux(oldHigh[y], keepHigh, gainHigh, sigmaY[y] - sigmaHigh, mid[y],
                                down[y], wall[y], wallDown[y]);
    // The divergence at the substep's middle: the mean of before and after.
    const float divergence = 0.5f * ((xHigh + oldHigh[y]) - (xLow + oldLow[y]) +
                                     (newY[y + 1] + oldY[y + 1]) - (newY[y] + oldY[y]));
    const float clamped = std::min(std::max(speed[y], 0.0f), FaithfulMaxSpeed);
    const float s = clamped == clamped ? clamped : 0.0f;  // NaN counts as 0
    const float corner = dt * sigmaX * sigmaY[y] * mid[y] / s;
    extra[y] = (s > 0.0f ? corner : 0.0f) - gainPerSpeed * s * divergence;
    newLow[y] = xLow;
    newHigh[y] = xHigh;
  }
}

// The band's part of the update for cells [y0, y1) of row x. Each row writes
// the faces before its cells; the last ones the tank's far edges too.
void BandCells(tFaithfulScratch& b, const tBandRowInput& in, int32_t y0, int32_t y1, float* extra) {
  const int32_t sizeX = b.SizeX, n = b.SizeY, x = in.x;
  const size_t lowX = static_cast<size_t>(x) * n, highX = lowX + n;  // faces x and x + 1
  const size_t rowY = static_cast<size_t>(x) * (n + 1);
  const float* oldY = b.FluxY[b.FluxGrid].data() + rowY;
  float* newY = b.FluxY[1 - b.FluxGrid].data() + rowY;
  const float sigmaX = b.SigmaX[x];
  // Faces y0 to y1 across y; those at the tank's edges read no wall beyond.
  const auto edgeFace = [&](int32_t g) {
    const bool first = g == 0;
    newY[g] = NewFlux(oldY[g], b.FaceKeepY[g], b.FaceGainY[g], sigmaX - b.FaceSigmaY[g],
                      in.mid[g - 1], in.mid[g], first ? 0 : in.wall[g - 1], first ? in.wall[g] : 0);
  };
  if (y0 == 0) edgeFace(0);
  InnerFacesY(in.mid, in.wall, b.FaceKeepY.data(), b.FaceGainY.data(), b.FaceSigmaY.data(), sigmaX,
              oldY, newY, std::max(y0, 1), std::min(y1 + 1, n));
  if (y1 == n) edgeFace(n);
  const bool last = x + 1 == sizeX;
  const tBandRows rows{b.FluxX[b.FluxGrid].data() + lowX,
                       b.FluxX[b.FluxGrid].data() + highX,
                       b.FluxX[1 - b.FluxGrid].data() + lowX,
                       last ? b.FluxX[1 - b.FluxGrid].data() + highX : in.spare,
                       oldY,
                       newY,
                       b.FaceKeepX[x],
                       b.FaceKeepX[x + 1],
                       b.FaceGainX[x],
                       b.FaceGainX[x + 1],
                       b.FaceSigmaX[x],
                       b.FaceSigmaX[x + 1],
                       sigmaX};
  BandCellsX(rows, in.up, in.mid, in.down, in.wallUp, in.wall, in.wallDown, in.speed,
             b.SigmaY.data(), in.gainPerSpeed, in.dt, y0, y1, extra);
}

}  // namespace

void FitFaithfulBand(tFaithfulScratch& b, const tRippleTank& tank, double dt) {
  const double factor = tank.BorderDampingFactor;
  const double rate =
      tank.BorderDamping && factor > 1.0 ? BandRatePerLogFactor * std::log(factor) : 0.0;
  // BorderWidth counts cells of the 100-cell grid.
  const int32_t width = ScaledLength(tank.BorderWidth, tank.SizeX);
  if (b.BandWidth == width && b.BandRate == rate && b.BandDt == dt) return;
  FillAxis(tank.SizeX, width, rate, dt, b.BandX, b.BandBoostX, b.SigmaX, b.FaceSigmaX, b.FaceKeepX,
           b.FaceGainX);
  FillAxis(tank.SizeY, width, rate, dt, b.BandY, b.BandBoostY, b.SigmaY, b.FaceSigmaY, b.FaceKeepY,
           b.FaceGainY);
  b.BandWidth = width;
  b.BandRate = rate;
  b.BandDt = dt;
  // A cell at depth width + 1 has no damping but a face that has.
  b.BandCells = width > 0 && rate > 0.0 ? width + 1 : 0;
  const bool on = b.BandCells != 0;
  const size_t facesX = on ? static_cast<size_t>(tank.SizeX + 1) * tank.SizeY : 0;
  const size_t facesY = on ? static_cast<size_t>(tank.SizeX) * (tank.SizeY + 1) : 0;
  for (std::vector<float>& field : b.FluxX) field.assign(facesX, 0.0f);
  for (std::vector<float>& field : b.FluxY) field.assign(facesY, 0.0f);
  b.FluxGrid = 0;
}

void ClearFaithfulBand(tFaithfulScratch& b) {
  if (!b.FluxUsed) return;
  b.FluxUsed = false;
  for (std::vector<float>& field : b.FluxX) std::fill(field.begin(), field.end(), 0.0f);
  for (std::vector<float>& field : b.FluxY) std::fill(field.begin(), field.end(), 0.0f);
}

const float* FaithfulBandRow(tFaithfulScratch& b, const tBandRowInput& in, float* extra) {
  const int32_t cells = b.BandCells, n = b.SizeY;
  if (cells == 0) return NoBand;
  if (in.x < cells || in.x >= b.SizeX - cells || 2 * cells >= n) {
    BandCells(b, in, 0, n, extra);
    return extra;
  }
  // Beyond the band along x the fields live near the edges along y only.
  BandCells(b, in, 0, cells, extra);
  std::fill(extra + cells, extra + n - cells, 0.0f);
  BandCells(b, in, n - cells, n, extra);
  return extra;
}

void FinishFaithfulBandSubstep(tFaithfulScratch& b) {
  if (b.BandCells == 0) return;
  b.FluxGrid = 1 - b.FluxGrid;
  b.FluxUsed = true;
}
