#pragma once
// The core's raster as a QImage (RGB32) for the widgets that show it and the
// painter-drawn pictures. Implemented in RasterImage.cpp.

#include <QImage>

#include "RasterCanvas.h"

QImage ToQImage(const tRasterCanvas& raster);
