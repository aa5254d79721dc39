// The processor's side of one frame of the 3D view: every pass builds its
// meshes (the water with its colours, walls, prisms, screens, surroundings)
// and hands them to a recording device that keeps only the states. A busy
// scene: the double slit with its screen plus a prism of every kind and walls
// of every kind, after 300 steps so the water carries waves; and the same
// objects on tanks of 300 and 500 cells per side with waves everywhere.

#include <benchmark/benchmark.h>

#include "BusyScene.h"
#include "RecordingDevice.h"
#include "UTarvoDirect3DProcedures.h"

namespace {

void BM_FrameOnRecordingDevice(benchmark::State& state) {
  tProgramData data;
  MakeBusyProgram(data);
  tRecordingDevice device;
  device.KeepLog = false;
  tRenderer renderer(device, data);
  for (auto _ : state) renderer.RenderFrame(1280, 800);
}

void BM_FineFrameOnRecordingDevice(benchmark::State& state) {
  tProgramData data;
  MakeBusyProgramOn(data, static_cast<int32_t>(state.range(0)));
  tRecordingDevice device;
  device.KeepLog = false;
  tRenderer renderer(device, data);
  for (auto _ : state) renderer.RenderFrame(1280, 800);
}

}  // namespace

BENCHMARK(BM_FrameOnRecordingDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FineFrameOnRecordingDevice)
    ->ArgName("cells")
    ->Arg(300)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
