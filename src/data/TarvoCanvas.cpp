/*
 * Pen setup and line drawing through tCanvas alone, whatever raster implements it.
 */
#include "TarvoCanvas.h"

#include <cstddef>

void SetDashedPen(tCanvas& canvas, int32_t dash, int32_t gap, int32_t width, tColor color) {
  canvas.Pen = tPen{color, width, true, dash, gap};
  canvas.Brush = tBrush{color, tBrushStyle::Solid};
}

void DrawPolyline(tCanvas& canvas, const std::vector<tPoint>& points) {
  // Keeps front() off an empty list; the current point then stays unmoved.
  if (points.size() < 2) return;
  canvas.MoveTo(points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i].x, points[i].y);
}
