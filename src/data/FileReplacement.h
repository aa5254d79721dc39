#pragma once
// Writing a file the user chose, the one safe way every writer shares
// (projects, pictures, tables, films, the headless tool's outputs):
//   - a symbolic link is followed to the file at the end of its chain, which
//     is the file replaced; the links stay as they are;
//   - the bytes go into a hidden temporary file beside that file
//     (".NAME.XXXXXX", created exclusively by mkstemp, so that no other file
//     is ever opened), which is renamed over it only when complete and
//     flushed, with the replaced file's mode;
//   - an existing file or a folder that is write-protected is refused before
//     anything is written, and again right before the rename.
// Failures throw tFileWriteError; nothing remains under any name then.
// Implemented in FileReplacement.cpp.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// Why a file cannot be written: one German sentence (the reason only; the
// writer names the file it was asked for and says what stays as it was).
class tFileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file a write to `chosen` replaces: `chosen` itself, or, where it is a
// symbolic link, the file its chain of links ends at (a link relative to its
// own folder), which need not exist yet. Throws tFileWriteError for a chain
// that loops or is too long.
std::string ReplacedFile(const std::string& chosen);

// Throws tFileWriteError unless a file may be written at `target` (a path
// ReplacedFile gave): an existing target must be a regular file the user may
// write, and its folder a folder the user may write.
void CheckReplaceable(const std::string& target);

class tFileReplacement {
 public:
  // Follows `chosen` to its target, checks it and creates the temporary file.
  explicit tFileReplacement(const std::string& chosen);
  // Removes the temporary file unless Commit() succeeded.
  ~tFileReplacement();
  tFileReplacement(const tFileReplacement&) = delete;
  tFileReplacement& operator=(const tFileReplacement&) = delete;

  // The temporary file, for writers that write and seek themselves.
  int Descriptor() const { return fd_; }
  // The file that Commit() replaces.
  const std::string& Target() const { return target_; }
  // Appends `size` bytes; throws tFileWriteError (a full disk).
  void Write(const uint8_t* data, size_t size);
  // Gives the temporary file the target's mode (an existing target's, else
  // 0666 less the umask), flushes it to the disk and renames it onto the
  // target, after checking the target once more.
  void Commit();

 private:
  std::string target_, temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

// Writes `bytes` to the file `chosen` the safe way above.
void ReplaceFile(const std::string& chosen, const uint8_t* data, size_t size);

// The folder `path` (UTF-8) lies in: all before its last separator, "/" for
// a file in the root folder, "." for a bare name.
std::string FolderOf(const std::string& path);

// A hidden name beside `target` for mkstemp: ".NAME" + `what` + ".XXXXXX".
std::string HiddenPathBeside(const std::string& target, const char* what);

// Writes all `size` bytes to `fd`; 0, or the errno of the failure.
int WriteAll(int fd, const uint8_t* data, size_t size);
