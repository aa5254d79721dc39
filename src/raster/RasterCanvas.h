#pragma once
// The raster canvas of the core: a true-colour pixel array that draws
// without antialiasing, so every pixel holds exactly a colour that was drawn.
// The obstacle maps and the screen graph draw with it in every shell.
// Implemented in RasterCanvas.cpp (the figures) and RasterCanvasFill.cpp
// (brushes, pens and pixels).

#include <vector>

#include "RasterCoverage.h"
#include "RasterStroke.h"
#include "TarvoCanvas.h"

class tRasterCanvas final : public tCanvas {
 public:
  explicit tRasterCanvas(int32_t width = 1, int32_t height = 1);

  // Sizes below one pixel become one; the new raster is white.
  void SetSize(int32_t width, int32_t height) override;
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Polygon(const std::vector<tPoint>& corners) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, tPoint start, tPoint end) override;
  void SetPixel(int32_t x, int32_t y, tColor color) override;
  tColor GetPixel(int32_t x, int32_t y) const override;

  // Row by row from the top, 0x00RRGGBB each.
  const std::vector<tColor>& Pixels() const { return pixels_; }

 private:
  // The pixels x1 <= x < x2 of row y in the brush (a hatch leaves the ground
  // between its lines), or in a plain colour; clipped here.
  void BrushSpan(int64_t y, int64_t x1, int64_t x2);
  void ColorSpan(int64_t y, int64_t x1, int64_t x2, tColor color);
  // The area of the outlines (winding rule) in a plain colour; the polygon
  // (even-odd rule) in the brush. The sides of straight pen strokes snap
  // down to 1/64 pixel, curves and polygons to the nearest.
  void FillOutlines(const std::vector<tPolygonF>& outlines, tColor color,
                    tSnap snap = tSnap::Nearest);
  void BrushPolygon(const tPolygonF& polygon);
  // A pen of more than one pixel along a path, dashed where the pen says so.
  void StrokeWide(const std::vector<tPointF>& path, bool closed);
  // The pen along a path of segments: one-pixel lines or the wide pen.
  void StrokePath(const std::vector<tPointF>& path, bool closed);
  bool OnePixelPen() const { return Pen.Width <= 1; }
  bool Dashed() const { return Pen.Geometric && Pen.Gap > 0 && Pen.Dash >= 0; }

  int32_t width_ = 1;
  int32_t height_ = 1;
  std::vector<tColor> pixels_;
  tPoint current_;
};
