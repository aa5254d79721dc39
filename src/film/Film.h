#pragma once
// A film being recorded, as the window sees it: behind the film module
// (libvelmora3d-film.so, FilmModule.cpp), which holds the encoders and so
// FFmpeg's libraries. Linked into the program, those libraries and theirs
// (some 140 shared libraries) were loaded and relocated at every start, about
// 70 ms before main() on our machine; the window now loads the module when it
// starts its first film (exports/FilmModule.h). Header only, without FFmpeg.

#include <QImage>
#include <string>

#include "FilmFormat.h"
#include "FilmWriter.h"
#include "UserTexts.h"

// What tFilmRecorder does for its user: frames queued and encoded on a thread
// of its own, then the file completed. Every call may throw tFilmError.
class tFilm {
 public:
  virtual ~tFilm() = default;
  virtual void AddFrame(const QImage& picture, tRowOrder order) = 0;
  virtual void Finish() = 0;
};

// The module's one entry point, named VelmoraOpenFilm: opens the film at
// `path` as tFilmRecorder does (throws tFilmError). The module holds a copy
// of the core's texts of its own: its messages are shown in `language`, the
// caller's language at the film's start.
extern "C" {
using tOpenFilm = tFilm*(const std::string& path, const tFilmOptions& options,
                         tTextLanguage language);
}
inline constexpr const char* OpenFilmEntry = "VelmoraOpenFilm";
