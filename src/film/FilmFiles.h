#pragma once
// The files behind a film. The film is written into a hidden temporary file
// beside its target (".NAME.XXXXXX", created exclusively by mkstemp, so no
// other file is ever opened or replaced), which replaces the target only when
// the film is complete; a GIF's frames wait in a scratch file without a name.
// Implemented in FilmFiles.cpp.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The film's own file. Anything that fails throws tFilmError with the German
// reason; the destructor removes the temporary file unless Commit() succeeded.
class tFilmTarget {
 public:
  explicit tFilmTarget(const std::string& target);
  ~tFilmTarget();
  tFilmTarget(const tFilmTarget&) = delete;
  tFilmTarget& operator=(const tFilmTarget&) = delete;

  int Descriptor() const { return fd_; }
  const std::string& Target() const { return target_; }
  // The German message for a system error `error` while writing this film.
  [[noreturn]] void Fail(int error) const;
  // Gives the file the target's mode (an existing target's, else 0666 less
  // the umask), flushes it to the disk and renames it onto the target.
  void Commit();

 private:
  std::string target_, temporary_;
  int fd_ = -1;
  bool committed_ = false;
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

// Writes all `size` bytes to `fd`; 0, or the errno of the failure.
int WriteAll(int fd, const uint8_t* data, size_t size);
