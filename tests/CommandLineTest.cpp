// The command lines of velmora3d and velmora3d-cli: help, version and usage
// errors, read by the parser and seen from outside, as separate processes
// started without a display; and velmora3d --exit-after-first-frame started
// on the test's display.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StartArguments.h"
#include "VelmoraVersion.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

using tAction = tStartArguments::tAction;

// ---- The parser of velmora3d ----

struct tParseCase {
  // The loop puts "velmora3d" in front of this list, because the parser expects the program name
  // as its first entry.
  QStringList arguments;  // after the program name
  tAction action;
  QString projectPath;  // Run only
  QString textPart;     // in the help, version or error text
};

// A table test with one command line per row. The project path is compared in every row, so Help,
// Version and UsageError must also leave it empty. An empty text part matches whatever text there
// is, so the Run rows say nothing about the text.
TEST(StartArguments, ReadsOptionsFilesAndQtsOwnOptions) {
  const std::vector<tParseCase> cases = {
      {{}, tAction::Run, "", ""},
      {{"Doppelspalt.velmora3d"}, tAction::Run, "Doppelspalt.velmora3d", ""},
      {{"/tmp/Meine Projekte/a.velmora3d"}, tAction::Run, "/tmp/Meine Projekte/a.velmora3d", ""},
      // A file whose name starts with a dash, after "--".
      {{"--", "-a.velmora3d"}, tAction::Run, "-a.velmora3d", ""},
      // Qt's options stay for QApplication, with their values.
      {{"-platform", "offscreen", "a.velmora3d"}, tAction::Run, "a.velmora3d", ""},
      {{"-style", "Fusion", "-reverse", "--qwindowtitle", "X"}, tAction::Run, "", ""},
      {{"--help"}, tAction::Help, "", "Aufruf: velmora3d [Optionen] [Projektdatei]"},
      {{"-h"}, tAction::Help, "", "-v, --version"},
      {{"a.velmora3d", "-h"}, tAction::Help, "", "Projektdatei"},
      {{"--version"}, tAction::Version, "", QString("Velmora3D ") + VelmoraVersion + "\n"},
      {{"-v"}, tAction::Version, "", QString("Velmora3D ") + VelmoraVersion + "\n"},
      // QCommandLineParser's order: the version wins over the help.
      {{"--help", "--version"}, tAction::Version, "", "Velmora3D "},
      {{"--frobnicate"}, tAction::UsageError, "", "Unbekannte Option „--frobnicate“."},
      {{"-x"}, tAction::UsageError, "", "Unbekannte Option „-x“."},
      {{"-platfrom", "xcb"}, tAction::UsageError, "", "Unbekannte Option „-platfrom“."},
      {{"--frob=1"}, tAction::UsageError, "", "Unbekannte Option „--frob“."},
      // An error comes before the help, as with QCommandLineParser::process.
      {{"--frobnicate", "--help"}, tAction::UsageError, "", "Unbekannte Option"},
      {{"-platform"}, tAction::UsageError, "", "Der Option „-platform“ fehlt ein Wert."},
      {{"--help=ja"}, tAction::UsageError, "", "Die Option „--help“ nimmt keinen Wert."},
      {{"a.velmora3d", "b.velmora3d"}, tAction::UsageError, "", "Zu viele Argumente"},
  };
  for (const tParseCase& c : cases) {
    const tStartArguments parsed = ParseStartArguments(QStringList{"velmora3d"} + c.arguments);
    // The joined arguments label each failure, since all rows share the same checks and a failing
    // line number alone would not tell which command line was meant.
    const std::string call = c.arguments.join(' ').toStdString();
    EXPECT_EQ(parsed.Action, c.action) << call;
    EXPECT_EQ(parsed.ProjectPath.toStdString(), c.projectPath.toStdString()) << call;
    EXPECT_TRUE(parsed.Text.contains(c.textPart)) << call << "\n" << parsed.Text.toStdString();
    // Text for the user must end its own last line. Run rows are left out because the table makes
    // no demand on their text.
    if (c.action != tAction::Run) {
      EXPECT_TRUE(parsed.Text.endsWith('\n')) << call;
    }
    // Besides its own message, a usage error has to name the program at the start and point to the
    // help.
    if (c.action == tAction::UsageError) {
      EXPECT_TRUE(parsed.Text.startsWith("velmora3d: ")) << call;
      EXPECT_TRUE(parsed.Text.contains("velmora3d --help")) << call;
    }
  }
}

TEST(StartArguments, ExitAfterFirstFrameIsAFlagOfARun) {
  const auto parse = [](QStringList arguments) {
    return ParseStartArguments(QStringList{"velmora3d"} + arguments);
  };
  EXPECT_FALSE(parse({}).ExitAfterFirstFrame);
  EXPECT_FALSE(parse({"a.velmora3d"}).ExitAfterFirstFrame);
  const tStartArguments alone = parse({"--exit-after-first-frame"});
  EXPECT_EQ(alone.Action, tAction::Run);
  EXPECT_TRUE(alone.ExitAfterFirstFrame);
  const tStartArguments withFile = parse({"a.velmora3d", "--exit-after-first-frame"});
  EXPECT_TRUE(withFile.ExitAfterFirstFrame);
  EXPECT_EQ(withFile.ProjectPath.toStdString(), "a.velmora3d");
  const tStartArguments valued = parse({"--exit-after-first-frame=1"});
  EXPECT_EQ(valued.Action, tAction::UsageError);
  EXPECT_TRUE(valued.Text.contains("Die Option „--exit-after-first-frame“ nimmt keinen Wert."))
      << valued.Text.toStdString();
  // Both languages list it; its description stands below its long name.
  for (const char* language : {"de", "en"}) {
    const QString help = parse({"--lang", language, "--help"}).Text;
    EXPECT_TRUE(help.contains("\n      --exit-after-first-frame\n                    "))
        << help.toStdString();
  }
}

// Here even the program name is missing, so the parser must cope with a list that has no first
// entry.
TEST(StartArguments, AnEmptyArgumentListStartsWithoutProject) {
  const tStartArguments parsed = ParseStartArguments({});
  EXPECT_EQ(parsed.Action, tAction::Run);
  EXPECT_TRUE(parsed.ProjectPath.isEmpty());
}

// Qt's own options are accepted but must not appear in the help, and its built-in English heading
// "Usage" must not slip into the German text. The width is counted in QString characters, so an
// umlaut counts as one, where UTF-8 bytes would make it two.
TEST(StartArguments, TheHelpListsOnlyOurOptionsAndStaysNarrow) {
  const QString help = ParseStartArguments({"velmora3d", "--help"}).Text;
  EXPECT_FALSE(help.contains("platform")) << help.toStdString();
  EXPECT_FALSE(help.contains("Usage")) << help.toStdString();
  for (const QString& line : help.split('\n')) EXPECT_LE(line.size(), 80) << line.toStdString();
}

// Ties the version strings to the three numbers, so changing one without the other fails. With 3,
// 1 and a patch of 4, the full form would be "3.1.4" and the display form "3.1".
TEST(Version, TheDisplayFormIsMajorDotMinorOfTheFullVersion) {
  const std::string full = VelmoraVersion;
  EXPECT_EQ(full, std::to_string(VelmoraVersionMajor) + "." + std::to_string(VelmoraVersionMinor) +
                      "." + std::to_string(VelmoraVersionPatch));
  EXPECT_EQ(std::string(VelmoraDisplayVersion),
            std::to_string(VelmoraVersionMajor) + "." + std::to_string(VelmoraVersionMinor));
}

// ---- Both programs as processes ----

class ProgramCommandLine : public TempFolderTest {
 protected:
  // Runs `program` with `arguments` (already quoted) where no window system
  // can be reached, so only a program that parses before it opens a display
  // can answer. The settings store (with its language) is the test's own.
  tRun Run(const std::string& program, const std::string& arguments) const {
    // Removing both display variables is not enough, as Qt could pick a platform that needs none.
    // Forcing xcb makes a QApplication fail without an X server. The program path is quoted
    // against spaces, while the arguments are left to the shell, which splits "--lang en --help"
    // into three words.
    return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME='" +
                          folder_.string() + "' '" + program + "' " + arguments,
                      folder_);
  }
};

// One process run and what it must leave behind. In the table, status 0 goes with text on standard
// output and status 2 with text on standard error, and the other stream stays empty.
struct tProgramCase {
  std::string program;
  std::string arguments;
  int status;
  std::string outPart;  // empty: nothing on standard output
  std::string errPart;  // empty: nothing on standard error
};

TEST_F(ProgramCommandLine, HelpVersionAndUsageErrorsWithoutADisplay) {
  const std::string version = VelmoraVersion;
  const std::string app = VELMORA_APP, cli = VELMORA_CLI;
  const std::vector<tProgramCase> cases = {
      {app, "--help", 0, "Aufruf: velmora3d [Optionen] [Projektdatei]\n", ""},
      {app, "-h", 0, "Zeigt diese Hilfe an.", ""},
      {app, "--version", 0, "Velmora3D " + version + "\n", ""},
      {app, "-v", 0, "Velmora3D " + version + "\n", ""},
      {app, "-platform offscreen --version", 0, "Velmora3D " + version + "\n", ""},
      {app, "--frobnicate", 2, "", "velmora3d: Unbekannte Option „--frobnicate“."},
      {app, "a.velmora3d b.velmora3d", 2, "", "Zu viele Argumente"},
      {cli, "--help", 0, "Aufruf:\n  velmora3d-cli examples [--notes", ""},
      {cli, "-h", 0, "Exit-Status: 0 Erfolg", ""},
      {cli, "--version", 0, "velmora3d-cli " + version + "\n", ""},
      {cli, "-v", 0, "velmora3d-cli " + version + "\n", ""},
      {cli, "--frobnicate", 2, "", "Unbekannte Option --frobnicate."},
      {cli, "-x info", 2, "", "Unbekannte Option -x."},
      // English only when asked for.
      {app, "--lang en --help", 0, "Usage: velmora3d [options] [project file]\n", ""},
      {cli, "--lang en --help", 0, "Usage:\n  velmora3d-cli examples [--notes", ""},
      {cli, "--lang en -h", 0, "Exit status: 0 success", ""},
      {cli, "--lang de --help", 0, "Aufruf:\n  velmora3d-cli examples [--notes", ""},
  };
  for (const tProgramCase& c : cases) {
    const tRun run = Run(c.program, c.arguments);
    const std::string call =
        std::filesystem::path(c.program).filename().string() + " " + c.arguments;
    EXPECT_EQ(run.status, c.status) << call << "\n" << run.err;
    if (c.outPart.empty()) {
      EXPECT_EQ(run.out, "") << call;
    } else {
      EXPECT_NE(run.out.find(c.outPart), std::string::npos) << call << "\n" << run.out;
    }
    if (c.errPart.empty()) {
      EXPECT_EQ(run.err, "") << call;
    } else {
      EXPECT_NE(run.err.find(c.errPart), std::string::npos) << call << "\n" << run.err;
      EXPECT_NE(run.err.find("Aufruf:"), std::string::npos) << call;
    }
  }
}

// The table only searches for a part of the output. Comparing the whole of it also catches an
// extra line before or after the version.
TEST_F(ProgramCommandLine, VersionOutputIsExactlyOneLine) {
  EXPECT_EQ(Run(VELMORA_APP, "--version").out, "Velmora3D " + std::string(VelmoraVersion) + "\n");
  EXPECT_EQ(Run(VELMORA_CLI, "--version").out,
            "velmora3d-cli " + std::string(VelmoraVersion) + "\n");
}

// ---- velmora3d on the display ----

// The window on the test's display (the only tests of this file that need
// one): the settings store and the runtime folder are the test's own.
class ProgramOnTheDisplay : public TempFolderTest {
 protected:
  tRun Run(const std::string& arguments) const {
    std::filesystem::create_directories(folder_ / "runtime");
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    // A window that never shows a frame would run on: `timeout` ends it
    // with status 124.
    return RunCommand("env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME='" + folder_.string() +
                          "' XDG_RUNTIME_DIR='" + (folder_ / "runtime").string() +
                          "' timeout 120 '" VELMORA_APP "' " + arguments,
                      folder_);
  }
};

TEST_F(ProgramOnTheDisplay, ExitAfterFirstFrameEndsWithStatusZeroOnceAFrameIsShown) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (scripts/test.sh)";
  const std::string project = (folder_ / "Doppelspalt.velmora3d").string();
  ASSERT_EQ(
      RunCommand("'" VELMORA_CLI "' export-example EXAMPLE_DOPPELSPALT '" + project + "'", folder_)
          .status,
      0);
  // Without a project (the first-start card), with one, and in English.
  for (const std::string& arguments :
       {std::string("--exit-after-first-frame"), "--exit-after-first-frame '" + project + "'",
        "--lang en '" + project + "' --exit-after-first-frame"}) {
    const tRun run = Run(arguments);
    EXPECT_EQ(run.status, 0) << arguments << "\n" << run.err;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_EQ(run.err, "") << arguments;
  }
}

}  // namespace
