#pragma once
// Loading and running a project without a window, as the headless tool does.
// Implemented in HeadlessProject.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "UTarvoData.h"

// Where a project comes from: a built-in example or a file.
struct tProjectSource {
  std::string ExampleName;  // set for --example NAME
  std::string FileName;     // set otherwise
};

// A program in its start state with the project opened as the open command
// does it: paused, flat water, phases and timers restarted, obstacle maps
// built. With `gridCells` (1..500) the tank becomes that many cells per side
// instead of the project's size, its maps rebuilt for that grid. Throws
// tProjectError for a missing or broken project.
std::unique_ptr<tProgramData> LoadHeadless(const tProjectSource& source,
                                           std::optional<int32_t> gridCells = std::nullopt);
