#pragma once
// Loading and running a project without a window, as the headless tool does.
// Implemented in HeadlessProject.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettingsRules.h"
#include "UTarvoData.h"

// Where a project comes from: a built-in example or a file.
struct tProjectSource {
  std::string ExampleName;  // set for --example NAME
  std::string FileName;     // set otherwise
};

// A program in its start state with the project opened as the open command
// of a window just started does it: paused, flat water, phases and timers
// restarted, the tank settings as the window's tank section writes them back
// (WriteBackTank; what it changed goes to `tankChanges` when given), obstacle
// maps built. The objects keep their fields as the file has them. With
// `gridCells` (1..500) the tank becomes that many cells per side instead of
// the project's size, its maps rebuilt for that grid. Throws tProjectError
// for a missing or broken project.
std::unique_ptr<tProgramData> LoadHeadless(const tProjectSource& source,
                                           std::optional<int32_t> gridCells = std::nullopt,
                                           std::vector<tTankChange>* tankChanges = nullptr);

// LoadHeadless for the tool's commands: one line on standard error for each
// tank setting it changed (TankChangeLine).
std::unique_ptr<tProgramData> LoadForTool(const tProjectSource& source,
                                          std::optional<int32_t> gridCells = std::nullopt);

// In the tool's language, the setting named as the tank section labels it:
// "Fluidität: 3e+38 aus dem Projekt wird wie im Fenster als 1 gerechnet."
std::string TankChangeLine(const tTankChange& change);
