/*
 * Draws a loaded project to PNG bytes or writes its screen table as CSV, without changing the
 * project. Each picture function fills a new tRasterCanvas through the shared drawing code and
 * passes it to RasterPng for encoding. ScreenGraphPng and ScreenCsv search the object table from
 * the front with the same test, so for the same data the graph and the table describe the same
 * screen. The data must hold a tank, since RippleTank is dereferenced.
 */
#include "HeadlessPictures.h"

#include "ColorSchemes.h"
#include "Intensity.h"
#include "ObjectKinds.h"
#include "PngWriter.h"
#include "ScreenProfile.h"
#include "TarvoStrings.h"
#include "TextOutput.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// The light theme's second curve of the screen graph (the root mean square).
constexpr tColor ScreenIntensityColor = RGB(0, 90, 200);

// A screen that takes no part is passed over and the search goes on, so a later screen can still
// be chosen.
bool IsEnabledScreen(const tObjects& o) { return KindOf(o) == tObjectKind::Screen && TakesPart(o); }

}  // namespace

tBytes RasterPng(const tRasterCanvas& raster) {
  return PngBytes(raster.Width(), raster.Height(), raster.Pixels());
}

std::optional<tBytes> ScreenGraphPng(const tProgramData& data, int32_t width, int32_t height) {
  for (size_t i = 0; i < data.Objects.size(); ++i) {
    if (!IsEnabledScreen(data.Objects[i])) continue;
    const tTopViewColors light = TopViewColors(false);
    const tScreenGraphColors colors{RGB(255, 255, 255), RGB(128, 128, 128), RGB(255, 0, 0),
                                    light.colorGridLine, ScreenIntensityColor};
    tRasterCanvas image(width, height);
    // The index is the row in the whole object table, not a count of screens: with an exciter, a
    // disabled screen and an enabled one, it is 2.
    DrawScreenGraph(*data.RippleTank, data.Objects, static_cast<int32_t>(i), image,
                    data.Objects[i].Custom1Single, colors);
    return RasterPng(image);
  }
  return std::nullopt;
}

tBytes IntensityPng(const tProgramData& data) {
  const tRippleTank& tank = *data.RippleTank;
  tRasterCanvas image(tank.SizeX, tank.SizeY);
  // Cell and pixel coordinates are the same, so a tank of 200 x 100 cells gives a picture of 200 x
  // 100 pixels.
  for (int32_t y = 0; y < tank.SizeY; ++y)
    for (int32_t x = 0; x < tank.SizeX; ++x)
      image.SetPixel(x, y, IntensityColor(IntensityVertexZ(tank, x, y), data.Scene.Contrast, 255));
  return RasterPng(image);
}

tBytes TopViewPng(const tProgramData& data, int32_t size, bool dark) {
  // The canvas is square whatever SizeX and SizeY are, while in IntensityPng they set the
  // picture's size.
  tRasterCanvas image(size, size);
  tTopViewColors colors{};
  DrawVirtualTank(image, *data.RippleTank, data.Objects, dark, true, tTopViewFilters{}, colors);
  return RasterPng(image);
}

std::optional<std::string> ScreenCsv(const tProgramData& data) {
  for (size_t i = 0; i < data.Objects.size(); ++i)
    if (IsEnabledScreen(data.Objects[i]))
      return ScreenProfileCsv(*data.RippleTank, data.Objects, static_cast<int32_t>(i));
  return std::nullopt;
}
