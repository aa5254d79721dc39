/*
 * Turns irregularly drawn pictures into a film with a fixed frame rate. FrameDrawn only stores the
 * newest picture; CatchUp appends it as often as the clock demands, and Start and Stop call
 * CatchUp too.
 */
#include "ViewRecording.h"

#include "FilmModule.h"

tViewRecording::tViewRecording() = default;
tViewRecording::~tViewRecording() = default;

void tViewRecording::Start(const std::string& path, const QImage& picture, uint32_t now) {
  Discard();
  if (picture.isNull())
    throw tFilmError(
        FilmText(VELMORA_TEXT("Film", "Die 3D-Ansicht hat noch kein Bild gezeichnet.")));
  tFilmOptions options;
  options.Width = picture.width();
  options.Height = picture.height();
  options.FramesPerSecond = 1000 / FrameInterval;
  film_ = OpenFilm(path, options);
  last_ = picture;
  lastOrder_ = tRowOrder::TopFirst;
  start_ = now;
  frames_ = 0;
  CatchUp(now);
}

void tViewRecording::FrameDrawn(const QImage& picture, tRowOrder order) {
  if (!IsRecording() || picture.isNull()) return;
  last_ = picture;
  lastOrder_ = order;
}

void tViewRecording::CatchUp(uint32_t now) {
  if (!IsRecording()) return;
  // Unsigned difference: the tick's wrap-around does not stop the film.
  const int64_t due = static_cast<int64_t>(Elapsed(now) / FrameInterval) + 1;
  try {
    // At 100 ms, 100 / 40 + 1 = 3 frames are due (0, 40 and 80 ms); with one already added, two
    // follow.
    for (; frames_ < due; ++frames_) film_->AddFrame(last_, lastOrder_);
  } catch (const tFilmError&) {
    Discard();
    throw;
  }
}

void tViewRecording::Stop(uint32_t now) {
  if (!IsRecording()) return;
  CatchUp(now);
  // Emptying film_ first means the recording is over even if Finish throws.
  std::unique_ptr<tFilm> film = std::move(film_);
  last_ = QImage();
  film->Finish();
}

void tViewRecording::Discard() {
  film_.reset();
  last_ = QImage();
}
