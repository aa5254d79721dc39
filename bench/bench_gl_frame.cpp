// A whole frame drawn by OpenGL at 1280 x 800 (under Xvfb: Mesa's llvmpipe
// on the processor), for the busy scene of bench_frame, waited for with
// glFinish; the scene's objects and surroundings on a tank of 100, 300 and
// 500 cells per side with waves over the whole water (the argument).
// Needs a display: run it with xvfb-run.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "BusyScene.h"
#include "GLDevice.h"
#include "OffscreenGL.h"
#include "UTarvoDirect3DProcedures.h"

namespace {

void BM_FrameOnOpenGL(benchmark::State& state) {
  constexpr int Width = 1280, Height = 800;
  tOffscreenGL gl(Width, Height);
  tGLDevice device;
  if (!gl.IsValid() || !device.Initialize()) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  device.SetViewport(Width, Height);
  tProgramData data;
  MakeBusyProgramOn(data, static_cast<int32_t>(state.range(0)));
  tRenderer renderer(device, data);
  QOpenGLFunctions* functions = QOpenGLContext::currentContext()->functions();
  renderer.RenderFrame(Width, Height);  // the first frame sets the lasting states
  for (auto _ : state) {
    renderer.RenderFrame(Width, Height);
    functions->glFinish();
  }
}

}  // namespace

BENCHMARK(BM_FrameOnOpenGL)
    ->ArgName("cells")
    ->Arg(100)
    ->Arg(300)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
