// Films and screen tables from the headless tool, checked with FFmpeg's own
// programs (ffprobe and ffmpeg from Debian's ffmpeg package). The films are
// tiny (96 x 64, a few dozen frames) to keep the run short.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FloatText.h"
#include "HeadlessProject.h"
#include "ObjectKinds.h"
#include "ScreenProfile.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/FilmProbe.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class RecordTest : public TempFolderTest {
 protected:
  tRun Cli(const std::string& arguments) const {
    return RunCommand(std::string("'") + VELMORA_CLI + "' " + arguments, folder_);
  }
  std::map<std::string, std::string> Probe(const std::string& film) const {
    return ProbeFilm(film, folder_);
  }
  std::vector<std::string> Sums(const std::string& film) const { return FrameSums(film, folder_); }
  // Names in the folder besides the tool's own output files.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name != "out.txt" && name != "err.txt") names.push_back(name);
    }
    return names;
  }
};

// The colour tables of a GIF: whether it has a global one, and how many of
// its images bring a local one.
struct tGifTables {
  bool global = false;
  int images = 0, local = 0;
};

tGifTables ScanGif(const std::string& bytes) {
  tGifTables tables;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes.at(i)); };
  const auto tableSize = [](uint8_t flags) { return size_t{3} << ((flags & 0x07) + 1); };
  const auto skipSubBlocks = [&](size_t i) {
    while (byte(i) != 0) i += byte(i) + 1u;
    return i + 1;
  };
  tables.global = byte(10) & 0x80;
  size_t i = 13 + (tables.global ? tableSize(byte(10)) : 0);
  while (byte(i) != 0x3B) {
    if (byte(i) == 0x21) {
      i = skipSubBlocks(i + 2);
    } else if (byte(i) == 0x2C) {
      ++tables.images;
      const uint8_t flags = byte(i + 9);
      i += 10;
      if (flags & 0x80) ++tables.local, i += tableSize(flags);
      i = skipSubBlocks(i + 1);  // after the LZW code size
    } else {
      ADD_FAILURE() << "no GIF block at " << i;
      break;
    }
  }
  return tables;
}

}  // namespace

TEST_F(RecordTest, EachFormatHasTheFramesSizeAndRateAskedFor) {
  struct tCase {
    std::string file, codec, options, rate;
    int frames;
  };
  // GIF stores whole hundredths: 30 frames per second become 3/100 s a frame.
  const std::vector<tCase> cases = {
      {"a.mp4", "h264", "--steps 60", "25/1", 60},
      {"a.webm", "vp9", "--steps 60", "25/1", 60},
      {"a.gif", "gif", "--steps 60", "25/1", 60},
      {"b.mp4", "h264", "--steps 30 --every 3 --fps 10", "10/1", 10},
      {"b.gif", "gif", "--steps 40 --every 2 --fps 30", "100/3", 20},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.file + " " + c.options);
    const tRun run = Cli("record --example EXAMPLE_DOPPELSPALT " + c.options +
                         " --size 96x64 --out '" + Path(c.file) + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    auto probe = Probe(Path(c.file));
    EXPECT_EQ(probe["codec_name"], c.codec);
    EXPECT_EQ(probe["width"], "96");
    EXPECT_EQ(probe["height"], "64");
    EXPECT_EQ(probe["r_frame_rate"], c.rate);
    EXPECT_EQ(probe["nb_read_frames"], std::to_string(c.frames));
    const auto sums = Sums(Path(c.file));
    ASSERT_EQ(sums.size(), static_cast<size_t>(c.frames));
    EXPECT_NE(sums.front(), sums.back());  // the waves moved
  }
  EXPECT_EQ(Leftovers().size(), cases.size());  // no temporary file stays
}

TEST_F(RecordTest, AGifHasOnePaletteForTheWholeFilm) {
  ASSERT_EQ(Cli("record --example EXAMPLE_DOPPELSPALT --steps 40 --size 96x64 --out '" +
                Path("p.gif") + "'")
                .status,
            0);
  const tGifTables tables = ScanGif(ReadText(Path("p.gif")));
  EXPECT_TRUE(tables.global);
  EXPECT_EQ(tables.images, 40);
  EXPECT_EQ(tables.local, 0);
}

// 97 x 65: MP4 and WebM need even sizes and lose the last column and row; a
// GIF keeps them (its rows are not a multiple of any alignment).
TEST_F(RecordTest, AnOddSizeIsCroppedToEvenOnlyWhereTheCodecNeedsIt) {
  struct tCase {
    std::string file, width, height;
  };
  for (const tCase& c : std::vector<tCase>{
           {"odd.mp4", "96", "64"}, {"odd.webm", "96", "64"}, {"odd.gif", "97", "65"}}) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(
        Cli("record --example EXAMPLE_DOPPELSPALT --steps 30 --every 10 --size 97x65 --out '" +
            Path(c.file) + "'")
            .status,
        0);
    auto probe = Probe(Path(c.file));
    EXPECT_EQ(probe["width"], c.width);
    EXPECT_EQ(probe["height"], c.height);
    const auto sums = Sums(Path(c.file));
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_NE(sums.front(), sums.back());
  }
}

TEST_F(RecordTest, FailuresLeaveNoFileAndExitWithOne) {
  fs::create_directories(folder_ / "films");
  const std::string regularFile = Path("films/note.txt");
  std::ofstream(regularFile) << "Notiz\n";
  struct tCase {
    std::string prefix, target, messagePart;
  };
  const std::vector<tCase> cases = {
      {"", Path("fehlt/a.mp4"), "existiert nicht"},
      {"", regularFile + "/a.webm", "kein Ordner"},
      {"", Path("films/a.avi"), "unbekannte Dateiendung"},
      // A full disk, as the file size limit gives it (the signal ignored).
      {"trap '' XFSZ; ulimit -f 8; exec ", Path("films/a.gif"), "zu groß"},
      {"trap '' XFSZ; ulimit -f 8; exec ", Path("films/b.mp4"), "zu groß"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string command = c.prefix + "'" + VELMORA_CLI +
                                "' record --example EXAMPLE_DOPPELSPALT --steps 50 --size "
                                "640x480 --out '" +
                                c.target + "'";
    const tRun run = RunCommand("sh -c \"" + command + "\"", folder_);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nichts gespeichert"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(c.target));
  }
  // Only the file that was there before.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_ / "films"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"note.txt"});
}

// The screen table of the window (ScreenProfileCsv) is the table the tool's
// --screen-csv writes after the same steps, its intensity column included.
TEST_F(RecordTest, TheScreenTableMatchesTheToolsScreenCsv) {
  constexpr int Steps = 80;
  ASSERT_EQ(Cli("simulate --example EXAMPLE_DOPPELSPALT_MIT_SCHIRM --steps " +
                std::to_string(Steps) + " --screen-csv '" + Path("s.csv") + "'")
                .status,
            0);
  const std::string tool = ReadText(Path("s.csv"));

  auto data = LoadHeadless({"EXAMPLE_DOPPELSPALT_MIT_SCHIRM", ""});
  tManualClock clock(1000000);
  tRandomGenerator random(1);
  for (int i = 0; i < Steps; ++i) {
    clock.Advance(26);
    StepTank(*data->RippleTank, data->Objects, {clock, random});
  }
  int32_t screen = -1;
  for (size_t i = 0; i < data->Objects.size(); ++i)
    if (KindOf(data->Objects[i]) == tObjectKind::Screen) screen = static_cast<int32_t>(i);
  ASSERT_GE(screen, 0);
  const std::string window = ScreenProfileCsv(*data->RippleTank, data->Objects, screen);
  EXPECT_EQ(window, tool);
  std::stringstream table(window);
  std::string header;
  std::getline(table, header);
  EXPECT_EQ(header, "Position,Geschwindigkeit,Intensität");
  int rows = 0, moving = 0;
  for (std::string row; std::getline(table, row); ++rows)
    moving += row.substr(row.rfind(',') + 1) != "0";
  EXPECT_GT(rows, 50);
  EXPECT_GT(moving, rows / 2) << "the intensity has built up along the screen";
}
