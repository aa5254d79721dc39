// velmora3d-cli: the simulator without a window, for scripts and tests.
//
// Exit status: 0 success (and for --help, --version); 1 a bad file or value
// (German message on standard error); 2 a usage error.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "FilmRecorder.h"
#include "HeadlessPictures.h"
#include "HeadlessProject.h"
#include "HeadlessRender.h"
#include "PhysicsMode.h"
#include "TarvoStrings.h"
#include "TextOutput.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "VelmoraVersion.h"

namespace {

const char* const Usage =
    "Aufruf:\n"
    "  velmora3d-cli examples\n"
    "  velmora3d-cli export-example NAME DATEI\n"
    "  velmora3d-cli info (--example NAME | DATEI)\n"
    "  velmora3d-cli simulate (--example NAME | DATEI) [--steps N] [--seed S]\n"
    "      [--start-tick T] [--ms-per-step M] [--physics classic|faithful]\n"
    "      [--height-csv DATEI] [--velocity-csv DATEI] [--wallmap-csv DATEI]\n"
    "      [--speedmap-csv DATEI] [--screen-csv DATEI]\n"
    "      [--screen-png DATEI [--screen-size BxH]]\n"
    "      [--topview-png DATEI [--topview-size N] [--dark]] [--save DATEI]\n"
    "  velmora3d-cli render (--example NAME | DATEI) [Optionen von simulate]\n"
    "      --png DATEI [--size BxH] [--dark] [--2d | --3d]\n"
    "  velmora3d-cli record (--example NAME | DATEI) [Optionen von simulate]\n"
    "      --out DATEI.{mp4,webm,gif} [--size BxH] [--every K] [--fps R] [--dark]\n"
    "      [--2d | --3d]\n"
    "  velmora3d-cli (-h | --help | -v | --version)\n";

// What --help adds to the usage lines.
const char* const HelpDetails =
    "\n"
    "Lädt Velmora3D-Projekte und die eingebauten Beispiele ohne Fenster, lässt die\n"
    "Wellenwanne rechnen und schreibt Tabellen, Bilder und Projektdateien.\n"
    "\n"
    "Befehle:\n"
    "  examples        Listet die eingebauten Beispiele (Name, Tabulator, Menütext).\n"
    "  export-example  Schreibt ein Beispiel als Projektdatei.\n"
    "  info            Gibt ein Projekt als JSON aus.\n"
    "  simulate        Rechnet Schritte und schreibt die gewählten Ergebnisse.\n"
    "  render          Wie simulate, dazu ein Bild der Ansicht (braucht eine Anzeige).\n"
    "  record          Wie render, dazu ein Film: nach jedem K-ten Schritt ein Bild,\n"
    "                  R Bilder je Sekunde (Vorgaben 1 und 25); MP4, WebM oder GIF.\n"
    "\n"
    "Optionen:\n"
    "  --physics classic|faithful\n"
    "                  Ausbreitung der Wellen: klassisch (Vorgabe) oder wellengetreu.\n"
    "  -h, --help      Zeigt diese Hilfe an.\n"
    "  -v, --version   Zeigt die Versionsnummer an.\n"
    "\n"
    "Exit-Status: 0 Erfolg, 1 fehlerhafte Datei oder fehlerhafter Wert,\n"
    "2 fehlerhafter Aufruf. Mehr in der Handbuchseite velmora3d-cli(1).\n";

// A call whose words are off: exit status 2.
struct tUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value that is out of range: exit status 1.
struct tValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of a call after the command: options with a value, flags, and
// plain arguments (the project file).
struct tArguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> flags;
  std::vector<std::string> plain;
  bool Has(const std::string& flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
  }
};

tArguments ParseArguments(int argc, char** argv, int first,
                          const std::vector<std::string>& knownOptions,
                          const std::vector<std::string>& knownFlags = {}) {
  tArguments args;
  const auto known = [](const std::vector<std::string>& names, const std::string& word) {
    return std::find(names.begin(), names.end(), word) != names.end();
  };
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.rfind("--", 0) != 0) {
      args.plain.push_back(word);
    } else if (known(knownFlags, word)) {
      args.flags.push_back(word);
    } else if (!known(knownOptions, word)) {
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
    throw tValueError("Der Wert „" + text + "“ für " + name + " ist keine ganze Zahl von 0 bis " +
                      std::to_string(to) + ".");
  }
  return value;
}

// The propagation mode of --physics, or the classic one when the option is absent.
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

// A picture size "WxH", each 1..4096, or the default when the option is absent.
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

void WriteText(const std::string& fileName, const std::string& text) {
  WriteFileAtomically(fileName, tBytes(text.begin(), text.end()));
}

// ---- Commands ----

int Examples(const tArguments& args) {
  if (!args.plain.empty() || !args.options.empty())
    throw tUsageError("examples nimmt keine Argumente.");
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
  if (!bytes)
    throw tProjectError("Das Beispielprojekt „" + args.plain[0] + "“ ist nicht vorhanden.");
  WriteFileAtomically(args.plain[1], *bytes);
  return 0;
}

int Info(const tArguments& args) {
  const auto data = LoadHeadless(SourceOf(args));
  std::fputs(ProjectJson(*data).c_str(), stdout);
  return 0;
}

// The outputs of simulate: option name and what it writes after the steps.
using tOutput =
    std::function<void(const tProgramData&, const std::string& fileName, const tArguments&)>;

const std::map<std::string, tOutput>& SimulateOutputs() {
  static const std::map<std::string, tOutput> outputs = {
      {"--height-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->Height));
       }},
      {"--velocity-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->Velocity));
       }},
      {"--wallmap-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->WallMap));
       }},
      {"--speedmap-csv",
       [](const tProgramData& d, const std::string& f, const tArguments&) {
         WriteText(f, GridCsv(*d.RippleTank, d.RippleTank->SpeedMap));
       }},
      {"--screen-csv", [](const tProgramData& d, const std::string& f,
                          const tArguments&) { WriteText(f, ScreenCsv(d)); }},
      {"--screen-png",
       [](const tProgramData& d, const std::string& f, const tArguments& args) {
         const auto [width, height] = SizeOption(args, "--screen-size", {313, 177});
         const std::optional<tBytes> png = ScreenGraphPng(d, width, height);
         if (!png) throw tValueError("Das Projekt hat keinen eingeschalteten Schirm.");
         WriteFileAtomically(f, *png);
       }},
      {"--topview-png",
       [](const tProgramData& d, const std::string& f, const tArguments& args) {
         const auto size = static_cast<int32_t>(NumberOption(args, "--topview-size", 315, 4096));
         if (size < 1) throw tValueError("Der Wert für --topview-size muss mindestens 1 sein.");
         WriteFileAtomically(f, TopViewPng(d, size, args.Has("--dark")));
       }},
      {"--save",
       [](const tProgramData& d, const std::string& f, const tArguments&) { SaveProject(d, f); }},
  };
  return outputs;
}

// What a command does around the steps of LoadAndRun.
struct tStepHooks {
  std::function<void(tProgramData&)> Loaded;                    // before the first step
  std::function<void(tProgramData&, uint64_t step)> AfterStep;  // step 1 is the first
};

// Loads the project and performs the steps of the simulate options.
std::unique_ptr<tProgramData> LoadAndRun(const tArguments& args, const tStepHooks& hooks = {}) {
  const uint64_t steps = NumberOption(args, "--steps", 0, 100000000);
  const auto seed = static_cast<uint32_t>(NumberOption(args, "--seed", 1, UINT32_MAX));
  const auto startTick =
      static_cast<uint32_t>(NumberOption(args, "--start-tick", 1000000, UINT32_MAX));
  const auto msPerStep = static_cast<uint32_t>(NumberOption(args, "--ms-per-step", 26, UINT32_MAX));
  const tPhysicsMode physics = PhysicsOption(args);
  SizeOption(args, "--screen-size", {313, 177});  // refuse bad values before any work
  NumberOption(args, "--topview-size", 315, 4096);

  auto data = LoadHeadless(SourceOf(args));
  data->RippleTank->PhysicsMode = physics;
  if (hooks.Loaded) hooks.Loaded(*data);
  tManualClock clock(startTick);
  tRandomGenerator random(seed);
  const tExciterEnvironment environment{clock, random};
  for (uint64_t i = 0; i < steps; ++i) {
    clock.Advance(msPerStep);
    StepTank(*data->RippleTank, data->Objects, environment);
    if (hooks.AfterStep) hooks.AfterStep(*data, i + 1);
  }
  return data;
}

void WriteOutputs(const tProgramData& data, const tArguments& args) {
  for (const auto& [option, write] : SimulateOutputs()) {
    const auto fileName = args.options.find(option);
    if (fileName != args.options.end()) write(data, fileName->second, args);
  }
}

int Simulate(const tArguments& args) {
  const auto data = LoadAndRun(args);
  WriteOutputs(*data, args);
  return 0;
}

// The picture options that render and record share.
tRenderOptions RenderOptionsOf(const tArguments& args) {
  if (args.Has("--2d") && args.Has("--3d")) throw tUsageError("Entweder --2d oder --3d angeben.");
  const auto [width, height] = SizeOption(args, "--size", {1280, 800});
  tRenderOptions options;
  options.Width = width;
  options.Height = height;
  options.Dark = args.Has("--dark");
  options.Mode = args.Has("--2d")   ? tRenderMode::TwoD
                 : args.Has("--3d") ? tRenderMode::ThreeD
                                    : tRenderMode::AsStored;
  return options;
}

// Simulates, lets the camera arrive, renders one frame with OpenGL and writes it.
int Render(const tArguments& args, int argc, char** argv) {
  const auto png = args.options.find("--png");
  if (png == args.options.end()) throw tUsageError("render braucht --png DATEI.");
  const tRenderOptions options = RenderOptionsOf(args);
  const auto data = LoadAndRun(args);
  WriteOutputs(*data, args);
  WriteFileAtomically(png->second, RenderPng(*data, options, argc, argv));
  return 0;
}

// Simulates like render and adds the view to a film after every K-th step.
// The film is opened first, so a folder that cannot be written fails before
// any work; it is complete under its name only when everything succeeded.
int Record(const tArguments& args, int argc, char** argv) {
  const auto out = args.options.find("--out");
  if (out == args.options.end()) throw tUsageError("record braucht --out DATEI.");
  const tRenderOptions options = RenderOptionsOf(args);
  const uint64_t every = NumberOption(args, "--every", 1, 100000000);
  const auto fps = static_cast<int32_t>(NumberOption(args, "--fps", 25, 100));
  if (every < 1) throw tValueError("Der Wert für --every muss mindestens 1 sein.");
  if (fps < 1) throw tValueError("Der Wert für --fps muss mindestens 1 sein.");
  if (NumberOption(args, "--steps", 0, 100000000) < every) {
    throw tValueError(
        "Der Film bekäme kein Bild: --steps muss mindestens so groß sein wie --every (" +
        std::to_string(every) + ").");
  }
  tFilmRecorder film(out->second, {options.Width, options.Height, fps});
  std::unique_ptr<tHeadlessView> view;
  tStepHooks hooks;
  hooks.Loaded = [&](tProgramData& data) {
    view = std::make_unique<tHeadlessView>(data, options, argc, argv);
  };
  hooks.AfterStep = [&](tProgramData&, uint64_t step) {
    if (step % every != 0) return;
    try {
      film.AddFrame(view->Frame());
    } catch (...) {
      view.reset();  // while the project it draws still exists
      throw;
    }
  };
  const auto data = LoadAndRun(args, hooks);
  view.reset();
  WriteOutputs(*data, args);
  film.Finish();
  return 0;
}

// The options of every command that runs the tank (simulate, render, and
// whatever comes to run it later): they all go through LoadAndRun.
std::vector<std::string> SimulateOptionNames() {
  std::vector<std::string> names = {"--example",     "--steps",       "--seed",
                                    "--start-tick",  "--ms-per-step", "--physics",
                                    "--screen-size", "--topview-size"};
  for (const auto& [option, write] : SimulateOutputs()) names.push_back(option);
  return names;
}

int Run(int argc, char** argv) {
  if (argc < 2) throw tUsageError("Es fehlt ein Befehl.");
  const std::string command = argv[1];
  // Help and version as the first word, as QCommandLineParser's programs take them.
  if (command == "-h" || command == "--help") {
    std::fputs(Usage, stdout);
    std::fputs(HelpDetails, stdout);
    return 0;
  }
  if (command == "-v" || command == "--version") {
    std::printf("velmora3d-cli %s\n", VelmoraVersion);
    return 0;
  }
  if (command.rfind('-', 0) == 0) throw tUsageError("Unbekannte Option " + command + ".");
  if (command == "examples") return Examples(ParseArguments(argc, argv, 2, {}));
  if (command == "export-example") return ExportExample(ParseArguments(argc, argv, 2, {}));
  if (command == "info") return Info(ParseArguments(argc, argv, 2, {"--example"}));
  if (command == "simulate")
    return Simulate(ParseArguments(argc, argv, 2, SimulateOptionNames(), {"--dark"}));
  // record takes every option of render but its picture; so does render of simulate.
  std::vector<std::string> renderOptions = SimulateOptionNames();
  renderOptions.push_back("--size");
  const std::vector<std::string> renderFlags = {"--dark", "--2d", "--3d"};
  if (command == "render") {
    std::vector<std::string> options = renderOptions;
    options.push_back("--png");
    return Render(ParseArguments(argc, argv, 2, options, renderFlags), argc, argv);
  }
  if (command == "record") {
    std::vector<std::string> options = renderOptions;
    options.insert(options.end(), {"--out", "--every", "--fps"});
    return Record(ParseArguments(argc, argv, 2, options, renderFlags), argc, argv);
  }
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
  } catch (const tRenderError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const tFilmError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "Nicht genug Arbeitsspeicher.\n");
    return 1;
  }
}
