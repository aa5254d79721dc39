/*
 * Puts a film's bytes on disk through POSIX calls, turning each failure into a tFilmError that
 * carries the system's reason. Both classes get their files from mkstemp in the target's folder. A
 * tFilmTarget is written through its descriptor and must end with Commit(), or its destructor
 * deletes the file; a tScratchFile is appended to and read back by offset.
 */
#include "FilmFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "FilmFormat.h"
#include "SystemFiles.h"

namespace {

// A bare name such as "film.mp4" has no parent path and yields ".". Staying in the target's folder
// keeps the later rename within one directory.
std::string FolderOf(const std::string& target) {
  const std::filesystem::path path(target);
  return path.has_parent_path() ? path.parent_path().string() : std::string(".");
}

// A hidden name beside the target with mkstemp's six placeholders.
std::string HiddenPattern(const std::string& target, const char* what) {
  // For "/tmp/a.gif" and ".frames" this gives "/tmp/.a.gif.frames.XXXXXX".
  std::string name = ".";
  name += std::filesystem::path(target).filename().string();
  name += what;
  name += ".XXXXXX";
  return (std::filesystem::path(FolderOf(target)) / name).string();
}

[[noreturn]] void FailFor(const std::string& target, int error) {
  throw tFilmError(FilmText(VELMORA_TEXT("Film",
                                         "Der Film „%1“ kann nicht geschrieben werden. %2 Unter "
                                         "diesem Namen wurde nichts gespeichert."),
                            {tText::Verbatim(target), tText::Verbatim(SystemErrorText(error))}));
}

}  // namespace

int WriteAll(int fd, const uint8_t* data, size_t size) {
  size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that makes no progress counts as a full disk; otherwise the loop would never end.
    if (n == 0) return ENOSPC;
    written += static_cast<size_t>(n);
  }
  return 0;
}

// ---- tFilmTarget ----

tFilmTarget::tFilmTarget(const std::string& target) : target_(target) {
  if (target.empty()) FailFor(target, ENOENT);
  temporary_ = HiddenPattern(target, "");
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) FailFor(target, errno);
}

tFilmTarget::~tFilmTarget() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temporary_.c_str());
}

void tFilmTarget::Fail(int error) const { FailFor(target_, error); }

// The data is flushed before the rename, so the chosen name never points to a file whose contents
// are not yet on the disk.
void tFilmTarget::Commit() {
  if (::fchmod(fd_, ModeForNewFile(target_)) != 0) Fail(errno);
  if (::fsync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  // Cleared before close, so that the destructor does not close the descriptor again if close
  // reports an error.
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  committed_ = true;
}

// ---- tScratchFile ----

tScratchFile::tScratchFile(const std::string& target) : target_(target) {
  std::string pattern = HiddenPattern(target, ".frames");
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) FailFor(target, errno);
  ::unlink(pattern.c_str());
}

tScratchFile::~tScratchFile() {
  if (fd_ >= 0) ::close(fd_);
}

void tScratchFile::Append(const uint8_t* data, size_t size) {
  if (const int error = WriteAll(fd_, data, size)) FailFor(target_, error);
}

// pread leaves the file position alone, so reading does not disturb where Append writes. Reaching
// the end early is reported as EIO.
void tScratchFile::ReadAt(uint8_t* data, size_t size, off_t offset) const {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd_, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailFor(target_, errno);
    if (n == 0) FailFor(target_, EIO);
    done += static_cast<size_t>(n);
  }
}
