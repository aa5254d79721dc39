#include "Intensity.h"

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"

namespace {

constexpr double PeriodsPerTimeConstant = 3.0;
constexpr double ShortestTimeConstant = 30.0;  // steps
constexpr double TimeConstantWithoutPeriod = 100.0;

// m := m + w (h^2 - m) for one row.
__attribute__((target_clones("avx512f", "avx2", "default"))) void AverageRow(
    const float* __restrict__ height, float* __restrict__ mean, float w, int32_t count) {
  for (int32_t y = 0; y < count; ++y) mean[y] = mean[y] + w * (height[y] * height[y] - mean[y]);
}

void Fit(tIntensity& intensity, int32_t sizeX, int32_t sizeY) {
  if (intensity.SizeX == sizeX && intensity.SizeY == sizeY) return;
  intensity.SizeX = sizeX;
  intensity.SizeY = sizeY;
  intensity.MeanSquare.assign(static_cast<size_t>(sizeX) * static_cast<size_t>(sizeY), 0.0f);
}

bool IsPeriodicExciter(const tObjects& object) {
  const tObjectKind kind = KindOf(object);
  return kind == tObjectKind::SingleExciter || kind == tObjectKind::ParallelExciter;
}

}  // namespace

double IntensityTimeConstant(const tObjectTable& objects) {
  int32_t slowest = 0;  // degrees per step
  for (const tObjects& object : objects) {
    if (!TakesPart(object) || !IsPeriodicExciter(object)) continue;
    if (object.Frequency < 1 || object.Frequency > 179) continue;
    if (slowest == 0 || object.Frequency < slowest) slowest = object.Frequency;
  }
  if (slowest == 0) return TimeConstantWithoutPeriod;
  return std::max(ShortestTimeConstant, PeriodsPerTimeConstant * 360.0 / slowest);
}

float IntensityWeight(double steps) {
  return static_cast<float>(1.0 - std::exp(-1.0 / std::max(steps, 1.0)));
}

void BeginIntensityStep(tRippleTank& tank, double timeConstant) {
  if (!tank.Intensity.Kept) return;
  Fit(tank.Intensity, tank.SizeX, tank.SizeY);
  tank.Intensity.Weight = IntensityWeight(timeConstant);
}

void EndIntensityStep(tRippleTank& tank) { tank.Intensity.Weight = 0.0f; }

float* IntensityRow(tRippleTank& tank, int32_t x) {
  tIntensity& intensity = tank.Intensity;
  if (intensity.Weight == 0.0f || x < 0 || x >= intensity.SizeX) return nullptr;
  return intensity.MeanSquare.data() + static_cast<size_t>(x) * intensity.SizeY;
}

void AverageIntensityRow(tRippleTank& tank, int32_t x) {
  if (float* mean = IntensityRow(tank, x))
    AverageRow(tank.Height[x], mean, tank.Intensity.Weight, tank.Intensity.SizeY);
}

void ClearIntensity(tRippleTank& tank) {
  std::fill(tank.Intensity.MeanSquare.begin(), tank.Intensity.MeanSquare.end(), 0.0f);
}

float RootMeanSquareHeight(const tRippleTank& tank, int32_t x, int32_t y) {
  const tIntensity& intensity = tank.Intensity;
  if (x < 0 || y < 0 || x >= intensity.SizeX || y >= intensity.SizeY) return 0.0f;
  return std::sqrt(intensity.MeanSquare[static_cast<size_t>(x) * intensity.SizeY + y]);
}
