#include "TarvoClock.h"

#include <chrono>

// The cast keeps the low 32 bits, so the count restarts at 0 after 4294967295.
uint32_t tSystemClock::Now() const {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(ms.count());
}

// Built on the first call; each caller shares this instance.
const tMillisecondClock& SystemClock() {
  static const tSystemClock clock;
  return clock;
}
