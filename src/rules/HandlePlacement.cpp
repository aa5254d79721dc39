#include "HandlePlacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "MirrorShape.h"
#include "ObjectKinds.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoObjectProcedures.h"

namespace {

constexpr int32_t HalfHandle = HandleSize / 2;  // 12: the corner's offset from the centre

const tVector2f& Slot(const tObjects& object, int32_t slot) {
  const tVector2f* slots[] = {&object.Position1, &object.Position2, &object.Position3,
                              &object.Position4, &object.Position5};
  return *slots[slot - 1];
}

bool IsSet(const tVector2f& slot) { return slot.x != UnsetPosition && slot.y != UnsetPosition; }

bool Near(float a, float b) {
  return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < PickTolerance;
}

// The tank coordinate of pixel `p` along an axis of `extent` pixels, as a single.
float SlotCoordinate(int32_t p, int32_t extent) {
  return static_cast<float>(static_cast<double>(p) / extent * 100);
}

tPoint CornerAround(int32_t x, int32_t y) { return {x - HalfHandle, y - HalfHandle}; }

void WriteSlot(tObjectTable& objects, int32_t objectNr, int32_t slot, int32_t x, int32_t y,
               tViewSize view) {
  SetObjectPositionX(objects, objectNr, slot, SlotCoordinate(x, view.Width));
  SetObjectPositionY(objects, objectNr, slot, SlotCoordinate(y, view.Height));
}

// Handle 1 of a circle wall moves the whole circle; handle 2 keeps its offset
// and its centre stays inside the image.
void MoveCircle(tObjectTable& objects, int32_t objectNr, int32_t x, int32_t y, tViewSize view,
                tHandleCorners& corners) {
  const int32_t dx = corners[1].x - corners[0].x;
  const int32_t dy = corners[1].y - corners[0].y;
  if (x + dx <= 0) x = -dx;
  if (y + dy <= 0) y = -dy;
  if (x + dx >= view.Width) x = view.Width - dx;
  if (y + dy >= view.Height) y = view.Height - dy;
  corners[0] = CornerAround(x, y);
  WriteSlot(objects, objectNr, 1, x, y, view);
  corners[1] = CornerAround(x + dx, y + dy);
  WriteSlot(objects, objectNr, 2, corners[1].x + HalfHandle, corners[1].y + HalfHandle, view);
}

// Handle 2 of a circle wall resizes it: it stays on the diagonal through
// handle 1's corner, at the smaller of the two distances.
void ResizeCircle(tObjectTable& objects, int32_t objectNr, int32_t x, int32_t y, tViewSize view,
                  tHandleCorners& corners) {
  const int32_t e = std::min(x - corners[0].x, y - corners[0].y);
  x = corners[0].x + e;
  y = corners[0].y + e;
  corners[1] = CornerAround(x, y);
  WriteSlot(objects, objectNr, 2, x, y, view);
}

// The mirror follows handle `handle` at pixel (x, y): the vertex carries the
// focus along, the focus moves alone, the rim sets the aperture. Then every
// handle stands on its point of the mirror.
void DragMirror(tObjectTable& objects, int32_t objectNr, int32_t handle, int32_t x, int32_t y,
                tViewSize view, tHandleCorners& corners) {
  tObjects& mirror = objects[objectNr];
  const tVector2f at{SlotCoordinate(x, view.Width), SlotCoordinate(y, view.Height)};
  if (handle == 1) {
    const float dx = at.x - mirror.Position1.x, dy = at.y - mirror.Position1.y;
    mirror.Position1 = at;
    mirror.Position2 = {mirror.Position2.x + dx, mirror.Position2.y + dy};
  } else if (handle == 2) {
    mirror.Position2 = at;
  } else if (handle == 3) {
    if (const std::optional<tMirrorShape> shape = MirrorShapeOf(mirror))
      mirror.Custom1Single = static_cast<float>(ApertureForRim(*shape, at));
  }
  const std::array<tVector2f, HandleCount> points = HandlePoints(mirror);
  for (int32_t k = 0; k < 3; ++k) corners[k] = HandleCornerOnSlot(view, points[k]);
}

}  // namespace

std::array<tVector2f, HandleCount> HandlePoints(const tObjects& object) {
  std::array<tVector2f, HandleCount> points{object.Position1, object.Position2, object.Position3,
                                            object.Position4, object.Position5};
  if (KindOf(object) == tObjectKind::ParabolicMirror) {
    const std::optional<tMirrorShape> shape = MirrorShapeOf(object);
    points[2] = shape ? MirrorRim(*shape) : tVector2f{UnsetPosition, UnsetPosition};
  }
  return points;
}

std::optional<tHandleFlags> HandlesShown(const tObjects& object) {
  if (FamilyOf(object) == tObjectFamily::Prism) {
    tHandleFlags shown{};
    for (int32_t slot = 1; slot <= HandleCount; ++slot)
      shown[slot - 1] = Slot(object, slot).x != UnsetPosition;
    return shown;
  }
  switch (KindOf(object)) {
    case tObjectKind::SingleExciter:
    case tObjectKind::DropExciter:
      return tHandleFlags{true, false, false, false, false};
    case tObjectKind::ParallelExciter:
    case tObjectKind::RandomExciter:
    case tObjectKind::LinearWall:
    case tObjectKind::RectangleWall:
    case tObjectKind::EllipseWall:
    case tObjectKind::CircleWall:
    case tObjectKind::Screen:
    case tObjectKind::SlitPlate:
      return tHandleFlags{true, true, false, false, false};
    case tObjectKind::ParabolicMirror:
      return tHandleFlags{true, true, true, false, false};
    default:
      return std::nullopt;
  }
}

tPoint HandleCornerOnSlot(tViewSize view, const tVector2f& slot) {
  const int32_t x = std::clamp(TankToPixel(slot.x, view.Width), 0, view.Width);
  const int32_t y = std::clamp(TankToPixel(slot.y, view.Height), 0, view.Height);
  return CornerAround(x, y);
}

tVector2f SlotAtPixel(tViewSize view, tPoint pixel) {
  if (view.Width <= 0 || view.Height <= 0) return {0, 0};
  return {SlotCoordinate(std::clamp(pixel.x, 0, view.Width), view.Width),
          SlotCoordinate(std::clamp(pixel.y, 0, view.Height), view.Height)};
}

namespace {

bool IsLineKind(tObjectKind kind) {
  return kind == tObjectKind::LinearWall || kind == tObjectKind::ParallelExciter ||
         kind == tObjectKind::Screen || kind == tObjectKind::SlitPlate;
}

// The distance from (x, y) to the segment a-b, tank units.
double DistanceToSegment(const tVector2f& a, const tVector2f& b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

// Chords of a mirror's curve that a click is measured against.
constexpr int32_t MirrorPickChords = 64;

bool NearItsCurve(const tObjects& mirror, float x, float y, float tolerance) {
  const std::optional<tMirrorShape> shape = MirrorShapeOf(mirror);
  if (!shape) return false;
  const std::vector<tVector2f> curve = MirrorCurve(*shape, MirrorPickChords);
  for (size_t i = 0; i + 1 < curve.size(); ++i)
    if (DistanceToSegment(curve[i], curve[i + 1], x, y) < tolerance) return true;
  return false;
}

bool NearItsLine(const tObjects& object, float x, float y, float tolerance) {
  if (tolerance <= 0) return false;
  if (KindOf(object) == tObjectKind::ParabolicMirror) return NearItsCurve(object, x, y, tolerance);
  if (!IsLineKind(KindOf(object))) return false;
  if (!IsSet(object.Position1) || !IsSet(object.Position2)) return false;
  return DistanceToSegment(object.Position1, object.Position2, x, y) < tolerance;
}

}  // namespace

std::vector<int32_t> PickObjects(const tObjectTable& objects, float x, float y,
                                 float lineTolerance) {
  std::vector<int32_t> picked;
  for (int32_t j = 0; j < static_cast<int32_t>(objects.size()); ++j) {
    bool hit = NearItsLine(objects[j], x, y, lineTolerance);
    const std::array<tVector2f, HandleCount> points = HandlePoints(objects[j]);
    for (const tVector2f& p : points) {
      if (hit) break;
      hit = IsSet(p) && Near(p.x, x) && Near(p.y, y);
    }
    if (hit) picked.push_back(j);  // each object once
    if (static_cast<int32_t>(picked.size()) == MaxClickedObjects) break;
  }
  return picked;
}

void DragHandle(tObjectTable& objects, int32_t objectNr, int32_t handle, tPoint mouse,
                tViewSize view, tHandleCorners& corners) {
  if (objectNr < 0 || objectNr >= static_cast<int32_t>(objects.size())) return;
  if (handle < 1 || handle > HandleCount || view.Width <= 0 || view.Height <= 0) return;
  const int32_t x = std::clamp(mouse.x, 0, view.Width);
  const int32_t y = std::clamp(mouse.y, 0, view.Height);
  if (KindOf(objects[objectNr]) == tObjectKind::ParabolicMirror) {
    if (handle <= 3) DragMirror(objects, objectNr, handle, x, y, view, corners);
  } else if (KindOf(objects[objectNr]) != tObjectKind::CircleWall) {
    corners[handle - 1] = CornerAround(x, y);
    WriteSlot(objects, objectNr, handle, x, y, view);
    // A moving point exciter starts its way again from the dragged start point.
    if (handle == 1 && KindOf(objects[objectNr]) == tObjectKind::SingleExciter)
      objects[objectNr].CurrentPosition = objects[objectNr].Position1;
  } else if (handle == 1) {
    MoveCircle(objects, objectNr, x, y, view, corners);
  } else if (handle == 2) {
    ResizeCircle(objects, objectNr, x, y, view, corners);
  }
}
