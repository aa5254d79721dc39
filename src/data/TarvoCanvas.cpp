/*
 * Sets pen and brush together, overwriting whatever the canvas held before.
 */
#include "TarvoCanvas.h"

void SetDashedPen(tCanvas& canvas, int32_t dash, int32_t gap, int32_t width, tColor color) {
  canvas.Pen = tPen{color, width, true, dash, gap};
  canvas.Brush = tBrush{color, tBrushStyle::Solid};
}
