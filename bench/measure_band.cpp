// Not a Google Benchmark: the reflection of the faithful mode's absorbing
// band (its defaults: width 10, factor 1.2) for the note on its physics.
// Plane waves between mirroring walls at normal incidence, from 5 degrees
// per step up, at Speed 7 and 12 on 100 and 500 cells; and a pulse at normal
// and 45 degrees incidence against a reference tank on 100 and 166 cells
// (the reference is three times as wide, at most the largest grid), and the
// same pulse beside the edge against a reference moved beyond it, on every grid.
//
//   build/bench/measure_band [--pulses]   (--pulses: the pulses alone, a minute)

#include <cstdio>
#include <cstring>

#include "BandMeasurements.h"

int main(int argc, char** argv) {
  const bool pulsesOnly = argc > 1 && std::strcmp(argv[1], "--pulses") == 0;
  if (!pulsesOnly) std::printf("plane waves, normal incidence (amplitude reflected)\n");
  for (const int32_t n : {100, 500})
    for (const int32_t speed : {7, 12})
      for (const int32_t degrees : {5, 10, 20, 40, 60}) {
        if (pulsesOnly) break;
        const double r = PlaneWave(tPhysicsMode::Faithful, degrees, n, speed, true).Reflection();
        std::printf("  N = %3d  Speed %2d  %2d degrees per step: %.4f\n", n, speed, degrees, r);
        std::fflush(stdout);
      }
  std::printf("pulse (largest reflected height over the image's largest)\n");
  for (const int32_t n : {100, 166})
    for (const int32_t speed : {7, 12}) {
      const tPulseReflection r = PulseReflection(n, speed);
      std::printf("  N = %3d  Speed %2d: normal %.4f  45 degrees %.4f\n", n, speed, r.normal,
                  r.oblique);
      std::fflush(stdout);
    }
  std::printf("pulse beside the edge, reference moved (every grid)\n");
  for (const int32_t n : {100, 166, 300, 500})
    for (const int32_t speed : {7, 12}) {
      const tPulseReflection r = PulseReflectionAtTheEdge(n, speed);
      std::printf("  N = %3d  Speed %2d: normal %.4f  45 degrees %.4f\n", n, speed, r.normal,
                  r.oblique);
      std::fflush(stdout);
    }
  return 0;
}
