#pragma once
// Busy scenes for tests and benchmarks: every kind of object at work, so a
// comparison or a measurement sees the paths a real lesson takes.
// Implemented in BusyScene.cpp.

#include "TarvoRecords.h"
#include "UTarvoData.h"

// On the tank as it is: every kind of exciter, a wall with a slit and a slow
// region written straight into the maps, and the damping band (width 3).
void MakeBusyScene(tRippleTank& tank, tObjectTable& objects);

// A swallowing wall two cells thick along y = 0.7 N, from x = 0.2 N to 0.9 N
// (across the busy scene's reflecting wall at x = N / 2, which keeps its
// cells), and one cell of it inside the border band, written into the maps.
void AddSwallowingWall(tRippleTank& tank);

// The busy scene of the frame benchmarks: the double slit with its screen, a
// prism of every kind and walls of every kind, the surroundings on, after 300
// steps so the water carries waves.
void MakeBusyProgram(tProgramData& data);

// The busy program's objects and surroundings on a tank of n x n cells
// (1..500), the water a pattern of rings 5.6 cells apart (as long as the
// classic waves are on every grid) over the whole tank.
void MakeBusyProgramOn(tProgramData& data, int32_t n);
