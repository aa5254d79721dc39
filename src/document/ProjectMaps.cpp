#include "ProjectMaps.h"

#include "UTarvoRippleTankProcedures.h"

void RebuildObstacleMaps(tProgramData& data, tMapRasters rasters) {
  BuildWallMap(*data.RippleTank, data.Objects, rasters.Walls);
  BuildPrismMap(*data.RippleTank, data.Objects, rasters.Prisms);
}

void RestartOnGrid(tProgramData& data, tMapRasters rasters) {
  tRippleTank& tank = *data.RippleTank;
  // SetGridSize starts the grid flat and tells the renderer that the maps'
  // active area is another; the rim of the speed map is not drawn by the
  // prism map, so it is filled with the open water's speed first.
  SetGridSize(tank, tank.SizeX);
  FillSpeedMap(tank, tank.Speed);
  RebuildObstacleMaps(data, rasters);
  ResetSimulation(tank, data.Objects);
}

bool ChangeGridSize(tProgramData& data, int32_t n, tMapRasters rasters) {
  if (n < 1 || n > MaxGridSize) return false;
  data.RippleTank->SizeX = data.RippleTank->SizeY = n;
  RestartOnGrid(data, rasters);
  return true;
}
