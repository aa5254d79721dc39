#pragma once
// The files behind a film. The film is written the way every chosen file is
// (FileReplacement.h: through a link into the file it ends at, in a hidden
// temporary file beside it that replaces it only when the film is complete,
// and not at all over a write-protected file or into a write-protected
// folder, which is refused before the first frame); a GIF's frames wait in a
// scratch file without a name.
// Implemented in FilmFiles.cpp.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FileReplacement.h"

// The film's own file. Anything that fails throws tFilmError with the German
// reason; the temporary file goes unless Commit() succeeded.
class tFilmTarget {
 public:
  // `target`: the path chosen, which the messages name.
  explicit tFilmTarget(const std::string& target);

  int Descriptor() const { return file_.Descriptor(); }
  // The German message for a system error `error` while writing this film.
  [[noreturn]] void Fail(int error) const;
  // Completes the file and renames it onto the target (tFileReplacement).
  void Commit();

 private:
  std::string chosen_;
  tFileReplacement file_;
};

// A file in the target's folder that has no name from the start (unlinked
// right after it is made), so nothing remains of it even after a crash.
class tScratchFile {
 public:
  // `target`: the film it belongs to (its folder, and the name in messages).
  explicit tScratchFile(const std::string& target);
  ~tScratchFile();
  tScratchFile(const tScratchFile&) = delete;
  tScratchFile& operator=(const tScratchFile&) = delete;

  // Appends `size` bytes; throws tFilmError (a full disk) with the film's name.
  void Append(const uint8_t* data, size_t size);
  // Reads `size` bytes at `offset`; throws tFilmError.
  void ReadAt(uint8_t* data, size_t size, off_t offset) const;

 private:
  std::string target_;
  int fd_ = -1;
};
