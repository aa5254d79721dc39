/*
 * Copies the raster's pixels into a Qt image row by row, with the top byte set to opaque.
 */
#include "RasterImage.h"

#include <algorithm>

QImage ToQImage(const tRasterCanvas& raster) {
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  const std::vector<tColor>& pixels = raster.Pixels();
  for (int32_t y = 0; y < raster.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The source rows follow one another without gaps.
    const tColor* from = pixels.data() + static_cast<size_t>(y) * raster.Width();
    std::transform(from, from + raster.Width(), row, [](tColor c) { return 0xFF000000u | c; });
  }
  return image;
}
