// The perfectly matched layer of the faithful step (see FaithfulBand.h).

#include "FaithfulBand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "FaithfulScheme.h"
#include "GridScale.h"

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
    faceKeep[f] = static_cast<float>((1.0 - 0.5 * s * dt) / (1.0 + 0.5 * s * dt));
    faceGain[f] = static_cast<float>(dt / (1.0 + 0.5 * s * dt));
  }
}

// The new field on a face: p' = -s p + drive dH over one substep, with the
// decay taken as the mean of before and after (Crank-Nicolson): `keep` is
// (1 - s dt / 2) / (1 + s dt / 2), `gain` dt / (1 + s dt / 2). The exact decay
// exp(-s dt) here let the outermost cells grow without bound.
inline float NewFlux(float old, float keep, float gain, float drive, float difference) {
  return keep * old + gain * drive * difference;
}

// The height difference across a face, 0 when a wall lies on either side
// (a wall mirrors the water beside it).
inline float Across(float low, float high, int32_t wallLow, int32_t wallHigh) {
  return (wallLow | wallHigh) != 0 ? 0.0f : high - low;
}

// The band's part of the update for cells [y0, y1) of row x.
void BandCells(tFaithfulScratch& b, const tBandRowInput& in, int32_t y0, int32_t y1, float* extra) {
  const int32_t sizeX = b.SizeX, n = b.SizeY, x = in.x;
  const float* oldX = b.FluxX[b.FluxGrid].data();
  const float* oldY = b.FluxY[b.FluxGrid].data();
  float* newX = b.FluxX[1 - b.FluxGrid].data();
  float* newY = b.FluxY[1 - b.FluxGrid].data();
  const size_t lowX = static_cast<size_t>(x) * n, highX = lowX + n;  // faces x and x + 1
  const size_t rowY = static_cast<size_t>(x) * (n + 1);
  const float sigmaX = b.SigmaX[x];
  for (int32_t y = y0; y < y1; ++y) {
    const float xLow =
        NewFlux(oldX[lowX + y], b.FaceKeepX[x], b.FaceGainX[x], b.SigmaY[y] - b.FaceSigmaX[x],
                Across(in.up[y], in.mid[y], in.wallUp[y], in.wall[y]));
    const float xHigh = NewFlux(oldX[highX + y], b.FaceKeepX[x + 1], b.FaceGainX[x + 1],
                                b.SigmaY[y] - b.FaceSigmaX[x + 1],
                                Across(in.mid[y], in.down[y], in.wall[y], in.wallDown[y]));
    const int32_t wallBefore = y > 0 ? in.wall[y - 1] : 0;
    const int32_t wallAfter = y + 1 < n ? in.wall[y + 1] : 0;
    const float yLow =
        NewFlux(oldY[rowY + y], b.FaceKeepY[y], b.FaceGainY[y], sigmaX - b.FaceSigmaY[y],
                Across(in.mid[y - 1], in.mid[y], wallBefore, in.wall[y]));
    const float yHigh = NewFlux(oldY[rowY + y + 1], b.FaceKeepY[y + 1], b.FaceGainY[y + 1],
                                sigmaX - b.FaceSigmaY[y + 1],
                                Across(in.mid[y], in.mid[y + 1], in.wall[y], wallAfter));
    // The divergence at the substep's middle: the mean of before and after.
    const float divergence = 0.5f * ((xHigh + oldX[highX + y]) - (xLow + oldX[lowX + y]) +
                                     (yHigh + oldY[rowY + y + 1]) - (yLow + oldY[rowY + y]));
    const float s = FaithfulCellSpeed(in.speed[y]);
    const float corner = s > 0.0f ? in.dt * sigmaX * b.SigmaY[y] * in.mid[y] / s : 0.0f;
    extra[y] = corner - in.gainPerSpeed * s * divergence;
    // Each row writes the faces before its cells; the last ones the tank's far edges too.
    newX[lowX + y] = xLow;
    if (x + 1 == sizeX) newX[highX + y] = xHigh;
    newY[rowY + y] = yLow;
    if (y + 1 == n) newY[rowY + y + 1] = yHigh;
  }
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
