// velmora3d-portable: opens every built-in example through the document on
// the core alone, edits it (a point exciter added, undone and redone), and
// prints what it computed, one line per example and mode:
//   NAME MODE HEIGHT-HASH VELOCITY-HASH PROJECT-HASH
// (FNV-1a over the bits of the fields after the steps and over the bytes of
// the project saved after the edit). The same source built by another
// compiler (em++ for the browser, mingw-w64) must print the same lines:
// scripts/portable-core.sh compares them with the native build's.
//
//   velmora3d-portable STEPS [FOLDER]
// With FOLDER (UTF-8), every saved project is also written there as
// NAME.velmora3d, replacing what is there, and read back.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ExampleProjects.h"
#include "FieldHash.h"
#include "PhysicsMode.h"
#include "ProjectDocument.h"
#include "RasterCanvas.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoData.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "Utf8Arguments.h"

namespace {

// Loads `name` as the window does, runs `steps` steps with a clock and random
// numbers fixed by the run, and prints its line.
// Opens `name` through the document, as every shell does (the maps drawn on
// the core's raster), and takes an edit through its history and back: a
// point exciter added, undone and redone. The project saved after that.
tBytes OpenAndEdit(tProjectDocument& document, const std::string& name) {
  document.OpenExample(name, BuiltExampleBytes);
  tRandomGenerator random(7);
  document.AddObject(tObjectKind::SingleExciter, random);
  document.Undo();
  document.Redo();
  return document.Save();
}

bool RunExample(const std::string& name, tPhysicsMode mode, uint64_t steps, const char* folder) {
  auto data = std::make_unique<tProgramData>();
  SetDefaults(*data);
  ClearTank(*data->RippleTank);
  tRasterCanvas walls, prisms;  // the maps as every shell draws them
  tProjectDocument document(*data, tMapRasters{walls, prisms});
  const tBytes saved = OpenAndEdit(document, name);
  if (folder && mode == PhysicsModes.front()) {
    // Written over what an earlier run left, and read back: the file layer
    // must replace files and read every byte as written on each system.
    const std::string file = std::string(folder) + "/" + name + ".velmora3d";
    WriteFileAtomically(file, saved);
    if (ReadWholeFile(file) != saved) {
      std::fprintf(stderr, "%s: reads back other bytes than were saved\n", file.c_str());
      return false;
    }
  }
  data->RippleTank->PhysicsMode = mode;
  tManualClock clock(1000000);
  tRandomGenerator random(1);
  const tExciterEnvironment environment{clock, random};
  for (uint64_t i = 0; i < steps; ++i) {
    clock.Advance(26);
    StepTank(*data->RippleTank, data->Objects, environment);
  }
  tFnvHash project;
  project.Add(saved.data(), saved.size());
  const tRippleTank& tank = *data->RippleTank;
  std::printf("%s %s %016llx %016llx %016llx\n", name.c_str(),
              std::string(PhysicsModeKey(mode)).c_str(),
              static_cast<unsigned long long>(FieldHash(tank.Height, tank)),
              static_cast<unsigned long long>(FieldHash(tank.Velocity, tank)),
              static_cast<unsigned long long>(project.Value()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  if (arguments.size() < 2 || arguments.size() > 3) {
    std::fprintf(stderr, "usage: velmora3d-portable STEPS [FOLDER]\n");
    return 2;
  }
  const uint64_t steps = std::strtoull(arguments[1].c_str(), nullptr, 10);
  const char* folder = arguments.size() == 3 ? arguments[2].c_str() : nullptr;
  try {
    bool ok = true;
    for (const tExampleProject& example : ExampleProjects())
      for (const tPhysicsMode mode : PhysicsModes)
        ok = RunExample(example.ResourceName, mode, steps, folder) && ok;
    return ok ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora3d-portable: %s\n", error.what());
    return 1;
  }
}
