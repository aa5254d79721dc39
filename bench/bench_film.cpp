// What a recording costs at 1280 x 800: the encoder's time per frame for
// each format (tFilmWriter alone, the frames of a running tank drawn by
// OpenGL beforehand), and how many steps per second the real window's pump
// makes while it records each format (the frames going through
// tFilmRecorder's thread as in use). Needs a display: run it with xvfb-run
// on a screen larger than the window (scripts/bench.sh).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <vector>

#include "BenchWindow.h"
#include "BusyScene.h"
#include "FilmWriter.h"
#include "GLDevice.h"
#include "OffscreenGL.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UVelmora3D.h"

namespace {

constexpr int Width = 1280, Height = 800;
const char* const Extensions[] = {".mp4", ".webm", ".gif"};

std::string FilmPath(int64_t format) {
  return (std::filesystem::temp_directory_path() /
          ("velmora-bench-" + std::to_string(::getpid()) + Extensions[format]))
      .string();
}

// 25 pictures of the busy scene, a step apart: one second of film.
const std::vector<QImage>& Pictures() {
  static const std::vector<QImage> pictures = [] {
    std::vector<QImage> result;
    tOffscreenGL gl(Width, Height);
    tGLDevice device;
    if (!gl.IsValid() || !device.Initialize()) return result;
    device.SetViewport(Width, Height);
    tProgramData data;
    MakeBusyProgram(data);
    tRenderer renderer(device, data);
    renderer.RenderFrame(Width, Height);
    tManualClock clock(1000000);
    tRandomGenerator random(1);
    for (int i = 0; i < 25; ++i) {
      clock.Advance(26);
      StepTank(*data.RippleTank, data.Objects, {clock, random});
      renderer.RenderFrame(Width, Height);
      result.push_back(gl.Grab().convertToFormat(QImage::Format_RGB32));
    }
    renderer.Close();
    return result;
  }();
  return pictures;
}

// One second of film per iteration, finished (for GIF with its second pass);
// "ms_per_frame" is the encoder's whole work divided by the frames.
void BM_FilmFrame(benchmark::State& state) {
  const std::vector<QImage>& pictures = Pictures();
  if (pictures.empty()) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  const std::string path = FilmPath(state.range(0));
  int64_t frames = 0;
  for (auto _ : state) {
    tFilmWriter film(path, {Width, Height, 25});
    for (const QImage& picture : pictures) film.AddFrame(picture);
    film.Finish();
    frames += static_cast<int64_t>(pictures.size());
  }
  std::filesystem::remove(path);
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(frames) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The real window, its 3D view at 1280 x 800, the double slit running; each
// iteration lets the pump work for three seconds of wall-clock time, the
// first 0.5 s not counted. Argument -1: not recording.
void BM_PumpWhileRecording(benchmark::State& state) {
  tBenchWindow bench(Width, Height, "EXAMPLE_DOPPELSPALT");
  tFormVelmora& window = bench.window;
  window.Ask.ChooseFilmPath = [&](const QString&) {
    return QString::fromStdString(FilmPath(state.range(0)));
  };
  window.Ask.ShowError = [&](const QString& message) { state.SkipWithError(qPrintable(message)); };
  const auto run = RunEventLoop;
  run(300);
  if (state.range(0) >= 0) window.Commands().File.StartRecording->trigger();
  double steps = 0, seconds = 0;
  for (auto _ : state) {
    run(500);
    const uint64_t before = window.Pump().StepsTaken();
    const auto start = std::chrono::steady_clock::now();
    run(3000);
    steps += static_cast<double>(window.Pump().StepsTaken() - before);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (state.range(0) >= 0) {
    window.Commands().File.StopRecording->trigger();
    std::filesystem::remove(FilmPath(state.range(0)));
  }
  state.counters["steps_per_second"] = steps / seconds;
  state.counters["view_width"] = window.View()->width();
  state.counters["view_height"] = window.View()->height();
}

}  // namespace

// Arguments: 0 MP4, 1 WebM, 2 GIF.
BENCHMARK(BM_FilmFrame)
    ->DenseRange(0, 2)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PumpWhileRecording)
    ->DenseRange(-1, 2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
