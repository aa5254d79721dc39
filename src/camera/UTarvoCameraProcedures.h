#pragma once
// The camera of the 3D view: an eye point looking at a look point, with smooth
// (animated) moves of both, a drag orbit around the look point, step and
// continuous zoom along the line of sight, an automatic orbit and the eye
// points of a stereo pair. World coordinates: z up, the water spans -10..10
// in x and y around z = 0. Angles are in degrees unless a name says radians.
// Implemented in UTarvoCameraProcedures.cpp.

#include <cstdint>

#include "TarvoMath.h"

class tCamera {
 public:
  // Eye (54, 10, 41), look point (0, 0, 0), both also saved; ViewAngle 45;
  // every flag False, every other field 0.
  tCamera();

  // One animation step: smooth eye move, smooth look move, automatic orbit,
  // continuous zoom, in this order.
  void Update();

  // Smooth: the point glides to `position` over the next 20 updates;
  // otherwise it is set at once.
  void SetPosition(const tVector3f& position, bool smooth);
  tVector3f GetPosition() const;
  void SetLookPosition(const tVector3f& position, bool smooth);
  tVector3f GetLookPosition() const;

  void SavePosition();
  void RestorePosition(bool smooth);
  void SaveLookPosition();
  void RestoreLookPosition(bool smooth);

  // Steps the eye by `value` units along the line of sight (positive: away
  // from the look point); refused when the eye would come within 5 units of
  // the look point on every axis.
  void ZoomCamera(int32_t value);

  void StartAutoZoom(int32_t dxFromScreenCenter, int32_t dyFromScreenCenter);
  void StopAutoZoom();
  void StartAutoRotation(int32_t dxFromScreenCenter, int32_t dyFromScreenCenter);
  void StopAutoRotation();

  // The drag orbit: started at a screen position, driven by the mouse, always
  // computed from the eye point of the drag's start.
  void StartManualRotation(int32_t screenX, int32_t screenY);
  void ManualRotation(int32_t screenX, int32_t screenY);
  void StopManualRotation();
  // True when the last drag moved at most 5 pixels in x and in y.
  bool PickingAfterRotationAllowed() const;

  // Stereo pair: the eye and look point shifted sideways by half the eye
  // distance, horizontally and at right angles to the line of sight.
  tVector3f GetPositionLeftEye(float eyeDistance) const;
  tVector3f GetPositionRightEye(float eyeDistance) const;
  tVector3f GetLookPositionLeftEye(float eyeDistance) const;
  tVector3f GetLookPositionRightEye(float eyeDistance) const;

  // Whether an animation is running; lets the frame pump skip redrawing a
  // picture that cannot have changed.
  bool IsMoving() const;

  bool UseAutoRotationAndZoom = false;  // read by nothing
  int32_t ViewAngle = 45;               // read by nothing (the projection is fixed)
  bool NewPosInProgress = false;        // a smooth eye move runs
  int32_t SwitchTo2DMode = 0;           // 1 in 2D mode, 0 in 3D mode

 private:
  void UpdateSmoothMove();
  void UpdateSmoothLookMove();
  void UpdateAutoRotation();
  void UpdateAutoZoom();

  float Posx = 0, Posy = 0, Posz = 0;
  bool InitNewPos = false;
  float NewPosx = 0, NewPosy = 0, NewPosz = 0;
  float NewPosStepdx = 0, NewPosStepdy = 0, NewPosStepdz = 0;
  tVector3f SavedPosition;
  float LookPosx = 0, LookPosy = 0, LookPosz = 0;
  bool InitNewLookPos = false;
  bool NewLookPosInProgress = false;
  float NewLookPosx = 0, NewLookPosy = 0, NewLookPosz = 0;
  float NewLookPosStepdx = 0, NewLookPosStepdy = 0, NewLookPosStepdz = 0;
  tVector3f SavedLookPosition;
  bool AutoRotationInProgress = false;
  bool AutoZoomInProgress = false;
  int32_t DistanceXFromScreenCenter = 0, DistanceYFromScreenCenter = 0;
  bool ManualRotationInProgress = false;
  int32_t ManualRotationStartScreenX = 0, ManualRotationStartScreenY = 0;
  int32_t ManualRotationCurrentScreenX = 0, ManualRotationCurrentScreenY = 0;
};
