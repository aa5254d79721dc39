// libFuzzer target for everything a project file reaches: any bytes must
// either be refused with a tProjectError or load; a loaded project must
// serialise to bytes that read back to the same bytes, and must run through
// the simulation, the obstacle maps, the top view, the screen graphs and a
// frame of the renderer without harm, whatever values it holds: at its own
// grid size and again at a size of 1..500 cells per side (and a propagation
// mode) taken from the input's first bytes, so that every size is reached.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ImageCanvas.h"
#include "ObjectKinds.h"
#include "RecordingDevice.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

tProgramData& Program() {
  static tProgramData* program = [] {
    auto* p = new tProgramData();
    SetDefaults(*p);
    return p;
  }();
  return *program;
}

void Exercise(tProgramData& program) {
  tRippleTank& tank = *program.RippleTank;
  static tImageCanvas walls, prisms, topView(120, 120), graph(80, 40);
  BuildWallMap(tank, program.Objects, walls);
  BuildPrismMap(tank, program.Objects, prisms);
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (int i = 0; i < 3; ++i) {
    clock.Advance(26);
    StepTank(tank, program.Objects, {clock, random});
  }
  tTopViewColors colors{};
  DrawVirtualTank(topView, tank, program.Objects, false, true, tTopViewFilters{}, colors);
  for (size_t i = 0; i < program.Objects.size(); ++i)
    if (KindOf(program.Objects[i]) == tObjectKind::Screen)
      DrawScreenGraph(tank, program.Objects, static_cast<int32_t>(i), graph,
                      program.Objects[i].Custom1Single,
                      {0xFFFFFF, 0x808080, 0xFF0000, colors.colorGridLine});
  tRecordingDevice device;
  device.KeepLog = false;
  tRenderer renderer(device, program);
  renderer.RenderFrame(64, 48);
  program.Scene.RenderEnvironment = true;
  program.RippleTank->Mode2D = !program.RippleTank->Mode2D;
  renderer.RenderFrame(64, 48);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const tBytes bytes(data, data + size);
  tProjectData project;
  try {
    project = ParseProject(bytes, "fuzz");
  } catch (const tProjectError&) {
    return 0;
  }
  const tBytes written = SerializeProject(project);
  if (SerializeProject(ParseProject(written, "fuzz")) != written) std::abort();

  ApplyProject(Program(), std::move(project), u"fuzz");
  Exercise(Program());

  const uint32_t choice = size >= 2 ? data[0] | (data[1] << 8) : 0;
  tRippleTank& tank = *Program().RippleTank;
  SetGridSize(tank, static_cast<int32_t>(choice % MaxGridSize) + 1);
  tank.PhysicsMode = (choice & 0x8000) != 0 ? tPhysicsMode::Faithful : tPhysicsMode::Classic;
  Exercise(Program());
  tank.PhysicsMode = tPhysicsMode::Classic;
  return 0;
}
