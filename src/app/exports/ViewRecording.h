#pragma once
// A recording of the 3D view: a film of 25 frames per second of wall-clock
// time from Start to Stop. Frame k belongs to the moment start + k · 40 ms
// and shows the view as last drawn by then; while nothing moves the pump
// draws nothing and the last picture repeats. The frames go to a film of the
// film module (FilmModule.h), which encodes them on its own thread.
// Implemented in ViewRecording.cpp.

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "Film.h"

class tViewRecording {
 public:
  static constexpr uint32_t FrameInterval = 40;  // ms: 25 frames per second

  tViewRecording();
  ~tViewRecording();  // a recording not stopped is discarded

  bool IsRecording() const { return film_ != nullptr; }

  // Starts a film at `path` with the view's current `picture` (its size is
  // the film's) as frame 0 at the millisecond tick `now`. Throws tFilmError.
  void Start(const std::string& path, const QImage& picture, uint32_t now);
  // The view drew a new picture (rows as `order` says).
  void FrameDrawn(const QImage& picture, tRowOrder order);
  // Adds every frame due by `now`. Throws tFilmError: the recording is then
  // over and its film discarded.
  void CatchUp(uint32_t now);
  // Adds the frames due by `now` and completes the film (for a GIF the
  // second pass, which takes a while). Throws tFilmError; over either way.
  void Stop(uint32_t now);
  // Ends the recording and discards its film.
  void Discard();

  uint32_t Elapsed(uint32_t now) const { return now - start_; }  // ms since Start
  int64_t FramesAdded() const { return frames_; }

 private:
  std::unique_ptr<tFilm> film_;
  QImage last_;
  tRowOrder lastOrder_ = tRowOrder::TopFirst;
  uint32_t start_ = 0;
  int64_t frames_ = 0;
};
