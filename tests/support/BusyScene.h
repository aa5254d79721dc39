#pragma once
// Busy scenes for tests and benchmarks: every kind of object at work, so a
// comparison or a measurement sees the paths a real lesson takes.
// Implemented in BusyScene.cpp.

#include "TarvoRecords.h"
#include "UTarvoData.h"

// On the tank as it is: every kind of exciter, a wall with a slit and a slow
// region written straight into the maps, and the damping band (width 3).
void MakeBusyScene(tRippleTank& tank, tObjectTable& objects);

// The busy scene of the frame benchmarks: the double slit with its screen, a
// prism of every kind and walls of every kind, the surroundings on, after 300
// steps so the water carries waves.
void MakeBusyProgram(tProgramData& data);
