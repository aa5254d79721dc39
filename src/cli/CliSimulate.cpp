/*
 * Runs a ripple tank for a set number of steps and writes the chosen results to files. One table,
 * SimulateOutputs, pairs an option name with its writer; SimulateOptionNames takes the accepted
 * names from it and WriteOutputs the work, so a new entry is both accepted and written. LoadAndRun
 * comes first: it reads the option values, loads the project, steps it and returns a tSimulation,
 * which WriteOutputs then reads. The probe table is the exception among the outputs, because it
 * grows line by line during the steps.
 */
#include "CliSimulate.h"

#include <map>

#include "HeadlessPictures.h"
#include "HeadlessProject.h"
#include "ProbeTable.h"
#include "StepThreads.h"
#include "TextOutput.h"
#include "Theory.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

namespace {

void WriteText(const std::string& fileName, const std::string& text) {
  WriteFileAtomically(fileName, tBytes(text.begin(), text.end()));
}

std::string NoScreenMessage() {
  return ToolText(VELMORA_TEXT("CliTool", "Das Projekt hat keinen eingeschalteten Schirm."));
}

// The outputs of simulate: option name and what it writes after the steps.
using tOutput =
    std::function<void(const tProgramData&, const std::string& fileName, const tArguments&)>;

// Built at the first call and kept for the whole run, so the returned reference stays valid. The
// map is sorted by option name, so WriteOutputs writes in that order and not in the order of the
// call: --height-csv comes before --save, even if --save was given first.
const std::map<std::string, tOutput>& SimulateOutputs() {
  static const std::map<std::string, tOutput> outputs = {
      {"--height-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->Height));
       }},
      {"--intensity-csv", [](const tProgramData& d, const std::string& f,
                             const tArguments&) { WriteText(f, IntensityCsv(*d.RippleTank)); }},
      {"--intensity-png", [](const tProgramData& d, const std::string& f,
                             const tArguments&) { WriteFileAtomically(f, IntensityPng(d)); }},
      {"--velocity-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->Velocity));
       }},
      {"--wallmap-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->WallMap));
       }},
      {"--speedmap-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->SpeedMap));
       }},
      {"--screen-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         const std::optional<std::string> table = ScreenCsv(d);
         if (!table) throw tValueError(NoScreenMessage());
         WriteText(f, *table);
       }},
      {"--screen-png",
       [](const tProgramData& d, const std::string& f, const tArguments& args) {
         // This default is the one that counts; LoadAndRun reads the same option earlier but drops
         // the result.
         const auto [width, height] = SizeOption(args, "--screen-size", {313, 177});
         const std::optional<tBytes> png = ScreenGraphPng(d, width, height);
         if (!png) throw tValueError(NoScreenMessage());
         WriteFileAtomically(f, *png);
       }},
      {"--topview-png",
       [](const tProgramData& d, const std::string& f, const tArguments& args) {
         const auto size = static_cast<int32_t>(NumberOption(args, "--topview-size", 315, 4096));
         // NumberOption accepts 0, so the lower bound needs its own test.
         if (size < 1) throw tValueError(AtLeastOneMessage("--topview-size"));
         WriteFileAtomically(f, TopViewPng(d, size, args.Has("--dark")));
       }},
      {"--theory-json",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         const tRippleTank& tank = *d.RippleTank;
         // The file is exchanged data: its labels are German in every language.
         const tTextLanguage language = SetTextLanguage({});
         const tTheory theory = PredictTheory(tank, d.Objects, tank.PhysicsMode);
         // The previous language returns as soon as the labels exist, so that later messages
         // follow the language of the run again.
         SetTextLanguage(language);
         WriteText(f, TheoryJson(theory, d.Objects));
       }},
      {"--save",
       [](const tProgramData& d, const std::string& f, const tArguments&) { SaveProject(d, f); }},
  };
  return outputs;
}

}  // namespace

std::vector<std::string> SimulateOptionNames() {
  // Options without a writer in the table. --probe-csv is among them because its text comes from
  // tSimulation::ProbeTable, not from the project's final state.
  std::vector<std::string> names = {"--example",     "--steps",        "--seed",  "--start-tick",
                                    "--ms-per-step", "--physics",      "--grid",  "--threads",
                                    "--screen-size", "--topview-size", "--probe", "--probe-csv"};
  for (const auto& [option, write] : SimulateOutputs()) names.push_back(option);
  return names;
}

tSimulation LoadAndRun(const tArguments& args, const tStepHooks& hooks) {
  const uint64_t steps = NumberOption(args, "--steps", 0, 100000000);
  // The upper limit UINT32_MAX makes the narrowing casts of seed, tick and step time lossless.
  const auto seed = static_cast<uint32_t>(NumberOption(args, "--seed", 1, UINT32_MAX));
  const auto startTick =
      static_cast<uint32_t>(NumberOption(args, "--start-tick", 1000000, UINT32_MAX));
  const auto msPerStep = static_cast<uint32_t>(NumberOption(args, "--ms-per-step", 26, UINT32_MAX));
  const tPhysicsMode physics = PhysicsOption(args);
  const std::optional<int32_t> grid = GridOption(args);
  const int32_t threadCount = ThreadsOption(args);
  SizeOption(args, "--screen-size", {313, 177});  // refuse bad values before any work
  NumberOption(args, "--topview-size", 315, 4096);
  // Every step's heights are written, so the probes keep only the last.
  tProbes probes(1);
  for (const tVector2f& point : ProbeOptions(args)) probes.Add(point);
  const bool probeTable = args.options.count("--probe-csv") > 0;
  // The reverse is allowed: --probe without --probe-csv has its points checked, but nothing is
  // recorded.
  if (probeTable && probes.Count() == 0)
    throw tValueError(ToolText(
        VELMORA_TEXT("CliTool", "--probe-csv braucht mindestens einen Messpunkt (--probe X,Y).")));

  tSimulation run{LoadForTool(SourceOf(args), grid), {}};
  // Points to the heap object that run.Data owns, so the pointer, and references a hook keeps,
  // stay valid when run is returned to the caller.
  tProgramData* data = run.Data.get();
  data->RippleTank->PhysicsMode = physics;
  // The running mean of every cell costs a little of each step: kept only
  // when it is written.
  data->RippleTank->Intensity.Kept =
      args.options.count("--intensity-csv") > 0 || args.options.count("--intensity-png") > 0;
  // Called after mode and intensity are set, so a view built here starts from the tank as it will
  // be stepped.
  if (hooks.Loaded) hooks.Loaded(*data);
  tManualClock clock(startTick);
  tRandomGenerator random(seed);
  const tExciterEnvironment environment{clock, random};
  tStepThreads threads(threadCount);
  if (probeTable) run.ProbeTable = ProbeTableHeader(probes);
  for (uint64_t i = 0; i < steps; ++i) {
    // The clock moves before the step: with the defaults, step 1 runs at tick 1000000 + 26 =
    // 1000026.
    clock.Advance(msPerStep);
    StepTank(*data->RippleTank, data->Objects, environment, &threads);
    if (probeTable) {
      // Record must follow StepTank and precede ProbeTableLine, which formats the heights just
      // recorded. With --steps 0 the table holds its header alone.
      probes.Record(*data->RippleTank);
      run.ProbeTable += ProbeTableLine(probes, data->RippleTank->StepsSinceRestart, msPerStep);
    }
    if (hooks.AfterStep) hooks.AfterStep(*data, i + 1);
  }
  return run;
}

// An option missing from the call is skipped. A writer that throws ends the loop, and files
// written before it remain.
void WriteOutputs(const tSimulation& run, const tArguments& args) {
  for (const auto& [option, write] : SimulateOutputs()) {
    const auto fileName = args.options.find(option);
    if (fileName != args.options.end()) write(*run.Data, fileName->second, args);
  }
  const auto probeFile = args.options.find("--probe-csv");
  if (probeFile != args.options.end()) WriteText(probeFile->second, run.ProbeTable);
}
