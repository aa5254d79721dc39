// Not a Google Benchmark: a long run of the faithful step that shows it
// neither grows nor turns into NaN, for the note on the walls and the band.
// For N = 10, 100 and 500 cells it runs 100,000 steps (or the count given
// as first argument) of three lossless scenes with walls of every shape: all
// water at Speed 12, and the largest speed contrast (blocks of 1 and 12),
// with the band off and on. Prints the largest height at the start, the
// largest over the run's last tenth and whether any cell was not finite.
//
//   build/bench/measure_stability [steps [N ...]]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FaithfulScheme.h"
#include "StepThreads.h"
#include "TarvoRecords.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

struct tLongRun {
  const char* name;
  bool contrast, band;
};

// A barrier with two openings, a lone wall cell and a diagonal line, scaled to n.
bool IsWall(int32_t n, int32_t x, int32_t y) {
  const int32_t barrier = n * 6 / 10, gap = std::max(1, n / 10);
  const bool inBarrier =
      y == barrier && !(x >= n / 4 && x < n / 4 + gap) && !(x >= n / 2 && x < n / 2 + gap);
  const bool diagonal = x == y && x > n / 8 && x < n / 3;
  const bool lone = x == n * 3 / 4 && y == n / 4;
  return inBarrier || diagonal || lone;
}

float LargestHeight(const tRippleTank& tank, bool& finite) {
  float largest = 0.0f;
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < tank.SizeY; ++y) {
      const float h = tank.Height[x][y];
      if (!std::isfinite(h)) finite = false;
      largest = std::max(largest, std::fabs(h));
    }
  return largest;
}

void Run(int32_t n, const tLongRun& scene, int32_t steps, tStepThreads& threads) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  tank->PhysicsMode = tPhysicsMode::Faithful;
  tank->Fluidity = 1.0f;
  tank->BorderDamping = scene.band;
  const int32_t block = std::max(1, n / 16);
  for (int32_t x = 0; x < n; ++x)
    for (int32_t y = 0; y < n; ++y) {
      const bool slow = scene.contrast && (x / block + y / block) % 2 == 0;
      SetSpeedCell(*tank, x, y, slow ? 1.0f : 12.0f);
      SetWallCell(*tank, x, y, IsWall(n, x, y) ? 1 : 0);
      // A smooth bump and a ripple at every scale, 0 on walls.
      const double dx = x - n * 0.4, dy = y - n * 0.35, r0 = std::max(1.0, n / 20.0);
      const double bump = 1000.0 * std::exp(-(dx * dx + dy * dy) / (2.0 * r0 * r0));
      const double ripple = 50.0 * (((x * 37 + y * 91) % 23) - 11) / 11.0;
      tank->Height[x][y] = IsWall(n, x, y) ? 0.0f : static_cast<float>(bump + ripple);
    }
  bool finite = true;
  const float start = LargestHeight(*tank, finite);
  float late = 0.0f;
  for (int32_t i = 0; i < steps; ++i) {
    StepField(*tank, &threads);
    if (i >= steps - steps / 10 && i % 10 == 0) late = std::max(late, LargestHeight(*tank, finite));
  }
  std::printf("N = %3d  %-28s substeps %d  start %9.3f  last tenth %9.3f  ratio %.4f  %s\n", n,
              scene.name, FaithfulSubsteps(*tank), start, late, late / start,
              finite ? "finite" : "NOT FINITE");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int32_t steps = argc > 1 ? std::atoi(argv[1]) : 100000;
  tStepThreads threads(8);
  const tLongRun scenes[] = {{"Speed 12, no band", false, false},
                             {"speeds 1 and 12, no band", true, false},
                             {"speeds 1 and 12, band on", true, true}};
  std::vector<int32_t> grids;
  for (int i = 2; i < argc; ++i) grids.push_back(std::atoi(argv[i]));
  if (grids.empty()) grids = {10, 100, 500};
  for (const int32_t n : grids)
    for (const tLongRun& scene : scenes) Run(n, scene, steps, threads);
  return 0;
}
