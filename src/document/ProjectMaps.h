#pragma once
// The obstacle maps of a project and the restart on a grid of another size:
// the one way every shell (the window, the headless tool) rebuilds them.
// The maps are drawn on two rasters the shell hands in, one cell per pixel;
// they are scratch space, read back into the tank's wall and speed maps.
// Implemented in ProjectMaps.cpp.

#include <cstdint>

#include "TarvoCanvas.h"
#include "UTarvoData.h"

// The rasters the wall map and the speed map are drawn on.
struct tMapRasters {
  tCanvas& Walls;
  tCanvas& Prisms;
};

// The wall map and the speed map of every enabled object, over open water
// of the tank's speed.
void RebuildObstacleMaps(tProgramData& data, tMapRasters rasters);

// The tank's grid as its settings now say (SizeX x SizeY, set by the user,
// by undo or by a tool's option): flat water, open water of the tank's speed
// on the whole grid and its rim, the maps drawn for that grid, every object
// restarted. The objects stay where they are in the tank.
void RestartOnGrid(tProgramData& data, tMapRasters rasters);

// The grid becomes n x n cells (1..500) and RestartOnGrid runs; false and
// nothing changed for any other n.
bool ChangeGridSize(tProgramData& data, int32_t n, tMapRasters rasters);
