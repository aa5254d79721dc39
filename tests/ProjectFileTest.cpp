// Project files: the byte layout, reading all or nothing, saving safely.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "Messages.h"
#include "RasterCanvas.h"
#include "TarvoStrings.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The parameter table further down holds bare file names, and Fixture joins them to this folder
// only inside running tests, so no path depends on the order in which globals are initialised.
const std::string DataDir = VELMORA_TEST_DATA_DIR;

std::string Fixture(const std::string& name) { return DataDir + "/" + name; }

// Two adjacent digits make one byte, and blanks or newlines may stand only between bytes: "f8 e8"
// gives F8, E8. A single digit left at the end is dropped, and text that is not hex makes
// std::stoi throw.
tBytes FromHex(const std::string& hex) {
  tBytes bytes;
  for (size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ' || hex[i] == '\n') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return bytes;
}

// Works on code units, not letters: ö (U+00F6) becomes "f6 00 ", and a character outside the basic
// plane comes out as its two surrogates, eight digits in all.
std::string Utf16LeHex(const std::u16string& text) {
  std::string hex;
  // Each unit prints six characters, "xx xx ", and snprintf adds the terminating zero, so seven of
  // the eight bytes are used.
  char buffer[8];
  for (char16_t c : text) {
    std::snprintf(buffer, sizeof buffer, "%02x %02x ", c & 0xFF, c >> 8);
    hex += buffer;
  }
  return hex;
}

// A program in its start state, with a few things that loading must keep or replace.
std::unique_ptr<tProgramData> StartedProgram() {
  auto data = std::make_unique<tProgramData>();
  SetDefaults(*data);
  ClearTank(*data->RippleTank);
  tObjects screen;
  screen.ObjectModel = screen.Category = u"SCREEN";
  screen.Name = u"vorher";
  data->Objects.push_back(screen);
  data->ProjectFileName = u"vorher.velmora3d";
  // A non-zero height shows whether the water was touched: a refused load must leave the 5, a
  // successful one must bring 0. Snapshot samples this same cell, so the two places must change
  // together.
  data->RippleTank->Height[10][10] = 5.0f;
  return data;
}

// Everything of a program that a failed load must leave as it was.
struct tSnapshot {
  tProjectData project;
  tString fileName;
  bool mode2D;
  tVector3f eye, look;
  bool cameraMoving;
  float height;
  bool operator==(const tSnapshot& o) const {
    // The projects are compared through their file bytes. A field that SerializeProject does not
    // write is therefore not compared, which is why the file name, the camera and the water height
    // are held separately.
    return SerializeProject(project) == SerializeProject(o.project) && fileName == o.fileName &&
           mode2D == o.mode2D && eye == o.eye && look == o.look && cameraMoving == o.cameraMoving &&
           height == o.height;
  }
};

tSnapshot Snapshot(const tProgramData& data) {
  // The values fill tSnapshot in the order of its members, so a new member needs its value at the
  // same place here.
  return {CaptureProject(data),           data.ProjectFileName,           data.RippleTank->Mode2D,
          data.Camera->GetPosition(),     data.Camera->GetLookPosition(), data.Camera->IsMoving(),
          data.RippleTank->Height[10][10]};
}

}  // namespace

// The complete single point exciter example, byte by byte.
TEST(ProjectFormat, SinglePointExampleHasTheDocumentedBytes) {
  // Numbers are little-endian: "64 00 00 00" is 100, the cells per side, and "a4 70 7d 3f" is the
  // float 0.99. Each text follows its length in code units, so "15 00 00 00" announces 21 units,
  // which take 42 bytes.
  const std::string expected =
      "f8 e8 4e 00  64 00 00 00  64 00 00 00  a4 70 7d 3f  00  01  9a 99 99 3f  0a 00 00 00 "
      "07 00 00 00  01 "  // tank block
      "01  00  b2 00 00 00  f4 01 00 00  05 00 00 00 " +
      Utf16LeHex(u"WATER") +
      "00  00 00 00 3f  00 00 00 00  ff 00 00 00  ff 00 00 00  ff 00 00 00  01 00 00 00 "
      "01 00 00 00 "  // object count
      "07 00 00 00 " +
      Utf16LeHex(u"EXCITER") + "0e 00 00 00 " + Utf16LeHex(u"SINGLE EXCITER") + "15 00 00 00 " +
      Utf16LeHex(u"Punktförmiger Erreger") +
      "00 00 48 42 00 00 28 41 "
      "80 4f c3 c7 80 4f c3 c7  80 4f c3 c7 80 4f c3 c7  80 4f c3 c7 80 4f c3 c7 "
      "80 4f c3 c7 80 4f c3 c7 "
      "00 00 00 00  32 00 00 00  28 00 00 00  00 00 00 00  00 00 00 00  00  00 00 00 00  01 "
      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00";
  const tBytes bytes = *ReadExampleResource("EXAMPLE_PUNKTFOERMIGER_ERREGER");
  EXPECT_EQ(bytes, FromHex(expected));

  size_t end = 0;
  const tProjectData project = ParseProject(bytes, "punkt", &end);
  // ParseProject reports through end where it stopped reading. The bytes above add up to 274 as
  // well, so nothing is left over behind the last field.
  EXPECT_EQ(end, 274u);
  EXPECT_EQ(project.Tank.Fluidity, 0.99f);
  EXPECT_EQ(project.Tank.BorderDampingFactor, 1.2f);
  EXPECT_EQ(project.Tank.Mode2D, 1);
  EXPECT_TRUE(project.Scene.RenderEnvironment);
  // Stored as "b2 00 00 00": 11 * 16 + 2 = 178.
  EXPECT_EQ(project.Scene.WaterAlpha, 178);
  EXPECT_EQ(project.Scene.ColorScheme, u"WATER");
  ASSERT_EQ(project.Objects.size(), 1u);
  EXPECT_EQ(project.Objects[0].Name, u"Punktförmiger Erreger");
  // "00 00 48 42" is the float 50 and "00 00 28 41" is 10.5.
  EXPECT_EQ(project.Objects[0].Position1, (tVector2f{50, 10.5f}));
  // The eight floats "80 4f c3 c7" after the first point fill the points 2 to 5 with the marker
  // for an unset coordinate, -99999.
  EXPECT_EQ(project.Objects[0].Position5, (tVector2f{UnsetPosition, UnsetPosition}));
}

TEST(ProjectFormat, QuadrupoleIsReadToItsLastByte) {
  const tBytes bytes = *ReadExampleResource("EXAMPLE_QUADRUPOL");
  size_t end = 0;
  const tProjectData project = ParseProject(bytes, "quadrupol", &end);
  EXPECT_EQ(bytes.size(), 880u);
  // The texts have different lengths, so an object has no fixed size, and one field read too wide
  // or too narrow would shift everything after it. Ending exactly at the file's size after four
  // objects rules such a shift out.
  EXPECT_EQ(end, 880u);
  ASSERT_EQ(project.Objects.size(), 4u);
  EXPECT_EQ(project.Objects[3].Name, u"Punktförmiger Erreger (3)");
  EXPECT_EQ(project.Objects[3].InitPhase, 180);
}

TEST(ProjectFormat, NonAsciiNameIsOneCodeUnitPerLetter) {
  tProjectData project;
  project.Objects.push_back({});
  project.Objects[0].Name = u"Ellipsenförmiges Prisma";
  const tBytes bytes = SerializeProject(project);
  // Length 23 in code units, then 46 bytes of text.
  const tBytes name = FromHex("17 00 00 00 " + Utf16LeHex(u"Ellipsenförmiges Prisma"));
  // Searching for length and text as one sequence also proves that the text follows its length
  // directly.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), name.begin(), name.end()), bytes.end());
  // Guards the search pattern itself: if the ö in this source were taken for two units, the text
  // would have 48 bytes instead of 46.
  EXPECT_EQ(name.size(), 4u + 46u);
}

// ---- Broken files: refused with a message, the loaded project untouched ----

struct tBrokenCase {
  // Serves three times: as the fixture to open, as the name that the error message must contain,
  // and as the label in the test output.
  const char* file;
  const char* messagePart;
};

// GoogleTest finds this overload through the type's namespace. Without it a failing case would be
// printed as the raw bytes of two pointers.
void PrintTo(const tBrokenCase& c, std::ostream* os) { *os << c.file; }

// The instantiated cases run under the suite name "Fixtures/BrokenProjectFile", so the plain tests
// below can use the same name without mixing two fixture classes in one suite.
class BrokenProjectFile : public ::testing::TestWithParam<tBrokenCase> {};

TEST_P(BrokenProjectFile, IsRefusedAndChangesNothing) {
  const tBrokenCase& c = GetParam();
  auto data = StartedProgram();
  const tSnapshot before = Snapshot(*data);
  try {
    OpenProject(*data, Fixture(c.file));
    // FAIL returns from the test at once, so the comparison at the end is reached only after the
    // expected exception. An exception of another type is not caught here and fails the test too.
    FAIL() << "no error";
  } catch (const tProjectError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
  }
  EXPECT_TRUE(Snapshot(*data) == before);
}

// Each message part is specific to its cause, so a file refused for the wrong reason fails. The
// count -1 would be 4294967295 if read as unsigned, and 2147483647 is the largest int32, whose
// double, the length in bytes, no longer fits one. The sizes cover both non-square shapes, one
// above the limit of 500, and zero.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenProjectFile,
    ::testing::Values(tBrokenCase{"cut_in_tank.velmora3d", "mitten in einer Zahl"},
                      tBrokenCase{"cut_in_string_length.velmora3d", "mitten in einer Zeichenkette"},
                      tBrokenCase{"cut_in_string.velmora3d", "mitten in der Zeichenkette"},
                      tBrokenCase{"cut_in_number.velmora3d",
                                  "mitten in einer Zahl (Feld LastTimer"},
                      tBrokenCase{"negative_count.velmora3d", "Objektanzahl -1 ist negativ"},
                      tBrokenCase{"absurd_count.velmora3d", "Objektanzahl 1000000 passt nicht"},
                      tBrokenCase{"absurd_string_length.velmora3d", "2147483647 Zeichen"},
                      tBrokenCase{"size_100x50.velmora3d", "100 × 50 Zellen"},
                      tBrokenCase{"size_100x200.velmora3d", "100 × 200 Zellen"},
                      tBrokenCase{"size_600x600.velmora3d", "600 × 600 Zellen"},
                      tBrokenCase{"size_0x0.velmora3d", "0 × 0 Zellen"},
                      tBrokenCase{"does_not_exist.velmora3d", "existiert nicht"}));

TEST(BrokenProjectFile, FolderInsteadOfFileIsRefused) {
  auto data = StartedProgram();
  const tSnapshot before = Snapshot(*data);
  // The fixture folder exists, so this differs from the missing file in the table: the path is
  // found but cannot be read as a project.
  EXPECT_THROW(OpenProject(*data, DataDir), tProjectError);
  EXPECT_TRUE(Snapshot(*data) == before);
}

TEST(BrokenProjectFile, DevicesAndPipesAreRefusedAtOnce) {
  // A named pipe without a writer would block a plain open forever.
  const std::string pipe =
      (fs::temp_directory_path() / ("velmora-pipe-" + std::to_string(::getpid()) + ".velmora3d"))
          .string();
  // The process id in the name keeps test runs at the same time apart. If the pipe cannot be made
  // the test stops here, since the loop would otherwise only meet a missing file.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/null")}) {
    auto data = StartedProgram();
    const tSnapshot before = Snapshot(*data);
    try {
      OpenProject(*data, path);
      // ADD_FAILURE carries on where FAIL would return, so the second path is still tried and the
      // pipe is removed after the loop.
      ADD_FAILURE() << path << " was read";
    } catch (const tProjectError& error) {
      EXPECT_NE(std::string(error.what()).find("keine gewöhnliche Datei"), std::string::npos)
          << error.what();
    }
    EXPECT_TRUE(Snapshot(*data) == before);
  }
  ::unlink(pipe.c_str());
}

// ---- Loading ----

TEST(OpenProject, LoadsPausedInTheStoredModeWithFlatWaterAndRestartedObjects) {
  auto data = StartedProgram();
  data->Scene.RenderEnvironment = true;  // the file's 0 must not switch it off
  data->Camera->SetPosition({0, 30, 25}, false);
  const auto result = OpenProject(*data, Fixture("odd_values.velmora3d"));
  ASSERT_TRUE(result.has_value());
  // The path goes in as UTF-8 and is kept as UTF-16, so both the caption and the stored file name
  // are compared with the converted text.
  EXPECT_EQ(result->Caption.Shown(),
            u"Velmora3D - [" + FromUtf8(Fixture("odd_values.velmora3d")) + u"]");
  EXPECT_EQ(data->ProjectFileName, FromUtf8(Fixture("odd_values.velmora3d")));

  const tRippleTank& tank = *data->RippleTank;
  EXPECT_TRUE(tank.Paused);         // saved running
  EXPECT_TRUE(tank.BorderDamping);  // byte 5
  EXPECT_TRUE(tank.Mode2D);         // byte 2 selects 2D like 1
  EXPECT_EQ(data->Camera->SwitchTo2DMode, 1);
  EXPECT_TRUE(data->Camera->NewPosInProgress);  // gliding to the 2D position
  EXPECT_TRUE(data->Scene.RenderEnvironment);
  EXPECT_TRUE(data->Scene.WaterGrid);
  // StartedProgram had put 5 into this cell, so the zero comes from the load. The vertex is
  // checked next to it because the drawn surface must be flat as well.
  EXPECT_EQ(tank.Height[10][10], 0.0f);  // flat water
  EXPECT_EQ(GetVertexZ(tank, 10, 10), 0.0f);

  ASSERT_EQ(data->Objects.size(), 1u);
  const tObjects& o = data->Objects[0];
  EXPECT_EQ(o.Enabled, 2);  // odd bytes are kept as they are
  EXPECT_EQ(o.DropRandom, 3);
  EXPECT_EQ(o.Custom3Integer, -5);
  EXPECT_EQ(o.Custom2Single, 3.5f);
  // Loading sets the angle back to the start phase instead of keeping a running value, and the
  // timer back to 0.
  EXPECT_EQ(o.CurrentAngle, o.InitPhase);  // restarted
  EXPECT_EQ(o.LastTimer, 0u);
}

// The fixture's point exciter holds 3.5 in its speed field: out of range, so
// it stands and drives the water bit for bit as with 0 there.
TEST(OpenProject, AnOutOfRangeSpeedInAFileStandsAsBefore) {
  // Both programs load the same file and then differ in the speed field alone, so any difference
  // in the water must come from it.
  auto odd = StartedProgram();
  auto plain = StartedProgram();
  ASSERT_TRUE(OpenProject(*odd, Fixture("odd_values.velmora3d")));
  ASSERT_TRUE(OpenProject(*plain, Fixture("odd_values.velmora3d")));
  plain->Objects[0].Custom2Single = 0.0f;
  odd->Objects[0].Enabled = plain->Objects[0].Enabled = 1;  // so that it drives the water
  for (tProgramData* data : {odd.get(), plain.get()}) {
    // Clock and random generator are made anew for each program with the same start values.
    // Sharing them would let the first run change what the second one sees.
    tManualClock clock{5000};
    tRandomGenerator random{7};
    for (int i = 0; i < 20; ++i) StepTank(*data->RippleTank, data->Objects, {clock, random});
  }
  // Compares bits rather than values: == would let 0.0 and -0.0 pass as equal.
  EXPECT_EQ(std::memcmp(odd->RippleTank->Height, plain->RippleTank->Height,
                        sizeof(odd->RippleTank->Height)),
            0);
  // The odd value is ignored by the motion but not corrected, so saving the project again can
  // write it back unchanged.
  EXPECT_EQ(odd->Objects[0].Custom2Single, 3.5f);
  EXPECT_EQ(odd->Objects[0].CurrentPosition, odd->Objects[0].Position1);
}

TEST(OpenProject, ModeOfTheFileMovesTheCameraEvenWhenTheViewIsAlreadyThere) {
  auto data = StartedProgram();
  ASSERT_TRUE(OpenProject(*data, Fixture("punkt.velmora3d")));  // 2D
  for (int i = 0; i < 40; ++i) data->Camera->Update();
  // Makes sure the glide of the first load has ended within the 40 updates. Otherwise the last
  // check could see that old glide instead of the one the second load starts.
  ASSERT_FALSE(data->Camera->IsMoving());
  data->Camera->SetPosition({3, 4, 5}, false);
  OpenProject(*data, Fixture("punkt.velmora3d"));  // 2D again
  EXPECT_TRUE(data->RippleTank->Mode2D);
  EXPECT_TRUE(data->Camera->NewPosInProgress);
}

TEST(OpenProject, EmptyTableAndEmptyNameAndExamples) {
  auto data = StartedProgram();
  OpenProject(*data, Fixture("empty_table.velmora3d"));
  EXPECT_TRUE(data->Objects.empty());

  // Taken after the empty project was loaded, so the calls below must preserve a state without
  // objects.
  const tSnapshot before = Snapshot(*data);
  // An empty name is no error: the result is empty and nothing changes. An unknown example name,
  // in contrast, throws.
  EXPECT_FALSE(OpenProject(*data, "").has_value());
  EXPECT_FALSE(OpenExampleProject(*data, "", ExampleResources()).has_value());
  EXPECT_TRUE(Snapshot(*data) == before);
  EXPECT_THROW(OpenExampleProject(*data, "EXAMPLE_GIBT_ES_NICHT", ExampleResources()),
               tProjectError);
  EXPECT_TRUE(Snapshot(*data) == before);

  const auto result = OpenExampleProject(*data, "EXAMPLE_DIPOL", ExampleResources());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->Caption.Shown(), u"Velmora3D - [Beispielprojekt]");
  // An example has no path, so its resource name is kept here while the caption shows a general
  // text.
  EXPECT_EQ(data->ProjectFileName, u"EXAMPLE_DIPOL");
  EXPECT_TRUE(data->RippleTank->Mode2D);  // Dipol is stored in 2D
}

// Names must be unique; a hand-made or damaged file may still bring twins.
TEST(OpenProject, LaterTwinsGetUniqueNamesSilentlyAndTheFileKeepsItsNames) {
  std::vector<tString> messages;
  // The hook writes into the local list, so the previous one is put back at the end, before that
  // list is gone.
  const tMessageHook previous =
      SetMessageHook([&](const tString& text) { messages.push_back(text); });
  // Three point exciters named alike, at x = 20, 50 and 80.
  const std::string file = Fixture("twin_names.velmora3d");
  const tBytes bytes = ReadWholeFile(file);
  // ParseProject returns the names as the file has them, twins included. Making them unique
  // belongs to opening, so the expected names are set by hand: the first keeps its name, the later
  // ones get (1) and (2).
  tObjectTable expected = ParseProject(bytes, "twins").Objects;
  ASSERT_EQ(expected.size(), 3u);
  expected[1].Name = u"Punktförmiger Erreger (1)";
  expected[2].Name = u"Punktförmiger Erreger (2)";
  auto data = StartedProgram();
  OpenProject(*data, file);
  EXPECT_EQ(data->Objects, expected);  // in file order, every other field as stored
  // With twins left, a lookup by name could not return a different index for each of the three
  // objects.
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_EQ(GetObjectIndexByName(data->Objects, expected[i].Name), i);
  EXPECT_EQ(ReadWholeFile(file), bytes);

  // The same for an example, here two twins built by the serializer.
  tProjectData twins = ParseProject(*ReadExampleResource("EXAMPLE_WAND"), "wand");
  ASSERT_EQ(twins.Objects.size(), 2u);
  twins.Objects[0].Name = twins.Objects[1].Name = u"Wand";
  const tBytes twinBytes = SerializeProject(twins);
  // The loader ignores the name it is asked for and returns the bytes built above, so no real
  // resource is needed.
  OpenExampleProject(*data, "ZWILLINGE", [&](const std::string&) { return twinBytes; });
  ASSERT_EQ(data->Objects.size(), 2u);
  EXPECT_EQ(data->Objects[0].Name, u"Wand");
  EXPECT_EQ(data->Objects[1].Name, u"Wand (1)");
  EXPECT_TRUE(messages.empty());
  SetMessageHook(previous);
}

// ---- Saving ----

using SaveProjectTest = TempFolderTest;

TEST_F(SaveProjectTest, SaveAndReloadReproducesEveryField) {
  auto data = StartedProgram();
  OpenExampleProject(*data, "EXAMPLE_HINDERNIS", ExampleResources());
  data->RippleTank->Paused = false;  // saved running: opens paused
  data->Scene.RenderEnvironment = true;
  // ä is one code unit, while the wave character needs a surrogate pair, so its length in units
  // differs from its number of characters.
  data->Scene.SceneReservedText = u"Notiz \u00e4\U0001F30A";
  // The blank after the escape is needed: a hex escape takes every hex digit that follows, and the
  // e of the next word is one.
  data->Objects[0].Name = u"Wand \xD800 einsam";  // a lone surrogate survives
  data->Objects[1].Enabled = 2;
  data->Objects[1].CurrentAngle = 99;
  data->Objects[2].Custom3Single = -0.25f;
  const tProjectData saved = CaptureProject(*data);
  SaveProject(*data, Path("p.velmora3d"));

  auto reloaded = StartedProgram();
  // The opposite of the saved value, so that a load which took it over from the file would be
  // noticed.
  reloaded->Scene.RenderEnvironment = false;
  OpenProject(*reloaded, Path("p.velmora3d"));
  tProjectData expected = saved;
  expected.Tank.Paused = 1;                                          // always opens paused
  expected.Scene.RenderEnvironment = false;                          // the current one stays
  expected.Objects[1].CurrentAngle = expected.Objects[1].InitPhase;  // restarted
  EXPECT_EQ(SerializeProject(CaptureProject(*reloaded)), SerializeProject(expected));
  // Compares the objects in memory too, since equal bytes say nothing about fields that are not
  // written.
  EXPECT_EQ(reloaded->Objects, expected.Objects);
}

// A wall's edge goes to the file as it is: a swallowing wall swallows again
// after loading, and a value the program does not know is kept and reflects.
TEST_F(SaveProjectTest, AWallsEdgeIsSavedAndSwallowsAgainAfterLoading) {
  auto data = StartedProgram();
  data->Objects.clear();
  AddLinearWall(data->Objects, u"Schluckend", 0, 0, 0, 30, 100, 30, true);
  data->Objects.back().Custom3Integer = SwallowingEdge;
  AddCircleWall(data->Objects, u"Fremd", 0, 0, 40, 50, 60, 70, true);
  data->Objects.back().Custom3Integer = 7;
  SaveProject(*data, Path("rand.velmora3d"));

  auto reloaded = StartedProgram();
  OpenProject(*reloaded, Path("rand.velmora3d"));
  ASSERT_EQ(reloaded->Objects.size(), 2u);
  EXPECT_EQ(reloaded->Objects[0].Custom3Integer, SwallowingEdge);
  EXPECT_EQ(reloaded->Objects[1].Custom3Integer, 7);
  tRasterCanvas raster;
  BuildWallMap(*reloaded->RippleTank, reloaded->Objects, raster);
  EXPECT_EQ(reloaded->RippleTank->SwallowMap[50][30], 1);
  EXPECT_EQ(reloaded->RippleTank->WallMap[40][60], 1);
  EXPECT_EQ(reloaded->RippleTank->SwallowMap[40][60], 0);
}

// The motion fields go to the file as they are; where the exciter is now
// does not: the file keeps its start point, and it opens there.
TEST_F(SaveProjectTest, MotionIsSavedAndTheRunningPlaceIsNot) {
  auto data = StartedProgram();
  OpenExampleProject(*data, "EXAMPLE_DOPPLER", ExampleResources());
  data->Objects[0].Custom2Single = 1.25f;
  data->Objects[0].Custom3Single = 300.0f;
  const tVector2f start = data->Objects[0].Position1;
  // Moves the running place away from the start point, so that a save which mixed up the two would
  // show in Position1 after reloading.
  data->Objects[0].CurrentPosition = {start.x + 17, start.y};  // it ran on
  SaveProject(*data, Path("m.velmora3d"));

  auto reloaded = StartedProgram();
  OpenProject(*reloaded, Path("m.velmora3d"));
  const tObjects& o = reloaded->Objects[0];
  EXPECT_EQ(o.Custom2Single, 1.25f);
  EXPECT_EQ(o.Custom3Single, 300.0f);
  EXPECT_EQ(o.Position1, start);
  EXPECT_EQ(o.CurrentPosition, start);  // opening restarts the motion
}

// A parabolic mirror goes to the file as a wall of its own category and
// comes back with its vertex, focus and aperture.
TEST_F(SaveProjectTest, AMirrorIsSavedAndOpensWithItsShapeAndWall) {
  auto data = StartedProgram();
  OpenExampleProject(*data, "EXAMPLE_HOHLSPIEGEL", ExampleResources());
  tObjects& mirror = data->Objects[1];
  ASSERT_EQ(KindOf(mirror), tObjectKind::ParabolicMirror);
  mirror.Position1 = {70.25f, 40.5f};
  mirror.Position2 = {52.125f, 31.0f};
  mirror.Custom1Single = 47.75f;
  const tObjects saved = mirror;
  SaveProject(*data, Path("h.velmora3d"));

  auto reloaded = StartedProgram();
  OpenProject(*reloaded, Path("h.velmora3d"));
  ASSERT_EQ(reloaded->Objects.size(), 2u);
  EXPECT_EQ(reloaded->Objects[1], saved);
  EXPECT_EQ(reloaded->Objects[1].ObjectModel, u"WALL");
  EXPECT_EQ(reloaded->Objects[1].Category, u"PARABOLIC MIRROR");
}

// The signal and a packet's periods go to the file as they are; how far a
// pulse has run does not: every pulse opens armed, to fire at the first step.
TEST_F(SaveProjectTest, SignalIsSavedAndEveryPulseOpensArmed) {
  auto data = StartedProgram();
  OpenExampleProject(*data, "EXAMPLE_PUNKTFOERMIGER_ERREGER", ExampleResources());
  ASSERT_EQ(data->Objects.size(), 1u);
  AddParallelExciter(data->Objects, u"Welle", 0, 20, 0, 10, 100, 10, 30, 0, true);
  data->Objects[0].Custom1Integer = 1;
  data->Objects[1].Custom1Integer = 2;
  data->Objects[1].Custom2Integer = 7;
  data->Objects[0].PulseStep = data->Objects[1].PulseStep = -1;  // both over
  SaveProject(*data, Path("puls.velmora3d"));

  auto reloaded = StartedProgram();
  OpenProject(*reloaded, Path("puls.velmora3d"));
  ASSERT_EQ(reloaded->Objects.size(), 2u);
  EXPECT_EQ(reloaded->Objects[0].Custom1Integer, 1);
  EXPECT_EQ(reloaded->Objects[1].Custom1Integer, 2);
  EXPECT_EQ(reloaded->Objects[1].Custom2Integer, 7);
  for (const tObjects& o : reloaded->Objects) EXPECT_EQ(o.PulseStep, 0) << ToUtf8(o.Name);
  // Loading again over a project whose pulses are over arms them too.
  reloaded->Objects[0].PulseStep = -1;
  OpenProject(*reloaded, Path("puls.velmora3d"));
  EXPECT_EQ(reloaded->Objects[0].PulseStep, 0);
}

// Square tanks of 1 to 500 cells per side open with their size, and a
// finer tank keeps its size through saving and loading.
TEST_F(SaveProjectTest, GridSizeOpensAndRoundTrips) {
  auto data = StartedProgram();
  OpenProject(*data, Fixture("size_137x137.velmora3d"));
  // 137 differs from the 100 cells of the point example, so a size fixed at that value would not
  // pass.
  EXPECT_EQ(data->RippleTank->SizeX, 137);
  EXPECT_EQ(data->RippleTank->SizeY, 137);

  OpenExampleProject(*data, "EXAMPLE_DOPPELSPALT", ExampleResources());
  ASSERT_TRUE(SetGridSize(*data->RippleTank, 200));
  const tProjectData saved = CaptureProject(*data);
  SaveProject(*data, Path("fein.velmora3d"));
  auto reloaded = StartedProgram();
  OpenProject(*reloaded, Path("fein.velmora3d"));
  EXPECT_EQ(reloaded->RippleTank->SizeX, 200);
  EXPECT_EQ(reloaded->RippleTank->SizeY, 200);
  tProjectData expected = saved;
  expected.Tank.Paused = 1;
  EXPECT_EQ(SerializeProject(CaptureProject(*reloaded)), SerializeProject(expected));
}

TEST_F(SaveProjectTest, FailedSaveLeavesThePreviousFileIntact) {
  auto data = StartedProgram();
  SaveProject(*data, Path("p.velmora3d"));
  const tBytes before = ReadWholeFile(Path("p.velmora3d"));
  ::chmod(Path("p.velmora3d").c_str(), 0640);

  // A folder in the way of the rename, and a folder that does not exist.
  fs::create_directories(folder_ / "ordner.velmora3d" / "inhalt");
  // The folder has content, so a file cannot be renamed onto it; the next check makes sure that
  // the content survived the attempt.
  EXPECT_THROW(SaveProject(*data, Path("ordner.velmora3d")), tProjectError);
  EXPECT_TRUE(fs::is_directory(folder_ / "ordner.velmora3d" / "inhalt"));
  try {
    SaveProject(*data, Path("fehlt/p.velmora3d"));
    FAIL() << "no error";
  } catch (const tProjectError& error) {
    EXPECT_NE(std::string(error.what()).find("konnte nicht gespeichert werden"), std::string::npos);
  }
  // No temporary files are left behind.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) entries += entry.exists();
  // The saved file and the folder in its way; the iterator does not descend, so the inner folder
  // does not count.
  EXPECT_EQ(entries, 2);

  // Overwriting replaces the content and keeps the file's permissions.
  data->Objects.clear();
  // Clearing the objects first makes the new content differ from the old, so an overwrite that did
  // nothing would be noticed.
  SaveProject(*data, Path("p.velmora3d"));
  EXPECT_NE(ReadWholeFile(Path("p.velmora3d")), before);
  struct stat info {};
  ::stat(Path("p.velmora3d").c_str(), &info);
  // st_mode also holds the file type, and the mask leaves just the permission bits to compare with
  // the 0640 set above.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Every file the user chooses (projects, pictures, tables; the headless
// tool's outputs) is written by WriteFileAtomically. A symbolic link is
// followed to the file at the end of its chain, which is replaced beside
// itself and keeps its mode; the links stay links. A file without any write
// bit, or one in a folder without any, is refused and stays as it was, also
// for root (these tests may run as root, whom the system lets write anyway);
// so is a chain of links that loops.
TEST_F(SaveProjectTest, LinksAreFollowedAndWriteProtectionIsRespected) {
  const tBytes old{'a', 'l', 't'}, fresh{'n', 'e', 'u'};
  const auto put = [](const fs::path& file, const tBytes& bytes, fs::perms mode) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    fs::permissions(file, mode);
  };
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms readOnlyFolder =
      readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  struct tCase {
    const char* what;
    // Builds the case in `folder`: the path chosen, the file really written.
    std::function<std::pair<fs::path, fs::path>(const fs::path& folder)> build;
    const char* refusal;  // a word of the reason, or nullptr: written
  };
  const std::vector<tCase> cases = {
      {"a plain file",
       [&](const fs::path& f) {
         put(f / "p.csv", old, rw);
         return std::pair{f / "p.csv", f / "p.csv"};
       },
       nullptr},
      {"a link to a file in another folder",
       [&](const fs::path& f) {
         fs::create_directories(f / "ziel");
         put(f / "ziel" / "echt.csv", old, rw);
         fs::create_symlink("ziel/echt.csv", f / "link.csv");  // relative to the link's folder
         return std::pair{f / "link.csv", f / "ziel" / "echt.csv"};
       },
       nullptr},
      {"a chain of links",
       [&](const fs::path& f) {
         fs::create_directories(f / "ziel");
         put(f / "ziel" / "echt.csv", old, rw);
         fs::create_symlink("echt.csv", f / "ziel" / "zweite.csv");
         fs::create_symlink(f / "ziel" / "zweite.csv", f / "erste.csv");  // absolute
         return std::pair{f / "erste.csv", f / "ziel" / "echt.csv"};
       },
       nullptr},
      {"a link to a file not there yet",
       [&](const fs::path& f) {
         fs::create_symlink("neu.csv", f / "link.csv");
         return std::pair{f / "link.csv", f / "neu.csv"};
       },
       nullptr},
      {"a chain of links that loops",
       [&](const fs::path& f) {
         fs::create_symlink("zwei.csv", f / "eins.csv");
         fs::create_symlink("eins.csv", f / "zwei.csv");
         return std::pair{f / "eins.csv", f / "eins.csv"};
       },
       "kreisförmig"},
      {"a read-only file",
       [&](const fs::path& f) {
         put(f / "p.csv", old, readOnly);
         return std::pair{f / "p.csv", f / "p.csv"};
       },
       "schreibgeschützt"},
      {"a link to a read-only file",
       [&](const fs::path& f) {
         put(f / "echt.csv", old, readOnly);
         fs::create_symlink("echt.csv", f / "link.csv");
         return std::pair{f / "link.csv", f / "echt.csv"};
       },
       "schreibgeschützt"},
      {"a new file in a read-only folder",
       [&](const fs::path& f) {
         fs::create_directories(f / "fest");
         fs::permissions(f / "fest", readOnlyFolder);
         return std::pair{f / "fest" / "p.csv", f / "fest" / "p.csv"};
       },
       "schreibgeschützt"},
      {"a writable file in a read-only folder",
       [&](const fs::path& f) {
         fs::create_directories(f / "fest");
         put(f / "fest" / "p.csv", old, rw);
         fs::permissions(f / "fest", readOnlyFolder);
         return std::pair{f / "fest" / "p.csv", f / "fest" / "p.csv"};
       },
       "schreibgeschützt"},
  };
  // Every entry below `folder` with its kind and, for a link, where it points.
  const auto listing = [](const fs::path& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      std::string line = entry.path().lexically_relative(folder).string();
      if (entry.is_symlink()) line += " -> " + fs::read_symlink(entry.path()).string();
      entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  int n = 0;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = folder_ / ("fall" + std::to_string(++n));
    fs::create_directories(folder);
    const auto [chosen, real] = c.build(folder);
    const bool existed = fs::is_regular_file(fs::symlink_status(real));
    const fs::perms modeBefore = existed ? fs::status(real).permissions() : fs::perms::none;
    const std::vector<std::string> before = listing(folder);
    std::string message;
    try {
      WriteFileAtomically(chosen.string(), fresh);
    } catch (const tProjectError& error) {
      message = error.what();
    }
    if (c.refusal) {
      EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
      EXPECT_NE(message.find(chosen.string()), std::string::npos) << message;
      if (existed) {
        EXPECT_EQ(ReadWholeFile(real.string()), old);
      }
      EXPECT_EQ(listing(folder), before);  // nothing new, nothing replaced
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(fs::exists(real) ? ReadWholeFile(real.string()) : tBytes{}, fresh);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
      if (existed) {
        EXPECT_EQ(fs::status(real).permissions(), modeBefore);
      }
      std::vector<std::string> expected = before;  // the links stay as they were
      if (!existed) expected.push_back(real.lexically_relative(folder).string());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(listing(folder), expected);  // and no temporary file is left
    }
    std::error_code none;  // so that the folder can be removed (the cases without one ignore it)
    fs::permissions(folder / "fest", fs::perms::owner_all, fs::perm_options::add, none);
  }
}

// ---- The propagation mode is the program's, not the project's ----

TEST_F(SaveProjectTest, PropagationModeIsNeitherSavedNorChangedByLoading) {
  auto data = StartedProgram();
  OpenExampleProject(*data, "EXAMPLE_BRECHUNG_2", ExampleResources());
  const std::string classic = Path("klassisch.velmora3d"),
                    faithful = Path("wellengetreu.velmora3d");
  SaveProject(*data, classic);
  data->RippleTank->PhysicsMode = tPhysicsMode::Faithful;
  SaveProject(*data, faithful);
  // Nothing but the mode changes between the two saves, so a single byte that depended on it would
  // make the files differ.
  EXPECT_EQ(ReadWholeFile(classic), ReadWholeFile(faithful));  // the format is untouched

  // This file was saved before the switch to Faithful; opening it must not bring the earlier mode
  // back. The example and the direct ApplyProject call below check the other ways in.
  OpenProject(*data, classic);
  EXPECT_EQ(data->RippleTank->PhysicsMode, tPhysicsMode::Faithful);
  OpenExampleProject(*data, "EXAMPLE_DIPOL", ExampleResources());
  EXPECT_EQ(data->RippleTank->PhysicsMode, tPhysicsMode::Faithful);
  ApplyProject(*data, CaptureProject(*data), u"neu");
  EXPECT_EQ(data->RippleTank->PhysicsMode, tPhysicsMode::Faithful);
}
