#pragma once
// What every command that runs the tank shares (simulate, render, record):
// its options, loading and stepping, and the files written after the steps.
// Draws nothing with OpenGL. Implemented in CliSimulate.cpp.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "UTarvoData.h"

// The options of simulate; render and record take them too.
std::vector<std::string> SimulateOptionNames();

// What a command does around the steps of LoadAndRun.
struct tStepHooks {
  std::function<void(tProgramData&)> Loaded;                    // before the first step
  std::function<void(tProgramData&, uint64_t step)> AfterStep;  // step 1 is the first
};

// What LoadAndRun leaves: the project after the steps, and what was kept
// during them.
struct tSimulation {
  std::unique_ptr<tProgramData> Data;
  // For --probe-csv: the header and a line per step of the --probe points.
  std::string ProbeTable;
};

// Checks every simulate option, loads the project (on the --grid size when
// given) and performs --steps steps on the tool's clock and random generator.
// Throws tValueError, tUsageError or tProjectError before any step.
tSimulation LoadAndRun(const tArguments& args, const tStepHooks& hooks = {});

// Writes the files of the simulate options that `args` holds.
void WriteOutputs(const tSimulation& run, const tArguments& args);
