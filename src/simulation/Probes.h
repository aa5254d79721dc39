#pragma once
// Probes: up to four points of the tank whose water height is recorded after
// every step, for a graph over the recent past and a reading of its period.
// A probe stands at a tank point (coordinates 0..100, so it keeps its place
// on any grid size) and samples the cell ProbeCell gives. Probes carry fixed
// numbers 1..MaxProbes: a new probe takes the lowest free one, and removing
// one leaves the others' numbers (and so their colours) as they were.
// Implemented in Probes.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "UTarvoRippleTankProcedures.h"

inline constexpr int32_t MaxProbes = 4;

// Ten seconds of simulated time, in steps of MillisecondsPerStep: the past a
// probe's graph shows and its reading is taken from.
inline constexpr size_t ProbeHistorySteps = (10000 + MillisecondsPerStep - 1) / MillisecondsPerStep;

// One hour of simulated time: what a probe keeps for its table (the export
// holds every step since the probe was placed or the water restarted, the
// oldest dropping after an hour; 4 probes keep 2.2 MB).
inline constexpr size_t ProbeTableSteps = (3600000 + MillisecondsPerStep - 1) / MillisecondsPerStep;

// The cell a tank point lies in: Round(p · n / 100) on each axis (as the
// walls map), clamped to the grid, so that a point on the far rim samples
// the last cell.
tGridCell ProbeCell(const tRippleTank& tank, const tVector2f& point);

// The heights of one probe at consecutive steps, at most `capacity` of them:
// the newest replaces the oldest once the ring is full.
class tProbeTrace {
 public:
  explicit tProbeTrace(size_t capacity);

  // The height after step `step`. A step that does not follow the last one
  // (the water restarted, or steps were missed) starts the trace over.
  void Add(uint64_t step, float height);
  void Clear() { count_ = 0; }

  size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // The steps of the oldest and the newest height kept (with Count() > 0).
  uint64_t FirstStep() const { return lastStep_ + 1 - count_; }
  uint64_t LastStep() const { return lastStep_; }
  // The height after `step`, if kept.
  std::optional<float> At(uint64_t step) const;
  // The heights kept, oldest first; the newest `most` of them.
  std::vector<float> Heights() const { return Recent(count_); }
  std::vector<float> Recent(size_t most) const;

 private:
  std::vector<float> ring_;
  size_t next_ = 0;  // where the next height goes
  size_t count_ = 0;
  uint64_t lastStep_ = 0;
};

// The probes of a view and what they recorded.
class tProbes {
 public:
  explicit tProbes(size_t historySteps = ProbeTableSteps);

  // A new probe at `point`: its number, or nothing when MaxProbes stand already.
  std::optional<int32_t> Add(const tVector2f& point);
  // Moves probe `number` (a new place starts its trace over); false when
  // there is no such probe.
  bool Move(int32_t number, const tVector2f& point);
  bool Remove(int32_t number);
  void RemoveAll();

  bool Has(int32_t number) const;
  tVector2f Position(int32_t number) const;  // of a probe that Has
  int32_t Count() const;
  std::vector<int32_t> Numbers() const;  // ascending

  // Samples every probe after a step of `tank` (StepsSinceRestart numbers it).
  void Record(const tRippleTank& tank);
  // Drops every trace when the water restarted since the last Record (a
  // reset, a new grid size): the graphs start over, the probes stay.
  void Follow(const tRippleTank& tank);
  void ClearTraces();

  const tProbeTrace& Trace(int32_t number) const;  // of a probe that Has

 private:
  struct tSlot {
    std::optional<tVector2f> Point;
    tProbeTrace Trace;
  };
  tSlot& SlotOf(int32_t number) { return slots_[static_cast<size_t>(number - 1)]; }
  const tSlot& SlotOf(int32_t number) const { return slots_[static_cast<size_t>(number - 1)]; }

  std::vector<tSlot> slots_;  // MaxProbes of them, slot k - 1 holds probe k
};
