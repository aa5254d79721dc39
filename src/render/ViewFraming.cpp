#include "ViewFraming.h"

#include <algorithm>
#include <cmath>

namespace {

// Clip space scaled by (sx, sy) and moved by (tx, ty) in normalised device
// coordinates: for a row vector, x' = sx x + tx w (so after the division by
// w, x'/w = sx x/w + tx).
tMatrix ClipTransform(float sx, float sy, float tx, float ty) {
  tMatrix m = MatrixScaling(sx, sy, 1.0f);
  m.m[3][0] = tx;
  m.m[3][1] = ty;
  return m;
}

struct tBox {
  double Left, Right, Bottom, Top;  // normalised device coordinates
};

// The water's corners (the surface at rest) in normalised device
// coordinates; nothing when one lies behind the eye.
bool TankBox(const tMatrix& viewProjection, const tFraming& framing, tBox& box) {
  box = {1e30, -1e30, 1e30, -1e30};
  for (const float x : {framing.Left, framing.Right})
    for (const float y : {framing.Near, framing.Far}) {
      const tVector4f p = TransformPoint({x, y, 0.0f}, viewProjection);
      if (!(p.w > 1e-6f)) return false;
      const double nx = p.x / p.w, ny = p.y / p.w;
      box = {std::min(box.Left, nx), std::max(box.Right, nx), std::min(box.Bottom, ny),
             std::max(box.Top, ny)};
    }
  return box.Right > box.Left && box.Top > box.Bottom;
}

}  // namespace

tMatrix FramedProjection(const tMatrix& view, const tMatrix& projection, int32_t width,
                         int32_t height, const tFraming& framing) {
  if (width <= 0 || height <= 0) return projection;
  const int32_t inset = framing.TopInset > 0 && framing.TopInset < height ? framing.TopInset : 0;
  // The room the picture may take, in normalised device coordinates.
  const double top = 1.0 - 2.0 * inset / height;
  if (framing.FitTank) {
    tBox box;
    if (TankBox(MatrixMultiply(view, projection), framing, box)) {
      const double margin = FramingMargin * std::min(width, height);
      const double left = -1 + 2 * margin / width, right = -left;
      const double bottom = -1 + 2 * margin / height, roomTop = top - 2 * margin / height;
      const double s = std::min((right - left) / (box.Right - box.Left),
                                (roomTop - bottom) / (box.Top - box.Bottom));
      const double tx = (left + right) / 2 - s * (box.Left + box.Right) / 2;
      const double ty = (bottom + roomTop) / 2 - s * (box.Bottom + box.Top) / 2;
      return MatrixMultiply(projection,
                            ClipTransform(static_cast<float>(s), static_cast<float>(s),
                                          static_cast<float>(tx), static_cast<float>(ty)));
    }
  }
  if (inset == 0) return projection;
  // Scaled about the bottom edge (y = -1 stays) until the top edge is at `top`;
  // x alike, so that the tank stays square.
  const auto s = static_cast<float>((top + 1) / 2);
  return MatrixMultiply(projection, ClipTransform(s, s, 0.0f, s - 1.0f));
}
