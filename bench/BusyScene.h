#pragma once
// The busy scene of the frame benchmarks: the double slit with its screen,
// a prism of every kind and walls of every kind, the surroundings on, after
// 300 steps so the water carries waves.

#include "UTarvoData.h"

void MakeBusyProgram(tProgramData& data);
