/*
 * Puts a program's data into its start state and holds the application's single instance.
 * SetDefaults works on whatever data it is given and can run again later.
 */
#include "UTarvoData.h"

#include "ColorSchemes.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"

void SetDefaults(tProgramData& data) {
  data.ProgramVersion = u"3.1";
  data.ProjectFileName.clear();

  data.ShowTable = true;
  data.ShowCandles = true;
  data.ShowInkWell = false;
  data.ShowBooks = true;

  tRippleTank& tank = *data.RippleTank;
  tank.Settings() = tTankSettings{};
  // Must follow the settings, since it spreads the speed just reset over the map.
  FillSpeedMap(tank, tank.Speed);
  tank.Paused = true;
  tank.Mode2D = false;

  tScene& scene = data.Scene;
  scene.RenderEnvironment = false;
  FadeEnvironmentTo(scene, 0);
  scene.WaterGrid = false;
  scene.WaterAlpha = 229;
  scene.Contrast = 500;
  scene.BackgroundRed = scene.BackgroundGreen = scene.BackgroundBlue = 255;
  scene.ColorScheme = ColorSchemeName(tColorScheme::Water);
  scene.KeepWaterFillMode = false;
  scene.SceneReserved = 0.5f;

  // The former camera is destroyed here, so pointers to it become invalid.
  data.Camera = std::make_unique<tCamera>();
  data.Camera->SetPosition(StartupEye, false);
  data.Camera->SetLookPosition(StartupLook, false);

  data.Objects.clear();
}

// The first call creates the instance with its member initialisers only; SetDefaults is not run
// here.
tProgramData& ProgramData() {
  // Never destroyed, so it outlives every other static object.
  static tProgramData* data = new tProgramData();
  return *data;
}
