// The time step with its surface update, optimised against literal, at the
// program's grid size (100), at 200 and at the largest the grids allow (500),
// with the damping band on; beside them the faithful step (its substeps and
// surface included) at Speed 7 (one substep at 100 cells) and at Speed 12 (two
// at 100, nine at 500). The sizes also run on pools of two and four threads
// (StepThreads.h) beside one (no pool): below 128 rows a pool steps on one
// thread, so the 100-cell rows with a pool must take as long as without.
// Reported per step (wall-clock time, which is what the threads shorten; the
// CPU column counts the calling thread only); the counter "ns_per_cell"
// divides by the active cells. The classic step runs with and without the
// intensity's running mean (Intensity.h), which may cost at most 15 % of it.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

#include "LiteralStep.h"
#include "ObjectKinds.h"
#include "RasterCanvas.h"
#include "StepThreads.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// Two point exciters keep the field busy, so that the numbers stay ordinary:
// a decaying field would sink into subnormal numbers, which are slow on
// every x86 processor and not what a running tank shows.
tObjectTable Exciters() {
  tObjectTable objects;
  AddSingleExciter(objects, u"A", 1, 50, 30, 40, 20, 0, true);
  AddSingleExciter(objects, u"B", 1, 50, 70, 60, 25, 0, true);
  return objects;
}

// A tank of size n with damping on, run until the waves fill it.
std::unique_ptr<tRippleTank> FillTank(int n, tPhysicsMode mode, int speed) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  tank->BorderDamping = true;
  tank->PhysicsMode = mode;
  tank->Speed = speed;
  FillSpeedMap(*tank, speed);
  ClearTank(*tank);
  for (int x = n / 2 - 3; x <= n / 2 + 3; ++x)
    for (int y = n / 2 - 3; y <= n / 2 + 3; ++y) tank->Velocity[x][y] = 20000.0f;
  tObjectTable objects = Exciters();
  tManualClock clock(1000);
  tRandomGenerator random(1);
  tStepThreads threads(2);  // the same bits as one thread, in half the time
  for (int i = 0; i < 4 * n; ++i) StepTank(*tank, objects, {clock, random}, &threads);
  return tank;
}

// A copy of the filled tank, filled once per run: the benchmark library calls
// each benchmark several times, and filling a large faithful tank takes seconds.
std::unique_ptr<tRippleTank> BusyTank(int n, tPhysicsMode mode = tPhysicsMode::Classic,
                                      int speed = 7) {
  static std::map<std::tuple<int, tPhysicsMode, int>, std::unique_ptr<tRippleTank>> filled;
  auto& tank = filled[{n, mode, speed}];
  if (!tank) tank = FillTank(n, mode, speed);
  return std::make_unique<tRippleTank>(*tank);
}

// The pool for a benchmark's thread count: none for one thread.
std::unique_ptr<tStepThreads> Pool(int64_t threads) {
  return threads > 1 ? std::make_unique<tStepThreads>(static_cast<int32_t>(threads)) : nullptr;
}

void SetCounters(benchmark::State& state, int n) {
  state.counters["ns_per_cell"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Steps the tank with the two exciters for the benchmark's iterations.
void RunSteps(benchmark::State& state, tRippleTank& tank, tStepThreads* threads) {
  tObjectTable objects = Exciters();
  tManualClock clock(1000);
  tRandomGenerator random(1);
  const int n = tank.SizeX;
  for (auto _ : state) {
    StepTank(tank, objects, {clock, random}, threads);
    benchmark::DoNotOptimize(tank.Vertices[n / 2][n / 2]);
  }
  SetCounters(state, n);
}

// range(1) is the number of threads; range(2) 1 keeps the intensity's mean,
// 0 steps without it (the two side by side give its cost).
void BM_StepTank(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto tank = BusyTank(n);
  const auto threads = Pool(state.range(1));
  tank->Intensity.Kept = state.range(2) != 0;
  RunSteps(state, *tank, threads.get());
}

// range(1) is the speed of the water, range(2) the number of threads.
void BM_FaithfulStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto tank = BusyTank(n, tPhysicsMode::Faithful, static_cast<int>(state.range(1)));
  const auto threads = Pool(state.range(2));
  RunSteps(state, *tank, threads.get());
}

// The step with a swallowing rectangle wall around the middle fifth of the
// tank, whose rows step their swallowing cells (the classic band's rule, the
// faithful layer) beside the others. range(1): 0 classic, 1 faithful (speed
// 7); range(2) the number of threads. Beside BM_StepTank and BM_FaithfulStep
// at the same arguments it gives what swallowing walls cost.
void BM_SwallowingWalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const tPhysicsMode mode = state.range(1) != 0 ? tPhysicsMode::Faithful : tPhysicsMode::Classic;
  auto tank = BusyTank(n, mode);
  tObjectTable walls;
  AddRectangleWall(walls, u"W", 0, 0, 40, 40, 60, 60, true);
  walls.back().Custom3Integer = SwallowingEdge;
  tRasterCanvas raster;
  BuildWallMap(*tank, walls, raster);
  const auto threads = Pool(state.range(2));
  RunSteps(state, *tank, threads.get());
}

void BM_LiteralStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto tank = BusyTank(n);
  tObjectTable objects = Exciters();
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (auto _ : state) {
    ApplyExciters(*tank, objects, {clock, random});
    LiteralStepField(*tank);
    benchmark::DoNotOptimize(tank->Vertices[n / 2][n / 2]);
  }
  SetCounters(state, n);
}

// What the exciters cost in the faithful mode, where each writes a smooth
// bump or band into the step's source: the two point exciters and a line
// exciter across the tank, without the field's step.
void BM_FaithfulExciters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  tank->PhysicsMode = tPhysicsMode::Faithful;
  tObjectTable objects = Exciters();
  AddParallelExciter(objects, u"L", 0, 50, 0, 20, 100, 20, 40, 0, true);
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (auto _ : state) {
    ApplyExciters(*tank, objects, {clock, random});
    benchmark::DoNotOptimize(tank->FaithfulScratch.Source.data());
  }
}

}  // namespace

BENCHMARK(BM_FaithfulExciters)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepTank)
    ->ArgNames({"n", "threads", "intensity"})
    ->Args({100, 1, 0})
    ->Args({100, 1, 1})
    ->Args({100, 2, 1})
    ->Args({100, 4, 1})
    ->Args({200, 1, 1})
    ->Args({200, 2, 1})
    ->Args({500, 1, 0})
    ->Args({500, 1, 1})
    ->Args({500, 2, 1})
    ->Args({500, 4, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaithfulStep)
    ->ArgNames({"n", "speed", "threads"})
    ->Args({100, 7, 1})
    ->Args({100, 12, 1})
    ->Args({100, 12, 2})
    ->Args({100, 12, 4})
    ->Args({200, 12, 1})
    ->Args({200, 12, 2})
    ->Args({500, 7, 1})
    ->Args({500, 12, 1})
    ->Args({500, 12, 2})
    ->Args({500, 12, 4})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwallowingWalls)
    ->ArgNames({"n", "faithful", "threads"})
    ->Args({100, 0, 1})
    ->Args({100, 1, 1})
    ->Args({500, 0, 1})
    ->Args({500, 1, 1})
    ->Args({500, 1, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
