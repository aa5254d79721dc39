#pragma once
// The program's pseudo-random generator.
// Implemented in TarvoRandom.cpp.

#include <cstdint>
#include <random>

// The pseudo-random generator behind the add commands and the rain and drop
// exciters. Random(n) is uniform in 0 <= r < n; Random(n) for n <= 0 is 0.
// The mapping from the 32-bit engine output to 0..n-1 is our own (a 64-bit
// multiply-shift), so a seed gives the same sequence with every standard library.
class tRandomGenerator {
 public:
  explicit tRandomGenerator(uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  int32_t Random(int32_t n);

 private:
  std::mt19937 engine_;
};

// The one process-wide generator; the program seeds it once at start-up.
tRandomGenerator& ProcessRandom();
