// The processor's side of one frame of the 3D view: every pass builds its
// meshes (the water with its colours, walls, prisms, screens, surroundings)
// and hands them to a recording device that keeps only the states. A busy
// scene: the double slit with its screen plus a prism of every kind and walls
// of every kind, after 300 steps so the water carries waves.

#include <benchmark/benchmark.h>

#include "ExampleProjects.h"
#include "RecordingDevice.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"

namespace {

void MakeBusyProgram(tProgramData& data) {
  SetDefaults(data);
  ApplyProject(data, ParseProject(*BuiltExampleBytes("EXAMPLE_DOPPELSPALT_MIT_SCHIRM"), "bench"),
               u"bench");
  Add3SidedPrism(data.Objects, u"P3", 4, true, 50, 40, 30, 70, 70, 70);
  Add5SidedPrism(data.Objects, u"P5", 5, true, 10, 80, 10, 95, 25, 95, 25, 80, 18, 75);
  AddEllipsePrism(data.Objects, u"PE", 3, true, 70, 75, 90, 95);
  AddCircleWall(data.Objects, u"K", 10, 5, 60, 30, 80, 50, true);
  AddRectangleWall(data.Objects, u"R", 4, 2, 20, 30, 40, 45, true);
  data.Scene.RenderEnvironment = true;
  data.RippleTank->Paused = false;
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (int i = 0; i < 300; ++i) {
    clock.Advance(26);
    StepTank(*data.RippleTank, data.Objects, {&clock, &random});
  }
}

void BM_FrameOnRecordingDevice(benchmark::State& state) {
  tProgramData data;
  MakeBusyProgram(data);
  tRecordingDevice device;
  device.KeepLog = false;
  tRenderer renderer(device, data);
  for (auto _ : state) renderer.RenderFrame(1280, 800);
}

}  // namespace

BENCHMARK(BM_FrameOnRecordingDevice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
