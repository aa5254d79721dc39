// Opening, applying and saving projects.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "FileReplacement.h"
#include "SystemFiles.h"
#include "TarvoStrings.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "UserTexts.h"

namespace {

// Larger files cannot be projects (a project with thousands of objects is a
// few hundred kilobytes); refusing them keeps a mistaken choice from filling memory.
constexpr off_t LargestProjectFile = 256 * 1024 * 1024;

// The message `source` about the file `fileName` (%1) with more pieces after it.
std::string AboutFile(tTextSource source, const std::string& fileName,
                      std::vector<tText> more = {}) {
  more.insert(more.begin(), tText::Verbatim(fileName));
  return tText(source, std::move(more)).ShownUtf8();
}

tText SystemError(int error) { return tText::Verbatim(SystemErrorText(error)); }

// Closes a file descriptor on every path.
class tFileHandle {
 public:
  explicit tFileHandle(int fd) : fd_(fd) {}
  ~tFileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  tFileHandle(const tFileHandle&) = delete;
  tFileHandle& operator=(const tFileHandle&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// `reason`: one sentence (tFileWriteError).
[[noreturn]] void FailToSave(const std::string& fileName, const std::string& reason) {
  throw tProjectError(AboutFile(VELMORA_TEXT("ProjectFiles",
                                             "Die Datei „%1“ konnte nicht gespeichert werden. %2 "
                                             "Die bisherige Datei bleibt unverändert."),
                                fileName, {tText::Verbatim(reason)}));
}

// Fields 2..12: the stored RenderEnvironment never changes the current one.
void ApplySceneSettings(tScene& scene, const tScene& stored) {
  scene.WaterGrid = stored.WaterGrid;
  scene.WaterAlpha = stored.WaterAlpha;
  scene.Contrast = stored.Contrast;
  scene.ColorScheme = stored.ColorScheme;
  scene.KeepWaterFillMode = stored.KeepWaterFillMode;
  scene.SceneReserved = stored.SceneReserved;
  scene.SceneReservedText = stored.SceneReservedText;
  scene.BackgroundRed = stored.BackgroundRed;
  scene.BackgroundGreen = stored.BackgroundGreen;
  scene.BackgroundBlue = stored.BackgroundBlue;
  scene.BackgroundMode = stored.BackgroundMode;
}

// Every non-zero byte selects the 2D view. The mode is first set to the
// opposite, so that the switch always acts and the camera always glides to
// the mode's position, also when the view is already in that mode.
void ApplyViewMode(tProgramData& data, uint8_t storedMode2D) {
  tRippleTank& tank = *data.RippleTank;
  const bool want2D = storedMode2D != 0;
  tank.Mode2D = !want2D;
  if (want2D) {
    SwitchTo2D(tank, *data.Camera, data.Scene);
  } else {
    SwitchTo3D(tank, *data.Camera);
  }
}

}  // namespace

tBytes ReadWholeFile(const std::string& fileName) {
  const auto tooLarge = [&] {
    return tProjectError(AboutFile(
        VELMORA_TEXT("ProjectFiles",
                     "Die Datei „%1“ ist zu groß für eine Projektdatei (mehr als 256 MiB)."),
        fileName));
  };
  const auto fail = [&](int error) -> tProjectError {
    return tProjectError(
        AboutFile(VELMORA_TEXT("ProjectFiles", "Die Datei „%1“ kann nicht geöffnet werden. %2"),
                  fileName, {SystemError(error)}));
  };
  // Non-blocking, so that opening a named pipe does not wait for a writer:
  // only regular files are projects, and anything else is refused at once.
  tFileHandle file(OpenForReading(fileName));
  if (file.get() < 0) throw fail(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw fail(errno);
  if (S_ISDIR(info.st_mode)) throw fail(EISDIR);
  if (!S_ISREG(info.st_mode)) {
    throw tProjectError(AboutFile(VELMORA_TEXT("ProjectFiles",
                                               "Die Datei „%1“ kann nicht geöffnet werden. Sie ist "
                                               "keine gewöhnliche Datei (ein Gerät oder eine "
                                               "benannte Pipe)."),
                                  fileName));
  }
  if (info.st_size > LargestProjectFile) throw tooLarge();
  tBytes bytes;
  uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw fail(errno);
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (bytes.size() > static_cast<size_t>(LargestProjectFile)) throw tooLarge();
  }
  return bytes;
}

void WriteFileAtomically(const std::string& fileName, const tBytes& bytes) {
  try {
    ReplaceFile(fileName, bytes.data(), bytes.size());
  } catch (const tFileWriteError& error) {
    FailToSave(fileName, error.what());
  }
}

void ApplyProject(tProgramData& data, tProjectData project, const tString& name) {
  tRippleTank& tank = *data.RippleTank;
  tank.Settings() = project.Tank.Settings();
  ApplyViewMode(data, project.Tank.Mode2D);
  tank.Paused = true;  // a loaded project always waits for Start
  ApplySceneSettings(data.Scene, project.Scene);
  RenameLaterTwins(project.Objects);  // the file keeps its names until saved
  data.Objects = std::move(project.Objects);
  data.ProjectFileName = name;
  ResetSimulation(tank, data.Objects);
}

tText ProjectCaption(const std::string& fileName) {
  return tText::Verbatim(u"Velmora3D - [" + FromUtf8(fileName) + u"]");
}

std::optional<tLoadResult> OpenProject(tProgramData& data, const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  // Everything is read and checked before the program's data is touched.
  tProjectData project = ParseProject(ReadWholeFile(fileName), fileName);
  const tString name = FromUtf8(fileName);
  ApplyProject(data, std::move(project), name);
  return tLoadResult{ProjectCaption(fileName)};
}

std::optional<tLoadResult> OpenExampleProject(tProgramData& data, const std::string& resourceName,
                                              const tExampleSource& source) {
  if (resourceName.empty()) return std::nullopt;
  const std::optional<tBytes> bytes = source ? source(resourceName) : std::nullopt;
  if (!bytes) {
    throw tProjectError(
        AboutFile(VELMORA_TEXT("ProjectFiles", "Das Beispielprojekt „%1“ ist nicht vorhanden."),
                  resourceName));
  }
  tProjectData project = ParseProject(*bytes, resourceName);
  ApplyProject(data, std::move(project), FromUtf8(resourceName));
  return tLoadResult{tText(VELMORA_TEXT("ProjectFiles", "Velmora3D - [Beispielprojekt]"))};
}

void SaveProject(const tProgramData& data, const std::string& fileName) {
  WriteFileAtomically(fileName, SerializeProject(CaptureProject(data)));
}
