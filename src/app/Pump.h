#pragma once
// The frame pump of the window: it advances the camera and scene animations,
// steps the running tank and asks the 3D view for a frame, each when due by
// the rules of FramePump.h. A precise single-shot timer wakes it at the next
// due time; while the tank is paused, nothing animates and the last frame
// shows the current state, it sleeps (an idle window costs no processor time).
// It owns the millisecond clock and the random generator the tank's exciters
// use; tests put in their own.
// Implemented in Pump.cpp.

#include <QTimer>
#include <functional>

#include "FramePump.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoData.h"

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

  void SetClock(const tMillisecondClock* clock) { clock_ = clock; }
  void SetRandomGenerator(tRandomGenerator* random) { random_ = random; }
  const tMillisecondClock& Clock() const { return *clock_; }
  tRandomGenerator& Random() const { return *random_; }

  // True while work is pending (running, animating, or a frame due).
  bool IsActive() const { return timer_.isActive(); }
  int FramesRequested() const { return framesRequested_; }

 private:
  // Camera flights, fades, a pending colour or a running tank keep it busy.
  bool AnythingMoving() const;
  void Schedule();
  void Draw();

  tProgramData& data_;
  std::function<void()> draw_;
  QTimer timer_;
  tPumpTicks ticks_;
  const tMillisecondClock* clock_ = &SystemClock();
  tRandomGenerator* random_ = &ProcessRandom();
  bool frameDirty_ = true;
  int framesRequested_ = 0;
};
