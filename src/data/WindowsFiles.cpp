// The file layer on Windows (mingw-w64): the same contracts as on POSIX
// systems (FileReplacement.h, SystemFiles.h) with the system's own calls.
//   - Paths arrive as UTF-8 and go to the wide-character calls, so that a
//     folder named "Übungen" opens as it does on Linux (the narrow calls
//     would read the path in the system's code page).
//   - Files are opened in binary mode: the C runtime's default text mode
//     would turn "\r\n" into "\n" and stop reading at byte 0x1A.
//   - A replacement is written beside the target and moved over it with
//     MoveFileExW(MOVEFILE_REPLACE_EXISTING): rename() refuses to replace an
//     existing file on Windows.
//   - A file with the read-only attribute is write-protected. Windows has no
//     mode bits to carry over; the replaced file's attributes are its new
//     file's defaults.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <random>
#include <string>

#include "FileReplacement.h"
#include "SystemFiles.h"
#include "UserTexts.h"

namespace {

[[noreturn]] void Refuse(int error) { throw tFileWriteError(SystemErrorText(error)); }

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
  if (length <= 0) Refuse(EINVAL);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), length);
  return wide;
}

}  // namespace

std::string Utf8OfWide(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

namespace {

// The errno value closest to a Windows error, for SystemErrorText.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    default:
      return EIO;
  }
}

// The attributes of `path`, or nothing where it does not exist.
bool Attributes(const std::string& path, DWORD& attributes) {
  attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
  Refuse(ErrnoOf(error));
}

// The file at the end of the chain of symbolic links at `path` (Windows
// resolves the whole chain, with its own limit of links; the file must exist).
std::string LinkTarget(const std::string& path) {
  HANDLE link = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (link == INVALID_HANDLE_VALUE) Refuse(ErrnoOf(GetLastError()));
  std::wstring final(MAX_PATH * 4, L'\0');
  const DWORD length =
      GetFinalPathNameByHandleW(link, final.data(), static_cast<DWORD>(final.size()), 0);
  CloseHandle(link);
  if (length == 0 || length >= final.size()) Refuse(ELOOP);
  final.resize(length);
  // "\\?\C:\..." names the final file of the whole chain.
  if (final.rfind(L"\\\\?\\", 0) == 0) final.erase(0, 4);
  return Utf8OfWide(final);
}

}  // namespace

std::string ReplacedFile(const std::string& chosen) {
  DWORD attributes = 0;
  if (!Attributes(chosen, attributes) || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return chosen;
  return LinkTarget(chosen);
}

void CheckReplaceable(const std::string& target) {
  DWORD attributes = 0;
  if (Attributes(target, attributes)) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) Refuse(EISDIR);
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      throw tFileWriteError(
          tText(VELMORA_TEXT("FileReplacement", "Die Datei ist schreibgeschützt.")).ShownUtf8());
    }
  }
  // A folder's read-only attribute only marks it as special to Explorer;
  // whether it may be written shows when the temporary file is created.
  const std::string folder = FolderOf(target);
  if (!Attributes(folder, attributes)) Refuse(ENOENT);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) Refuse(ENOTDIR);
}

// ---- tFileReplacement ----

tFileReplacement::tFileReplacement(const std::string& chosen) : target_(ReplacedFile(chosen)) {
  CheckReplaceable(target_);
  // Beside the target, so that the move stays on one volume. Windows has no
  // mkstemp: random names, each created exclusively.
  const std::string pattern = HiddenPathBeside(target_, "");
  std::random_device seed;
  std::mt19937 random(seed());
  const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = pattern;
    for (size_t i = temporary_.size() - 6; i < temporary_.size(); ++i)
      temporary_[i] = letters[random() % (sizeof letters - 1)];
    fd_ = _wopen(Wide(temporary_).c_str(),
                 _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) Refuse(errno);
}

tFileReplacement::~tFileReplacement() {
  if (fd_ >= 0) _close(fd_);
  if (!committed_) _wunlink(Wide(temporary_).c_str());
}

void tFileReplacement::Write(const uint8_t* data, size_t size) {
  if (const int error = WriteAll(fd_, data, size)) Refuse(error);
}

void tFileReplacement::Commit() {
  CheckReplaceable(target_);  // a film records for minutes: the target may be protected meanwhile
  if (_commit(fd_) != 0) Refuse(errno);
  const int fd = fd_;
  fd_ = -1;
  if (_close(fd) != 0) Refuse(errno);
  if (!MoveFileExW(Wide(temporary_).c_str(), Wide(target_).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    Refuse(ErrnoOf(GetLastError()));
  committed_ = true;
}

int OpenForReading(const std::string& path) {
  try {
    return _wopen(Wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  } catch (const tFileWriteError&) {
    errno = EINVAL;  // not UTF-8: no file can have this name
    return -1;
  }
}
