#pragma once
// The words of a headless tool call after the command, and the typed values
// of its options. Every reader refuses a bad value with a message in the
// tool's language (German unless --lang chose English).
// Implemented in CliArguments.cpp.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessProject.h"
#include "PhysicsMode.h"
#include "TarvoRecords.h"
#include "ToolText.h"

// A call whose words are off: exit status 2, with the usage lines.
struct tUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value that is out of range, or another failure the tool reports in its
// language: exit status 1.
struct tValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Options with a value, flags, and plain arguments (the project file).
// An option that may repeat (MayRepeat) keeps every value in `repeated`,
// in the order given, and its first in `options`.
struct tArguments {
  std::map<std::string, std::string> options;
  std::map<std::string, std::vector<std::string>> repeated;
  std::vector<std::string> flags;
  std::vector<std::string> plain;
  bool Has(const std::string& flag) const;
};

// True for the options that may be given more than once: --probe.
bool MayRepeat(const std::string& option);

// Reads argv[first..argc). A word starting with "--" must be one of
// `knownFlags` or of `knownOptions` (then the next word is its value, given
// once unless the option MayRepeat); others are plain. Throws tUsageError.
tArguments ParseArguments(int argc, char** argv, int first,
                          const std::vector<std::string>& knownOptions,
                          const std::vector<std::string>& knownFlags = {});

// --example NAME or the one plain argument. Throws tUsageError.
tProjectSource SourceOf(const tArguments& args);

// A whole number 0..`to`, or `fallback` when the option is absent.
uint64_t NumberOption(const tArguments& args, const std::string& name, uint64_t fallback,
                      uint64_t to);

// The message for a whole-number option `name` that must be at least 1.
std::string AtLeastOneMessage(const std::string& name);

// The propagation mode of --physics, or the classic one when the option is absent.
tPhysicsMode PhysicsOption(const tArguments& args);

// A picture size "WxH", each 1..4096, or `fallback` when the option is absent.
std::pair<int32_t, int32_t> SizeOption(const tArguments& args, const std::string& name,
                                       std::pair<int32_t, int32_t> fallback);

// The cells per side of --grid, 1..MaxGridCells, or nothing when the option
// is absent (the project's own size). The grids hold a rim cell beyond the
// last one, so the records' capacity allows one cell less.
inline constexpr int32_t MaxGridCells = TankCapacity - 1;
std::optional<int32_t> GridOption(const tArguments& args);

// The threads of the step's pool: --threads N (1..MaxStepThreads, for
// measuring; the bits stay the same), or as many as this process has
// processors for (StepThreadsForThisProcess) when the option is absent.
int32_t ThreadsOption(const tArguments& args);

// The tank points of every --probe X,Y (each coordinate 0..100, a decimal
// point), at most MaxProbeOptions of them, in the order given.
inline constexpr size_t MaxProbeOptions = 4;
std::vector<tVector2f> ProbeOptions(const tArguments& args);
