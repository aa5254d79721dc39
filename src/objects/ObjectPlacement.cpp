#include "ObjectPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// A shape's points after the first, relative to it, in tank units.
std::vector<tVector2f> ShapeOf(tObjectKind kind) {
  constexpr float s = AtClickSize;
  switch (kind) {
    case tObjectKind::SingleExciter:
    case tObjectKind::DropExciter:
      return {};
    case tObjectKind::ParallelExciter:
    case tObjectKind::LinearWall:
    case tObjectKind::Screen:
      return {{s, 0}};  // a line to the right
    case tObjectKind::ParabolicMirror:
      return {{-s, 0}};  // the focus to the left of the vertex, as its add command puts it
    case tObjectKind::SlitPlate:
      return {{2 * s, 0}};  // twice as long: room for its two slits of the defaults
    case tObjectKind::RandomExciter:
    case tObjectKind::RectangleWall:
    case tObjectKind::CircleWall:  // a square box keeps the circle round
    case tObjectKind::EllipseWall:
    case tObjectKind::EllipsePrism:
      return {{s, s}};  // the box's far corner
    case tObjectKind::Prism3:
      return {{-0.5f * s, s}, {0.5f * s, s}};  // the apex at the click
    case tObjectKind::Prism4:
      return {{0, s}, {s, s}, {s, 0}};
    case tObjectKind::Prism5:
      return {{0, 0.8f * s}, {s, 0.8f * s}, {s, 0}, {0.5f * s, -0.2f * s}};  // a house
    case tObjectKind::Unknown:
      break;
  }
  return {};
}

// The slots a shape fills after the first, in order.
std::array<tVector2f*, 4> LaterSlots(tObjects& object) {
  return {&object.Position2, &object.Position3, &object.Position4, &object.Position5};
}

}  // namespace

void PlaceAtClick(tObjects& object, tObjectKind kind, tVector2f click) {
  const auto inside = [](float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 100.0f) : 50.0f;
  };
  click = {inside(click.x), inside(click.y)};
  std::vector<tVector2f> shape = ShapeOf(kind);
  // Mirrored on an axis where it would leave the tank on the far side.
  const auto beyond = [&](auto axis) {
    return std::any_of(shape.begin(), shape.end(),
                       [&](const tVector2f& p) { return axis(click) + axis(p) > 100; });
  };
  const bool mirrorX = beyond([](const tVector2f& v) { return v.x; });
  const bool mirrorY = beyond([](const tVector2f& v) { return v.y; });
  for (tVector2f& p : shape) {
    if (mirrorX) p.x = -p.x;
    if (mirrorY) p.y = -p.y;
  }
  // What still sticks out (a prism's corners beside the click) moves in.
  tVector2f shift{0, 0};
  for (const tVector2f& p : shape) {
    shift.x = std::max(shift.x, -(click.x + p.x));
    shift.y = std::max(shift.y, -(click.y + p.y));
  }
  for (const tVector2f& p : shape) {
    shift.x = std::min(shift.x, 100 - (click.x + p.x));
    shift.y = std::min(shift.y, 100 - (click.y + p.y));
  }
  const tVector2f first{click.x + shift.x, click.y + shift.y};
  object.Position1 = first;
  if (kind == tObjectKind::SingleExciter)
    object.CurrentPosition = first;  // a moving one starts here
  const std::array<tVector2f*, 4> slots = LaterSlots(object);
  for (size_t i = 0; i < shape.size(); ++i)
    *slots[i] = {first.x + shape[i].x, first.y + shape[i].y};
}
