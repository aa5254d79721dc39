// The start state of the program.

#include <gtest/gtest.h>

#include "UTarvoData.h"
#include "UTarvoSceneProcedures.h"

// Checks which parts of the program data SetDefaults resets and which it leaves alone. Each test
// changes some values by hand, calls SetDefaults and compares. Objects, file name, camera and most
// tank and scene settings go back to the start state, while wave heights, background mode and
// propagation mode survive. The function therefore does not amount to building fresh data.
TEST(SetDefaults, PutsEverythingIntoTheStartState) {
  tProgramData data;
  data.Objects.emplace_back();
  data.ProjectFileName = u"alt.velmora3d";
  // The far corner gets a value other than the default, so a fill that stops one cell short is
  // noticed.
  data.RippleTank->SpeedMap[100][100] = 3.0f;
  data.Scene.ColorScheme = u"AMPLITUDE";
  data.Scene.BackgroundMode = 1;
  SetDefaults(data);

  EXPECT_TRUE(data.Objects.empty());
  EXPECT_EQ(data.ProgramVersion, u"3.1");
  EXPECT_TRUE(data.ProjectFileName.empty());
  EXPECT_TRUE(data.ShowTable && data.ShowCandles && data.ShowBooks);
  EXPECT_FALSE(data.ShowInkWell);

  const tRippleTank& tank = *data.RippleTank;
  EXPECT_TRUE(tank.Paused);
  EXPECT_FALSE(tank.Mode2D);
  EXPECT_FALSE(tank.BorderDamping);
  EXPECT_EQ(tank.Fluidity, 0.99f);
  EXPECT_EQ(tank.BorderDampingFactor, 1.2f);
  EXPECT_EQ(tank.BorderWidth, 10);
  EXPECT_EQ(tank.Speed, 7);
  // Both indices run to 100 inclusive, 101 by 101 cells. ASSERT stops at the first wrong cell and
  // spares thousands of messages.
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) ASSERT_EQ(tank.SpeedMap[x][y], 7.0f);

  const tScene& scene = data.Scene;
  EXPECT_EQ(scene.ColorScheme, u"WATER");
  EXPECT_EQ(scene.WaterAlpha, 229);
  EXPECT_EQ(scene.Contrast, 500);
  // With channels of at most 255, the sum reaches 765 only if all three are full, which is white.
  EXPECT_EQ(scene.BackgroundRed + scene.BackgroundGreen + scene.BackgroundBlue, 3 * 255);
  EXPECT_EQ(scene.SceneReserved, 0.5f);
  EXPECT_FALSE(scene.RenderEnvironment || scene.WaterGrid || scene.KeepWaterFillMode);
  EXPECT_EQ(scene.BackgroundMode, 1);  // not a default: kept
  // The fade towards 0 runs and ends on the first animation tick.
  EXPECT_TRUE(IsEnvironmentFading(scene));
  UpdateEnvironmentFade(data.Scene);
  EXPECT_FALSE(IsEnvironmentFading(data.Scene));
}

TEST(SetDefaults, SecondCallReplacesTheCameraAndLeavesTheWavesAlone) {
  tProgramData data;
  SetDefaults(data);
  data.Camera->SetPosition({1, 2, 3}, true);
  // Kept only to compare addresses; once the camera is replaced, it must not be dereferenced.
  const tCamera* first = data.Camera.get();
  data.RippleTank->Height[4][4] = 9.0f;
  SetDefaults(data);
  EXPECT_NE(data.Camera.get(), first);
  EXPECT_EQ(data.Camera->GetPosition(), (tVector3f{0, 20, 15}));
  EXPECT_EQ(data.Camera->GetLookPosition(), (tVector3f{0, 0, 0}));
  EXPECT_FALSE(data.Camera->IsMoving());
  EXPECT_EQ(data.RippleTank->Height[4][4], 9.0f);
}

TEST(SetDefaults, KeepsThePropagationModeOfTheProgram) {
  // "Neu" runs SetDefaults; the mode is a setting of the program, not of a project.
  tProgramData data;
  data.RippleTank->PhysicsMode = tPhysicsMode::Faithful;
  SetDefaults(data);
  EXPECT_EQ(data.RippleTank->PhysicsMode, tPhysicsMode::Faithful);
}
