/*
 * Loads a built-in example, adds further prisms and walls to its objects, then steps the tank so
 * that callers measure a scene already in motion.
 */
#include "BusyScene.h"

#include "ExampleProjects.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

void MakeBusyProgram(tProgramData& data) {
  SetDefaults(data);
  ApplyProject(data, ParseProject(*BuiltExampleBytes("EXAMPLE_DOPPELSPALT_MIT_SCHIRM"), "bench"),
               u"bench");
  Add3SidedPrism(data.Objects, u"P3", 4, true, 50, 40, 30, 70, 70, 70);
  Add5SidedPrism(data.Objects, u"P5", 5, true, 10, 80, 10, 95, 25, 95, 25, 80, 18, 75);
  AddEllipsePrism(data.Objects, u"PE", 3, true, 70, 75, 90, 95);
  AddCircleWall(data.Objects, u"K", 10, 5, 60, 30, 80, 50, true);
  AddRectangleWall(data.Objects, u"R", 4, 2, 20, 30, 40, 45, true);
  data.Scene.RenderEnvironment = true;
  data.RippleTank->Paused = false;
  tManualClock clock(1000);
  tRandomGenerator random(1);
  // The hand-driven clock goes from 1000 to 8800 ms (300 x 26), so the waves don't depend on the
  // machine's speed.
  for (int i = 0; i < 300; ++i) {
    clock.Advance(26);
    StepTank(*data.RippleTank, data.Objects, {clock, random});
  }
}

