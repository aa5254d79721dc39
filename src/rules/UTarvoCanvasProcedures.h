#pragma once
// The editor's top view of the tank: the damping band, the grid and every
// object as lines, areas and round dots in the colours of its kind, drawn
// completely in a fixed order of layers. Both tank axes run from 0 to 100
// over the whole image, x to the right and y downwards.
// Implemented in UTarvoCanvasProcedures.cpp.

#include <cstdint>

#include "TarvoCanvas.h"
#include "TarvoRecords.h"

// The twenty colours of the top view, set from the theme at every redraw.
struct tTopViewColors {
  tColor colorTankBackground;
  tColor colorGridLine;
  tColor colorGridLineStrong;
  tColor colorBorderZone;
  tColor colorExciterFill;
  tColor colorExciterLine;
  tColor colorExciterHandle;
  tColor colorExciterFillDisabled;
  tColor colorExciterLineDisabled;
  tColor colorScreenObjectLine;
  tColor colorScreenHandle;
  tColor colorScreenObjectLineDisabled;
  tColor colorWallLine;
  tColor colorWallHandle;
  tColor colorWallLineDisabled;
  // A swallowing wall (IsSwallowingWall): its own colour, enabled and not.
  tColor colorSwallowingWallLine;
  tColor colorSwallowingWallLineDisabled;
  tColor colorPrismLine;
  tColor colorPrismFill;
  tColor colorPrismHandle;
  tColor colorPrismLineDisabled;
  tColor colorPrismFillDisabled;
};

// The light set (isDarkMode False) or the dark set.
tTopViewColors TopViewColors(bool isDarkMode);

// Which object groups the top view shows; all on at start, not saved.
struct tTopViewFilters {
  bool ShowExciters = true;
  bool ShowWalls = true;
  bool ShowPrism = true;
  bool ShowScreens = true;
};

// Tank coordinate to pixel along an axis of `extent` pixels: round(v / 100 *
// extent), halves to even, saturated at the int32 limits; NaN gives 0.
int32_t TankToPixel(float v, int32_t extent);
// Pixel to tank coordinate: pixel * 100 / extent.
float PixelToTank(int32_t pixel, int32_t extent);

// Tank coordinate to pixel: round(x / 100 * width), halves to even.
int32_t TankToImageX(const tCanvas& image, float x);
int32_t TankToImageY(const tCanvas& image, float y);
// Pixel to tank coordinate: column * 100 / width.
float ImageToTankX(const tCanvas& image, int32_t column);
float ImageToTankY(const tCanvas& image, int32_t row);

// The complete redraw. `colors` receives the colours of this redraw (the
// screen graph's frame uses the grid line colour last set here).
void DrawVirtualTank(tCanvas& image, const tRippleTank& tank, const tObjectTable& objects,
                     bool isDarkMode, bool showGrid, const tTopViewFilters& filters,
                     tTopViewColors& colors);

// The layers, in the order DrawVirtualTank draws them.
void ClearImage(tCanvas& image, tColor color);
void DrawBorderZone(tCanvas& image, const tRippleTank& tank, const tTopViewColors& colors);
void DrawTopViewPrisms(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors);
void DrawTopViewGrid(tCanvas& image, const tTopViewColors& colors);
void DrawTopViewExciters(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors);
void DrawTopViewWalls(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors);
void DrawTopViewScreens(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors);
