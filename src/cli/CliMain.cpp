// velmora3d-cli: the simulator without a window, for scripts and tests.
//
// Exit status: 0 success; 1 a bad file or value (German message on standard
// error); 2 a usage error.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "HeadlessProject.h"
#include "TarvoStrings.h"
#include "TextOutput.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

const char* const Usage =
    "Aufruf:\n"
    "  velmora3d-cli examples\n"
    "  velmora3d-cli export-example NAME DATEI\n"
    "  velmora3d-cli info (--example NAME | DATEI)\n"
    "  velmora3d-cli simulate (--example NAME | DATEI) [--steps N] [--seed S]\n"
    "      [--start-tick T] [--ms-per-step M] [--height-csv DATEI]\n"
    "      [--velocity-csv DATEI] [--save DATEI]\n";

// A call whose words are off: exit status 2.
struct tUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value that is out of range: exit status 1.
struct tValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of a call after the command: options with a value, and at most
// one plain argument (the project file).
struct tArguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> plain;
};

tArguments ParseArguments(int argc, char** argv, int first,
                          const std::vector<std::string>& knownOptions) {
  tArguments args;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.rfind("--", 0) != 0) {
      args.plain.push_back(word);
      continue;
    }
    bool known = false;
    for (const std::string& option : knownOptions) known |= option == word;
    if (!known) throw tUsageError("Unbekannte Option " + word + ".");
    if (i + 1 >= argc) throw tUsageError("Der Option " + word + " fehlt ein Wert.");
    if (args.options.count(word)) throw tUsageError("Die Option " + word + " ist doppelt.");
    args.options[word] = argv[++i];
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

// A whole number from `from` to `to`, or the default when the option is absent.
uint64_t NumberOption(const tArguments& args, const std::string& name, uint64_t fallback,
                      uint64_t to) {
  const auto found = args.options.find(name);
  if (found == args.options.end()) return fallback;
  const std::string& text = found->second;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || value > to) {
    throw tValueError("Der Wert „" + text + "“ für " + name +
                      " ist keine ganze Zahl von 0 bis " + std::to_string(to) + ".");
  }
  return value;
}

void WriteText(const std::string& fileName, const std::string& text) {
  WriteFileAtomically(fileName, tBytes(text.begin(), text.end()));
}

// ---- Commands ----

int Examples(const tArguments& args) {
  if (!args.plain.empty() || !args.options.empty()) throw tUsageError("examples nimmt keine Argumente.");
  for (const tExampleProject& example : ExampleProjects()) {
    const std::string caption = example.MenuCaption.empty() ? "-" : ToUtf8(example.MenuCaption);
    std::printf("%s\t%s\n", example.ResourceName.c_str(), caption.c_str());
  }
  return 0;
}

int ExportExample(const tArguments& args) {
  if (args.plain.size() != 2 || !args.options.empty())
    throw tUsageError("export-example braucht NAME und DATEI.");
  const std::optional<tBytes> bytes = ReadExampleResource(args.plain[0]);
  if (!bytes) throw tProjectError("Das Beispielprojekt „" + args.plain[0] + "“ ist nicht vorhanden.");
  WriteFileAtomically(args.plain[1], *bytes);
  return 0;
}

int Info(const tArguments& args) {
  const auto data = LoadHeadless(SourceOf(args));
  std::fputs(ProjectJson(*data).c_str(), stdout);
  return 0;
}

// The outputs of simulate: option name and what it writes after the steps.
using tOutput = std::function<void(const tProgramData&, const std::string& fileName)>;

const std::map<std::string, tOutput>& SimulateOutputs() {
  static const std::map<std::string, tOutput> outputs = {
      {"--height-csv",
       [](const tProgramData& d, const std::string& f) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->Height));
       }},
      {"--velocity-csv",
       [](const tProgramData& d, const std::string& f) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->Velocity));
       }},
      {"--save", [](const tProgramData& d, const std::string& f) { SaveProject(d, f); }},
  };
  return outputs;
}

int Simulate(const tArguments& args) {
  const uint64_t steps = NumberOption(args, "--steps", 0, 100000000);
  const auto seed = static_cast<uint32_t>(NumberOption(args, "--seed", 1, UINT32_MAX));
  const auto startTick =
      static_cast<uint32_t>(NumberOption(args, "--start-tick", 1000000, UINT32_MAX));
  const auto msPerStep = static_cast<uint32_t>(NumberOption(args, "--ms-per-step", 26, UINT32_MAX));

  const auto data = LoadHeadless(SourceOf(args));
  tManualClock clock(startTick);
  tRandomGenerator random(seed);
  const tExciterEnvironment environment{&clock, &random};
  for (uint64_t i = 0; i < steps; ++i) {
    clock.Advance(msPerStep);
    StepTank(*data->RippleTank, data->Objects, environment);
  }
  for (const auto& [option, write] : SimulateOutputs()) {
    const auto fileName = args.options.find(option);
    if (fileName != args.options.end()) write(*data, fileName->second);
  }
  return 0;
}

std::vector<std::string> SimulateOptionNames() {
  std::vector<std::string> names = {"--example", "--steps", "--seed", "--start-tick",
                                    "--ms-per-step"};
  for (const auto& [option, write] : SimulateOutputs()) names.push_back(option);
  return names;
}

int Run(int argc, char** argv) {
  if (argc < 2) throw tUsageError("Es fehlt ein Befehl.");
  const std::string command = argv[1];
  if (command == "examples") return Examples(ParseArguments(argc, argv, 2, {}));
  if (command == "export-example") return ExportExample(ParseArguments(argc, argv, 2, {}));
  if (command == "info") return Info(ParseArguments(argc, argv, 2, {"--example"}));
  if (command == "simulate") return Simulate(ParseArguments(argc, argv, 2, SimulateOptionNames()));
  throw tUsageError("Unbekannter Befehl „" + command + "“.");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const tUsageError& error) {
    std::fprintf(stderr, "%s\n%s", error.what(), Usage);
    return 2;
  } catch (const tValueError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const tProjectError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "Nicht genug Arbeitsspeicher.\n");
    return 1;
  }
}
