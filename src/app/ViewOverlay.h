#pragma once
// What the window lays over the 3D view in every frame: the stopwatch in the
// lower left corner (the play strip holds the top edge, the settings panel
// the upper left corner). Implemented in ViewOverlay.cpp.

#include "Overlay.h"
#include "UTarvoData.h"

// Adds the window's marks for the program's state now to `overlay`.
void FillViewOverlay(const tProgramData& data, tOverlay& overlay);
