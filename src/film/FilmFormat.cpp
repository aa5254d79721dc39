/*
 * Maps a path to its film format by extension and builds the texts shown to the user.
 * FilmFormatOrThrow wraps FilmFormatOf for callers that cannot go on without a format.
 */
#include "FilmFormat.h"

#include <algorithm>
#include <filesystem>

std::optional<tFilmFormat> FilmFormatOf(const std::string& path) {
  // Only the last extension counts: "a.mp4.GIF" gives ".gif". A file named just ".mp4" has no
  // extension for std::filesystem and is refused.
  std::string extension = std::filesystem::path(path).extension().string();
  // The bytes pass as unsigned char because tolower is undefined for negative values, which UTF-8
  // bytes can be.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".mp4") return tFilmFormat::Mp4;
  if (extension == ".webm") return tFilmFormat::WebM;
  if (extension == ".gif") return tFilmFormat::Gif;
  return std::nullopt;
}

tFilmFormat FilmFormatOrThrow(const std::string& path) {
  if (const auto format = FilmFormatOf(path)) return *format;
  throw tFilmError(FilmText(VELMORA_TEXT("Film",
                                         "Der Film „%1“ kann nicht geschrieben werden: unbekannte "
                                         "Dateiendung. Filme werden als .mp4, .webm oder .gif "
                                         "gespeichert. Unter diesem Namen wurde nichts "
                                         "gespeichert."),
                            {tText::Verbatim(path)}));
}

std::string FilmText(tTextSource source, std::vector<tText> args) {
  return tText(source, std::move(args)).ShownUtf8();
}

std::string QuotedName(const std::string& name) { return "„" + name + "“"; }
