// Clearing, speed fill and surface of the tank grid.

#include <algorithm>

#include "FaithfulScheme.h"
#include "Intensity.h"
#include "Portability.h"
#include "SurfaceRow.h"
#include "UTarvoRippleTankProcedures.h"

void ClearTank(tRippleTank& tank) {
  if (!HasValidTankSize(tank)) return;
  ClearIntensity(tank);
  ClearFaithfulSource(tank);
  tank.StepsSinceRestart = 0;
  tank.LooseDrops.clear();  // a reset lets none fall any more
  for (int32_t x = 0; x <= tank.SizeX; ++x) {
    std::fill_n(tank.Velocity[x], tank.SizeY + 1, 0.0f);
    std::fill_n(tank.Height[x], tank.SizeY + 1, 0.0f);
  }
}

bool SetGridSize(tRippleTank& tank, int32_t n) {
  if (n < 1 || n > MaxGridSize) return false;
  tank.SizeX = n;
  tank.SizeY = n;
  ++tank.MapWrites;  // the maps' active area is another
  ClearTank(tank);
  UpdateSurface(tank);
  return true;
}

void FillSpeedMap(tRippleTank& tank, int32_t value) {
  if (!HasValidTankSize(tank)) return;
  const float speed = static_cast<float>(value);
  for (int32_t x = 0; x <= tank.SizeX; ++x) std::fill_n(tank.SpeedMap[x], tank.SizeY + 1, speed);
  ++tank.MapWrites;
}

namespace {

// Writes the vertices of one row as a flat run of x, y, z floats, so that the
// compiler can vectorise the divisions together with the interleaving stores.
VELMORA_CPU_CLONES void WriteSurfaceRow(const float* height, const float* speed,
                                        const float* yCoordinates, float vx, float n, int32_t count,
                                        float* out) {
  for (int32_t y = 0; y < count; ++y) {
    out[3 * y] = vx;
    out[3 * y + 1] = yCoordinates[y];
    out[3 * y + 2] = SurfaceHeight(height[y], speed[y], n);
  }
}

// Rebuilds Vertices[x][0..SizeY]. `yCoordinates` holds SurfaceCoordinate(y, SizeY)
// for y = 0..SizeY.
void UpdateSurfaceRow(tRippleTank& tank, int32_t x, const float* yCoordinates) {
  static_assert(sizeof(tVector3f) == 3 * sizeof(float));
  // The classic mode divides the heights by its grid size, the faithful mode
  // by 100 at every size (FaithfulScheme.h).
  const float n = tank.PhysicsMode == tPhysicsMode::Faithful ? FaithfulSurfaceGrid
                                                             : static_cast<float>(tank.SizeX);
  WriteSurfaceRow(tank.Height[x], tank.SpeedMap[x], yCoordinates, SurfaceCoordinate(x, tank.SizeX),
                  n, tank.SizeY + 1, &tank.Vertices[x][0].x);
}

}  // namespace

void UpdateSurface(tRippleTank& tank) {
  if (!HasValidTankSize(tank)) return;
  float yCoordinates[TankCapacity];
  for (int32_t y = 0; y <= tank.SizeY; ++y) yCoordinates[y] = SurfaceCoordinate(y, tank.SizeY);
  for (int32_t x = 0; x <= tank.SizeX; ++x) UpdateSurfaceRow(tank, x, yCoordinates);
  tank.SurfaceStale = false;
}

void UpdateSurfaceIfStale(tRippleTank& tank) {
  if (tank.SurfaceStale) UpdateSurface(tank);
}

float GetVertexX(const tRippleTank& tank, int32_t x, int32_t y) { return tank.Vertices[x][y].x; }
float GetVertexY(const tRippleTank& tank, int32_t x, int32_t y) { return tank.Vertices[x][y].y; }
float GetVertexZ(const tRippleTank& tank, int32_t x, int32_t y) { return tank.Vertices[x][y].z; }

void ResetSimulation(tRippleTank& tank, tObjectTable& objects) {
  ClearTank(tank);
  UpdateSurface(tank);
  ResetObjectStates(objects);
}
