#pragma once
// The 2D raster canvas that the obstacle maps, the screen graph and the top
// view draw with: pens, brushes, lines, rectangles, ellipses, polygons, arcs
// and exact pixels. Coordinates are pixels, x to the right, y downwards.
// The interface keeps the drawing code free of any toolkit: the maps and the
// screen graph draw on the core's raster (raster/RasterCanvas.h) in every
// shell; the desktop's top view draws into a QImage (editor/ImageCanvas.h).
// Implemented in TarvoCanvas.cpp.

#include <cstdint>
#include <vector>

// A colour value: 0x00RRGGBB. The rasters return exactly the value written,
// so small numbers (wave speeds) can be stored as colours.
using tColor = uint32_t;

inline constexpr tColor RGB(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

struct tPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// A solid pen, or a geometric one with square end caps, bevel joins and the
// dash pattern: Dash pixels drawn, Gap pixels open, repeating from the start
// of each figure. Gap 0 (or Dash 0 and Gap 0) draws solid. Width 0 is one pixel.
struct tPen {
  tColor Color = 0;
  int32_t Width = 1;
  bool Geometric = false;
  int32_t Dash = 0;
  int32_t Gap = 0;
};

// Hatch lines are drawn in the brush colour; the ground between them stays.
enum class tBrushStyle { Solid, Clear, DiagonalCross, ForwardDiagonal };

struct tBrush {
  tColor Color = 0xFFFFFF;
  tBrushStyle Style = tBrushStyle::Solid;
};

class tCanvas {
 public:
  virtual ~tCanvas() = default;

  // Resizes the raster; its contents are undefined until drawn.
  virtual void SetSize(int32_t width, int32_t height) = 0;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  // The pixels x1 <= x < x2, y1 <= y < y2 with the brush, no outline.
  virtual void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line with the pen from the current point; the end becomes the current point.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Outline with the pen, interior with the brush; the box's right and bottom
  // edges (x2, y2) lie just outside the figure.
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void Polygon(const std::vector<tPoint>& corners) = 0;
  // The arc of the ellipse inscribed in the box, counter-clockwise on screen
  // from the ray through `start` to the ray through `end`; start = end draws
  // the whole ellipse, and the dash pattern begins at `start`.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, tPoint start, tPoint end) = 0;
  // Exact colour values; pixels outside the raster are ignored (set) or 0 (get).
  virtual void SetPixel(int32_t x, int32_t y, tColor color) = 0;
  virtual tColor GetPixel(int32_t x, int32_t y) const = 0;

  tPen Pen;
  tBrush Brush;
};

// Replaces the pen by a geometric one of `width` pixels in `color` with the
// dash pattern (dash, gap), and makes the brush solid in that colour.
void SetDashedPen(tCanvas& canvas, int32_t dash, int32_t gap, int32_t width, tColor color);

// Lines with the pen from each point to the next (nothing for fewer than
// two); the last point becomes the current point.
void DrawPolyline(tCanvas& canvas, const std::vector<tPoint>& points);
