// The matched layer in the swallowing walls' cells (see FaithfulWallLayer.h).

#include "FaithfulWallLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "FaithfulScheme.h"
#include "GridScale.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

size_t Cell(const tFaithfulWallLayer& l, int32_t x, int32_t y) {
  return static_cast<size_t>(x) * l.SizeY + y;
}

// The rates along one run of `length` swallowing cells, the cells' wave
// speeds (cells per step) in `speed`: quadratic in the depth from the run's
// nearer face, scaled so that their sum over the run, divided by the speed,
// is 2 `fall`.
void RunRates(int32_t length, const double* speed, double fall, float* rate) {
  const double half = 0.5 * length;
  double sum = 0.0;
  std::vector<double> weight(length);
  for (int32_t i = 0; i < length; ++i) {
    const double depth = std::min(i, length - 1 - i) + 0.5;  // of the cell's middle
    weight[i] = std::min(1.0, (depth / half) * (depth / half));
    sum += weight[i];
  }
  for (int32_t i = 0; i < length; ++i)
    rate[i] = static_cast<float>(speed[i] * 2.0 * fall * weight[i] / sum);
}

// The rates along x (`acrossX`) or y of every swallowing cell whose run along
// that axis is no longer than `maxRun` cells.
void FillRates(const tRippleTank& tank, tFaithfulWallLayer& l, bool acrossX, int32_t maxRun,
               double fall) {
  std::vector<float>& sigma = acrossX ? l.SigmaX : l.SigmaY;
  const int32_t lines = acrossX ? l.SizeY : l.SizeX, along = acrossX ? l.SizeX : l.SizeY;
  const double kappa = FaithfulCellSpeedPerSpeed(tank.SizeX);
  std::vector<double> speed(along);
  std::vector<float> rate(along);
  for (int32_t line = 0; line < lines; ++line) {
    const auto at = [&](int32_t i) -> std::pair<int32_t, int32_t> {
      return acrossX ? std::pair{i, line} : std::pair{line, i};
    };
    const auto swallows = [&](int32_t i) {
      const auto [x, y] = at(i);
      return tank.SwallowMap[x][y] != 0;
    };
    for (int32_t i = 0; i < along;) {
      if (!swallows(i)) {
        ++i;
        continue;
      }
      int32_t end = i;
      while (end < along && swallows(end)) ++end;
      const int32_t length = end - i;
      if (length <= maxRun) {
        for (int32_t k = 0; k < length; ++k) {
          const auto [x, y] = at(i + k);
          speed[k] = kappa * FaithfulCellSpeed(tank.SpeedMap[x][y]);
        }
        RunRates(length, speed.data(), fall, rate.data());
        for (int32_t k = 0; k < length; ++k) {
          const auto [x, y] = at(i + k);
          sigma[Cell(l, x, y)] = rate[k];
        }
      }
      i = end;
    }
  }
}

// The faces' rates: the mean of the cells on either side (0 beyond the tank).
void FillFaces(tFaithfulWallLayer& l) {
  const int32_t nx = l.SizeX, ny = l.SizeY;
  l.FaceSigmaX.assign(static_cast<size_t>(nx + 1) * ny, 0.0f);
  l.FaceSigmaY.assign(static_cast<size_t>(nx) * (ny + 1), 0.0f);
  for (int32_t f = 0; f <= nx; ++f)
    for (int32_t y = 0; y < ny; ++y) {
      const float low = f > 0 ? l.SigmaX[Cell(l, f - 1, y)] : 0.0f;
      const float high = f < nx ? l.SigmaX[Cell(l, f, y)] : 0.0f;
      l.FaceSigmaX[static_cast<size_t>(f) * ny + y] = 0.5f * (low + high);
    }
  for (int32_t x = 0; x < nx; ++x)
    for (int32_t g = 0; g <= ny; ++g) {
      const float low = g > 0 ? l.SigmaY[Cell(l, x, g - 1)] : 0.0f;
      const float high = g < ny ? l.SigmaY[Cell(l, x, g)] : 0.0f;
      l.FaceSigmaY[static_cast<size_t>(x) * (ny + 1) + g] = 0.5f * (low + high);
    }
}

// The rows the layer acts on: those with a rate and their neighbours, whose
// faces they share.
void FillRows(tFaithfulWallLayer& l) {
  l.Rows.assign(l.SizeX, 0);
  l.On = false;
  for (int32_t x = 0; x < l.SizeX; ++x) {
    bool any = false;
    for (int32_t y = 0; y < l.SizeY && !any; ++y)
      any = l.SigmaX[Cell(l, x, y)] != 0.0f || l.SigmaY[Cell(l, x, y)] != 0.0f;
    if (!any) continue;
    for (int32_t r = std::max(x - 1, 0); r <= std::min(x + 1, l.SizeX - 1); ++r) l.Rows[r] = 1;
    l.On = true;
  }
}

void FillWalls(const tRippleTank& tank, tFaithfulWallLayer& l) {
  l.Walls.resize(static_cast<size_t>(l.SizeX) * l.SizeY);
  for (int32_t x = 0; x < l.SizeX; ++x) {
    int32_t* row = l.Walls.data() + Cell(l, x, 0);
    const int32_t* walls = SteppedWallRow(tank, x, row);
    if (walls != row) std::copy(walls, walls + l.SizeY, row);
  }
}

// A rate at a face, read from its own row of faces.
struct tFace {
  float keep, gain;
};
tFace FaceOf(float sigma, float dt) {
  return {static_cast<float>(FaceKeep(sigma, dt)), static_cast<float>(FaceGain(sigma, dt))};
}

}  // namespace

const int32_t* FaithfulStepWalls(const tRippleTank& tank, int32_t x) {
  const tFaithfulWallLayer& l = tank.FaithfulScratch.WallLayer;
  if (tank.SwallowRows[x] == 0 || l.Walls.empty()) return tank.WallMap[x];
  return l.Walls.data() + static_cast<size_t>(x) * l.SizeY;
}

void FitFaithfulWallLayer(tRippleTank& tank, double dt, int32_t strips) {
  tFaithfulWallLayer& l = tank.FaithfulScratch.WallLayer;
  const size_t stripRows = 4 * static_cast<size_t>(tank.SizeY) * static_cast<size_t>(strips);
  if (l.StripRows.size() < stripRows) l.StripRows.resize(stripRows, 0.0f);
  if (!l.Rows.empty() && l.MapWrites == tank.MapWrites && l.SizeX == tank.SizeX &&
      l.SizeY == tank.SizeY && l.Dt == dt)
    return;
  l.MapWrites = tank.MapWrites;
  l.SizeX = tank.SizeX;
  l.SizeY = tank.SizeY;
  l.Dt = dt;
  bool swallows = false;
  for (int32_t x = 0; x < l.SizeX && !swallows; ++x) swallows = tank.SwallowRows[x] != 0;
  if (!swallows) {  // nothing to keep: the step reads WallMap
    l.Walls.clear();
    l.Rows.assign(l.SizeX, 0);
    l.On = false;
    for (std::vector<float>& field : l.FluxX) field.clear();
    for (std::vector<float>& field : l.FluxY) field.clear();
    l.Used = false;
    return;
  }
  const size_t cells = static_cast<size_t>(l.SizeX) * l.SizeY;
  FillWalls(tank, l);
  l.SigmaX.assign(cells, 0.0f);
  l.SigmaY.assign(cells, 0.0f);
  const int32_t pen = ScaledLength(WallPenWidth, tank.SizeX);
  const int32_t maxRun = MaxLayerRunPens * pen;
  FillRates(tank, l, true, maxRun, LayerLogFall(pen));
  FillRates(tank, l, false, maxRun, LayerLogFall(pen));
  FillFaces(l);
  FillRows(l);
  l.Damping.resize(cells);
  l.Boost.resize(cells);
  for (size_t c = 0; c < cells; ++c) {
    const double s = static_cast<double>(l.SigmaX[c]) + l.SigmaY[c];
    l.Damping[c] = static_cast<float>(std::exp(-s * dt));
    l.Boost[c] = static_cast<float>(std::exp(0.5 * s * dt));
  }
  for (std::vector<float>& field : l.FluxX) field.assign(l.FaceSigmaX.size(), 0.0f);
  for (std::vector<float>& field : l.FluxY) field.assign(l.FaceSigmaY.size(), 0.0f);
  l.Grid = 0;
  l.Used = false;
}

void ClearFaithfulWallLayer(tFaithfulWallLayer& l) {
  if (!l.Used) return;
  l.Used = false;
  for (std::vector<float>& field : l.FluxX) std::fill(field.begin(), field.end(), 0.0f);
  for (std::vector<float>& field : l.FluxY) std::fill(field.begin(), field.end(), 0.0f);
}

tWallLayerRow FaithfulWallLayerRow(tFaithfulWallLayer& l, const tBandRowInput& in, int32_t strip,
                                   const float* bandExtra, const float* bandY,
                                   const float* boostY) {
  const int32_t nx = l.SizeX, ny = l.SizeY, x = in.x;
  float* extra = l.StripRows.data() + static_cast<size_t>(strip) * 4 * ny;
  float* damping = extra + ny;
  float* boost = damping + ny;
  float* spare = boost + ny;
  const float dt = in.dt;
  const auto sigmaX = [&](int32_t cx, int32_t y) {
    return cx < 0 || cx >= nx ? 0.0f : l.SigmaX[Cell(l, cx, y)];
  };
  const auto sigmaY = [&](int32_t cx, int32_t y) {
    return cx < 0 || cx >= nx ? 0.0f : l.SigmaY[Cell(l, cx, y)];
  };
  // The faces across y of row x, g = 0..ny (the tank's edges read no wall beyond).
  const size_t rowY = static_cast<size_t>(x) * (ny + 1);
  const float* oldY = l.FluxY[l.Grid].data() + rowY;
  float* newY = l.FluxY[1 - l.Grid].data() + rowY;
  for (int32_t g = 0; g <= ny; ++g) {
    const float s = l.FaceSigmaY[rowY + g];
    const float across =
        0.5f * ((g > 0 ? sigmaX(x, g - 1) : 0.0f) + (g < ny ? sigmaX(x, g) : 0.0f));
    const tFace face = FaceOf(s, dt);
    newY[g] = NewFlux(oldY[g], face.keep, face.gain, across - s, in.mid[g - 1], in.mid[g],
                      g > 0 ? in.wall[g - 1] : 0, g < ny ? in.wall[g] : 0);
  }
  // The faces across x before and after the row: this row writes the one
  // before it (and the tank's far edge); the row after writes the other.
  const size_t lowX = static_cast<size_t>(x) * ny, highX = lowX + ny;
  const float* oldLow = l.FluxX[l.Grid].data() + lowX;
  const float* oldHigh = l.FluxX[l.Grid].data() + highX;
  float* newLow = l.FluxX[1 - l.Grid].data() + lowX;
  float* newHigh = x + 1 == nx ? l.FluxX[1 - l.Grid].data() + highX : spare;
  for (int32_t y = 0; y < ny; ++y) {
    const float sLow = l.FaceSigmaX[lowX + y], sHigh = l.FaceSigmaX[highX + y];
    const float yLow = 0.5f * (sigmaY(x - 1, y) + sigmaY(x, y));
    const float yHigh = 0.5f * (sigmaY(x, y) + sigmaY(x + 1, y));
    const tFace low = FaceOf(sLow, dt), high = FaceOf(sHigh, dt);
    const float xLow = NewFlux(oldLow[y], low.keep, low.gain, yLow - sLow, in.up[y], in.mid[y],
                               in.wallUp[y], in.wall[y]);
    const float xHigh = NewFlux(oldHigh[y], high.keep, high.gain, yHigh - sHigh, in.mid[y],
                                in.down[y], in.wall[y], in.wallDown[y]);
    newLow[y] = xLow;
    newHigh[y] = xHigh;
    // The divergence at the substep's middle: the mean of before and after.
    const float divergence = 0.5f * ((xHigh + oldHigh[y]) - (xLow + oldLow[y]) +
                                     (newY[y + 1] + oldY[y + 1]) - (newY[y] + oldY[y]));
    const float s = FaithfulCellSpeed(in.speed[y]);
    const float sx = sigmaX(x, y), sy = sigmaY(x, y);
    const float corner = s > 0.0f ? dt * sx * sy * in.mid[y] / s : 0.0f;
    extra[y] = bandExtra[y] + corner - in.gainPerSpeed * s * divergence;
    damping[y] = bandY[y] * l.Damping[Cell(l, x, y)];
    boost[y] = boostY[y] * l.Boost[Cell(l, x, y)];
  }
  return {extra, damping, boost};
}

void FinishFaithfulWallLayerSubstep(tFaithfulWallLayer& l) {
  if (!l.On) return;
  l.Grid = 1 - l.Grid;
  l.Used = true;
}
