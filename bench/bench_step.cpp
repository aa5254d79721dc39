// The time step with its surface update, optimised against literal, at the
// program's grid size (100) and the largest the grids allow (500), with the
// damping band on; beside them the faithful step (its substeps and surface
// included) at Speed 7 (one substep) and at Speed 12 (two substeps). Reported
// per step; the counter "ns_per_cell" divides by the active cells.

#include <benchmark/benchmark.h>

#include <memory>

#include "LiteralStep.h"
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
std::unique_ptr<tRippleTank> BusyTank(int n, tPhysicsMode mode = tPhysicsMode::Classic,
                                      int speed = 7) {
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
  for (int i = 0; i < 4 * n; ++i) StepTank(*tank, objects, {clock, random});
  return tank;
}

void SetCounters(benchmark::State& state, int n) {
  state.counters["ns_per_cell"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StepTank(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto tank = BusyTank(n);
  tObjectTable objects = Exciters();
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (auto _ : state) {
    StepTank(*tank, objects, {clock, random});
    benchmark::DoNotOptimize(tank->Vertices[n / 2][n / 2]);
  }
  SetCounters(state, n);
}

// range(1) is the speed of the water.
void BM_FaithfulStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto tank = BusyTank(n, tPhysicsMode::Faithful, static_cast<int>(state.range(1)));
  tObjectTable objects = Exciters();
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (auto _ : state) {
    StepTank(*tank, objects, {clock, random});
    benchmark::DoNotOptimize(tank->Vertices[n / 2][n / 2]);
  }
  SetCounters(state, n);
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

}  // namespace

BENCHMARK(BM_StepTank)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaithfulStep)
    ->Args({100, 7})
    ->Args({100, 12})
    ->Args({500, 7})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
