#pragma once
// The frame pump of the window: it advances the camera and scene animations,
// steps the running tank and asks the 3D view for a frame, each when due by
// the rules of FramePump.h. A precise single-shot timer wakes it at the next
// due time; while the tank is paused, nothing animates and the last frame
// shows the current state, it sleeps (an idle window costs no processor time).
// The tank's exciters run on a simulated clock that advances 26 ms per step
// at every pace, so timed drops fall per simulated time; the pump's own
// timing runs on the real millisecond clock. With fast-forward the pump takes
// several steps per tick. It owns the clocks and the random generator the
// exciters use; tests put in their own. When frames take longer than a
// step's interval, a tick takes the steps owed (FramePump.h), so the water
// keeps its pace on a slow renderer.
// Implemented in Pump.cpp.

#include <QTimer>
#include <functional>

#include "FramePump.h"
#include "PaceMeter.h"
#include "StepThreads.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoData.h"
#include "UsableProcessors.h"

class tPump {
 public:
  // `draw` asks the view for a frame (the view draws it when it repaints).
  tPump(tProgramData& data, std::function<void()> draw);

  // One pass of the pump; the timer calls it at the next due time.
  void Tick();
  // Something changed that the picture shows: draw it at the next due time.
  void RequestFrame();
  // Draws a frame now, whatever is due.
  void DrawNow();
  // One step of the tank (the single-step button), then a frame.
  void StepOnce();
  // Sleeps until the next request (the window closes).
  void Stop() { timer_.stop(); }

  // The simulated time of one step, ms (the core's).
  static constexpr uint32_t MillisecondsPerStep = ::MillisecondsPerStep;
  // Where the simulated clock starts: far enough from 0 that the first step
  // after a restart (a drop timer at 0) drops at once.
  static constexpr uint32_t SimulatedStart = 1000000;

  // The pace while running, a choice of FastForwardSteps: 1 (the plain
  // pace), 2, 4, 8 or 16 steps per tick, or -2 and -4 for one step every
  // second or fourth tick (slow motion, never caught up: a late tick makes
  // the water slower, not a burst of steps).
  void SetFastForward(int32_t choice);
  int32_t StepsPerTick() const { return stepsPerTick_; }
  int32_t TicksPerStep() const { return ticksPerStep_; }
  // Steps taken since the pump was made (running and single steps).
  uint64_t StepsTaken() const { return stepsTaken_; }
  // The exciters' clock: SimulatedStart + 26 ms for every step taken.
  const tMillisecondClock& SimulatedClock() const { return simulated_; }

  void SetClock(const tMillisecondClock* clock) { clock_ = clock; }
  void SetRandomGenerator(tRandomGenerator* random) { random_ = random; }
  const tMillisecondClock& Clock() const { return *clock_; }
  tRandomGenerator& Random() const { return *random_; }

  // Called after every step of the tank (running, fast-forward and single
  // steps alike), before the frame that shows it; the probes record here.
  std::function<void()> AfterStep;
  // The pace the running water reached over the last two seconds, when it
  // falls short of the chosen one (PaceNote); nothing otherwise. OnPaceNote
  // runs whenever it changes.
  const std::optional<tText>& Pace() const { return paceNote_; }
  std::function<void(const std::optional<tText>&)> OnPaceNote;

  // True while work is pending (running, animating, or a frame due).
  bool IsActive() const { return timer_.isActive(); }
  int FramesRequested() const { return framesRequested_; }

 private:
  // Camera flights, fades, a pending colour or a running tank keep it busy.
  bool AnythingMoving() const;
  void Schedule();
  void Draw();
  // One step of the tank on the simulated clock.
  void Step();
  // The pace measured after a tick that was due for a step (`running` or not).
  void MeasurePace(uint32_t now, bool running);

  tProgramData& data_;
  std::function<void()> draw_;
  QTimer timer_;
  tPumpTicks ticks_;
  tManualClock simulated_{SimulatedStart};
  tStepThreads threads_{StepThreadsForThisProcess()};  // the step's strips
  int32_t stepsPerTick_ = 1;
  int32_t ticksPerStep_ = 1;
  int32_t slowTicks_ = 0;    // ticks due for a step since the last slow-motion step
  bool wasRunning_ = false;  // the last tick that was due for a step stepped
  uint64_t stepsTaken_ = 0;
  const tMillisecondClock* clock_ = &SystemClock();
  tRandomGenerator* random_ = &ProcessRandom();
  bool frameDirty_ = true;
  int framesRequested_ = 0;
  tPaceMeter pace_;
  std::optional<tText> paceNote_;
};
