// The edit state behind undo and redo: what it holds, what a restore keeps.

#include <gtest/gtest.h>

#include "EditState.h"
#include "UTarvoObjectProcedures.h"

TEST(EditState, RestoresObjectsAndTankSettingsButKeepsTheRunningWaves) {
  tProgramData data;
  SetDefaults(data);
  AddSingleExciter(data.Objects, u"A", 0, 50, 20, 20, 40, 0, true);
  AddLinearWall(data.Objects, u"W", 10, 0, 0, 50, 100, 50, true);
  const tEditState before = CaptureEditState(data);

  data.Objects[1].Position2 = {60, 70};
  data.Objects.erase(data.Objects.begin());
  data.RippleTank->Speed = 3;
  data.RippleTank->BorderDamping = true;
  data.RippleTank->Paused = false;
  data.RippleTank->Height[5][5] = 42.0f;
  const tEditState after = CaptureEditState(data);
  EXPECT_FALSE(before == after);

  data.Objects.insert(data.Objects.begin(), before.Objects[0]);
  data.Objects[0].CurrentAngle = 120;  // the phase ran on
  RestoreEditState(data, before);
  EXPECT_TRUE(CaptureEditState(data) == before);
  EXPECT_EQ(data.Objects[0].CurrentAngle, 120);    // kept: the same object is still there
  EXPECT_EQ(data.Objects[1].Position2.x, 100.0f);  // the edit is undone
  EXPECT_EQ(data.RippleTank->Speed, 7);
  EXPECT_FALSE(data.RippleTank->BorderDamping);
  EXPECT_FALSE(data.RippleTank->Paused);            // not part of the project's history
  EXPECT_EQ(data.RippleTank->Height[5][5], 42.0f);  // nor the water

  const tRestoreEffects effects = RestoreEffects(after, before);
  EXPECT_TRUE(effects.SpeedChanged);
  EXPECT_FALSE(effects.PhaseChanged);
  tEditState phased = before;
  phased.Objects[0].InitPhase = 90;
  EXPECT_TRUE(RestoreEffects(before, phased).PhaseChanged);
  EXPECT_FALSE(RestoreEffects(before, phased).SpeedChanged);
  EXPECT_FALSE(RestoreEffects(before, phased).GridChanged);
  tEditState finer = before;
  finer.Tank.SizeX = finer.Tank.SizeY = 300;
  EXPECT_TRUE(RestoreEffects(before, finer).GridChanged);
  EXPECT_TRUE(RestoreEffects(finer, before).GridChanged);
}

// Undo and redo bring back the motion fields; a moving exciter goes on from
// where it is unless the restored state moved its start point, and where it
// is now never makes two states differ.
TEST(EditState, MotionIsPartOfTheHistoryAndTheRunningPlaceIsNot) {
  tProgramData data;
  SetDefaults(data);
  AddSingleExciter(data.Objects, u"A", 0, 50, 20, 20, 40, 0, true);
  const tEditState atRest = CaptureEditState(data);
  data.Objects[0].Custom2Single = 0.5f;
  data.Objects[0].Custom3Single = 90.0f;
  const tEditState moving = CaptureEditState(data);
  EXPECT_FALSE(atRest == moving);

  data.Objects[0].CurrentPosition = {20, 12};  // it ran on
  EXPECT_TRUE(CaptureEditState(data) == moving);
  RestoreEditState(data, atRest);
  EXPECT_EQ(data.Objects[0].Custom2Single, 0.0f);
  EXPECT_EQ(data.Objects[0].CurrentPosition, (tVector2f{20, 12}));
  RestoreEditState(data, moving);
  EXPECT_EQ(data.Objects[0].Custom2Single, 0.5f);
  EXPECT_EQ(data.Objects[0].Custom3Single, 90.0f);
  EXPECT_EQ(data.Objects[0].CurrentPosition, (tVector2f{20, 12}));

  tEditState moved = moving;
  moved.Objects[0].Position1 = {40, 40};
  RestoreEditState(data, moved);
  EXPECT_EQ(data.Objects[0].CurrentPosition, (tVector2f{40, 40}));
}
