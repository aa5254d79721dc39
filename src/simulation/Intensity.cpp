/*
 * Keeps two kinds of running mean: one of the squared height per cell, and one of the squared
 * velocity per sample of a screen. BeginIntensityStep fits the cell array to the tank and sets the
 * weight, and until EndIntensityStep zeroes it that weight is also the switch by which
 * IntensityRow hands out rows. The screens' means do not use this switch: AverageScreens gets its
 * weight as an argument and matches each mean to an object by index and cell list. The reading
 * functions take the square root only when asked.
 */
#include "Intensity.h"

#include <algorithm>
#include <cmath>

#include "FaithfulScheme.h"
#include "ObjectKinds.h"
#include "Portability.h"
#include "SurfaceRow.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr double PeriodsPerTimeConstant = 3.0;
constexpr double ShortestTimeConstant = 30.0;  // steps
constexpr double TimeConstantWithoutPeriod = 100.0;

// m := m + w (h^2 - m) for one row.
VELMORA_CPU_CLONES void AverageRow(const float* __restrict__ height, float* __restrict__ mean,
                                   float w, int32_t count) {
  for (int32_t y = 0; y < count; ++y) mean[y] = mean[y] + w * (height[y] * height[y] - mean[y]);
}

// Compares both sides, since the array is indexed by x * SizeY + y and old means would land in
// other cells after a change of shape.
void Fit(tIntensity& intensity, int32_t sizeX, int32_t sizeY) {
  if (intensity.SizeX == sizeX && intensity.SizeY == sizeY) return;
  intensity.SizeX = sizeX;
  intensity.SizeY = sizeY;
  intensity.MeanSquare.assign(static_cast<size_t>(sizeX) * static_cast<size_t>(sizeY), 0.0f);
}

}  // namespace

double IntensityTimeConstant(const tObjectTable& objects) {
  const std::optional<int32_t> slowest = SlowestPeriodicFrequency(objects);  // degrees per step
  if (!slowest) return TimeConstantWithoutPeriod;
  // 360 / Frequency is the period in steps: at 10 degrees per step it is 36, which gives 108
  // steps; at 90 it is 4, and the 12 steps are raised to 30.
  return std::max(ShortestTimeConstant, PeriodsPerTimeConstant * 360.0 / *slowest);
}

float IntensityWeight(double steps) {
  // The floor of one step avoids a division by zero and caps the weight at 1 - 1/e, about 0.63;
  // 100 steps give about 0.00995.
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
  // The rim row x = SizeX has no place in the array, so it gets nullptr like a row asked for
  // outside a step.
  if (intensity.Weight == 0.0f || x < 0 || x >= intensity.SizeX) return nullptr;
  return intensity.MeanSquare.data() + static_cast<size_t>(x) * intensity.SizeY;
}

void AverageIntensityRow(tRippleTank& tank, int32_t x) {
  if (float* mean = IntensityRow(tank, x))
    AverageRow(tank.Height[x], mean, tank.Intensity.Weight, tank.Intensity.SizeY);
}

void AverageScreens(tRippleTank& tank, const tObjectTable& objects, float w) {
  std::vector<tScreenMean>& screens = tank.Intensity.Screens;
  screens.resize(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    tScreenMean& screen = screens[i];
    if (KindOf(objects[i]) != tObjectKind::Screen || !TakesPart(objects[i])) {
      screen = {};
      continue;
    }
    std::vector<tGridCell> cells = ScreenCells(tank, objects, static_cast<int32_t>(i));
    // A fresh or dropped entry has an empty cell list, so it also starts at zero here. The
    // comparison catches a screen that has taken another object's index after the table changed,
    // unless both sample the same cells.
    if (cells != screen.Cells) {
      screen.Cells = std::move(cells);
      screen.MeanSquare.assign(screen.Cells.size(), 0.0f);
    }
    for (size_t j = 0; j < screen.Cells.size(); ++j) {
      const float v = tank.Velocity[screen.Cells[j].x][screen.Cells[j].y];
      screen.MeanSquare[j] += w * (v * v - screen.MeanSquare[j]);
    }
  }
}

std::vector<float> ScreenRootMeanSquare(const tRippleTank& tank, const tObjectTable& objects,
                                        int32_t objectIndex) {
  const std::vector<tGridCell> cells = ScreenCells(tank, objects, objectIndex);
  std::vector<float> rms(cells.size(), 0.0f);
  const std::vector<tScreenMean>& screens = tank.Intensity.Screens;
  if (objectIndex < 0 || static_cast<size_t>(objectIndex) >= screens.size()) return rms;
  const tScreenMean& screen = screens[objectIndex];
  // The stored means belong to the old cells until the next AverageScreens, so zeros are returned
  // rather than values for the wrong places.
  if (screen.Cells != cells) return rms;
  for (size_t j = 0; j < rms.size(); ++j) rms[j] = std::sqrt(screen.MeanSquare[j]);
  return rms;
}

void ClearIntensity(tRippleTank& tank) {
  std::fill(tank.Intensity.MeanSquare.begin(), tank.Intensity.MeanSquare.end(), 0.0f);
  tank.Intensity.Screens.clear();
}

float IntensityVertexZ(const tRippleTank& tank, int32_t x, int32_t y) {
  const float n = tank.PhysicsMode == tPhysicsMode::Faithful ? FaithfulSurfaceGrid
                                                             : static_cast<float>(tank.SizeX);
  const float rms = RootMeanSquareHeight(tank, x, y);
  // Cells outside the mean's layout have an rms of 0 and so return before SpeedMap is read.
  return rms == 0.0f ? 0.0f : SurfaceHeight(rms, tank.SpeedMap[x][y], n);
}

float RootMeanSquareHeight(const tRippleTank& tank, int32_t x, int32_t y) {
  const tIntensity& intensity = tank.Intensity;
  // Checked against the mean's own size, not the tank's, because the array keeps its old layout
  // until the next BeginIntensityStep.
  if (x < 0 || y < 0 || x >= intensity.SizeX || y >= intensity.SizeY) return 0.0f;
  return std::sqrt(intensity.MeanSquare[static_cast<size_t>(x) * intensity.SizeY + y]);
}
