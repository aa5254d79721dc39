/*
 * Wraps the film's target file and the nameless scratch file so that their failures surface as
 * tFilmError naming the chosen film. Both FailFor overloads end in the same message, one starting
 * from a system error number, the other from a finished sentence.
 */
#include "FilmFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FilmFormat.h"
#include "SystemFiles.h"

namespace {

// `reason`: one sentence (SystemErrorText, tFileWriteError).
[[noreturn]] void FailFor(const std::string& target, const std::string& reason) {
  throw tFilmError(FilmText(VELMORA_TEXT("Film",
                                         "Der Film „%1“ kann nicht geschrieben werden. %2 Unter "
                                         "diesem Namen wurde nichts gespeichert."),
                            {tText::Verbatim(target), tText::Verbatim(reason)}));
}

[[noreturn]] void FailFor(const std::string& target, int error) {
  FailFor(target, SystemErrorText(error));
}

}  // namespace

// ---- tFilmTarget ----

// A refusal of the file comes here, before the first frame is recorded.
tFilmTarget::tFilmTarget(const std::string& target) try : chosen_(target), file_(target) {
} catch (const tFileWriteError& error) {
  // The handler also covers the member initialisers, where opening the file fails. It uses the
  // parameter because the members are already destroyed here.
  FailFor(target, error.what());
}

void tFilmTarget::Fail(int error) const { FailFor(chosen_, error); }

void tFilmTarget::Commit() {
  try {
    file_.Commit();
  } catch (const tFileWriteError& error) {
    FailFor(chosen_, error.what());
  }
}

// ---- tScratchFile ----

tScratchFile::tScratchFile(const std::string& target) : target_(target) {
  std::string pattern = HiddenPathBeside(target, ".frames");
  // mkstemp writes the final name into the pattern, which is therefore a modifiable string and
  // names the file to unlink.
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

void tScratchFile::ReadAt(uint8_t* data, size_t size, off_t offset) const {
  size_t done = 0;
  while (done < size) {
    // pread may deliver less than asked and leaves the file position alone, so reading does not
    // disturb where the next write goes.
    const ssize_t n = ::pread(fd_, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailFor(target_, errno);
    // End of file before `size` bytes sets no errno, so EIO stands in for it; without this exit
    // the loop would never end.
    if (n == 0) FailFor(target_, EIO);
    done += static_cast<size_t>(n);
  }
}
