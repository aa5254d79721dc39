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

std::optional<tVector2f> TankPointAtPixel(const tMatrix& view, const tMatrix& projection,
                                          int32_t width, int32_t height, double px, double py,
                                          const tFraming& framing) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const std::optional<tMatrix> inverse = MatrixInverse(MatrixMultiply(view, projection));
  if (!inverse) return std::nullopt;
  const float nx = static_cast<float>(2 * (px + 0.5) / width - 1);
  const float ny = static_cast<float>(1 - 2 * (py + 0.5) / height);
  // The pixel's ray from the near plane (depth 0) to the far one (depth 1).
  const auto world = [&](float depth) {
    const tVector4f p = TransformPoint({nx, ny, depth}, *inverse);
    return tVector3f{p.x / p.w, p.y / p.w, p.z / p.w};
  };
  const tVector3f near = world(0), far = world(1);
  if (!(std::fabs(far.z - near.z) > 1e-9f)) return std::nullopt;  // along the water
  const float t = near.z / (near.z - far.z);
  if (!(t >= 0 && t <= 1)) return std::nullopt;  // the water lies behind the eye
  const float wx = near.x + t * (far.x - near.x), wy = near.y + t * (far.y - near.y);
  // World -10..Right is tank 0..100 (TankWorld.h).
  const float x = (wx - framing.Left) / (framing.Right - framing.Left) * 100;
  const float y = (wy - framing.Near) / (framing.Far - framing.Near) * 100;
  if (!(x >= 0 && x <= 100 && y >= 0 && y <= 100)) return std::nullopt;
  return tVector2f{x, y};
}
