#pragma once
// A film written with FFmpeg: open, add frames, finish. The format follows
// the file's extension (FilmFormat.h). The film grows in a hidden temporary
// file beside the target and replaces it only when Finish() succeeds; a
// writer destroyed before that (or after any error) leaves nothing under the
// chosen name. Errors are tFilmError with German messages.
//
// MP4 and WebM frames are encoded as they come. A GIF keeps its frames in a
// scratch file and counts their colours; Finish() computes the one palette
// of the film and encodes the frames onto it (GifPalette.h), which takes
// about as long as the recording's encoding work would have.
//
// Not thread-safe: one thread uses a writer (tFilmRecorder puts it on its own).
// Implemented in FilmWriter.cpp.

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "FilmFormat.h"

// How a picture's rows lie in memory: top row first (QImage's way), or
// bottom row first (as read back from OpenGL, flipped while converting).
enum class tRowOrder { TopFirst, BottomFirst };

struct tFilmOptions {
  int32_t Width = 1280;  // the pictures' size; MP4 and WebM crop an odd one
  int32_t Height = 800;
  int32_t FramesPerSecond = 25;  // 1..100; GIF rounds the frame time to hundredths
};

class tFilmWriter {
 public:
  // Opens the film at `path`: checks the extension, creates the temporary
  // file (so a folder that cannot be written fails here) and the encoder.
  tFilmWriter(const std::string& path, const tFilmOptions& options);
  ~tFilmWriter();
  tFilmWriter(const tFilmWriter&) = delete;
  tFilmWriter& operator=(const tFilmWriter&) = delete;

  // Adds the next frame, shown for 1/fps seconds. A picture of another size
  // is fitted to the film's (FrameConverter.h).
  void AddFrame(const QImage& picture, tRowOrder order = tRowOrder::TopFirst);
  // Completes the file and renames it to the chosen name; a film needs at
  // least one frame.
  void Finish();

  tFilmFormat Format() const;
  int32_t Width() const;  // the film's size (even for MP4 and WebM)
  int32_t Height() const;
  int64_t Frames() const;  // frames added so far
  const std::string& Path() const;

 private:
  struct tState;
  std::unique_ptr<tState> state_;
};
