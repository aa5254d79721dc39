#pragma once
// The two animations of the scene settings (the fade of the surroundings and
// the deferred background colour) and the switch between the 3D view and the
// flat 2D top view.
// Implemented in UTarvoSceneProcedures.cpp.

#include <cstdint>

#include "TarvoRecords.h"
#include "UTarvoCameraProcedures.h"

// Queues a background colour for the next animation tick; `mode` is stored at once.
void SetBackgroundColor(tScene& scene, int32_t red, int32_t green, int32_t blue, int32_t mode);
void ApplyBackgroundColor(tScene& scene);
bool IsBackgroundColorPending(const tScene& scene);

// Starts a fade of the surroundings' opacity towards `target`, 10 per tick.
void FadeEnvironmentTo(tScene& scene, int32_t target);
void UpdateEnvironmentFade(tScene& scene);
bool IsEnvironmentFading(const tScene& scene);
int32_t GetEnvironmentAlpha(const tScene& scene);

// The animation tick of the frame pump: the camera, then the fade, then a
// pending background colour.
void UpdateSceneAnimations(tScene& scene, tCamera& camera);

// The view switch. SwitchTo2D (only from 3D): Mode2D and the camera's
// SwitchTo2DMode set, look point to (0, 0, 0) and eye to (0, 0.001, 25)
// smoothly, surroundings faded out. SwitchTo3D (only from 2D): both cleared,
// eye smoothly to (0, 30, 25), the look point stays.
void SwitchTo2D(tRippleTank& tank, tCamera& camera, tScene& scene);
void SwitchTo3D(tRippleTank& tank, tCamera& camera);

// Where the program's camera starts: 20 units above and 15 in front of the
// tank's centre, looking at it (project files store no camera).
inline constexpr tVector3f StartupEye{0.0f, 20.0f, 15.0f};
inline constexpr tVector3f StartupLook{0.0f, 0.0f, 0.0f};

// Glides the camera back to the view the program starts with: in the 3D
// view the start-up camera, in the 2D view the top view; the view's mode
// stays.
void ResetView(const tRippleTank& tank, tCamera& camera);
