/*
 * Turns a command line into one command and its outcome into an exit status. RunTool wraps Run,
 * which first lets ChooseLanguage take a leading --lang, then answers help and version itself or
 * parses the words after the command with the options that command accepts. The commands report
 * failure by throwing, and RunTool maps the exception's type to a message on standard error and to
 * status 1 or 2. Drawing is left to the two functions the calling program supplies, which receive
 * the parsed arguments and the untouched call. The language has to be settled first, because texts
 * are translated at the moment they are used.
 */
#include "CliTool.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "CliSimulate.h"
#include "EnglishTexts.h"
#include "ExampleNotes.h"
#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "HeadlessProject.h"
#include "PhysicsModeChoice.h"
#include "TarvoStrings.h"
#include "TextOutput.h"
#include "UTarvoDiskProcedures.h"
#include "UserTexts.h"
#include "VelmoraVersion.h"

namespace {

// Shown in two places: by --help on standard output and by RunTool after a usage error on standard
// error. It holds the German source, which ToolText turns into the run's language at each use.
constexpr tTextSource UsageText =
    VELMORA_TEXT("CliTool",
                 "Aufruf:\n"
                 "  velmora3d-cli examples [--notes [--physics classic|faithful]]\n"
                 "  velmora3d-cli export-example NAME DATEI\n"
                 "  velmora3d-cli info (--example NAME | DATEI)\n"
                 "  velmora3d-cli simulate (--example NAME | DATEI) [--steps N] [--seed S]\n"
                 "      [--start-tick T] [--ms-per-step M] [--physics classic|faithful]\n"
                 "      [--grid N] [--threads N] [--height-csv DATEI] [--velocity-csv DATEI]\n"
                 "      [--wallmap-csv DATEI] [--speedmap-csv DATEI] [--screen-csv DATEI]\n"
                 "      [--probe X,Y]... [--probe-csv DATEI]\n"
                 "      [--intensity-csv DATEI] [--intensity-png DATEI] [--theory-json DATEI]\n"
                 "      [--screen-png DATEI [--screen-size BxH]]\n"
                 "      [--topview-png DATEI [--topview-size N] [--dark]] [--save DATEI]\n"
                 "  velmora3d-cli render (--example NAME | DATEI) [Optionen von simulate]\n"
                 "      --png DATEI [--size BxH] [--dark] [--2d | --3d]\n"
                 "  velmora3d-cli record (--example NAME | DATEI) [Optionen von simulate]\n"
                 "      --out DATEI.{mp4,webm,gif} [--size BxH] [--every K] [--fps R] [--dark]\n"
                 "      [--2d | --3d]\n"
                 "  velmora3d-cli [--lang de|en] (-h | --help | -v | --version)\n");

// What --help adds to the usage lines.
constexpr tTextSource HelpDetailsText = VELMORA_TEXT(
    "CliTool",
    "\n"
    "Lädt Velmora3D-Projekte und die eingebauten Beispiele ohne Fenster, lässt die\n"
    "Wellenwanne rechnen und schreibt Tabellen, Bilder und Projektdateien.\n"
    "\n"
    "Befehle:\n"
    "  examples        Listet die eingebauten Beispiele (Name, Menütext und Gruppe,\n"
    "                  durch Tabulatoren getrennt; Gruppe menu für die zwanzig des\n"
    "                  Menüs, sonst diffraction, refraction, moving oder basics unter\n"
    "                  „Weitere Beispiele“). Mit --notes folgt jedem sein Hinweis,\n"
    "                  jede Zeile um zwei Leerzeichen eingerückt, die Werte für\n"
    "                  --physics (ohne: wie im Fenster bei klassischer Ausbreitung).\n"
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
    "  --grid N        Die Wanne rechnet mit N × N Zellen (1 bis 500) statt der Größe\n"
    "                  des Projekts; --size bleibt die Bildgröße.\n"
    "  --threads N     Rechnet jeden Schritt mit N Threads (1 bis 64) statt mit so\n"
    "                  vielen, wie dem Programm Prozessoren zustehen (höchstens vier);\n"
    "                  zum Messen, die Ergebnisse bleiben Bit für Bit dieselben.\n"
    "  --probe X,Y     Ein Messpunkt an der Stelle X,Y der Wanne (0 bis 100, mit\n"
    "                  Dezimalpunkt); bis zu vier Mal.\n"
    "  --probe-csv DATEI\n"
    "                  Die Höhe an jedem Messpunkt nach jedem Schritt: Schritt, Zeit in\n"
    "                  Sekunden, eine Spalte je Messpunkt (wie --height-csv in\n"
    "                  tausendstel Amplitudeneinheiten, mAE).\n"
    "  --intensity-csv DATEI, --intensity-png DATEI\n"
    "                  Die Intensität: der Effektivwert der Höhe jeder Zelle über die\n"
    "                  Zeit (gleitendes Mittel über drei Perioden des langsamsten\n"
    "                  Erregers), als Tabelle wie --height-csv oder als Bild mit einem\n"
    "                  Bildpunkt je Zelle.\n"
    "  --screen-csv DATEI\n"
    "                  Die Tabelle des ersten eingeschalteten Schirms: Position,\n"
    "                  Geschwindigkeit, Intensität.\n"
    "  --theory-json DATEI\n"
    "                  Was die Theorie vorhersagt, als JSON: je periodischem Erreger\n"
    "                  die Wellenlänge (wavelength, in Einheiten der Wanne; eines\n"
    "                  Pulses die seines Trägers) und sein Signal (signal: continuous,\n"
    "                  pulse, packet), dazu jede Linie (kind: nodal, maximum, minimum,\n"
    "                  ray, focus; m; points) in Koordinaten der Wanne; für --physics\n"
    "                  und --grid.\n"
    "  -h, --help      Zeigt diese Hilfe an.\n"
    "  -v, --version   Zeigt die Versionsnummer an.\n"
    "  --lang de|en    Vor dem Befehl: die Sprache der Hilfe und der Meldungen,\n"
    "                  Deutsch (Vorgabe) oder Englisch.\n"
    "\n"
    "Exit-Status: 0 Erfolg, 1 fehlerhafte Datei oder fehlerhafter Wert,\n"
    "2 fehlerhafter Aufruf. Mehr in der Handbuchseite velmora3d-cli(1).\n");

// The note of `example` as the window shows it when it opens: its scene
// loaded with its maps, the values for `mode` (or the mode the window runs it
// in when the classic one is chosen), each line indented by two spaces.
std::string NoteLines(const tExampleProject& example, const std::optional<tPhysicsMode>& mode) {
  // Loads the whole example project for its note, so listing with --notes costs one load per
  // example.
  const auto data = LoadHeadless({example.ResourceName, {}});
  // Starts from the classic mode and lets the opened objects decide; the outcome counts only when
  // the caller gave no mode.
  tPhysicsModeChoice choice(tPhysicsMode::Classic);
  choice.ProjectOpened(data->Objects);
  const tString note =
      ExampleNoteText(example, *data->RippleTank, data->Objects, mode.value_or(choice.Running()));
  std::string lines;
  size_t start = 0;
  const std::string text = ToUtf8(note);
  while (start < text.size()) {
    // Without a further newline, find returns npos and min cuts it to the text's size; start then
    // moves past the end and the loop stops. "a\nb" becomes two indented lines, a trailing newline
    // adds no extra line, an empty line in between becomes two spaces, and an empty note gives
    // nothing.
    const size_t end = std::min(text.find('\n', start), text.size());
    lines += "  " + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return lines;
}

// Prints one line per example, followed by its note if asked for. --physics only affects the
// notes, so without --notes it is refused as a usage error, as is a plain argument.
int Examples(const tArguments& args) {
  if (!args.plain.empty() || (!args.Has("--notes") && !args.options.empty()))
    throw tUsageError(
        ToolText(VELMORA_TEXT("CliTool", "examples nimmt nur --notes und --physics.")));
  // Stays empty without --physics, which lets NoteLines pick the mode for each example separately
  // instead of forcing the classic one on all.
  std::optional<tPhysicsMode> mode;
  if (args.options.count("--physics")) mode = PhysicsOption(args);
  for (const tExampleProject& example : ExampleProjects()) {
    // An example without a menu caption is still printed, with "-" for caption and group, so that
    // the line keeps its three tab-separated columns for scripts.
    const bool listed = !example.MenuCaption.empty();
    // The captions as the menu holds them; with the notes, as the window shows them.
    const tString shown =
        args.Has("--notes") ? ShownText("Examples", example.MenuCaption) : example.MenuCaption;
    const std::string caption = listed ? ToUtf8(shown) : "-";
    const char* group = listed ? ExampleGroupKey(example.Group) : "-";
    std::printf("%s\t%s\t%s\n", example.ResourceName.c_str(), caption.c_str(), group);
    // fputs takes the note as plain data; as a printf format, a percent sign in it would be read
    // as a conversion.
    if (args.Has("--notes")) std::fputs(NoteLines(example, mode).c_str(), stdout);
  }
  return 0;
}

// Takes exactly two plain words, the example's name and then the target file. The resource's bytes
// are written as read, without loading them as a project.
int ExportExample(const tArguments& args) {
  if (args.plain.size() != 2 || !args.options.empty())
    throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "export-example braucht NAME und DATEI.")));
  const std::optional<tBytes> bytes = ReadExampleResource(args.plain[0]);
  // An unknown name is a project error with status 1, not a usage error, and is found before the
  // target file is touched.
  if (!bytes)
    throw tProjectError(
        ToolText(VELMORA_TEXT("CliTool", "Das Beispielprojekt „%1“ ist nicht vorhanden."),
                 {tText::Verbatim(args.plain[0])}));
  WriteFileAtomically(args.plain[1], *bytes);
  return 0;
}

// Loads the project without a grid size, since info does not accept --grid, and prints it as JSON
// without running a step.
int Info(const tArguments& args) {
  const auto data = LoadForTool(SourceOf(args));
  std::fputs(ProjectJson(*data).c_str(), stdout);
  return 0;
}

int Simulate(const tArguments& args) {
  // The temporary tSimulation lives until the end of this full expression, so WriteOutputs can
  // take it by reference.
  WriteOutputs(LoadAndRun(args), args);
  return 0;
}

// The language a call chooses with a leading "--lang de|en" (German without
// one; the environment's LANG never counts), and how many words that took.
int ChooseLanguage(int argc, char** argv, const tDrawingCommands& drawing) {
  // Only the first word counts. Without --lang there, nothing is consumed and no language is set,
  // which leaves the German default.
  if (argc < 2 || std::string(argv[1]) != "--lang") return 0;
  // A missing code becomes an empty string and fails the next test just like an unknown one, so
  // "--lang" as the last word is a usage error.
  const std::string code = argc > 2 ? argv[2] : "";
  // No language has been chosen yet, so the message is kept to words that need no translation.
  if (code != "de" && code != "en") throw tUsageError("--lang: de | en");
  const bool english = code == "en";
  // A program that supplies UseLanguage sets the language entirely through it, as
  // velmora3d-cli-render does. velmora3d-cli leaves it null and switches just the core's texts,
  // where an empty tTextLanguage means German.
  if (drawing.UseLanguage) {
    drawing.UseLanguage(english);
  } else {
    SetTextLanguage(english ? EnglishTextLanguage() : tTextLanguage{});
  }
  return 2;
}

int Run(int fullArgc, char** fullArgv, const tDrawingCommands& drawing) {
  // Past a leading --lang, the call reads as without it. The drawing commands
  // get the whole call, --lang included, so that the render tool, started
  // with it, chooses the same language.
  const int skip = ChooseLanguage(fullArgc, fullArgv, drawing);
  // For "velmora3d-cli --lang en info x", fullArgc is 5 and skip is 2, so argc is 3 and argv[1] is
  // "info". argv[0] is then "en" instead of the program's name, so nothing below may use it as
  // such.
  const int argc = fullArgc - skip;
  char** const argv = fullArgv + skip;
  // Reached with the program's name alone and also with nothing but --lang and its code.
  if (argc < 2) throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "Es fehlt ein Befehl.")));
  const std::string command = argv[1];
  // Help and version as the first word, as QCommandLineParser's programs take them.
  if (command == "-h" || command == "--help") {
    std::fputs(ToolText(UsageText).c_str(), stdout);
    std::fputs(ToolText(HelpDetailsText).c_str(), stdout);
    return 0;
  }
  if (command == "-v" || command == "--version") {
    std::printf("velmora3d-cli %s\n", VelmoraVersion);
    return 0;
  }
  // rfind with position 0 can match only at the start, so this tests for a leading dash. It
  // catches options placed before the command, and also a second --lang, because ChooseLanguage
  // takes just one.
  if (command.rfind('-', 0) == 0)
    throw tUsageError(
        ToolText(VELMORA_TEXT("CliTool", "Unbekannte Option %1."), {tText::Verbatim(command)}));
  if (command == "examples")
    return Examples(ParseArguments(argc, argv, 2, {"--physics"}, {"--notes"}));
  if (command == "export-example") return ExportExample(ParseArguments(argc, argv, 2, {}));
  // Each command passes its own list of names, so an option of another command, such as --steps
  // here, is refused by ParseArguments.
  if (command == "info") return Info(ParseArguments(argc, argv, 2, {"--example"}));
  if (command == "simulate")
    return Simulate(ParseArguments(argc, argv, 2, SimulateOptionNames(), {"--dark"}));
  // record takes every option of render but its picture; so does render of simulate.
  std::vector<std::string> renderOptions = SimulateOptionNames();
  // --size is the picture's size and belongs to the drawing commands alone; simulate does not
  // accept it.
  renderOptions.push_back("--size");
  const std::vector<std::string> renderFlags = {"--dark", "--2d", "--3d"};
  if (command == "render") {
    std::vector<std::string> options = renderOptions;
    options.push_back("--png");
    // The words are parsed before the drawing function is called, so a misspelt option is reported
    // here, even in velmora3d-cli, without starting the render tool. The function needs the full
    // call because the render tool parses it again from the beginning.
    return drawing.Render(ParseArguments(argc, argv, 2, options, renderFlags), fullArgc, fullArgv);
  }
  if (command == "record") {
    std::vector<std::string> options = renderOptions;
    // --png is left out, so record refuses it; the film goes to --out.
    options.insert(options.end(), {"--out", "--every", "--fps"});
    return drawing.Record(ParseArguments(argc, argv, 2, options, renderFlags), fullArgc, fullArgv);
  }
  throw tUsageError(
      ToolText(VELMORA_TEXT("CliTool", "Unbekannter Befehl „%1“."), {tText::Verbatim(command)}));
}

}  // namespace

// The last stop for the failures the tool knows. Other exception types are not caught, which is
// why velmora3d-cli-render turns its drawing and film errors into tValueError before they get
// here. An unknown command ends with status 2 and the usage lines; a value such as --every 0 ends
// with status 1 and its message alone.
int RunTool(int argc, char** argv, const tDrawingCommands& drawing) {
  try {
    return Run(argc, argv, drawing);
  } catch (const tUsageError& error) {
    // The usage text ends with its own newline, so the format adds one only after the message.
    std::fprintf(stderr, "%s\n%s", error.what(), ToolText(UsageText).c_str());
    return 2;
  } catch (const tValueError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const tProjectError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    // The exception's own text is not in the tool's language, so a fixed message replaces it.
    std::fprintf(stderr, "%s\n",
                 ToolText(VELMORA_TEXT("CliTool", "Nicht genug Arbeitsspeicher.")).c_str());
    return 1;
  }
}
