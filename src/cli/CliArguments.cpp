/*
 * Sorts the words of a command line into plain words, flags and options with a value, and turns
 * the stored texts into checked numbers, sizes, modes and points. ParseArguments runs first and
 * judges only the form of the line; the option readers then work on the tArguments it returns and
 * check a value's range when they are asked for it. An absent option yields a fallback, an empty
 * result or a default, while a bad value throws tValueError or tUsageError with a translatable
 * message.
 */
#include "CliArguments.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FloatText.h"
#include "StepThreads.h"
#include "UsableProcessors.h"

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& word) {
  return std::find(names.begin(), names.end(), word) != names.end();
}

// A whole number from..to, or nothing when the option is absent.
std::optional<uint64_t> WholeNumber(const tArguments& args, const std::string& name, uint64_t from,
                                    uint64_t to) {
  const auto found = args.options.find(name);
  if (found == args.options.end()) return std::nullopt;
  const std::string& text = found->second;
  char* end = nullptr;
  // strtoull sets errno on overflow but never clears it, so an old ERANGE would otherwise reject a
  // good number.
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // A leading minus needs its own test because strtoull accepts it and wraps the result to a large
  // unsigned number. The end pointer catches trailing characters: "12a" stops at 'a' and is
  // refused.
  if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || value < from ||
      value > to) {
    throw tValueError(ToolText(
        VELMORA_TEXT("CliTool", "Der Wert „%1“ für %2 ist keine ganze Zahl von %3 bis %4."),
        {tText::Verbatim(text), tText::Verbatim(name), tText::Verbatim(std::to_string(from)),
         tText::Verbatim(std::to_string(to))}));
  }
  return value;
}

}  // namespace

std::string AtLeastOneMessage(const std::string& name) {
  return ToolText(VELMORA_TEXT("CliTool", "Der Wert für %1 muss mindestens 1 sein."),
                  {tText::Verbatim(name)});
}

bool tArguments::Has(const std::string& flag) const { return Contains(flags, flag); }

// ParseArguments asks this twice: to let a second occurrence through, and to collect every value
// in `repeated`.
bool MayRepeat(const std::string& option) { return option == "--probe"; }

tArguments ParseArguments(int argc, char** argv, int first,
                          const std::vector<std::string>& knownOptions,
                          const std::vector<std::string>& knownFlags) {
  tArguments args;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    // Matches "--" only at the start of the word, so a word with a single dash, such as "-x",
    // counts as plain.
    if (word.rfind("--", 0) != 0) {
      args.plain.push_back(word);
    } else if (Contains(knownFlags, word)) {
      args.flags.push_back(word);
    } else if (!Contains(knownOptions, word)) {
      throw tUsageError(
          ToolText(VELMORA_TEXT("CliTool", "Unbekannte Option %1."), {tText::Verbatim(word)}));
    } else if (i + 1 >= argc) {
      throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "Der Option %1 fehlt ein Wert."),
                                 {tText::Verbatim(word)}));
    } else if (args.options.count(word) && !MayRepeat(word)) {
      throw tUsageError(
          ToolText(VELMORA_TEXT("CliTool", "Die Option %1 ist doppelt."), {tText::Verbatim(word)}));
    } else {
      // The next word is taken as the value unseen, even if it starts with "--"; advancing i here
      // keeps the loop from sorting it again.
      const std::string value = argv[++i];
      args.options.emplace(word, value);  // the first of a repeated option
      if (MayRepeat(word)) args.repeated[word].push_back(value);
    }
  }
  return args;
}

// Fills the first field for an example and the second for a project file, leaving the other empty.
// Plain words next to --example are refused, and without it exactly one is required.
tProjectSource SourceOf(const tArguments& args) {
  const auto example = args.options.find("--example");
  if (example != args.options.end()) {
    if (!args.plain.empty())
      throw tUsageError(
          ToolText(VELMORA_TEXT("CliTool", "Entweder --example NAME oder eine Datei angeben.")));
    return {example->second, ""};
  }
  if (args.plain.size() != 1)
    throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "Genau eine Projektdatei angeben.")));
  return {"", args.plain[0]};
}

// The range 0..to applies only to a given value; the fallback is returned unchecked.
uint64_t NumberOption(const tArguments& args, const std::string& name, uint64_t fallback,
                      uint64_t to) {
  return WholeNumber(args, name, 0, to).value_or(fallback);
}

tPhysicsMode PhysicsOption(const tArguments& args) {
  const auto found = args.options.find("--physics");
  if (found == args.options.end()) return tPhysicsMode::Classic;
  const std::optional<tPhysicsMode> mode = PhysicsModeFromKey(found->second);
  if (!mode) {
    throw tUsageError(ToolText(VELMORA_TEXT("CliTool",
                                            "Der Wert „%1“ für --physics ist keine Ausbreitung; "
                                            "erlaubt sind classic und faithful."),
                               {tText::Verbatim(found->second)}));
  }
  return *mode;
}

std::pair<int32_t, int32_t> SizeOption(const tArguments& args, const std::string& name,
                                       std::pair<int32_t, int32_t> fallback) {
  const auto found = args.options.find(name);
  if (found == args.options.end()) return fallback;
  int width = 0, height = 0;
  char rest = 0;
  // The trailing %c detects leftovers: "640x480" converts two items and passes, "640x480p"
  // converts three and fails, and "640" converts only one.
  if (std::sscanf(found->second.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < 1 ||
      height < 1 || width > 4096 || height > 4096) {
    throw tValueError(ToolText(VELMORA_TEXT("CliTool",
                                            "Der Wert „%1“ für %2 ist keine Bildgröße BREITExHÖHE "
                                            "von 1x1 bis 4096x4096."),
                               {tText::Verbatim(found->second), tText::Verbatim(name)}));
  }
  return {width, height};
}

std::optional<int32_t> GridOption(const tArguments& args) {
  const std::optional<uint64_t> cells = WholeNumber(args, "--grid", 1, MaxGridCells);
  if (!cells) return std::nullopt;
  return static_cast<int32_t>(*cells);
}

int32_t ThreadsOption(const tArguments& args) {
  const std::optional<uint64_t> threads = WholeNumber(args, "--threads", 1, MaxStepThreads);
  // The process default is worked out only when --threads is absent.
  return threads ? static_cast<int32_t>(*threads) : StepThreadsForThisProcess();
}

namespace {

// A tank coordinate 0..100 in C form ("12.5"), whatever the locale.
std::optional<float> TankCoordinate(std::string_view text) {
  const std::optional<float> value = FloatOfText(text);
  // NaN compares false with both limits, so the range test alone would let it through.
  if (!value || !std::isfinite(*value) || *value < 0 || *value > 100) return std::nullopt;
  return value;
}

}  // namespace

// Reads `repeated`, since `options` keeps only the first --probe. The points come back in
// command-line order, and one bad value throws away the whole list.
std::vector<tVector2f> ProbeOptions(const tArguments& args) {
  const auto found = args.repeated.find("--probe");
  if (found == args.repeated.end()) return {};
  if (found->second.size() > MaxProbeOptions)
    throw tValueError(
        ToolText(VELMORA_TEXT("CliTool", "Höchstens %1 Messpunkte (--probe) sind möglich."),
                 {tText::Verbatim(std::to_string(MaxProbeOptions))}));
  std::vector<tVector2f> points;
  for (const std::string& text : found->second) {
    // Splits at the first comma: "12.5,40" gives x = 12.5 and y = 40. Without a comma both stay
    // empty and the value is refused below.
    const size_t comma = text.find(',');
    const std::optional<float> x = comma == std::string::npos
                                       ? std::nullopt
                                       : TankCoordinate(std::string_view(text).substr(0, comma));
    const std::optional<float> y = comma == std::string::npos
                                       ? std::nullopt
                                       : TankCoordinate(std::string_view(text).substr(comma + 1));
    if (!x || !y) {
      throw tValueError(
          ToolText(VELMORA_TEXT("CliTool",
                                "Der Wert „%1“ für --probe ist kein Punkt X,Y der "
                                "Wanne (zwei Zahlen von 0 bis 100 mit Dezimalpunkt)."),
                   {tText::Verbatim(text)}));
    }
    points.push_back({*x, *y});
  }
  return points;
}
