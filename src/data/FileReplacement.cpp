#include "FileReplacement.h"

#include <unistd.h>

#include <cerrno>

namespace {

// Where the last folder separator of a UTF-8 path is ('\\' too on Windows),
// or npos. Paths stay UTF-8 strings here: std::filesystem would read them in
// the system's code page on Windows and break names like "Übung".
size_t LastSeparator(const std::string& path) {
#if defined(_WIN32)
  return path.find_last_of("/\\");
#else
  return path.rfind('/');
#endif
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const size_t separator = LastSeparator(path);
  if (separator == std::string::npos) return ".";
  if (separator == 0) return path.substr(0, 1);  // the root folder
  return path.substr(0, separator);
}

std::string HiddenPathBeside(const std::string& target, const char* what) {
  const size_t separator = LastSeparator(target);
  const std::string name = separator == std::string::npos ? target : target.substr(separator + 1);
  const std::string folder = FolderOf(target);
  return folder + (folder.back() == '/' ? "." : "/.") + name + what + ".XXXXXX";
}

void ReplaceFile(const std::string& chosen, const uint8_t* data, size_t size) {
  tFileReplacement file(chosen);
  file.Write(data, size);
  file.Commit();
}

int WriteAll(int fd, const uint8_t* data, size_t size) {
  size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    written += static_cast<size_t>(n);
  }
  return 0;
}
