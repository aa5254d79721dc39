// The scene's two animations and the switch between the 3D view and the flat
// 2D top view.

#include "UTarvoSceneProcedures.h"

#include <algorithm>

namespace {

// Opacity units (0..255) the surroundings' fade moves per animation tick.
constexpr int64_t EnvironmentFadeStep = 10;

// Where the view switch flies the camera, world units. The 2D eye stands just
// off the vertical (y = 0.001) so the view direction is never parallel to z.
constexpr tVector3f TopViewEye{0.0f, 0.001f, 25.0f};
constexpr tVector3f TopViewLook{0.0f, 0.0f, 0.0f};
constexpr tVector3f PerspectiveEye{0.0f, 30.0f, 25.0f};

}  // namespace

// ---- Background colour ----------------------------------------------------

void SetBackgroundColor(tScene& scene, int32_t red, int32_t green, int32_t blue, int32_t mode) {
  scene.NewBackgroundRed = red;
  scene.NewBackgroundGreen = green;
  scene.NewBackgroundBlue = blue;
  scene.BackgroundMode = mode;
  scene.NewBackgroundPending = true;
}

void ApplyBackgroundColor(tScene& scene) {
  scene.BackgroundRed = scene.NewBackgroundRed;
  scene.BackgroundGreen = scene.NewBackgroundGreen;
  scene.BackgroundBlue = scene.NewBackgroundBlue;
  scene.NewBackgroundPending = false;
}

bool IsBackgroundColorPending(const tScene& scene) { return scene.NewBackgroundPending; }

// ---- Fade of the surroundings ---------------------------------------------

void FadeEnvironmentTo(tScene& scene, int32_t target) {
  scene.NewEnvironmentAlpha = target;
  scene.EnvironmentFadeInProgress = true;
}

// Moves the opacity 10 towards the target without passing it; the fade ends
// on the first step that finds the target already reached.
void UpdateEnvironmentFade(tScene& scene) {
  const int64_t target = scene.NewEnvironmentAlpha;
  int64_t alpha = scene.EnvironmentAlpha;
  if (alpha == target) {
    scene.EnvironmentFadeInProgress = false;
    return;
  }
  if (alpha < target) alpha = std::min(alpha + EnvironmentFadeStep, target);
  if (alpha > target) alpha = std::max(alpha - EnvironmentFadeStep, target);
  scene.EnvironmentAlpha = static_cast<int32_t>(alpha);
}

bool IsEnvironmentFading(const tScene& scene) { return scene.EnvironmentFadeInProgress; }

int32_t GetEnvironmentAlpha(const tScene& scene) { return scene.EnvironmentAlpha; }

// ---- Animation tick -------------------------------------------------------

void UpdateSceneAnimations(tScene& scene, tCamera& camera) {
  camera.Update();
  if (IsEnvironmentFading(scene)) UpdateEnvironmentFade(scene);
  if (IsBackgroundColorPending(scene)) ApplyBackgroundColor(scene);
}

// ---- View switch ----------------------------------------------------------

void SwitchTo2D(tRippleTank& tank, tCamera& camera, tScene& scene) {
  if (tank.Mode2D) return;
  tank.Mode2D = true;
  camera.SwitchTo2DMode = 1;
  camera.SetLookPosition(TopViewLook, true);
  camera.SetPosition(TopViewEye, true);
  FadeEnvironmentTo(scene, 0);
}

void ResetView(const tRippleTank& tank, tCamera& camera) {
  camera.SetLookPosition(tank.Mode2D ? TopViewLook : StartupLook, true);
  camera.SetPosition(tank.Mode2D ? TopViewEye : StartupEye, true);
}

// The look point stays, and the surroundings are not faded back in.
void SwitchTo3D(tRippleTank& tank, tCamera& camera) {
  if (!tank.Mode2D) return;
  tank.Mode2D = false;
  camera.SwitchTo2DMode = 0;
  camera.SetPosition(PerspectiveEye, true);
}
