// The file layer on systems with POSIX files (Linux, and node under em++).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "FileReplacement.h"
#include "SystemFiles.h"
#include "UserTexts.h"

namespace {

// The kernel's own limit of links followed in one path.
constexpr int LongestLinkChain = 40;

// Anyone's write permission. Root may write every file whatever its mode,
// so the refusal cannot be left to the system: a file or folder without any
// write bit is write-protected for everyone, root included.
constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

[[noreturn]] void Refuse(int error) { throw tFileWriteError(SystemErrorText(error)); }

// Whether the user may write `path` (mode from its stat): some write bit is
// set, and the system lets this user write it. Another failure than a
// denial (a read-only file system) is thrown with its own reason.
bool Writable(const std::string& path, mode_t mode, int access) {
  if ((mode & AnyWriteBit) == 0) return false;
  if (::access(path.c_str(), access) == 0) return true;
  if (errno == EACCES || errno == EPERM) return false;
  Refuse(errno);
}

}  // namespace

std::string ReplacedFile(const std::string& chosen) {
  std::filesystem::path path(chosen);
  for (int links = 0;; ++links) {
    struct stat info {};
    // A path that cannot be examined is left to the check, which says why.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path.string();
    if (links == LongestLinkChain) Refuse(ELOOP);
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) Refuse(error.value());
    path = next.is_absolute() ? next : std::filesystem::path(FolderOf(path.string())) / next;
  }
}

void CheckReplaceable(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) Refuse(EISDIR);
    if (!S_ISREG(info.st_mode)) {
      throw tFileWriteError(tText(VELMORA_TEXT("FileReplacement",
                                               "Das ist keine gewöhnliche Datei, sondern ein "
                                               "Gerät oder eine benannte Pipe."))
                                .ShownUtf8());
    }
    if (!Writable(target, info.st_mode, W_OK)) {
      throw tFileWriteError(
          tText(VELMORA_TEXT("FileReplacement", "Die Datei ist schreibgeschützt.")).ShownUtf8());
    }
  } else if (errno != ENOENT) {
    Refuse(errno);
  }
  // The temporary file is made in the folder and renamed there.
  const std::string folder = FolderOf(target);
  if (::stat(folder.c_str(), &info) != 0) Refuse(errno);
  if (!S_ISDIR(info.st_mode)) Refuse(ENOTDIR);
  if (!Writable(folder, info.st_mode, W_OK | X_OK)) {
    throw tFileWriteError(
        tText(VELMORA_TEXT("FileReplacement", "Der Ordner „%1“ ist schreibgeschützt."),
              {tText::Verbatim(folder)})
            .ShownUtf8());
  }
}

// ---- tFileReplacement ----

tFileReplacement::tFileReplacement(const std::string& chosen) : target_(ReplacedFile(chosen)) {
  CheckReplaceable(target_);
  // Beside the target, so that the rename stays on one file system.
  temporary_ = HiddenPathBeside(target_, "");
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) Refuse(errno);
}

tFileReplacement::~tFileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temporary_.c_str());
}

void tFileReplacement::Write(const uint8_t* data, size_t size) {
  if (const int error = WriteAll(fd_, data, size)) Refuse(error);
}

void tFileReplacement::Commit() {
  CheckReplaceable(target_);  // a film records for minutes: the target may be protected meanwhile
  if (::fchmod(fd_, ModeForNewFile(target_)) != 0) Refuse(errno);
  if (::fsync(fd_) != 0) Refuse(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Refuse(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Refuse(errno);
  committed_ = true;
}

mode_t ModeForNewFile(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
#if defined(__EMSCRIPTEN__)
  // Its umask is a stub that starts at 0777 (every new file unreadable);
  // node, where files are real, creates them with the usual mask.
  const mode_t mask = 022;
#else
  const mode_t mask = ::umask(0);
  ::umask(mask);
#endif
  return 0666 & ~mask;
}

int OpenForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}
