// The camera of the 3D view. Coordinates are stored as float; every formula is
// evaluated in double and rounded to float only where it is stored.

#include "UTarvoCameraProcedures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr double RadToDeg = 180.0 / std::numbers::pi;

// A smooth move covers its distance in this many equal steps.
constexpr double SmoothMoveUpdates = 20.0;
// World units: a coordinate this close to its target is put on it.
constexpr double EyeSnapDistance = 0.1;
constexpr double LookSnapDistance = 0.01;

// World units added to an eye coordinate equal to the look point's, so that
// the angle formulas never divide by zero.
constexpr double Nudge = 0.001;

// Degrees: the orbits keep the eye this far off the vertical.
constexpr double MaxElevation = 89.9;
// Degrees: the elevation a drag gives instead of exactly 0, where the
// horizontal distance would be taken as 0 / tan(0).
constexpr double LevelElevation = 0.001;
// Stands in for tan(0) in the drag orbit.
constexpr double MinTangent = 0.0001;

// Mouse pixels to orbit units (a quarter degree each) in the drag orbit.
constexpr double DragAzimuthPerPixel = 0.5;
constexpr double DragElevationPerPixel = 0.7;
constexpr double DegreesPerDragUnit = 0.25;

// Pixels: a drag this short in x and in y still counts as a click.
constexpr int64_t PickingTolerance = 5;

// Rate inputs of the automatic orbit (degrees per update = value / 50) and of
// the continuous zoom (world units per update = |value| / 200).
constexpr double AutoRotationDivisor = 50.0;
constexpr double AutoZoomDivisor = 200.0;
// World units: the continuous zoom does not come closer than this on every axis.
constexpr double AutoZoomMinDistance = 2.0;
// World units: a step zoom is refused if it would bring the eye this close on every axis.
constexpr double StepZoomMinDistance = 5.0;

float ToSingle(double v) { return static_cast<float>(v); }

// The step per update of a smooth move of one coordinate.
float SmoothStep(float from, float to) {
  return ToSingle((static_cast<double>(to) - from) / SmoothMoveUpdates);
}

// One update of one coordinate of a smooth move; true once it rests on the
// target. Besides the snap distance, a coordinate the step has carried onto
// or past its target, or that the step no longer changes, is put on the
// target: with undisturbed moves this only ever happens on the update that
// snaps anyway, but it keeps a move whose point was shifted in flight (a
// step zoom, an immediate SetPosition) from running away or never ending.
bool AdvanceCoordinate(float& coordinate, float target, float step, double snapDistance) {
  if (coordinate != target) {
    const float before = coordinate;
    coordinate = ToSingle(static_cast<double>(coordinate) + step);
    const bool stalled = coordinate == before;
    const bool passed = (static_cast<double>(target) - coordinate) * step <= 0.0;
    if (stalled || passed) coordinate = target;
  }
  if (std::fabs(static_cast<double>(coordinate) - target) < snapDistance) coordinate = target;
  return coordinate == target;
}

// Moves an eye coordinate off the look point's so the angles stay defined.
void NudgeIfEqual(float& eye, float look) {
  if (eye == look) eye = ToSingle(static_cast<double>(eye) + Nudge);
}

// The eye as seen from the look point.
struct tOrbitAngles {
  double distance;    // d3, world units
  double horizontal;  // h, world units
  double elevation;   // radians, positive above the look point
  double azimuth;     // degrees, counter-clockwise from +x, in (-90, 270)
};

// Nudges the eye (x, then y, then z) and measures its angles around the look point.
tOrbitAngles MeasureOrbit(float& px, float& py, float& pz, float lx, float ly, float lz) {
  NudgeIfEqual(px, lx);
  NudgeIfEqual(py, ly);
  NudgeIfEqual(pz, lz);
  const double dx = static_cast<double>(px) - lx;
  const double dy = static_cast<double>(py) - ly;
  const double dz = static_cast<double>(pz) - lz;
  tOrbitAngles angles;
  angles.distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  angles.horizontal = std::sqrt(dy * dy + dx * dx);
  angles.elevation = std::atan(dz / angles.horizontal);
  angles.azimuth = std::atan(dy / dx) * RadToDeg;
  if (lx > px) angles.azimuth += 180.0;
  return angles;
}

// Unit vector from the look point to the eye; false when they coincide and
// there is no line of sight to move along.
bool LineOfSight(const tVector3f& eye, const tVector3f& look, double u[3]) {
  const double d[3] = {static_cast<double>(eye.x) - look.x, static_cast<double>(eye.y) - look.y,
                       static_cast<double>(eye.z) - look.z};
  const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (length == 0.0) return false;
  for (int i = 0; i < 3; ++i) u[i] = d[i] / length;
  return true;
}

// The point `eye` moved `distance` world units along u.
tVector3f MoveAlong(const tVector3f& eye, const double u[3], double distance) {
  return {ToSingle(eye.x + distance * u[0]), ToSingle(eye.y + distance * u[1]),
          ToSingle(eye.z + distance * u[2])};
}

// True when every axis distance between the two points is at most `limit`.
bool WithinOnEveryAxis(const tVector3f& a, const tVector3f& b, double limit) {
  return std::fabs(static_cast<double>(a.x) - b.x) <= limit &&
         std::fabs(static_cast<double>(a.y) - b.y) <= limit &&
         std::fabs(static_cast<double>(a.z) - b.z) <= limit;
}

// Sideways offset (x, y) of the left eye for a stereo pair: half the eye
// distance, horizontal and at right angles to the horizontal line of sight.
// An eye straight above the look point has no such direction; the offset is then 0.
void StereoOffset(const tVector3f& eye, const tVector3f& look, float eyeDistance, double& o,
                  double& p) {
  const double dx = static_cast<double>(eye.x) - look.x;
  const double dy = static_cast<double>(eye.y) - look.y;
  const double h = std::sqrt(dy * dy + dx * dx);
  if (h == 0.0) {
    o = p = 0.0;
    return;
  }
  const double half = static_cast<double>(eyeDistance) / 2.0;
  o = half * dy / h;
  p = -half * dx / h;
}

tVector3f Shifted(const tVector3f& v, double o, double p) {
  return {ToSingle(v.x + o), ToSingle(v.y + p), v.z};
}

}  // namespace

tCamera::tCamera()
    : Posx(54), Posy(10), Posz(41), SavedPosition{54, 10, 41}, SavedLookPosition{0, 0, 0} {}

void tCamera::Update() {
  UpdateSmoothMove();
  UpdateSmoothLookMove();
  UpdateAutoRotation();
  UpdateAutoZoom();
}

// ---- Smooth moves ---------------------------------------------------------

void tCamera::SetPosition(const tVector3f& position, bool smooth) {
  if (smooth) {
    NewPosx = position.x;
    NewPosy = position.y;
    NewPosz = position.z;
    NewPosInProgress = true;
    InitNewPos = true;
  } else {
    Posx = position.x;
    Posy = position.y;
    Posz = position.z;
  }
}

tVector3f tCamera::GetPosition() const { return {Posx, Posy, Posz}; }

void tCamera::SetLookPosition(const tVector3f& position, bool smooth) {
  if (smooth) {
    NewLookPosx = position.x;
    NewLookPosy = position.y;
    NewLookPosz = position.z;
    NewLookPosInProgress = true;
    InitNewLookPos = true;
  } else {
    LookPosx = position.x;
    LookPosy = position.y;
    LookPosz = position.z;
  }
}

tVector3f tCamera::GetLookPosition() const { return {LookPosx, LookPosy, LookPosz}; }

void tCamera::SavePosition() { SavedPosition = GetPosition(); }

void tCamera::RestorePosition(bool smooth) { SetPosition(SavedPosition, smooth); }

void tCamera::SaveLookPosition() { SavedLookPosition = GetLookPosition(); }

void tCamera::RestoreLookPosition(bool smooth) { SetLookPosition(SavedLookPosition, smooth); }

void tCamera::UpdateSmoothMove() {
  if (!NewPosInProgress) return;
  if (InitNewPos) {
    NewPosStepdx = SmoothStep(Posx, NewPosx);
    NewPosStepdy = SmoothStep(Posy, NewPosy);
    NewPosStepdz = SmoothStep(Posz, NewPosz);
    InitNewPos = false;
  }
  const bool xDone = AdvanceCoordinate(Posx, NewPosx, NewPosStepdx, EyeSnapDistance);
  const bool yDone = AdvanceCoordinate(Posy, NewPosy, NewPosStepdy, EyeSnapDistance);
  const bool zDone = AdvanceCoordinate(Posz, NewPosz, NewPosStepdz, EyeSnapDistance);
  if (xDone && yDone && zDone) {
    InitNewPos = false;
    NewPosInProgress = false;
  }
}

void tCamera::UpdateSmoothLookMove() {
  if (!NewLookPosInProgress) return;
  if (InitNewLookPos) {
    NewLookPosStepdx = SmoothStep(LookPosx, NewLookPosx);
    NewLookPosStepdy = SmoothStep(LookPosy, NewLookPosy);
    NewLookPosStepdz = SmoothStep(LookPosz, NewLookPosz);
    InitNewLookPos = false;
  }
  const bool xDone = AdvanceCoordinate(LookPosx, NewLookPosx, NewLookPosStepdx, LookSnapDistance);
  const bool yDone = AdvanceCoordinate(LookPosy, NewLookPosy, NewLookPosStepdy, LookSnapDistance);
  const bool zDone = AdvanceCoordinate(LookPosz, NewLookPosz, NewLookPosStepdz, LookSnapDistance);
  if (xDone && yDone && zDone) {
    InitNewLookPos = false;
    NewLookPosInProgress = false;
  }
}

// ---- Zoom -----------------------------------------------------------------

void tCamera::ZoomCamera(int32_t value) {
  const tVector3f eye = GetPosition();
  const tVector3f look = GetLookPosition();
  double u[3];
  if (!LineOfSight(eye, look, u)) return;
  const tVector3f candidate = MoveAlong(eye, u, value);
  if (WithinOnEveryAxis(candidate, look, StepZoomMinDistance)) return;
  SetPosition(candidate, false);
}

void tCamera::StartAutoZoom(int32_t dxFromScreenCenter, int32_t dyFromScreenCenter) {
  NewPosInProgress = false;
  DistanceXFromScreenCenter = dxFromScreenCenter;
  DistanceYFromScreenCenter = dyFromScreenCenter;
  AutoZoomInProgress = true;
}

void tCamera::StopAutoZoom() { AutoZoomInProgress = false; }

// Per update: |DistanceY| / 200 units towards the look point (DistanceY < 0),
// stopping once every axis is within 2 units, or away from it (>= 0).
void tCamera::UpdateAutoZoom() {
  if (!AutoZoomInProgress) return;
  const tVector3f eye = GetPosition();
  const tVector3f look = GetLookPosition();
  double u[3];
  if (!LineOfSight(eye, look, u)) return;
  const double m = std::fabs(static_cast<double>(DistanceYFromScreenCenter)) / AutoZoomDivisor;
  if (DistanceYFromScreenCenter < 0) {
    if (!WithinOnEveryAxis(eye, look, AutoZoomMinDistance))
      SetPosition(MoveAlong(eye, u, -m), false);
  } else {
    SetPosition(MoveAlong(eye, u, m), false);
  }
}

// ---- Automatic orbit ------------------------------------------------------

void tCamera::StartAutoRotation(int32_t dxFromScreenCenter, int32_t dyFromScreenCenter) {
  DistanceXFromScreenCenter = -dxFromScreenCenter;
  DistanceYFromScreenCenter = dyFromScreenCenter;
  AutoRotationInProgress = true;
}

void tCamera::StopAutoRotation() { AutoRotationInProgress = false; }

// Per update: azimuth + DistanceX / 50 degrees, elevation + DistanceY / 50
// degrees (limited to +-89.9), at the distance the eye had before the update.
void tCamera::UpdateAutoRotation() {
  if (!AutoRotationInProgress) return;
  const tOrbitAngles angles = MeasureOrbit(Posx, Posy, Posz, LookPosx, LookPosy, LookPosz);
  const double dx = DistanceXFromScreenCenter;
  const double dy = DistanceYFromScreenCenter;
  double azimuth = angles.azimuth * DegToRad;
  if (dx != 0.0) {
    azimuth = (angles.azimuth + dx / AutoRotationDivisor) * DegToRad;
    Posy = ToSingle(LookPosy + std::sin(azimuth) * angles.horizontal);
    Posx = ToSingle(LookPosx + std::cos(azimuth) * angles.horizontal);
  }
  if (dy == 0.0) return;
  double f = angles.elevation * RadToDeg + dy / AutoRotationDivisor;
  f = dy < 0.0 ? std::max(f, -MaxElevation) : std::min(f, MaxElevation);
  if (f == 0.0) f = LevelElevation;  // keeps I / tan(G) defined
  const double g = f * DegToRad;
  const double rise = std::sin(g) * angles.distance;
  const double reach = rise / std::tan(g);
  Posx = ToSingle(LookPosx + std::cos(azimuth) * reach);
  Posy = ToSingle(LookPosy + std::sin(azimuth) * reach);
  Posz = ToSingle(LookPosz + rise);
}

// ---- Drag orbit -----------------------------------------------------------

void tCamera::StartManualRotation(int32_t screenX, int32_t screenY) {
  NewPosInProgress = false;
  ManualRotationInProgress = true;
  ManualRotationStartScreenX = ManualRotationCurrentScreenX = screenX;
  ManualRotationStartScreenY = ManualRotationCurrentScreenY = screenY;
  SavePosition();
}

// Dragging right turns the eye counter-clockwise (seen from above) around the
// look point by a quarter degree per orbit unit (2 pixels), dragging down
// raises it by a quarter degree per unit (1/0.7 pixels). The distance to the
// look point stays, and the elevation stays within +-89.9 degrees.
void tCamera::ManualRotation(int32_t screenX, int32_t screenY) {
  ManualRotationCurrentScreenX = screenX;
  ManualRotationCurrentScreenY = screenY;
  const double a = std::nearbyint((static_cast<double>(screenX) - ManualRotationStartScreenX) *
                                  DragAzimuthPerPixel);
  const double b = std::nearbyint((static_cast<double>(screenY) - ManualRotationStartScreenY) *
                                  DragElevationPerPixel);
  if (!ManualRotationInProgress) return;

  RestorePosition(false);  // always from the eye point of the drag's start
  const tOrbitAngles angles = MeasureOrbit(Posx, Posy, Posz, LookPosx, LookPosy, LookPosz);

  // The new azimuth, in radians rounded to float precision. The horizontal
  // reach follows from the new elevation below, so it is set only once.
  const double t = ToSingle((angles.azimuth + a * DegreesPerDragUnit) * DegToRad);

  double f = angles.elevation * RadToDeg + b * DegreesPerDragUnit;
  if (f == 0.0) f = LevelElevation;
  f = std::clamp(f, -MaxElevation, MaxElevation);
  const double g = f * DegToRad;
  double tangent = std::tan(g);
  if (tangent == 0.0) tangent = MinTangent;
  const double rise = std::sin(g) * angles.distance;
  Posx = ToSingle(LookPosx + std::cos(t) * rise / tangent);
  Posy = ToSingle(LookPosy + std::sin(t) * rise / tangent);
  Posz = ToSingle(LookPosz + rise);
}

void tCamera::StopManualRotation() { ManualRotationInProgress = false; }

bool tCamera::PickingAfterRotationAllowed() const {
  const int64_t dx =
      static_cast<int64_t>(ManualRotationCurrentScreenX) - ManualRotationStartScreenX;
  const int64_t dy =
      static_cast<int64_t>(ManualRotationCurrentScreenY) - ManualRotationStartScreenY;
  return std::abs(dx) <= PickingTolerance && std::abs(dy) <= PickingTolerance;
}

// ---- Stereo pair ----------------------------------------------------------

tVector3f tCamera::GetPositionLeftEye(float eyeDistance) const {
  double o, p;
  StereoOffset(GetPosition(), GetLookPosition(), eyeDistance, o, p);
  return Shifted(GetPosition(), o, p);
}

tVector3f tCamera::GetPositionRightEye(float eyeDistance) const {
  double o, p;
  StereoOffset(GetPosition(), GetLookPosition(), eyeDistance, o, p);
  return Shifted(GetPosition(), -o, -p);
}

tVector3f tCamera::GetLookPositionLeftEye(float eyeDistance) const {
  double o, p;
  StereoOffset(GetPosition(), GetLookPosition(), eyeDistance, o, p);
  return Shifted(GetLookPosition(), o, p);
}

tVector3f tCamera::GetLookPositionRightEye(float eyeDistance) const {
  double o, p;
  StereoOffset(GetPosition(), GetLookPosition(), eyeDistance, o, p);
  return Shifted(GetLookPosition(), -o, -p);
}

bool tCamera::IsMoving() const {
  return NewPosInProgress || NewLookPosInProgress || AutoZoomInProgress || AutoRotationInProgress ||
         ManualRotationInProgress;
}
