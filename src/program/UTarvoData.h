#pragma once
// All the data of one running program — the tank, the object table, the scene
// settings, the camera, the decoration switches and two strings — and
// SetDefaults, which puts it into the state the program starts in.
// The application works on one instance, ProgramData(); tests make their own.
// Implemented in UTarvoData.cpp.

#include <memory>

#include "TarvoRecords.h"
#include "UTarvoCameraProcedures.h"

struct tProgramData {
  std::unique_ptr<tRippleTank> RippleTank = std::make_unique<tRippleTank>();
  tObjectTable Objects;
  tScene Scene;
  std::unique_ptr<tCamera> Camera = std::make_unique<tCamera>();
  // Which decorations of the surroundings are drawn.
  bool ShowTable = false;
  bool ShowCandles = false;
  bool ShowInkWell = false;
  bool ShowBooks = false;
  tString ProgramVersion;   // "3.1"
  tString ProjectFileName;  // last opened file or example; empty for a new project
};

// Start state: default tank settings with speed 7 everywhere, paused, 3D view;
// default scene; a fresh camera at (0, 20, 15) looking at the origin; no
// objects. The wave grids are left alone; callers clear them afterwards.
void SetDefaults(tProgramData& data);

// The application's one instance.
tProgramData& ProgramData();
