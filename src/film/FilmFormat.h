#pragma once
// The kinds of film the program writes, chosen by the file's extension, and
// the error every film operation throws.
// Implemented in FilmFormat.cpp.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UserTexts.h"

enum class tFilmFormat {
  Mp4,   // H.264 (libx264) in MP4
  WebM,  // VP9 (libvpx, real-time settings) in WebM
  Gif,   // GIF with one palette for the whole film
};

// A film could not be opened, encoded or written; what() is German and says
// what happened to the file (nothing is left under the chosen name).
class tFilmError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The format for the extension of `path` (".mp4", ".webm", ".gif", in any
// case); nothing for any other name.
std::optional<tFilmFormat> FilmFormatOf(const std::string& path);

// The format for `path`, or a tFilmError naming the extensions we write.
tFilmFormat FilmFormatOrThrow(const std::string& path);

// A film message in the current language.
std::string FilmText(tTextSource source, std::vector<tText> args = {});

// "„name“" — a file name as the messages quote it.
std::string QuotedName(const std::string& name);
