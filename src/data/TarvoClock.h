#pragma once
// The millisecond clocks: the system's and a manual one for tests and the headless tool.
// Implemented in TarvoClock.cpp.

#include <cstdint>

// A 32-bit millisecond tick counter that wraps around after about 49.7 days.
// Differences of two readings are taken as unsigned 32-bit values, so the
// wrap-around never stops a timer.
class tMillisecondClock {
 public:
  virtual ~tMillisecondClock() = default;
  virtual uint32_t Now() const = 0;
};

// The steady system clock in milliseconds, truncated to 32 bits.
class tSystemClock final : public tMillisecondClock {
 public:
  uint32_t Now() const override;
};

// A clock that shows whatever the test or the headless tool sets.
class tManualClock final : public tMillisecondClock {
 public:
  explicit tManualClock(uint32_t start = 0) : now_(start) {}
  uint32_t Now() const override { return now_; }
  void Set(uint32_t ms) { now_ = ms; }
  void Advance(uint32_t ms) { now_ += ms; }  // wraps like the real counter

 private:
  uint32_t now_;
};

// The process-wide system clock.
const tMillisecondClock& SystemClock();
