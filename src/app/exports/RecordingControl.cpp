#include "RecordingControl.h"

#include <QApplication>

#include "PlayControls.h"
#include "RecordingIndicator.h"
#include "ShowingErrors.h"
#include "View3D.h"

tRecordingControl::tRecordingControl(tView3D& view, tPlayControls& strip, QAction& start,
                                     QAction& stop)
    : view_(view), strip_(strip), start_(start), stop_(stop) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(static_cast<int>(tViewRecording::FrameInterval));
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  ShowState();
}

void tRecordingControl::Start(const QString& suggestedPath) {
  if (IsRecording()) return;
  const QString path = ChooseFilmPath(suggestedPath);
  if (path.isEmpty()) return;
  RunShowingError(ShowError, [&] {
    view_.Filming = true;  // the film's first frame as the film frames it
    recording_.Start(path.toStdString(), view_.grabFramebuffer(), Clock().Now());
  });
  ShowState();
}

void tRecordingControl::Tick() {
  if (!IsRecording()) return;
  const uint32_t now = Clock().Now();
  RunShowingError(
      [this](const QString& message) {
        ShowState();  // the recording is over: the strip says so before the message
        ShowError(message);
      },
      [&] {
        recording_.CatchUp(now);
        strip_.Indicator()->SetElapsed(recording_.Elapsed(now));
      });
}

void tRecordingControl::Stop() {
  if (!IsRecording()) return;
  // A GIF's second pass takes a while: the wait cursor says so.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString failure;
  RunShowingError([&](const QString& message) { failure = message; },
                  [&] { recording_.Stop(Clock().Now()); });
  QApplication::restoreOverrideCursor();
  ShowState();
  if (!failure.isEmpty()) ShowError(failure);
}

void tRecordingControl::FrameDrawn() {
  if (IsRecording()) recording_.FrameDrawn(view_.ReadDrawnFrame(), tRowOrder::BottomFirst);
}

// The menu enables the command that fits; the strip shows the red mark and
// grows by its width while recording.
void tRecordingControl::ShowState() {
  const bool recording = IsRecording();
  if (view_.Filming != recording) {
    view_.Filming = recording;
    view_.update();
  }
  start_.setEnabled(!recording);
  stop_.setEnabled(recording);
  if (recording) {
    timer_.start();
    strip_.Indicator()->SetElapsed(0);
  } else {
    timer_.stop();
  }
  strip_.ShowRecording(recording);
}
