// Not a Google Benchmark: the reflection of a swallowing wall in the faithful
// mode, for the note on its physics: a plane wave at normal and at 45 degrees
// incidence, at 20, 40 and 60 degrees per step, on 100 and 500 cells (or the
// sizes given), about 40 s a case at 500 (WallMeasurements.h). For
// comparison the classic mode on the 100-cell grid its examples are made for
// (its waves do not run below 25.8 degrees per step, and on finer grids its
// plane wave is not one to measure against).
//
//   build/bench/measure_walls [n ...]

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "WallMeasurements.h"

int main(int argc, char** argv) {
  std::vector<int32_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {100, 500};
  std::printf("swallowing wall: amplitude reflected / let through\n");
  for (const tPhysicsMode mode : {tPhysicsMode::Faithful, tPhysicsMode::Classic})
    for (const int32_t n : sizes)
      for (const bool oblique : {false, true})
        for (const int32_t degrees : {20, 40, 60}) {
          if (mode == tPhysicsMode::Classic && (n != 100 || degrees < 40)) continue;
          const tWallReflection r = SwallowingWallReflection(mode, n, degrees, oblique);
          std::printf("  %-8s N = %3d  %-6s %2d degrees per step: reflected %.4f  through %.4f\n",
                      mode == tPhysicsMode::Faithful ? "faithful" : "classic", n,
                      oblique ? "45 deg" : "normal", degrees, r.reflected, r.transmitted);
          std::fflush(stdout);
        }
  return 0;
}
