/*
 * Steps pulses and wave packets through their limited length. FirePulses sets PulseStep to 0, then
 * each NextPulseEnvelope call counts it up and returns the amplitude factor, until the length is
 * used up and it returns nothing.
 */
#include "PulseSignal.h"

#include <cmath>
#include <numbers>

#include "ExciterSignal.h"
#include "ObjectKinds.h"

namespace {

// The periods the pulse of `exciter` lasts; 0 for a continuous exciter.
int32_t PeriodsOf(const tObjects& exciter) {
  switch (SignalOf(exciter)) {
    case tExciterSignal::Pulse:
      return 1;
    case tExciterSignal::Packet:
      return PacketPeriods(exciter);
    case tExciterSignal::Continuous:
      break;
  }
  return 0;
}

}  // namespace

int32_t PulseSteps(const tObjects& exciter) {
  const int32_t periods = PeriodsOf(exciter);
  if (periods == 0 || exciter.Frequency < 1) return 0;
  // Multiplied in 64 bits and rounded down: one period at 50 degrees a step lasts 7 steps.
  return static_cast<int32_t>(360 * static_cast<int64_t>(periods) / exciter.Frequency);
}

double PulseEnvelope(const tObjects& exciter, int32_t step) {
  if (step < 1 || step > PulseSteps(exciter)) return 0.0;
  if (SignalOf(exciter) != tExciterSignal::Packet) return 1.0;
  // The phase run so far over the packet's whole length, 0..1.
  const double part =
      static_cast<double>(step) * exciter.Frequency / (360.0 * PacketPeriods(exciter));
  // The squared sine rises smoothly from 0 to 1 at the packet's middle and falls back to 0.
  const double s = std::sin(std::numbers::pi * part);
  return s * s;
}

std::optional<double> NextPulseEnvelope(tObjects& exciter) {
  if (exciter.PulseStep == 0) exciter.CurrentAngle = exciter.InitPhase;  // fires
  // Tested before counting up, so a pulse of 9 steps yields nine factors and ends on the tenth
  // call.
  if (exciter.PulseStep < 0 || exciter.PulseStep >= PulseSteps(exciter)) {
    exciter.PulseStep = PulseOver;
    return std::nullopt;
  }
  ++exciter.PulseStep;
  return PulseEnvelope(exciter, exciter.PulseStep);
}

void FirePulses(tObjectTable& objects) {
  for (tObjects& object : objects)
    if (TakesPart(object) && IsPulseExciter(object)) object.PulseStep = 0;
}
