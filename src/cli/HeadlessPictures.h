#pragma once
// Pictures of a loaded project without a window or toolkit, drawn on the
// core's raster and written as PNG bytes.
// Implemented in HeadlessPictures.cpp.

#include <cstdint>
#include <optional>

#include "RasterCanvas.h"
#include "UTarvoData.h"
#include "UTarvoDiskProcedures.h"

// A picture drawn on the core's raster as PNG bytes.
tBytes RasterPng(const tRasterCanvas& raster);

// The graph of the first enabled screen in the light theme, or nothing when
// the project has no enabled screen.
std::optional<tBytes> ScreenGraphPng(const tProgramData& data, int32_t width, int32_t height);

// The intensity picture: one pixel per cell (x to the right, y downwards as
// on the top view), in the intensity display's colours at the scene's contrast.
tBytes IntensityPng(const tProgramData& data);

// The top view with the grid and every object group shown.
tBytes TopViewPng(const tProgramData& data, int32_t size, bool dark);

// The table the window exports for a screen (ScreenProfile.h: position,
// sample and its root mean square) of the first enabled screen in table
// order; nothing when there is none.
std::optional<std::string> ScreenCsv(const tProgramData& data);
