/*
 * Averages the usable positions of an object into one point on the plane z = 0, and moves a camera
 * to a given target without changing its viewing offset.
 */
#include "CameraFocus.h"

#include <cmath>

std::optional<tVector3f> FocusPoint(const tObjects& object) {
  double x = 0, y = 0;
  int count = 0;
  for (const tVector2f& p :
       {object.Position1, object.Position2, object.Position3, object.Position4, object.Position5}) {
    if (p.x == UnsetPosition || p.y == UnsetPosition) continue;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    x += p.x, y += p.y;
    ++count;
  }
  if (count == 0) return std::nullopt;
  // Position 0 becomes -10, 50 becomes -0.1 and 100 becomes 9.8.
  const auto world = [](double p) { return static_cast<float>(p * 0.99 / 10 * 2 - 10); };
  return tVector3f{world(x / count), world(y / count), 0.0f};
}

void FocusCamera(tCamera& camera, const tVector3f& target) {
  // Read before the setters, which overwrite both values.
  const tVector3f eye = camera.GetPosition(), look = camera.GetLookPosition();
  const tVector3f offset{eye.x - look.x, eye.y - look.y, eye.z - look.z};
  camera.SetLookPosition(target, true);
  camera.SetPosition({target.x + offset.x, target.y + offset.y, target.z + offset.z}, true);
}
