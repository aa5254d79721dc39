// How many steps and frames per second the real window's pump sustains with
// its 3D view at 1280 x 800 on the grid sizes and at the fast-forwards a
// teacher picks, side by side in one run: the double slit on 100, 300 and 500
// cells per side in both modes at the plain pace, and on 100 and 500 cells at
// 16 steps per tick. The grid size is chosen through the settings panel, as
// the user does. Frames are counted when the view's picture reaches the
// window (QOpenGLWidget::frameSwapped). Needs a display: run it with xvfb-run
// on a screen larger than the window (scripts/bench.sh).

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>

#include "BenchWindow.h"
#include "SettingsPanel.h"
#include "View3D.h"

namespace {

constexpr int Width = 1280, Height = 800;

// Arguments: cells per side, faithful (1) or classic (0), steps per tick.
void BM_PumpOnGrid(benchmark::State& state) {
  // The stored settings (the mode, the fast-forward) stay the user's.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  tBenchWindow bench(Width, Height, "EXAMPLE_DOPPELSPALT");
  tFormVelmora& window = bench.window;
  QComboBox* sizes = window.SettingsPanel()->GridSizeList();
  sizes->setCurrentIndex(sizes->findData(static_cast<int>(state.range(0))));
  bench.data.RippleTank->PhysicsMode =
      state.range(1) != 0 ? tPhysicsMode::Faithful : tPhysicsMode::Classic;
  window.Pump().SetFastForward(static_cast<int32_t>(state.range(2)));
  uint64_t frames = 0;
  QObject::connect(window.View(), &QOpenGLWidget::frameSwapped, [&frames] { ++frames; });
  RunEventLoop(500);
  double steps = 0, shown = 0, seconds = 0;
  for (auto _ : state) {
    const uint64_t before = window.Pump().StepsTaken(), framesBefore = frames;
    const auto start = std::chrono::steady_clock::now();
    RunEventLoop(3000);
    steps += static_cast<double>(window.Pump().StepsTaken() - before);
    shown += static_cast<double>(frames - framesBefore);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["grid"] = static_cast<double>(bench.data.RippleTank->SizeX);
  state.counters["steps_per_second"] = steps / seconds;
  state.counters["frames_per_second"] = shown / seconds;
  state.counters["view_width"] = window.View()->width();
}

}  // namespace

BENCHMARK(BM_PumpOnGrid)
    ->Args({100, 1, 1})
    ->Args({300, 1, 1})
    ->Args({500, 1, 1})
    ->Args({100, 0, 1})
    ->Args({300, 0, 1})
    ->Args({500, 0, 1})
    ->Args({100, 0, 16})
    ->Args({100, 1, 16})
    ->Args({500, 0, 16})
    ->Args({500, 1, 16})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
