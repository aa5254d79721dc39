#pragma once
// The window's recording of its 3D view: "Aufnahme starten ..." asks for a
// film path and starts a tViewRecording with the view's picture, every 40 ms
// a timer adds the frames due and the button strip shows the elapsed time,
// each drawn frame is handed on, and "Aufnahme beenden" (or closing the
// window) completes the film. Errors are shown in German; the tank runs on.
// Implemented in RecordingControl.cpp.

#include <QAction>
#include <QString>
#include <QTimer>
#include <functional>

#include "TarvoClock.h"
#include "ViewRecording.h"

class tPlayControls;
class tView3D;

class tRecordingControl {
 public:
  // `start` and `stop` are the menu's commands: one of them is enabled.
  tRecordingControl(tView3D& view, tPlayControls& strip, QAction& start, QAction& stop);

  // Where the film goes: the user's answer to the path suggested; empty cancels.
  std::function<QString(const QString& suggested)> ChooseFilmPath;
  std::function<void(const QString& message)> ShowError;
  // The millisecond clock of the wall-clock frames.
  std::function<const tMillisecondClock&()> Clock;

  void Start(const QString& suggestedPath);
  // Adds the film frames due now; the timer calls it every 40 ms.
  void Tick();
  // Completes the film (for a GIF its second pass, under a wait cursor).
  void Stop();
  // The view drew a frame: inside the frame, read without drawing again.
  void FrameDrawn();

  bool IsRecording() const { return recording_.IsRecording(); }
  const tViewRecording& Recording() const { return recording_; }

 private:
  void ShowState();

  tView3D& view_;
  tPlayControls& strip_;
  QAction& start_;
  QAction& stop_;
  tViewRecording recording_;
  QTimer timer_;
};
