#include "PaceMeter.h"

#include "TarvoRecords.h"

void tPaceMeter::Sample(uint32_t nowMs, uint64_t steps) {
  samples_.push_back({nowMs, steps});
  // Keep the newest sample that lies at least a window back, and all after it.
  while (samples_.size() > 2 && nowMs - samples_[1].Now >= WindowMs) samples_.pop_front();
}

std::optional<double> tPaceMeter::Reached() const {
  if (samples_.size() < 2) return std::nullopt;
  const tSample& first = samples_.front();
  const tSample& last = samples_.back();
  const uint32_t real = last.Now - first.Now;  // unsigned: the counter may wrap
  if (real < WindowMs) return std::nullopt;
  const double simulated = static_cast<double>(last.Steps - first.Steps) * MillisecondsPerStep;
  return simulated / real;
}

std::optional<tText> PaceNote(double pace, std::optional<double> reached) {
  if (!reached || *reached >= 0.9 * pace) return std::nullopt;
  const tText shown = tText::Decimal(*reached, pace < 1 ? 2 : 1);
  if (pace != 1) return tText(VELMORA_TEXT("PlayControls", "Zeitraffer: %1×"), {shown});
  return tText(VELMORA_TEXT("PlayControls", "Tempo: %1×"), {shown});
}
