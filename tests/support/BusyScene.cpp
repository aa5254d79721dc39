/*
 * Fills a tank and an object table with a fixed, repeatable load of exciters, walls, prisms and a
 * slow region. The smaller scenes write straight into the tank's maps, so they use the grid size
 * the tank has at the call. The full program starts from a built example project, adds objects and
 * steps the water with a fixed clock and seed; its resized variant runs all of that first, then
 * changes the grid and replaces the heights.
 */
#include "BusyScene.h"

#include <cmath>
#include <numbers>

#include "ExampleProjects.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

void MakeBusyScene(tRippleTank& tank, tObjectTable& objects) {
  const int n = tank.SizeX;
  tank.BorderDamping = true;
  tank.BorderWidth = 3;
  tank.BorderDampingFactor = 1.2f;
  AddSingleExciter(objects, u"Punkt", 1, 50, 30, 40, 20, 0, true);
  AddParallelExciter(objects, u"Linie", 0, 20, 10, 80, 90, 20, 30, 45, true);
  AddDropExciter(objects, u"Tropfen", 1, 60, 70, 70, 100, false, 0, true);
  AddRandomExciter(objects, u"Regen", 1, 40, 20, 20, 60, 60, 0, true, 30, true);
  // On 100 cells the wall at x = 50 stays open for y = 45 to 55, a slit of 11 cells.
  for (int y = 0; y < n; ++y)
    if (y < n * 45 / 100 || y > n * 55 / 100) tank.WallMap[n / 2][y] = 1;
  for (int x = n * 6 / 10; x <= n * 8 / 10; ++x)
    for (int y = n / 10; y <= n * 3 / 10; ++y) tank.SpeedMap[x][y] = 4.0f;
}

void AddSwallowingWall(tRippleTank& tank) {
  const int n = tank.SizeX;
  for (int x = n / 5; x <= n * 9 / 10; ++x)
    for (int y = n * 7 / 10; y <= n * 7 / 10 + 1 && y < n; ++y) {
      // On 100 cells this covers rows 70 and 71; cells that are already wall keep their kind, so
      // call this after MakeBusyScene.
      if (tank.WallMap[x][y] != 0) continue;
      SetWallCell(tank, x, y, 1);
      SetSwallowCell(tank, x, y, true);
    }
  if (n > 2) {
    SetWallCell(tank, 1, n / 2, 1);
    SetSwallowCell(tank, 1, n / 2, true);
  }
}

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
  for (int i = 0; i < 300; ++i) {
    clock.Advance(26);
    StepTank(*data.RippleTank, data.Objects, {clock, random});
  }
}

void MakeBusyProgramOn(tProgramData& data, int32_t n) {
  MakeBusyProgram(data);
  tRippleTank& tank = *data.RippleTank;
  SetGridSize(tank, n);
  const double cx = n / 3.0, cy = n / 3.0;
  // The loops include n itself, so the rim beyond the active area is filled too.
  for (int32_t x = 0; x <= n; ++x)
    for (int32_t y = 0; y <= n; ++y)
      tank.Height[x][y] = static_cast<float>(
          30000 * std::sin(2 * std::numbers::pi * std::hypot(x - cx, y - cy) / 5.6));
  UpdateSurface(tank);
}
