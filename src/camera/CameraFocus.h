#pragma once
// Focusing an object in the 3D view: the camera glides so that it looks at
// the middle of the object, keeping the eye's offset from the look point.
// Implemented in CameraFocus.cpp.

#include <optional>

#include "TarvoRecords.h"
#include "UTarvoCameraProcedures.h"

// The middle of the object's set slots in world units, on the water (z = 0),
// where the 3D view draws it over `tank` (TankWorld.h). Nothing when no slot
// is set and finite.
std::optional<tVector3f> FocusPoint(const tObjects& object, const tRippleTank& tank);

// Starts the smooth moves of the look point to `target` and of the eye to
// `target` plus the eye's present offset.
void FocusCamera(tCamera& camera, const tVector3f& target);
