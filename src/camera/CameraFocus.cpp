/*
 * Finds the middle of an object in world units and moves the camera there without turning it or
 * changing its distance.
 */
#include "CameraFocus.h"

#include <cmath>

#include "TankWorld.h"

namespace {

std::optional<tVector3f> FocusPointOn(const tObjects& object, int32_t cellsX, int32_t cellsY) {
  double x = 0, y = 0;
  int count = 0;
  for (const tVector2f& p :
       {object.Position1, object.Position2, object.Position3, object.Position4, object.Position5}) {
    // One unset coordinate drops the whole slot, so it does not pull the mean.
    if (p.x == UnsetPosition || p.y == UnsetPosition) continue;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    x += p.x, y += p.y;
    ++count;
  }
  if (count == 0) return std::nullopt;
  // With 100 cells, slots at 40 and 60 average 50, which gives 50 x 0.99 / 10 x 2 - 10 = -0.1.
  return tVector3f{TankAxisToWorld(x / count, TankAxisScale(cellsX)),
                   TankAxisToWorld(y / count, TankAxisScale(cellsY)), 0.0f};
}

}  // namespace

std::optional<tVector3f> FocusPoint(const tObjects& object, const tRippleTank& tank) {
  return FocusPointOn(object, tank.SizeX, tank.SizeY);
}

void FocusCamera(tCamera& camera, const tVector3f& target) {
  // Both points are read before either move starts, so the offset is the present one.
  const tVector3f eye = camera.GetPosition(), look = camera.GetLookPosition();
  const tVector3f offset{eye.x - look.x, eye.y - look.y, eye.z - look.z};
  camera.SetLookPosition(target, true);
  camera.SetPosition({target.x + offset.x, target.y + offset.y, target.z + offset.z}, true);
}
