/*
 * Records tank heights per probe in ring buffers and reads them back by step or as the newest run.
 * Each probe owns one slot, whose point decides whether it exists and whose trace is emptied on
 * every add, move or removal. Record appends one height per placed probe, while Follow empties
 * traces that are ahead of a restarted tank.
 */
#include "Probes.h"

#include <algorithm>

tGridCell ProbeCell(const tRippleTank& tank, const tVector2f& point) {
  // The inner max keeps the upper bound at 0 for an empty grid, since std::clamp needs its low
  // bound not to exceed the high one.
  const int32_t x = std::clamp(TankToCellX(tank, point.x), 0, std::max(tank.SizeX - 1, 0));
  const int32_t y = std::clamp(TankToCellY(tank, point.y), 0, std::max(tank.SizeY - 1, 0));
  return {x, y};
}

// ---- One probe's trace ----

tProbeTrace::tProbeTrace(size_t capacity) : ring_(std::max<size_t>(capacity, 1)) {}

void tProbeTrace::Add(uint64_t step, float height) {
  // Only the count is reset; next_ may stay where it is, because every read works backwards from
  // it.
  if (count_ > 0 && step != lastStep_ + 1) count_ = 0;
  ring_[next_] = height;
  next_ = (next_ + 1) % ring_.size();
  count_ = std::min(count_ + 1, ring_.size());
  lastStep_ = step;
}

std::optional<float> tProbeTrace::At(uint64_t step) const {
  if (count_ == 0 || step < FirstStep() || step > lastStep_) return std::nullopt;
  // The newest height lies just before `next_`.
  const size_t back = static_cast<size_t>(lastStep_ - step) + 1;
  // Adding the ring size first keeps the unsigned subtraction from wrapping below zero. With 4
  // places, next_ at 1 and the last step 9, step 8 has back = 2 and lies at (1 + 4 - 2) % 4 = 3.
  return ring_[(next_ + ring_.size() - back) % ring_.size()];
}

std::vector<float> tProbeTrace::Recent(size_t most) const {
  const size_t count = std::min(most, count_);
  std::vector<float> heights;
  heights.reserve(count);
  const size_t oldest = (next_ + ring_.size() - count) % ring_.size();
  for (size_t i = 0; i < count; ++i) heights.push_back(ring_[(oldest + i) % ring_.size()]);
  return heights;
}

// ---- The probes ----

tProbes::tProbes(size_t historySteps)
    : slots_(MaxProbes, tSlot{std::nullopt, tProbeTrace(historySteps)}) {}

std::optional<int32_t> tProbes::Add(const tVector2f& point) {
  for (int32_t number = 1; number <= MaxProbes; ++number) {
    tSlot& slot = SlotOf(number);
    if (slot.Point) continue;
    slot.Point = point;
    slot.Trace.Clear();
    return number;
  }
  return std::nullopt;
}

bool tProbes::Move(int32_t number, const tVector2f& point) {
  if (!Has(number)) return false;
  SlotOf(number).Point = point;
  SlotOf(number).Trace.Clear();
  return true;
}

bool tProbes::Remove(int32_t number) {
  if (!Has(number)) return false;
  SlotOf(number).Point.reset();
  SlotOf(number).Trace.Clear();
  return true;
}

void tProbes::RemoveAll() {
  for (int32_t number = 1; number <= MaxProbes; ++number) Remove(number);
}

bool tProbes::Has(int32_t number) const {
  return number >= 1 && number <= MaxProbes && SlotOf(number).Point.has_value();
}

tVector2f tProbes::Position(int32_t number) const { return *SlotOf(number).Point; }

int32_t tProbes::Count() const { return static_cast<int32_t>(Numbers().size()); }

std::vector<int32_t> tProbes::Numbers() const {
  std::vector<int32_t> numbers;
  for (int32_t number = 1; number <= MaxProbes; ++number)
    if (Has(number)) numbers.push_back(number);
  return numbers;
}

void tProbes::Record(const tRippleTank& tank) {
  // Checked before any cell is looked up, as the heights are indexed by the grid's size.
  if (!HasValidTankSize(tank)) return;
  for (tSlot& slot : slots_) {
    if (!slot.Point) continue;
    const tGridCell cell = ProbeCell(tank, *slot.Point);
    slot.Trace.Add(tank.StepsSinceRestart, tank.Height[cell.x][cell.y]);
  }
}

void tProbes::Follow(const tRippleTank& tank) {
  // Right after Record both step numbers are equal, which keeps the trace; only a smaller tank
  // step shows a restart.
  for (tSlot& slot : slots_)
    if (!slot.Trace.Empty() && tank.StepsSinceRestart < slot.Trace.LastStep()) slot.Trace.Clear();
}

void tProbes::ClearTraces() {
  for (tSlot& slot : slots_) slot.Trace.Clear();
}

const tProbeTrace& tProbes::Trace(int32_t number) const { return SlotOf(number).Trace; }
