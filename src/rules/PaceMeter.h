#pragma once
// The pace the water keeps: simulated time per real time, measured over the
// last two seconds of running. On a slow machine a fine tank cannot keep the
// chosen fast-forward (or even the plain pace); the play strip then says
// what it reaches, so that a teacher does not take the slow water for the
// physics.
// Implemented in PaceMeter.cpp.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "UserTexts.h"

class tPaceMeter {
 public:
  // Real milliseconds a measurement spans.
  static constexpr uint32_t WindowMs = 2000;

  // The running water at `nowMs` (the pump's clock) after `steps` steps in
  // all; each tick that steps adds one sample.
  void Sample(uint32_t nowMs, uint64_t steps);
  // The water stopped, or the chosen pace changed: measure anew.
  void Restart() { samples_.clear(); }
  // Simulated per real time over the last WindowMs (1: the plain pace of
  // 26 ms per step); nothing until that much running time is measured.
  std::optional<double> Reached() const;

 private:
  struct tSample {
    uint32_t Now;
    uint64_t Steps;
  };
  std::deque<tSample> samples_;
};

// The play strip's line for `reached` against the chosen `pace` (simulated
// per real time; 1: the plain pace): nothing while it reaches at least 90 %
// of it or nothing is measured yet, else "Zeitraffer: 4,5×" (another pace
// chosen) or "Tempo: 0,7×" (the plain pace chosen), one decimal (two below
// the plain pace: "Zeitraffer: 0,21×").
std::optional<tText> PaceNote(double pace, std::optional<double> reached);
