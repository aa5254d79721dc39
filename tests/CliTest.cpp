// The headless tool, run as a separate process the way scripts use it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ColorSchemes.h"
#include "HeadlessProject.h"
#include "Intensity.h"
#include "ObjectKinds.h"
#include "UTarvoData.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the command-line tool as a child process and checks its exit status, standard output,
// standard error and the files it writes. The usual path is to name files with Path, pass the
// options through Cli, check the status, and then read the results with ReadText, Lines and Cells.
// Some tests also compute the expected values in this process with the core library and compare
// them with the tool's output. A file should be read only after the status check, since a failed
// run may leave none behind.
class CliTest : public TempFolderTest {
 protected:
  // Runs the tool with `arguments` (already quoted where needed).
  tRun Cli(const std::string& arguments) const {
    // Quotes go only around the tool's own path; the arguments reach the shell as they stand. A
    // caller therefore has to put its own single quotes around file paths.
    return RunCommand(std::string("'") + VELMORA_CLI + "' " + arguments, folder_);
  }
};

// Splits at newlines and drops them. A final newline adds no empty entry, so "a\nb\n" gives 2
// lines and the size equals the number of rows; empty text gives none, while empty lines in the
// middle are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST_F(CliTest, ExamplesAreListedInMenuOrder) {
  const tRun run = Cli("examples");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 25u);
  // Each line holds the example's identifier, a tab and its title. The indices pin the order, so
  // an example inserted in the menu shifts those behind it and has to be reflected here.
  EXPECT_EQ(lines[0], "EXAMPLE_BRECHUNG_1\tBrechung 1");
  EXPECT_EQ(lines[9], "EXAMPLE_KREISFOERMIGES_PRISMA\tKreisförmiges Prisma");
  EXPECT_EQ(lines[20], "EXAMPLE_DOPPELSPALT_MIT_SCHIRM\t-");
  // The further examples after them.
  EXPECT_EQ(lines[21], "EXAMPLE_DOPPLER\tDoppler-Effekt");
  EXPECT_EQ(lines[22], "EXAMPLE_UEBERSCHALL\tÜberschallknall");
  EXPECT_EQ(lines[23], "EXAMPLE_EINZELSPALT_MIT_SCHIRM\tEinzelspalt mit Schirm");
  EXPECT_EQ(lines[24], "EXAMPLE_GITTER\tGitter");
}

TEST_F(CliTest, ExportedExampleReadsBackLikeTheBuiltInOne) {
  ASSERT_EQ(Cli("export-example EXAMPLE_QUADRUPOL '" + Path("q.velmora3d") + "'").status, 0);
  // Pins the size of the exported file in bytes, so a change to what is stored for a project shows
  // up here even when reading it back still works.
  EXPECT_EQ(fs::file_size(Path("q.velmora3d")), 880u);
  const tRun fromFile = Cli("info '" + Path("q.velmora3d") + "'");
  const tRun fromExample = Cli("info --example EXAMPLE_QUADRUPOL");
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  // Compares the complete info output of both sources; the searches below then pin a few values,
  // since two equally wrong outputs would also match.
  EXPECT_EQ(fromFile.out, fromExample.out);
  EXPECT_NE(fromFile.out.find("\"Name\":\"Punktförmiger Erreger (3)\""), std::string::npos);
  EXPECT_NE(fromFile.out.find("\"Position1\":{\"x\":50,\"y\":53}"), std::string::npos);
  EXPECT_NE(fromFile.out.find("\"Paused\":true"), std::string::npos);
}

TEST_F(CliTest, InfoShowsLaterTwinsRenamedAsLoadingDoes) {
  const tRun run = Cli("info '" + std::string(VELMORA_TEST_DATA_DIR) + "/twin_names.velmora3d'");
  ASSERT_EQ(run.status, 0) << run.err;
  // The closing quote is part of the search text. Without it the plain name would also match the
  // start of "Punktförmiger Erreger (1)" and its position would prove nothing.
  const size_t first = run.out.find("\"Name\":\"Punktförmiger Erreger\"");
  const size_t second = run.out.find("\"Name\":\"Punktförmiger Erreger (1)\"");
  const size_t third = run.out.find("\"Name\":\"Punktförmiger Erreger (2)\"");
  // Asserting the third position is enough. A name that is not found gives npos, the largest
  // size_t, so a missing first or second name fails the less-than checks below.
  ASSERT_NE(third, std::string::npos) << run.out;
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  // Searches on from just behind the first hit: no second object may have kept the name without a
  // suffix.
  EXPECT_EQ(run.out.find("\"Name\":\"Punktförmiger Erreger\"", first + 1), std::string::npos);
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(CliTest, SimulateWritesExactGridsAndIsRepeatableForASeed) {
  // The runs for a.csv and b.csv share this whole command. The third run differs only in its seed,
  // so a difference in c.csv can come from nothing else.
  const std::string common = "simulate --example EXAMPLE_REGEN --steps 40 --seed 7 --height-csv ";
  ASSERT_EQ(Cli(common + "'" + Path("a.csv") + "'").status, 0);
  ASSERT_EQ(Cli(common + "'" + Path("b.csv") + "'").status, 0);
  ASSERT_EQ(Cli("simulate --example EXAMPLE_REGEN --steps 40 --seed 8 --height-csv '" +
                Path("c.csv") + "'")
                .status,
            0);
  const std::string a = ReadText(Path("a.csv"));
  EXPECT_EQ(a, ReadText(Path("b.csv")));
  EXPECT_NE(a, ReadText(Path("c.csv")));
  const auto rows = Lines(a);
  ASSERT_EQ(rows.size(), 100u);
  // Starts at 1 because a row of n values has n - 1 commas: 99 commas make 100 values.
  int values = 1;
  for (char c : rows[0]) values += c == ',';
  EXPECT_EQ(values, 100);
  EXPECT_NE(a.find_first_not_of("0,\n"), std::string::npos);  // the rain made waves
}

TEST_F(CliTest, PhysicsChoosesHowTheWavesPropagate) {
  // Uses EXPECT and not ASSERT because a failing ASSERT returns without a value, which does not
  // compile in a lambda that returns a string.
  const auto heights = [&](const std::string& physics, const std::string& name) {
    const tRun run = Cli("simulate --example EXAMPLE_BRECHUNG_3 --steps 30 " + physics +
                         " --height-csv '" + Path(name) + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadText(Path(name));
  };
  const std::string plain = heights("", "plain.csv");
  EXPECT_EQ(heights("--physics classic", "classic.csv"), plain);  // the default
  const std::string faithful = heights("--physics faithful", "faithful.csv");
  EXPECT_NE(faithful, plain);
  // Needed beside the other two checks: a grid full of "nan" would differ from the classic one and
  // would also count as not being all zeros.
  EXPECT_EQ(faithful.find("nan"), std::string::npos);
  EXPECT_NE(faithful.find_first_not_of("0,\n"), std::string::npos);
}

TEST_F(CliTest, SimulateSavesTheStateAfterTheSteps) {
  ASSERT_EQ(
      Cli("simulate --example EXAMPLE_DIPOL --steps 5 --save '" + Path("d.velmora3d") + "'").status,
      0);
  const tRun saved = Cli("info '" + Path("d.velmora3d") + "'");
  ASSERT_EQ(saved.status, 0) << saved.err;
  // The phases ran on during the steps, but loading restarts them.
  EXPECT_EQ(saved.out, Cli("info --example EXAMPLE_DIPOL").out);
}

namespace {

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& png) {
  // A PNG starts with an 8-byte signature that has "PNG" at bytes 1 to 3. The header chunk's
  // length and type follow, then the width at byte 16 and the height at byte 20, so 24 bytes are
  // needed. Anything else gives {0, 0}, which equals no size expected here.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto be32 = [&](size_t at) {
    // The bytes go through unsigned char because plain char may be signed. A width of 200 is
    // stored as the byte 0xC8, which would otherwise become -56 and set all the higher bits of the
    // result.
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  return {be32(16), be32(20)};
}

// Splits one row at its commas, without any treatment of quotes. An empty cell in the middle is
// kept, but one after a last comma is lost: "1,2," gives 2 cells.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

}  // namespace

TEST_F(CliTest, MapsAreBuiltOnLoadingAndWrittenAsGrids) {
  // No --steps is given, so the wall map does not depend on a caller asking for steps.
  ASSERT_EQ(
      Cli("simulate --example EXAMPLE_EINZELSPALT --wallmap-csv '" + Path("w.csv") + "'").status,
      0);
  const auto walls = Lines(ReadText(Path("w.csv")));
  ASSERT_EQ(walls.size(), 100u);
  int wallRows = 0;
  for (const std::string& row : walls) {
    const auto cells = Cells(row);
    ASSERT_EQ(cells.size(), 100u);
    int count = 0;
    for (const auto& c : cells) count += c == "1";
    // Rows without a wall are passed over here, which is why the number of wall rows is checked
    // after the loop; otherwise an empty map would pass.
    if (count == 0) continue;
    ++wallRows;
    // The opening covers columns 44 to 55, which is 12 cells. Columns 0 to 43 and 56 to 99 remain,
    // 44 on either side, together 88. The four cells checked next are those on both sides of the
    // two edges.
    EXPECT_EQ(count, 88);  // 100 cells less one opening of 12
    EXPECT_EQ(cells[43], "1");
    EXPECT_EQ(cells[44], "0");
    EXPECT_EQ(cells[55], "0");
    EXPECT_EQ(cells[56], "1");
  }
  EXPECT_EQ(wallRows, 2);

  ASSERT_EQ(
      Cli("simulate --example EXAMPLE_BRECHUNG_1 --speedmap-csv '" + Path("s.csv") + "'").status,
      0);
  const auto speeds = Lines(ReadText(Path("s.csv")));
  // The row is the y coordinate and the cell within it the x coordinate, so this reads the cell at
  // x = 50, y = 30.
  EXPECT_EQ(Cells(speeds[30])[50], "12");  // open water at the tank's speed
  EXPECT_EQ(Cells(speeds[80])[50], "4");   // inside the slow region
}

TEST_F(CliTest, ScreensArePlottedAndListed) {
  // One run writes the table and both pictures. The two pictures have different sizes, so a mix-up
  // of --screen-size and --topview-size would show in the checks below.
  const std::string out = "--screen-csv '" + Path("s.csv") + "' --screen-png '" + Path("s.png") +
                          "' --screen-size 200x90 --topview-png '" + Path("t.png") +
                          "' --topview-size 150 --dark";
  ASSERT_EQ(Cli("simulate --example EXAMPLE_HINDERNIS --steps 300 " + out).status, 0);
  const auto lines = Lines(ReadText(Path("s.csv")));
  ASSERT_EQ(lines.size(), 101u);  // the header and one row per sample
  EXPECT_EQ(lines[0], "Position,Geschwindigkeit,Intensität");
  EXPECT_EQ(Cells(lines[50]).size(), 3u);
  // The parentheses around the pair are required: the preprocessor does not treat braces as
  // grouping, so the comma between 200 and 90 would split the macro's arguments.
  EXPECT_EQ(PngSize(ReadText(Path("s.png"))), (std::pair<int, int>{200, 90}));
  EXPECT_EQ(PngSize(ReadText(Path("t.png"))), (std::pair<int, int>{150, 150}));

  const tRun noScreen =
      Cli("simulate --example EXAMPLE_DIPOL --screen-png '" + Path("x.png") + "'");
  // A missing screen is an error with status 1 and not an empty picture. The message is checked as
  // well, because other failures end with the same status.
  EXPECT_EQ(noScreen.status, 1);
  EXPECT_NE(noScreen.err.find("keinen eingeschalteten Schirm"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("x.png")));
  EXPECT_EQ(Cli("simulate --example EXAMPLE_DIPOL --screen-csv '" + Path("x.csv") + "'").status, 1);
}

TEST_F(CliTest, RenderDrawsOneFrameOfTheViewWithOpenGL) {
  const tRun top = Cli(
      "render --example EXAMPLE_DOPPELSPALT_MIT_SCHIRM --steps 200 --2d --size 320x200 --png '" +
      Path("top.png") + "'");
  ASSERT_EQ(top.status, 0) << top.err;
  const QImage frame(QString::fromStdString(Path("top.png")));
  // Has to stop the test here: an image that could not be loaded is null and has size 0 x 0, so
  // the pixel reads below would lie outside it.
  ASSERT_EQ(frame.size(), QSize(320, 200));
  EXPECT_EQ(frame.pixelColor(2, 2).rgb() & 0xFFFFFF, 0xFFFFFFu);  // light theme
  const QColor water = frame.pixelColor(160, 150);                // dark blue base of "RED & GREEN"
  // White has red and green at 255 each, a sum of 510, so this demands that at least one of them
  // is lower at the chosen point.
  EXPECT_LT(water.red() + water.green(), 2 * 255);
  EXPECT_NE(water.rgb() & 0xFFFFFF, 0xFFFFFFu);

  ASSERT_EQ(
      Cli("render --example EXAMPLE_DIPOL --dark --3d --size 64x48 --png '" + Path("d.png") + "'")
          .status,
      0);
  EXPECT_EQ(QImage(QString::fromStdString(Path("d.png"))).pixelColor(1, 1).rgb() & 0xFFFFFF, 0u);

  const tRun both = Cli("render --example EXAMPLE_DIPOL --2d --3d --png '" + Path("x.png") + "'");
  // Options that contradict each other and a missing --png are both errors in the command line,
  // which end with status 2.
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(Cli("render --example EXAMPLE_DIPOL").status, 2);
}

TEST_F(CliTest, GridOverridesTheProjectsSize) {
  const std::string run = "simulate --example EXAMPLE_EINZELSPALT --steps 40 ";
  // The project's own size again gives the same run as no --grid.
  ASSERT_EQ(Cli(run + "--height-csv '" + Path("own.csv") + "'").status, 0);
  ASSERT_EQ(Cli(run + "--grid 100 --height-csv '" + Path("same.csv") + "'").status, 0);
  EXPECT_EQ(ReadText(Path("same.csv")), ReadText(Path("own.csv")));

  // Another size makes every grid that size, with the walls drawn onto it
  // and the exciter running.
  ASSERT_EQ(Cli(run + "--grid 200 --wallmap-csv '" + Path("w.csv") + "' --height-csv '" +
                Path("h.csv") + "'")
                .status,
            0);
  // Both files are checked in the same way, so the override must reach the wall map as well as the
  // heights. The trace names the file in a failure message.
  for (const std::string name : {"w.csv", "h.csv"}) {
    SCOPED_TRACE(name);
    const auto rows = Lines(ReadText(Path(name)));
    ASSERT_EQ(rows.size(), 200u);
    for (const std::string& row : rows) ASSERT_EQ(Cells(row).size(), 200u);
  }
  EXPECT_NE(ReadText(Path("h.csv")).find_first_not_of("0,\n"), std::string::npos);
  // The wall keeps its shape in the tank: twice as long and twice as thick in
  // cells, so four times the wall cells of the 100-cell grid.
  ASSERT_EQ(Cli(run + "--wallmap-csv '" + Path("w100.csv") + "'").status, 0);
  // Counts characters instead of cells, which gives the same number as long as a cell is a single
  // digit. It returns a double so that the ratio below is not cut to a whole number.
  const auto wallCells = [&](const std::string& name) {
    const std::string text = ReadText(Path(name));
    return static_cast<double>(std::count(text.begin(), text.end(), '1'));
  };
  // On 100 cells this wall has 2 rows of 88 cells, 176 in all, so 704 are expected on 200. The
  // tolerance allows 669 to 739, which leaves room for how the edges fall on the finer grid.
  EXPECT_NEAR(wallCells("w.csv") / wallCells("w100.csv"), 4.0, 0.2);
}

TEST_F(CliTest, ThreadsChangeNoBitOfTheResults) {
  // 300 cells: several strips, whose edges the waves cross in 60 steps.
  for (const std::string physics : {"classic", "faithful"}) {
    SCOPED_TRACE(physics);
    const std::string run =
        "simulate --example EXAMPLE_DOPPELSPALT --steps 60 --grid 300 --physics " + physics + " ";
    // The file name comes from the length of the option text: "" gives v0.csv, "--threads 1" and
    // "--threads 3" both give v11.csv, and "--threads 64" gives v12.csv. Sharing a name does no
    // harm, since the content is returned before the next run writes to it.
    const auto velocities = [&](const std::string& threads) {
      const std::string file = Path("v" + std::to_string(threads.size()) + ".csv");
      EXPECT_EQ(Cli(run + threads + " --velocity-csv '" + file + "'").status, 0);
      return ReadText(file);
    };
    // The run without --threads is the reference for the others. It must contain something other
    // than zeros, since grids at rest would agree whatever the threads did.
    const std::string own = velocities("");
    EXPECT_NE(own.find_first_not_of("0,\n"), std::string::npos);
    for (const std::string threads : {"--threads 1", "--threads 3", "--threads 64"})
      EXPECT_EQ(velocities(threads), own) << threads;
  }
}

// The intensity as a grid of N x N root mean squares, the same numbers a
// run in this process keeps, and as a picture with a pixel per cell: dark
// (the scale's still end) where the wave has not come, brighter by the exciter.
TEST_F(CliTest, IntensityIsWrittenAsAGridAndAsAPicture) {
  ASSERT_EQ(Cli("simulate --example EXAMPLE_PUNKTFOERMIGER_ERREGER --steps 60 --grid 120 "
                "--intensity-csv '" +
                Path("i.csv") + "' --intensity-png '" + Path("i.png") + "'")
                .status,
            0);
  const auto rows = Lines(ReadText(Path("i.csv")));
  ASSERT_EQ(rows.size(), 120u);
  ASSERT_EQ(Cells(rows[0]).size(), 120u);

  // Loads the same example on the same 120 cells in this process, so the tool's grid can be
  // compared with values computed directly.
  auto data = LoadHeadless({"EXAMPLE_PUNKTFOERMIGER_ERREGER", ""}, 120);
  tManualClock clock(1000000);
  tRandomGenerator random(1);
  for (int i = 0; i < 60; ++i) {
    // The clock moves on by 26 before each step, 60 times, to match the time of the tool's 60
    // steps. A different step or count would give other phases of the exciter and so other
    // heights.
    clock.Advance(26);
    StepTank(*data->RippleTank, data->Objects, {clock, random});
  }
  double largest = 0;
  // Takes every seventh cell, 0, 7, up to 119, which is 18 per direction and 324 cells in all.
  // That covers the grid up to its last row and column without comparing all 14400 cells.
  for (int y = 0; y < 120; y += 7)
    for (int x = 0; x < 120; x += 7) {
      const float rms = RootMeanSquareHeight(*data->RippleTank, x, y);
      // Compares for exact equality, so the table has to carry enough digits for each float to
      // read back unchanged. Rounding for a shorter file would break this.
      EXPECT_EQ(std::stof(Cells(rows[y])[x]), rms) << x << "," << y;
      // The type is given explicitly because largest is a double and rms a float, from which
      // std::max cannot deduce one common type.
      largest = std::max<double>(largest, rms);
    }
  EXPECT_GT(largest, 0);

  const QImage picture(QString::fromStdString(Path("i.png")));
  ASSERT_EQ(picture.size(), QSize(120, 120));
  // Entries with an empty name are passed over before KindOf is asked about them. The result is
  // checked against end() before it is dereferenced.
  const auto exciter = std::find_if(
      data->Objects.begin(), data->Objects.end(),
      [](const tObjects& o) { return !o.Name.empty() && KindOf(o) == tObjectKind::SingleExciter; });
  ASSERT_NE(exciter, data->Objects.end());
  const tGridCell centre = ExciterReach(*data->RippleTank, *exciter).Cells.front();
  // The picture has one pixel per cell, so grid coordinates serve directly as pixel coordinates.
  // The sample lies three cells to the right of the exciter's first cell.
  const QColor near = picture.pixelColor(centre.x + 3, centre.y);
  const QColor still = picture.pixelColor(2, 2);
  // The mask drops the alpha byte, so only the colour is compared. The expected value uses the
  // project's own contrast, as a changed contrast in the example should not fail the test.
  EXPECT_EQ(still.rgb() & 0xFFFFFF, IntensityColor(0, data->Scene.Contrast, 255) & 0xFFFFFF);
  EXPECT_GT(near.green(), still.green() + 60);  // the scale's green rises all the way
}

// The probe table holds, at every step, the height that --height-csv writes
// for the probe's cell after that many steps, on the project's grid and on
// a finer one.
TEST_F(CliTest, ProbeTableHoldsTheHeightsOfTheProbesCellsAfterEveryStep) {
  // Pairs the text given to --probe with the cell it should sample, written out by hand for both
  // grids so that the test does not repeat the tool's own rounding.
  struct tProbe {
    const char* option;
    int x100, y100, x150, y150;  // the cell on 100 and on 150 cells per side
  };
  // A position runs from 0 to 100 across the tank and is scaled by cells / 100. For 30.5 this
  // gives 30.5 on 100 cells, a tie that goes to the even 30, and 45.75 on 150 cells, which rounds
  // to 46. For 100 it would give 100 or 150, one past the last cell.
  const tProbe probes[] = {
      {"45,50", 45, 50, 68, 75},  // 67.5 rounds to the even neighbour
      {"30.5,70", 30, 70, 46, 105},
      {"100,100", 99, 99, 149, 149},  // the far rim samples the last cell
  };
  // The options are added in the order of the array, which makes probe k the table column k + 2.
  std::string probeOptions;
  for (const tProbe& p : probes) probeOptions += std::string(" --probe ") + p.option;
  for (const int grid : {100, 150}) {
    SCOPED_TRACE(grid);
    const std::string run = "simulate --example EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER --grid " +
                            std::to_string(grid) + " --steps ";
    ASSERT_EQ(Cli(run + "60" + probeOptions + " --probe-csv '" + Path("p.csv") + "'").status, 0);
    const auto table = Lines(ReadText(Path("p.csv")));
    // The header takes index 0, so the row after n steps stands at index n. The lookup by steps
    // further down relies on this.
    ASSERT_EQ(table.size(), 61u);
    EXPECT_EQ(table[0],
              "Schritt,Zeit,Messpunkt 1 x=45.0 y=50.0 (mAE),Messpunkt 2 x=30.5 y=70.0 (mAE),"
              "Messpunkt 3 x=100.0 y=100.0 (mAE)");
    EXPECT_EQ(Cells(table[60])[1], "1.56");  // 60 steps of 26 ms
    // Each count is simulated afresh from the start, since --height-csv holds only the state at
    // the end of a run. The probe table, in contrast, comes from the single run of 60 steps.
    for (const int steps : {1, 37, 60}) {
      SCOPED_TRACE(steps);
      ASSERT_EQ(Cli(run + std::to_string(steps) + " --height-csv '" + Path("h.csv") + "'").status,
                0);
      const auto heights = Lines(ReadText(Path("h.csv")));
      const auto row = Cells(table[static_cast<size_t>(steps)]);
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(row[0], std::to_string(steps));
      for (size_t k = 0; k < std::size(probes); ++k) {
        const tProbe& p = probes[k];
        const int x = grid == 100 ? p.x100 : p.x150, y = grid == 100 ? p.y100 : p.y150;
        // The first two columns are the step and the time, hence the offset of 2. Both sides are
        // compared as text, so the two files must also format a height alike.
        EXPECT_EQ(row[k + 2], Cells(heights[static_cast<size_t>(y)])[static_cast<size_t>(x)])
            << p.option;
      }
    }
  }
  // The probe at the exciter at 45,50 sees its waves.
  EXPECT_NE(Cells(Lines(ReadText(Path("p.csv")))[60])[2], "0");
}

// velmora3d-cli starts fast because Qt, OpenGL and FFmpeg are linked only
// into velmora3d-cli-render, to which it hands render and record: its maps
// and pictures draw on the core's raster, its PNG files are written with
// zlib, its English texts come from the generated table.
TEST_F(CliTest, OnlyTheRenderToolLinksQtOpenGLAndFFmpeg) {
  const std::vector<std::string> light = LoadedLibraries(VELMORA_CLI, folder_),
                                 heavy = NeededLibraries(VELMORA_CLI_RENDER, folder_);
  // Guards the loop below: if the list were empty because the libraries could not be read, no
  // unwanted name would be found and the loop would pass.
  ASSERT_TRUE(NamesLibrary(light, "libz")) << "the PNG writer";
  for (const std::string prefix : {"libQt6", "libicu", "libGL", "libEGL", "libOpenGL", "libavcodec",
                                   "libavformat", "libavfilter", "libavutil", "libswscale"}) {
    EXPECT_FALSE(NamesLibrary(light, prefix)) << prefix;
  }
  // The counterpart for the render tool, so that the prefixes are shown to match a program that
  // does link these libraries.
  EXPECT_TRUE(NamesLibrary(heavy, "libQt6OpenGL"));
  EXPECT_TRUE(NamesLibrary(heavy, "libavcodec"));
}

TEST_F(CliTest, TheRenderToolIsFoundOnlyBesideTheToolsOwnFile) {
  // Begins and ends with a space because the text is placed between the quoted tool and the quoted
  // output path in both runs.
  const std::string render = " render --example EXAMPLE_DIPOL --2d --size 16x12 --png ";
  // A link elsewhere reaches the tool's folder.
  fs::create_symlink(VELMORA_CLI, Path("link"));
  const tRun linked =
      RunCommand("'" + Path("link") + "'" + render + "'" + Path("l.png") + "'", folder_);
  ASSERT_EQ(linked.status, 0) << linked.err;
  EXPECT_EQ(PngSize(ReadText(Path("l.png"))), (std::pair<int, int>{16, 12}));

  // A copy without the render tool beside it refuses, whatever the PATH holds.
  fs::copy_file(VELMORA_CLI, Path("alone"));
  // The render tool's folder is put at the front of PATH, so a lookup through PATH would succeed.
  // That makes the refusal evidence that only the tool's own folder is searched.
  const std::string toolFolder = fs::path(VELMORA_CLI_RENDER).parent_path().string();
  const tRun alone = RunCommand("PATH='" + toolFolder + "':\"$PATH\" '" + Path("alone") + "'" +
                                    render + "'" + Path("a.png") + "'",
                                folder_);
  EXPECT_EQ(alone.status, 1);
  // The path in the message lies in the folder of the copy, which shows where the search took
  // place.
  EXPECT_NE(alone.err.find("Das Hilfsprogramm „" + Path("velmora3d-cli-render") +
                           "“ für render und record ist nicht vorhanden."),
            std::string::npos)
      << alone.err;
  EXPECT_FALSE(fs::exists(Path("a.png")));
}

// Each case is one faulty call with the status and a part of the message it must give. Only a part
// is compared, because standard error may hold more text.
TEST_F(CliTest, ErrorsHaveGermanMessagesAndTheirExitStatus) {
  struct tCase {
    std::string arguments;
    int status;
    std::string messagePart;
  };
  // Status 2 marks a malformed call, such as an unknown, doubled or incomplete option, and also an
  // unknown name for --physics. Status 1 marks a value out of range or a file that cannot be used.
  // Several cases sit right beside a limit: 0 and 501 for --grid, 0 and 65 for --threads, 100.5
  // for --probe. In "50,5o" the last character is a letter, so a number with trailing text must be
  // refused and not read as 5.
  const std::vector<tCase> cases = {
      {"", 2, "Es fehlt ein Befehl"},
      {"rechnen", 2, "Unbekannter Befehl"},
      {"simulate --example EXAMPLE_DIPOL --schritte 3", 2, "Unbekannte Option --schritte"},
      {"simulate --example EXAMPLE_DIPOL --steps", 2, "fehlt ein Wert"},
      {"info", 2, "Genau eine Projektdatei"},
      {"simulate --example EXAMPLE_DIPOL --steps -4", 1, "keine ganze Zahl"},
      {"simulate --example EXAMPLE_DIPOL --seed 99999999999", 1, "keine ganze Zahl"},
      {"simulate --example EXAMPLE_DIPOL --screen-size 0x10", 1, "keine Bildgröße"},
      {"simulate --example EXAMPLE_DIPOL --topview-size 5000", 1, "keine ganze Zahl"},
      {"simulate --example EXAMPLE_DIPOL --grid 0", 1,
       "„0“ für --grid ist keine ganze Zahl von 1 bis 500"},
      {"simulate --example EXAMPLE_DIPOL --grid 501", 1, "„501“ für --grid ist keine ganze Zahl"},
      {"simulate --example EXAMPLE_DIPOL --grid abc", 1, "„abc“ für --grid ist keine ganze Zahl"},
      {"render --example EXAMPLE_DIPOL --grid 0 --png x.png", 1, "für --grid ist keine ganze Zahl"},
      {"record --example EXAMPLE_DIPOL --grid 501 --steps 1 --out x.gif", 1,
       "für --grid ist keine ganze Zahl"},
      {"info --example EXAMPLE_DIPOL --grid 200", 2, "Unbekannte Option --grid"},
      {"simulate --example EXAMPLE_DIPOL --threads 0", 1,
       "„0“ für --threads ist keine ganze Zahl von 1 bis 64"},
      {"simulate --example EXAMPLE_DIPOL --threads 65", 1, "für --threads ist keine ganze Zahl"},
      {"render --example EXAMPLE_DIPOL --threads x --png x.png", 1,
       "für --threads ist keine ganze Zahl"},
      {"simulate --example EXAMPLE_DIPOL --dark 1", 2, "Entweder --example NAME oder eine Datei"},
      {"simulate --example EXAMPLE_DIPOL --physics wellengetreu", 2,
       "erlaubt sind classic und faithful"},
      {"render --example EXAMPLE_DIPOL --physics Faithful --png x.png", 2,
       "erlaubt sind classic und faithful"},
      {"simulate --example EXAMPLE_DIPOL --probe 50", 1, "„50“ für --probe ist kein Punkt X,Y"},
      {"simulate --example EXAMPLE_DIPOL --probe 50,100.5", 1, "für --probe ist kein Punkt"},
      {"simulate --example EXAMPLE_DIPOL --probe 50,5o", 1, "für --probe ist kein Punkt"},
      {"simulate --example EXAMPLE_DIPOL --probe 50,50 --probe 1,1 --probe 2,2 --probe 3,3 "
       "--probe 4,4",
       1, "Höchstens 4 Messpunkte"},
      {"simulate --example EXAMPLE_DIPOL --probe-csv p.csv", 1,
       "--probe-csv braucht mindestens einen Messpunkt"},
      {"simulate --example EXAMPLE_DIPOL --probe 1,1 --probe-csv a --probe-csv b", 2,
       "Die Option --probe-csv ist doppelt"},
      {"info --example EXAMPLE_FEHLT", 1, "nicht vorhanden"},
      {"info '" + std::string(VELMORA_TEST_DATA_DIR) + "/cut_in_string.velmora3d'", 1,
       "mitten in der Zeichenkette"},
      {"info '" + std::string(VELMORA_TEST_DATA_DIR) + "/gibt-es-nicht.velmora3d'", 1,
       "kann nicht geöffnet werden"},
  };
  for (const tCase& c : cases) {
    const tRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << c.arguments << "\n" << run.err;
    // Standard output stays empty on failure, so a script that reads it never takes an error text
    // for a result.
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
}

// The same failures speak English after a leading --lang en, in both
// programs (render and record run in the render tool, which must get the
// language too), and German without it.
TEST_F(CliTest, MessagesAreEnglishUnderLangEnAndGermanByDefault) {
  struct tCase {
    std::string arguments;
    int status;
    std::string english, german;
  };
  const std::string missing = Path("fehlt.velmora3d");
  // Holds the full sentence in both languages, because each run is checked for its own text and
  // for the absence of the other.
  const std::vector<tCase> cases = {
      {"info", 2, "Give exactly one project file.", "Genau eine Projektdatei angeben."},
      {"simulate --example EXAMPLE_DIPOL --schritte 3", 2, "Unknown option --schritte.",
       "Unbekannte Option --schritte."},
      {"simulate --example EXAMPLE_DIPOL --grid 0", 1,
       "The value “0” for --grid is not a whole number from 1 to 500.",
       "Der Wert „0“ für --grid ist keine ganze Zahl von 1 bis 500."},
      {"info '" + missing + "'", 1, "The file “" + missing + "” cannot be opened.",
       "Die Datei „" + missing + "“ kann nicht geöffnet werden."},
      {"export-example EXAMPLE_FEHLT x.velmora3d", 1,
       "The example project “EXAMPLE_FEHLT” does not exist.",
       "Das Beispielprojekt „EXAMPLE_FEHLT“ ist nicht vorhanden."},
      {"simulate --example EXAMPLE_DIPOL --screen-csv s.csv", 1,
       "The project has no switched-on screen.", "Das Projekt hat keinen eingeschalteten Schirm."},
      {"render --example EXAMPLE_DIPOL --2d --3d --png x.png", 2, "Give either --2d or --3d.",
       "Entweder --2d oder --3d angeben."},
      {"record --example EXAMPLE_DIPOL --steps 2 --every 5 --out x.gif", 1,
       "The film would get no frame: --steps must be at least as large as --every (5).",
       "Der Film bekäme kein Bild: --steps muss mindestens so groß sein wie --every (5)."},
      {"record --example EXAMPLE_DIPOL --steps 1 --out fehlt/x.gif", 1,
       "Nothing was saved under this name.", "Unter diesem Namen wurde nichts gespeichert."},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const tRun english = Cli("--lang en " + c.arguments);
    EXPECT_EQ(english.status, c.status);
    EXPECT_NE(english.err.find(c.english), std::string::npos) << english.err;
    EXPECT_EQ(english.err.find(c.german), std::string::npos) << english.err;
    // Compares two truth values, so it checks both directions: the usage text must appear with
    // status 2 and must not appear with status 1.
    EXPECT_EQ(english.err.find("Usage:\n") != std::string::npos, c.status == 2) << english.err;
    EXPECT_EQ(english.err.find("Aufruf:"), std::string::npos) << english.err;

    const tRun german = Cli(c.arguments);
    EXPECT_EQ(german.status, c.status);
    EXPECT_NE(german.err.find(c.german), std::string::npos) << german.err;
    EXPECT_EQ(german.err.find(c.english), std::string::npos) << german.err;
    EXPECT_EQ(german.err.find("Usage:"), std::string::npos) << german.err;
    EXPECT_TRUE(english.out.empty() && german.out.empty());
  }
  // The cases name their output files without a folder, so they are looked for in folder_, which
  // Cli hands to RunCommand.
  EXPECT_FALSE(fs::exists(Path("x.png")) || fs::exists(Path("x.gif")) || fs::exists(Path("s.csv")));
}

TEST_F(CliTest, TheoryJsonIsTheSameInEveryLanguage) {
  // A line exciter in slow water meets faster water at 50°: total reflection,
  // the one prediction whose label is a word.
  tProgramData data;
  SetDefaults(data);
  // Half the exciter's length, 10, along a direction of 50°; 57.29578 converts degrees to radians.
  // With dx = 6.43 and dy = -7.66 the ends are (23.57, 37.66) and (36.43, 22.34), centred on (30,
  // 30).
  const float dx = static_cast<float>(10 * std::cos(50 / 57.29578)),
              dy = static_cast<float>(-10 * std::sin(50 / 57.29578));
  AddParallelExciter(data.Objects, u"E", 0, 20, 30 - dx, 30 - dy, 30 + dx, 30 + dy, 40, 0, true);
  // The two areas meet at y = 60, with the exciter inside the first. Their speeds are 4 and 7, so
  // total reflection begins at asin(4 / 7), about 35°. The 50° here lie well above that; a change
  // of angle or speeds has to stay above the limit, or the label disappears.
  Add4SidedPrism(data.Objects, u"P", 4, true, 0, 0, 0, 60, 100, 60, 100, 0);
  Add4SidedPrism(data.Objects, u"Q", 7, true, 0, 60, 0, 100, 100, 100, 100, 60);
  SaveProject(data, Path("edge.velmora3d"));
  const std::string call = "simulate '" + Path("edge.velmora3d") + "' --physics faithful";
  ASSERT_EQ(Cli(call + " --theory-json '" + Path("de.json") + "'").status, 0);
  ASSERT_EQ(Cli("--lang en " + call + " --theory-json '" + Path("en.json") + "'").status, 0);
  const std::string german = ReadText(Path("de.json"));
  EXPECT_NE(german.find("\"label\":\"Totalreflexion\""), std::string::npos) << german;
  // The files must match as text, so the German label is part of the format and may not follow
  // --lang.
  EXPECT_EQ(ReadText(Path("en.json")), german);
}

TEST_F(CliTest, TheoryJsonHoldsTheWavelengthsAndTheNodalLines) {
  ASSERT_EQ(Cli("simulate --example EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER --physics faithful "
                "--theory-json '" +
                Path("t.json") + "'")
                .status,
            0);
  const std::string text = ReadText(Path("t.json"));
  const QJsonObject theory = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
  const QJsonArray wavelengths = theory["wavelengths"].toArray();
  // Also catches text that is not valid JSON: parsing then gives an empty object, the list has no
  // entries, and the test stops before indexing into it.
  ASSERT_EQ(wavelengths.size(), 2);
  EXPECT_EQ(wavelengths[1].toObject()["object"].toInt(), 1);
  EXPECT_EQ(wavelengths[1].toObject()["name"].toString(), "Punktförmiger Erreger (1)");
  EXPECT_NEAR(wavelengths[0].toObject()["wavelength"].toDouble(), 5.37, 0.01);
  // A set, because several lines may carry the same order; only which orders occur matters.
  std::set<int> orders;
  for (const QJsonValue& value : theory["lines"].toArray()) {
    const QJsonObject line = value.toObject();
    EXPECT_EQ(line["kind"].toString(), "nodal");
    orders.insert(line["m"].toInt());
    const QJsonArray points = line["points"].toArray();
    ASSERT_GE(points.size(), 2);
    for (const QJsonValue& point : points) {
      const double x = point.toArray()[0].toDouble(), y = point.toArray()[1].toDouble();
      // Points are given in tank coordinates from 0 to 100, so a line has to be clipped at the
      // rim.
      ASSERT_TRUE(x >= 0 && x <= 100 && y >= 0 && y <= 100) << x << ", " << y;
    }
  }
  EXPECT_EQ(orders, (std::set<int>{-2, -1, 0, 1}));
  // The classic mode has its own wavelength; a scene without predictions writes empty lists.
  ASSERT_EQ(Cli("simulate --example EXAMPLE_REGEN --theory-json '" + Path("r.json") + "'").status,
            0);
  // Compares the exact text including its line breaks, so a change of layout shows up even if the
  // JSON stays equivalent.
  EXPECT_EQ(ReadText(Path("r.json")), "{\"wavelengths\":\n  [],\n\"lines\":\n  []}\n");
}

// "Linse": the bundle of rays through the lens and its two foci, each a single
// point with its German label in every language.
TEST_F(CliTest, TheoryJsonHoldsALensRaysAndFoci) {
  const std::string call = "simulate --example EXAMPLE_LINSE --physics faithful --theory-json '";
  ASSERT_EQ(Cli(call + Path("l.json") + "'").status, 0);
  ASSERT_EQ(Cli("--lang en " + call + Path("en.json") + "'").status, 0);
  const std::string text = ReadText(Path("l.json"));
  EXPECT_EQ(ReadText(Path("en.json")), text);
  const QJsonObject theory = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
  // Keyed by m, so the foci can be told apart whatever order the file lists them in: 0 is the
  // paraxial one and 1 that of the wave.
  std::map<int, QJsonObject> foci;
  int rays = 0;
  for (const QJsonValue& value : theory["lines"].toArray()) {
    const QJsonObject line = value.toObject();
    if (line["kind"].toString() == "ray") ++rays;
    if (line["kind"].toString() == "focus") foci[line["m"].toInt()] = line;
  }
  EXPECT_GE(rays, 18);
  // Must stop the test on failure, because foci[0] and foci[1] would otherwise insert empty
  // objects for missing entries.
  ASSERT_EQ(foci.size(), 2u);
  EXPECT_EQ(foci[0]["label"].toString(), "F");
  EXPECT_EQ(foci[1]["label"].toString(), "F (Welle)");
  for (auto& [m, focus] : foci) {
    const QJsonArray points = focus["points"].toArray();
    ASSERT_EQ(points.size(), 1) << "m = " << m;
    // Both foci have the same x, so they differ only in y, which the last check compares.
    EXPECT_NEAR(points[0].toArray()[0].toDouble(), 49.5, 1e-4);
  }
  // The paraxial focus lies beyond the brightest point of the wave.
  EXPECT_GT(foci[0]["points"].toArray()[0].toArray()[1].toDouble(),
            foci[1]["points"].toArray()[0].toArray()[1].toDouble() + 5.0);
}

// A file whose tank settings the window's tank section cannot show (odd_tank:
// fluidity 3e38, damping on with the factor not-a-number, border width 60,
// speed -3) runs with the values the window writes back on loading, and
// every command that loads it says on standard error what it changed, in
// the tool's language; the run stays valid.
TEST_F(CliTest, TankSettingsOutOfTheWindowsRangesRunAsTheWindowWritesThemBack) {
  const std::string file = "'" + std::string(VELMORA_TEST_DATA_DIR) + "/odd_tank.velmora3d'";
  // The complete standard error in its expected order. The comparison is with the whole list, so
  // an additional, missing or reordered message fails.
  const std::vector<std::string> german = {
      "Ausbreitungsgeschwindigkeit: -3 aus dem Projekt wird wie im Fenster als 1 gerechnet.",
      "Fluidität: 3e+38 aus dem Projekt wird wie im Fenster als 1 gerechnet.",
      "Dämpfungsfaktor: keine Zahl (NaN) aus dem Projekt wird wie im Fenster als 1 gerechnet.",
      "Randbreite: 60 aus dem Projekt wird wie im Fenster als 50 gerechnet."};

  const tRun run = Cli("simulate " + file + " --steps 80 --height-csv '" + Path("h.csv") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.err), german);
  const std::string heights = ReadText(Path("h.csv"));
  size_t cells = 0;
  for (const std::string& row : Lines(heights))
    for (const std::string& cell : Cells(row)) {
      // strtod reads "nan" and "inf" as such, so a height that is not finite is caught here
      // instead of passing as text.
      ASSERT_TRUE(std::isfinite(std::strtod(cell.c_str(), nullptr))) << cell;
      ++cells;
    }
  EXPECT_EQ(cells, 100u * 100u);
  EXPECT_NE(heights.find_first_not_of("0,\n"), std::string::npos);  // the exciter made waves

  // info shows the project as the tool runs it, and says the same.
  const tRun info = Cli("info " + file);
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(Lines(info.err), german);
  // The comma behind each number belongs to the search: "Speed":1 without it would also match a
  // speed of 12.
  for (const std::string field :
       {"\"Fluidity\":1,", "\"BorderDamping\":true,", "\"BorderDampingFactor\":1,",
        "\"BorderWidth\":50,", "\"Speed\":1,"})
    EXPECT_NE(info.out.find(field), std::string::npos) << field << "\n" << info.out;

  // The render tool loads through the same code, and English under --lang en.
  const tRun english = Cli("--lang en render " + file + " --steps 3 --2d --size 16x12 --png '" +
                           Path("r.png") + "'");
  ASSERT_EQ(english.status, 0) << english.err;
  size_t at = 0;
  // Each search starts at the previous hit, which makes the order of the messages part of the
  // check. Other text between them is allowed, unlike in the comparison with the German list.
  for (const std::string line :
       {"Wave speed: -3 from the project is run as 1, as in the window.\n",
        "Fluidity: 3e+38 from the project is run as 1, as in the window.\n",
        "Damping factor: not a number (NaN) from the project is run as 1, as in the window.\n",
        "Edge width: 60 from the project is run as 50, as in the window.\n"}) {
    at = english.err.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << english.err;
  }
  EXPECT_EQ(english.err.find("gerechnet"), std::string::npos) << english.err;

  // A project the window runs as stored says nothing.
  const tRun plain = Cli("simulate '" + std::string(VELMORA_TEST_DATA_DIR) + "/punkt.velmora3d'");
  EXPECT_EQ(plain.status, 0);
  // Silence matters as much as the messages: a project with settings in range must not produce a
  // warning.
  EXPECT_TRUE(plain.err.empty()) << plain.err;
}
