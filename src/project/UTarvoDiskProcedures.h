#pragma once
// Project files: the binary format, reading (all or nothing), writing (the old
// file survives any failure) and opening built-in examples.
//
// Format: little-endian and packed. A 32-bit header word (not interpreted),
// the tank block, the scene block (the first twelve scene fields), then an
// object count and the object records, 23 fields each. Strings are a 32-bit
// length in UTF-16 code units followed by the code units.
// Implemented in ProjectFormat.cpp (parsing and serialising) and ProjectFiles.cpp (opening, saving,
// examples).

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TarvoRecords.h"
#include "UTarvoData.h"
#include "UserTexts.h"

using tBytes = std::vector<uint8_t>;

// A project that cannot be read or written. what() is a German message for
// the user (UTF-8) that names the file and what is wrong.
class tProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tank block of a project file: the user's tank settings and two bytes
// of run state. Paused and Mode2D are kept as they stand in the file (the
// loader reads them by its own rules); BorderDamping is on for any non-zero
// byte, and the writer writes 0 or 1.
struct tTankBlock : tTankSettings {
  uint8_t Paused = 1;
  uint8_t Mode2D = 0;
};

// Everything one project file holds. Of `Scene` only the first twelve fields
// count; RenderEnvironment is the stored byte as a Boolean.
struct tProjectData {
  uint32_t HeaderWord = 0;
  tTankBlock Tank;
  tScene Scene;
  tObjectTable Objects;
};

// The header word our writer puts first; readers never look at it.
inline constexpr uint32_t ProjectHeaderWord = 0x004EE8F8u;

// ---- The format ----

// Reads a whole project from `bytes`. `sourceName` names the file or example
// in error messages. Throws tProjectError for data that end inside a field, a
// negative object count, a string or count the remaining bytes cannot hold,
// and a tank size other than 100 x 100. `end`, when given, receives the number
// of bytes consumed.
tProjectData ParseProject(const tBytes& bytes, const std::string& sourceName,
                          size_t* end = nullptr);

// The bytes of a project in the file format.
tBytes SerializeProject(const tProjectData& project);

// The current project of `data` as a project file would hold it (the current
// Paused, Mode2D and RenderEnvironment included).
tProjectData CaptureProject(const tProgramData& data);

// ---- Opening and saving ----

// What the window needs after a successful open.
struct tLoadResult {
  // "Velmora3D - [<path>]" or "Velmora3D - [Beispielprojekt]", the latter in
  // the language in force when it is shown.
  tText Caption;
};

// Makes `project` the program's project: tank settings, the view mode of the
// file (the camera glides there), paused, scene fields 2..12 (the current
// RenderEnvironment stays), the object table, ProjectFileName := `name`; then
// the reset: flat water, phases and timers restarted. Objects that bear the
// name of an earlier object are renamed silently (RenameLaterTwins), so that
// each can be selected; only saving writes the new names.
void ApplyProject(tProgramData& data, tProjectData project, const tString& name);

// The window's caption for the project of the file `fileName` (UTF-8 path):
// "Velmora3D - [<fileName>]", the same in every language.
tText ProjectCaption(const std::string& fileName);

// Reads the file `fileName` (UTF-8 path) and applies it. An empty name does
// nothing and returns no result. On any failure nothing of `data` changes and
// a tProjectError is thrown.
std::optional<tLoadResult> OpenProject(tProgramData& data, const std::string& fileName);

// Where examples come from: the bytes of the example resource of that name,
// or nothing when there is none.
using tExampleSource = std::function<std::optional<tBytes>(const std::string& resourceName)>;

// Opens the example `resourceName` from `source`; ProjectFileName := the
// resource name. An empty name does nothing and returns no result. An unknown
// name or broken data throws tProjectError and changes nothing.
std::optional<tLoadResult> OpenExampleProject(tProgramData& data, const std::string& resourceName,
                                              const tExampleSource& source);

// Writes the current project to `fileName` with WriteFileAtomically.
void SaveProject(const tProgramData& data, const std::string& fileName);

// Writes `bytes` to `fileName` the way FileReplacement.h describes: through
// a symbolic link into the file it ends at, into a temporary file in that
// file's folder first, which then replaces it. A write-protected file or
// folder is refused. On failure the previous file is untouched and a
// tProjectError names `fileName` and the reason.
void WriteFileAtomically(const std::string& fileName, const tBytes& bytes);

// Reads a whole file; throws tProjectError with a German message.
tBytes ReadWholeFile(const std::string& fileName);
