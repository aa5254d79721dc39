#include "Pump.h"

#include <algorithm>

#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"

tPump::tPump(tProgramData& data, std::function<void()> draw) : data_(data), draw_(std::move(draw)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

bool tPump::AnythingMoving() const {
  return !data_.RippleTank->Paused || data_.Camera->IsMoving() ||
         IsEnvironmentFading(data_.Scene) || IsBackgroundColorPending(data_.Scene);
}

void tPump::Tick() {
  const uint32_t now = clock_->Now();
  const tPumpDecision decision = DecidePump(ticks_, now);
  if (decision.AdvanceAnimations && AnythingMoving()) {
    UpdateSceneAnimations(data_.Scene, *data_.Camera);
    frameDirty_ = true;
  }
  if (decision.StepAndRender) {
    if (!data_.RippleTank->Paused) {
      // Catching up only while running: the first tick after a pause takes one step.
      const uint32_t due = wasRunning_ ? decision.StepsDue : 1;
      if (!wasRunning_) {
        ticks_.StepDebt = 0;
        slowTicks_ = ticksPerStep_ - 1;
      }
      if (ticksPerStep_ > 1) {
        ticks_.StepDebt = 0;
        if (++slowTicks_ >= ticksPerStep_) {
          slowTicks_ = 0;
          Step();
          frameDirty_ = true;
        }
      } else {
        for (uint32_t i = 0; i < due * static_cast<uint32_t>(stepsPerTick_); ++i) Step();
        frameDirty_ = true;
      }
    }
    wasRunning_ = !data_.RippleTank->Paused;
    MeasurePace(now, wasRunning_);
    // A frame is drawn only when the picture can have changed; the view
    // keeps showing the last one otherwise.
    if (frameDirty_) Draw();
  }
  Schedule();
}

void tPump::RequestFrame() {
  frameDirty_ = true;
  Schedule();
}

void tPump::DrawNow() { Draw(); }

void tPump::StepOnce() {
  Step();
  RequestFrame();
}

void tPump::Step() {
  StepTank(*data_.RippleTank, data_.Objects, {simulated_, *random_}, &threads_);
  simulated_.Advance(MillisecondsPerStep);
  ++stepsTaken_;
  if (AfterStep) AfterStep();
}

void tPump::SetFastForward(int32_t choice) {
  stepsPerTick_ = std::max(1, choice);
  ticksPerStep_ = choice < -1 ? -choice : 1;
  slowTicks_ = ticksPerStep_ - 1;  // the next tick steps
  pace_.Restart();                 // a new pace is measured from now
}

void tPump::MeasurePace(uint32_t now, bool running) {
  if (running) {
    pace_.Sample(now, stepsTaken_);
  } else {
    pace_.Restart();
  }
  const double chosen = ticksPerStep_ > 1 ? 1.0 / ticksPerStep_ : stepsPerTick_;
  std::optional<tText> note = PaceNote(chosen, pace_.Reached());
  const auto text = [](const std::optional<tText>& n) { return n ? n->Shown() : tString(); };
  if (text(note) == text(paceNote_)) return;
  paceNote_ = std::move(note);
  if (OnPaceNote) OnPaceNote(paceNote_);
}

void tPump::Draw() {
  frameDirty_ = false;
  ++framesRequested_;
  draw_();
}

// Sleeps until the next work is due; stops altogether while nothing moves
// and the last frame shows the current state.
void tPump::Schedule() {
  if (!frameDirty_ && !AnythingMoving()) {
    timer_.stop();
    return;
  }
  const uint32_t wait = MillisecondsUntilDue(ticks_, clock_->Now());
  if (!timer_.isActive() || timer_.remainingTime() > static_cast<int>(wait))
    timer_.start(static_cast<int>(wait));
}
