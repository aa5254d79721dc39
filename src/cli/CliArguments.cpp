#include "CliArguments.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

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
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || value < from ||
      value > to) {
    throw tValueError("Der Wert „" + text + "“ für " + name + " ist keine ganze Zahl von " +
                      std::to_string(from) + " bis " + std::to_string(to) + ".");
  }
  return value;
}

}  // namespace

bool tArguments::Has(const std::string& flag) const { return Contains(flags, flag); }

tArguments ParseArguments(int argc, char** argv, int first,
                          const std::vector<std::string>& knownOptions,
                          const std::vector<std::string>& knownFlags) {
  tArguments args;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.rfind("--", 0) != 0) {
      args.plain.push_back(word);
    } else if (Contains(knownFlags, word)) {
      args.flags.push_back(word);
    } else if (!Contains(knownOptions, word)) {
      throw tUsageError("Unbekannte Option " + word + ".");
    } else if (i + 1 >= argc) {
      throw tUsageError("Der Option " + word + " fehlt ein Wert.");
    } else if (args.options.count(word)) {
      throw tUsageError("Die Option " + word + " ist doppelt.");
    } else {
      args.options[word] = argv[++i];
    }
  }
  return args;
}

tProjectSource SourceOf(const tArguments& args) {
  const auto example = args.options.find("--example");
  if (example != args.options.end()) {
    if (!args.plain.empty()) throw tUsageError("Entweder --example NAME oder eine Datei angeben.");
    return {example->second, ""};
  }
  if (args.plain.size() != 1) throw tUsageError("Genau eine Projektdatei angeben.");
  return {"", args.plain[0]};
}

uint64_t NumberOption(const tArguments& args, const std::string& name, uint64_t fallback,
                      uint64_t to) {
  return WholeNumber(args, name, 0, to).value_or(fallback);
}

tPhysicsMode PhysicsOption(const tArguments& args) {
  const auto found = args.options.find("--physics");
  if (found == args.options.end()) return tPhysicsMode::Classic;
  const std::optional<tPhysicsMode> mode = PhysicsModeFromKey(found->second);
  if (!mode) {
    throw tUsageError("Der Wert „" + found->second +
                      "“ für --physics ist keine Ausbreitung; erlaubt sind classic und faithful.");
  }
  return *mode;
}

std::pair<int32_t, int32_t> SizeOption(const tArguments& args, const std::string& name,
                                       std::pair<int32_t, int32_t> fallback) {
  const auto found = args.options.find(name);
  if (found == args.options.end()) return fallback;
  int width = 0, height = 0;
  char rest = 0;
  if (std::sscanf(found->second.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < 1 ||
      height < 1 || width > 4096 || height > 4096) {
    throw tValueError("Der Wert „" + found->second + "“ für " + name +
                      " ist keine Bildgröße BREITExHÖHE von 1x1 bis 4096x4096.");
  }
  return {width, height};
}

std::optional<int32_t> GridOption(const tArguments& args) {
  const std::optional<uint64_t> cells = WholeNumber(args, "--grid", 1, MaxGridCells);
  if (!cells) return std::nullopt;
  return static_cast<int32_t>(*cells);
}
