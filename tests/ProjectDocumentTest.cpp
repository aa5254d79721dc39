// The project document without a window: every edit is one step that undo
// and redo take back and do again exactly, gestures are one step, the
// program's fills are none, and the modified state follows the clean point.

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "ProjectDocument.h"
#include "RasterCanvas.h"
#include "SnapshotHistory.h"
#include "TarvoStrings.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// Finds a slider's row by its field in the panel's layout. The result is a reference into that
// layout, so it needs a layout that outlives the call. A missing row throws, which fails the test
// at once instead of handing an edit a wrong row.
const tSliderRow& Row(tPropertyPanel panel, tSliderField field) {
  for (const tSliderRow& row : LayoutOf(panel).Sliders)
    if (row.Field == field) return row;
  throw std::logic_error("no such row");
}

// Holds a document over a small known table: object 0 is the exciter Erreger and object 1 the wall
// Wand. Tests change data directly when they play the running water or outside code, and go
// through the document when they mean an edit.
class DocumentTest : public ::testing::Test {
 public:
  // The table cases also call this by hand to start afresh, so it must work on a document already
  // in use: it empties the table before filling it, and StartNew comes last so that the filled
  // table is the clean start and not an edit.
  void SetUp() override {
    SetDefaults(data);
    data.Objects.clear();
    AddSingleExciter(data.Objects, u"Erreger", 5, 100, 20, 30, 40, 0, true);
    AddLinearWall(data.Objects, u"Wand", 10, 0, 0, 50, 100, 50, true);
    document.StartNew();
  }
  // Refills the list from the table before selecting, because a test may have added or removed
  // objects since the last call. The index is looked up by name for the same reason.
  void Select(const tString& name) {
    UpdateObjectList(document.List(), data.Objects);
    SelectObjectInList(document.List(), data.Objects, GetObjectIndexByName(data.Objects, name));
  }
  // Undone steps still count until a new one replaces them, so Undo alone does not lower this
  // number. Tests can therefore compare it after going back and forth.
  int Steps() const { return document.History().Count(); }
  tString UndoText() const { return document.History().UndoText(); }

  // The order of these members matters: C++ builds them as declared, and the document's
  // initializer takes the data and both canvases. The random generator has a fixed seed, so
  // repeated runs draw the same numbers.
  tProgramData data;
  tRasterCanvas walls, prisms;
  tProjectDocument document{data, {walls, prisms}};
  tRandomGenerator random{3};
};

TEST_F(DocumentTest, EveryEditIsOneStepThatGoesBackAndForthExactly) {
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  struct tCase {
    const char* edit;
    tString step;  // the history's name of it
    std::function<void(DocumentTest&)> run;
  };
  const std::vector<tCase> cases{
      {"add", u"Wand (1) hinzufügen",
       [](DocumentTest& t) { t.document.AddObject(tObjectKind::LinearWall, t.random); }},
      {"duplicate", u"Wand duplizieren",
       [](DocumentTest& t) {
         t.Select(u"Wand");
         t.document.DuplicateSelected();
       }},
      {"delete", u"Wand löschen",
       [](DocumentTest& t) {
         t.Select(u"Wand");
         t.document.DeleteSelected();
       }},
      {"switch off", u"Erreger ausschalten",
       [](DocumentTest& t) { t.document.SetObjectEnabled(0, false); }},
      {"drag a handle", u"Wand verschieben",
       [](DocumentTest& t) {
         t.Select(u"Wand");
         tHandleCorners corners{};
         // Three moves of the same handle stand for one drag. They stay in one open gesture until
         // EndGesture, which is why the case expects a single step and an undo that jumps back to
         // before the first move.
         for (const int x : {40, 80, 120}) t.document.MoveHandle(2, {x, 100}, {315, 315}, corners);
         t.document.EndGesture();
       }},
      {"hold a slider", u"Amplitude ändern",
       [&amplitude](DocumentTest& t) {
         t.Select(u"Erreger");
         // The last argument says that the thumb is held, so 110, 150 and 180 join into one step.
         // With false, each value would be a step of its own, as the key steps in the next test
         // show.
         for (const int p : {110, 150, 180}) t.document.SetProperty(amplitude, p, true);
         t.document.EndGesture();
       }},
      {"drop mode", u"Tropfenmodus ändern",
       [](DocumentTest& t) {
         t.Select(u"Erreger");
         t.document.SetDropMode(true);
       }},
      {"signal", u"Signal ändern",
       [](DocumentTest& t) {
         t.Select(u"Erreger");
         t.document.SetChoice(LayoutOf(tPropertyPanel::SingleExciter).Choices[0], 2);
       }},
      {"tank speed", u"Ausbreitungsgeschwindigkeit ändern",
       [](DocumentTest& t) { t.document.SetTankSetting(TankRowOf(tTankField::Speed), 10, false); }},
      {"damping on", u"Dämpfung einschalten",
       [](DocumentTest& t) {
         // A switch is set through the same call as a number, with 1 for on. Its step is named for
         // the switching on, not with the general word for a change that the speed gets.
         t.document.SetTankSetting(TankRowOf(tTankField::Damping), 1, false);
       }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit);
    SetUp();
    const tEditState before = CaptureEditState(data);
    c.run(*this);
    const tEditState after = CaptureEditState(data);
    // Proves that the edit did something. Without this, an edit that had no effect would also pass
    // the comparisons after Undo and Redo.
    EXPECT_FALSE(before == after);
    // Fatal on purpose: with no step or several, the name, Undo and Redo checks below would speak
    // about something else.
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(UndoText(), c.step);
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    EXPECT_TRUE(CaptureEditState(data) == before);
    EXPECT_FALSE(document.IsModified());
    document.Redo();
    EXPECT_TRUE(CaptureEditState(data) == after);
    EXPECT_TRUE(document.IsModified());
  }
}

TEST_F(DocumentTest, KeyStepsAreStepsOfTheirOwnAndAnotherEditEndsAGesture) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  document.SetProperty(amplitude, 101, false);
  document.SetProperty(amplitude, 102, false);
  EXPECT_EQ(Steps(), 2);

  // A drag, then (the release lost) a new object: two steps, and undoing
  // the second keeps the drag.
  Select(u"Wand");
  tHandleCorners corners{};
  // No EndGesture follows, so the drag is not yet a step when AddObject is called. AddObject has
  // to close it first: two key steps, the drag and the new object make the four steps counted
  // below.
  document.MoveHandle(1, {10, 10}, {315, 315}, corners);
  EXPECT_TRUE(document.GestureOpen());
  const tEditState dragged = CaptureEditState(data);
  document.AddObject(tObjectKind::SingleExciter, random);
  EXPECT_FALSE(document.GestureOpen());
  EXPECT_EQ(Steps(), 4);
  document.Undo();
  EXPECT_TRUE(CaptureEditState(data) == dragged);
}

TEST_F(DocumentTest, TheProgramsFillsMakeNoStepAndNothingUnsaved) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  // Fill runs the function while the document counts as filling. The values still reach the data,
  // but no step is made, and even DisplaySettingChanged, which marks the document modified
  // elsewhere, leaves it unmodified here.
  document.Fill([&] {
    document.SetProperty(amplitude, 190, false);
    document.SetTankSetting(TankRowOf(tTankField::Fluidity), 95, false);
    document.DisplaySettingChanged();
  });
  EXPECT_EQ(data.Objects[0].Amplitude, 190);  // written, as filling a control writes back
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(document.IsModified());
  // The next step starts from what the fill left.
  document.SetProperty(amplitude, 150, false);
  // Undo must land on the 190 written by the fill. If the step had kept the state from before the
  // fill as its start, undoing 150 would also throw away what the program had filled in.
  document.Undo();
  EXPECT_EQ(data.Objects[0].Amplitude, 190);
}

TEST_F(DocumentTest, TheModifiedStateFollowsTheCleanPointGesturesAndTheDisplay) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  document.SetProperty(amplitude, 120, true);  // the thumb still held
  EXPECT_TRUE(document.IsModified());
  // An open gesture already makes the document modified although the history is still empty. The
  // modified state therefore cannot be read from the history's clean point alone.
  EXPECT_EQ(Steps(), 0);
  // The order inside matters: the held change to 120 becomes a step, and then the clean point is
  // set behind it. The other way round, the step would land after the clean point and a project
  // just saved would show as modified.
  document.MarkSaved("/tmp/p.velmora3d");  // saving takes the step first
  EXPECT_EQ(Steps(), 1);
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.File(), "/tmp/p.velmora3d");
  document.Undo();
  EXPECT_TRUE(document.IsModified());
  document.Redo();
  EXPECT_FALSE(document.IsModified());

  // A display change has no step to undo, so it has to be remembered beside the history. StartNew
  // clears that mark together with the steps and the file name.
  document.DisplaySettingChanged();  // stored in the file, but no step
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(Steps(), 1);
  document.StartNew();
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(document.File().empty());
}

TEST_F(DocumentTest, AnEditThatChangesNothingIsNoStepEvenWithPositionsThatAreNotNumbers) {
  // NaN is unequal to itself, so comparing the floats with plain equality would find a difference
  // between two captures of the same state. StartNew below takes these values into the starting
  // state; the edits after it write back what is already there.
  data.Objects[1].Position3.x = std::numeric_limits<float>::quiet_NaN();
  data.RippleTank->Fluidity = std::numeric_limits<float>::quiet_NaN();
  document.StartNew();
  Select(u"Wand");
  const tSliderRow& gap = Row(tPropertyPanel::Wall, tSliderField::Gap);
  document.SetProperty(gap, data.Objects[1].Custom2Integer, false);
  document.SetTankSetting(TankRowOf(tTankField::Speed), data.RippleTank->Speed, false);
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(document.IsModified());
  document.SetProperty(gap, 7, false);  // a real change still is one
  EXPECT_EQ(Steps(), 1);
}

// A pulse chosen in the panel fires at the next step; the same item again,
// or a fill of the list, is no step and leaves the pulse as it is.
TEST_F(DocumentTest, ChoosingAPulseArmsItAndTheSameChoiceIsNoStep) {
  const tChoiceRow& signal = LayoutOf(tPropertyPanel::SingleExciter).Choices[0];
  Select(u"Erreger");
  // This reference is used up to the Undo below. After that the test indexes the table again,
  // which holds even if restoring a state replaces the objects.
  tObjects& exciter = data.Objects[0];
  // Puts the pulse step at -1, so that the 0 written by choosing the pulse can be told from a
  // value that was simply left alone.
  exciter.PulseStep = -1;
  document.SetChoice(signal, 1);
  EXPECT_EQ(exciter.Custom1Integer, 1);
  EXPECT_EQ(exciter.PulseStep, 0);
  EXPECT_EQ(Steps(), 1);
  exciter.PulseStep = -1;  // the pulse ran
  document.SetChoice(signal, 1);
  // Neither the repeated choice nor the fill may arm the pulse again: the count stays at 1 and
  // PulseStep at -1. A refresh of the panel would otherwise fire a pulse nobody chose.
  document.Fill([&] { document.SetChoice(signal, 1); });
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(exciter.PulseStep, -1);
  // Undo puts the continuous wave back; the running state stays the water's.
  document.Undo();
  EXPECT_EQ(data.Objects[0].Custom1Integer, 0);
  // PulseStep is not part of what Undo restores. The choice goes from 1 back to 0, while the step
  // counter keeps the -1 it had just before the undo.
  EXPECT_EQ(data.Objects[0].PulseStep, -1);
}

TEST_F(DocumentTest, ListenersHearWhatARestoreBroughtBack) {
  std::vector<tDocumentChange> heard;
  int selections = 0;
  document.AddListener([&](const tDocumentChange& change) {
    selections += change.Selection;
    if (change.Restored) {
      EXPECT_TRUE(document.Filling());  // the listeners' refresh is no edit
      heard.push_back(change);
    }
  });
  Select(u"Erreger");
  EXPECT_EQ(selections, 1);  // the list's click
  document.SetProperty(Row(tPropertyPanel::SingleExciter, tSliderField::InitPhase), 90, false);
  document.SetTankSetting(TankRowOf(tTankField::Speed), 3, false);
  // Undo runs backwards through the steps, so the first notice is about the speed and the second
  // about the phase. Each reports the effects of its own step, and the second also names the
  // object to select again.
  document.Undo();
  document.Undo();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].Effects.SpeedChanged);
  EXPECT_FALSE(heard[0].Effects.PhaseChanged);
  EXPECT_TRUE(heard[1].Effects.PhaseChanged);
  EXPECT_EQ(heard[1].Select, u"Erreger");
}

TEST_F(DocumentTest, TheHistoryKeepsTwoHundredSteps) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  // The values alternate between 20 and 10 because setting the value already in force makes no
  // step. The loop makes 20 steps more than the limit, so the oldest ones have to be dropped.
  for (int i = 0; i < tProjectDocument::MaxHistorySteps + 20; ++i)
    document.SetProperty(amplitude, i % 2 ? 10 : 20, false);
  EXPECT_EQ(Steps(), tProjectDocument::MaxHistorySteps);
}

// ---- The project as a whole ----

bool FlatWater(const tRippleTank& tank) {
  // Both loops include the upper bound, since the height map has a rim beyond the grid: a grid of
  // 100 cells has 101 by 101 heights to check.
  for (int32_t x = 0; x <= tank.SizeX; ++x)
    for (int32_t y = 0; y <= tank.SizeY; ++y)
      if (tank.Height[x][y] != 0.0f) return false;
  return true;
}

// What the listeners heard, one operation at a time.
struct tHeard {
  int Opened = 0, File = 0, Grid = 0, Geometry = 0, Modified = 0;
  // Adds the flags as numbers, so a field tells how many notices carried that flag. Tests assign
  // an empty tHeard before an operation to count that operation alone.
  void Take(const tDocumentChange& change) {
    Opened += change.Opened;
    File += change.File;
    Grid += change.Grid;
    Geometry += change.Geometry;
    Modified += change.Modified;
  }
};

// The bytes of a project file holding `objects` on a tank of `speed`.
tBytes ProjectBytes(int32_t speed, const std::vector<tString>& walls) {
  // Builds the project in program data of its own, leaving the fixture's untouched. One wall is
  // added per name, so the number of names is the number of objects a test expects after opening.
  tProgramData source;
  SetDefaults(source);
  source.RippleTank->Speed = speed;
  for (const tString& name : walls)
    AddLinearWall(source.Objects, name, 10, 0, 20, 50, 80, 50, true);
  return SerializeProject(CaptureProject(source));
}

TEST_F(DocumentTest, NewOpenAndTheExamplesStartAFreshProjectWithItsFileAndCaption) {
  const tBytes file = ProjectBytes(9, {u"Datei"});
  // Returning nothing is how a source says that it does not know a name; OpenExample answers that
  // with a tProjectError, as later tests check.
  const tExampleSource examples = [](const std::string& name) -> std::optional<tBytes> {
    if (name != "EXAMPLE_X") return std::nullopt;
    return ProjectBytes(5, {u"Beispiel", u"Zweite"});
  };
  struct tCase {
    const char* operation;
    std::function<void(tProjectDocument&)> run;
    std::string file;
    tString caption;
    size_t objects;
    int32_t speed;
    std::string example;  // ExampleName
  };
  const std::vector<tCase> cases{
      {"new", [](tProjectDocument& d) { d.New(); }, "", u"Velmora3D - []", 0, 7, ""},
      {"open", [&](tProjectDocument& d) { d.Open(file, "/tmp/ä.velmora3d"); }, "/tmp/ä.velmora3d",
       u"Velmora3D - [/tmp/ä.velmora3d]", 1, 9, ""},
      {"example", [&](tProjectDocument& d) { d.OpenExample("EXAMPLE_X", examples); }, "",
       u"Velmora3D - [Beispielprojekt]", 2, 5, "EXAMPLE_X"},
  };
  tHeard heard;
  // Registered once, before the loop: SetUp restarts the project but does not build a new
  // document, so registering in each round would count every notice several times.
  document.AddListener([&](const tDocumentChange& change) { heard.Take(change); });
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.operation);
    SetUp();
    document.MarkSaved("/tmp/alt.velmora3d");
    // Each round first leaves something behind: a file name, a step, speed 3 and a wave. The
    // expected speeds 7, 9 and 5 all differ from 3, so a leftover setting cannot pass for the new
    // project's.
    document.SetTankSetting(TankRowOf(tTankField::Speed), 3, false);  // unsaved, one step
    data.RippleTank->Height[40][40] = 5;                              // waves running
    // Cleared only now, because SetUp, MarkSaved and the edit may have sent notices themselves and
    // the checks want one Opened and one File from the operation alone.
    heard = {};
    c.run(document);
    EXPECT_EQ(document.File(), c.file);
    EXPECT_EQ(document.Caption().Shown(), c.caption);
    EXPECT_EQ(data.Objects.size(), c.objects);
    EXPECT_EQ(data.RippleTank->Speed, c.speed);
    EXPECT_TRUE(FlatWater(*data.RippleTank));
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(heard.Opened, 1);
    EXPECT_EQ(heard.File, 1);
    EXPECT_EQ(document.ExampleName(), c.example);
  }
}

// The document knows the example it holds until another project comes or
// the example is saved (a project of its own then); the listeners hear of
// both with File. A name that opens nothing leaves it as it was.
TEST_F(DocumentTest, TheExampleItHoldsIsKnownUntilItIsSavedOrAnotherComes) {
  const tExampleSource examples = [](const std::string& name) -> std::optional<tBytes> {
    if (name != "EXAMPLE_X") return std::nullopt;
    return ProjectBytes(5, {u"Beispiel"});
  };
  const tBytes file = ProjectBytes(9, {u"Datei"});
  const std::vector<std::pair<const char*, std::function<void()>>> others{
      {"new", [&] { document.New(); }},
      {"open", [&] { document.Open(file, "/tmp/d.velmora3d"); }},
      {"saved", [&] { document.MarkSaved("/tmp/kopie.velmora3d"); }},
  };
  tHeard heard;
  document.AddListener([&](const tDocumentChange& change) { heard.Take(change); });
  for (const auto& [what, other] : others) {
    SCOPED_TRACE(what);
    // Opened again in each round, since the operation of the round before has made the document
    // forget the example.
    document.OpenExample("EXAMPLE_X", examples);
    ASSERT_EQ(document.ExampleName(), "EXAMPLE_X");
    EXPECT_THROW(document.OpenExample("EXAMPLE_NONE", examples), tProjectError);
    EXPECT_EQ(document.ExampleName(), "EXAMPLE_X");
    heard = {};
    other();
    EXPECT_EQ(document.ExampleName(), "");
    EXPECT_EQ(heard.File, 1);
  }
}

TEST_F(DocumentTest, BytesThatAreNoProjectLoseNothing) {
  document.MarkSaved("/tmp/gut.velmora3d");
  Select(u"Wand");
  document.DeleteSelected();
  const tEditState before = CaptureEditState(data);
  tBytes broken = ProjectBytes(9, {u"Datei"});
  // Half of a real project begins like a valid file and breaks off later, so the error may come
  // when part of it has been read. The empty bytes cover the other end. In both cases nothing of
  // the document may have changed.
  broken.resize(broken.size() / 2);
  int heard = 0;
  document.AddListener([&](const tDocumentChange&) { ++heard; });
  for (const tBytes& bytes : {broken, tBytes{}}) {
    try {
      document.Open(bytes, "/tmp/kaputt.velmora3d");
      ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
    } catch (const tProjectError& error) {
      // The message has to name the file that could not be opened, not just say that something
      // failed.
      EXPECT_NE(std::string(error.what()).find("kaputt.velmora3d"), std::string::npos)
          << error.what();
    }
  }
  EXPECT_THROW(
      document.OpenExample("EXAMPLE_NONE", [](const std::string&) { return std::nullopt; }),
      tProjectError);
  EXPECT_TRUE(CaptureEditState(data) == before);
  EXPECT_EQ(document.File(), "/tmp/gut.velmora3d");
  EXPECT_EQ(document.Caption().Shown(), u"Velmora3D - [/tmp/gut.velmora3d]");
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(heard, 0);
}

TEST_F(DocumentTest, SavedBytesOpenAsTheSameProjectAndSavingEndsTheGesture) {
  Select(u"Erreger");
  document.SetProperty(Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude), 150, true);
  // Save closes the held gesture, so the bytes hold 150 and the history gets its step. It does not
  // set the clean point; MarkSaved does that with the file name, which lets a caller write the
  // bytes in between.
  const tBytes saved = document.Save();
  EXPECT_FALSE(document.GestureOpen());
  EXPECT_EQ(Steps(), 1);
  document.MarkSaved("/tmp/s.velmora3d");
  EXPECT_EQ(data.ProjectFileName, u"/tmp/s.velmora3d");
  const tEditState stored = CaptureEditState(data);
  document.New();
  document.Open(saved, "/tmp/s.velmora3d");
  EXPECT_TRUE(CaptureEditState(data) == stored);
  EXPECT_EQ(data.Objects[0].Amplitude, 150);
}

TEST_F(DocumentTest, ATableFilledOutsideIsListedAndIsWhereTheNextStepStarts) {
  Select(u"Wand");
  AddLinearWall(data.Objects, u"Dazu", 10, 0, 0, 20, 100, 20, true);  // behind the document's back
  tHeard heard;
  int selections = 0;
  document.AddListener([&](const tDocumentChange& change) {
    heard.Take(change);
    selections += change.Selection;
  });
  // Tells the document that the table changed without it. The list is refilled, the selection
  // dropped and the maps redrawn, and the new table becomes the starting state of the next step.
  // Without that last part, the Undo below would remove the third wall too.
  document.TableChanged();
  EXPECT_EQ(document.List().Count(), 4);  // the tank row and three objects
  EXPECT_EQ(document.SelectedIndex(), -1);
  EXPECT_EQ(heard.Geometry, 1);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(Steps(), 0);
  // The added wall runs from (0, 20) to (100, 20), so the cell at x 50, y 20 lies on it.
  EXPECT_EQ(data.RippleTank->WallMap[50][20], 1);  // its wall is in the map
  document.SetTankSetting(TankRowOf(tTankField::Speed), 3, false);
  document.Undo();
  EXPECT_EQ(data.Objects.size(), 3u);  // undo takes back the step, not the table
}

// ---- The grid size ----

// The tank's speeds and water over the grid in force and its rim, its walls
// over the grid (the wall map's rim keeps what a larger grid drew there: the
// step never reads it).
struct tTankMaps {
  int32_t Size;
  std::vector<float> Speed, Height;
  std::vector<int32_t> Walls;
  bool operator==(const tTankMaps&) const = default;
};
tTankMaps MapsOf(const tRippleTank& tank) {
  tTankMaps maps{tank.SizeX, {}, {}, {}};
  for (int32_t x = 0; x <= tank.SizeX; ++x)
    for (int32_t y = 0; y <= tank.SizeY; ++y) {
      maps.Speed.push_back(tank.SpeedMap[x][y]);
      maps.Height.push_back(tank.Height[x][y]);
      // The wall map is taken without its rim, so for 100 cells there are 10000 walls beside 10201
      // speeds and heights. Comparing the rim would make a grid that came back from 200 to 100
      // differ from one that was never larger.
      if (x < tank.SizeX && y < tank.SizeY) maps.Walls.push_back(tank.WallMap[x][y]);
    }
  return maps;
}

TEST_F(DocumentTest, AGridSizeIsOneStepThatRestartsTheWaterAndTheMapsEitherWay) {
  data.RippleTank->Speed = 10;
  document.StartNew();
  // The tank on a grid of n cells as one core function builds it.
  const auto expected = [&](int32_t n) {
    tProgramData copy;
    SetDefaults(copy);
    copy.RippleTank->Settings() = data.RippleTank->Settings();
    copy.Objects = data.Objects;
    tRasterCanvas w, p;
    ChangeGridSize(copy, n, {w, p});
    return MapsOf(*copy.RippleTank);
  };
  const tTankMaps at200 = expected(200), at100 = expected(100);
  ASSERT_FALSE(at200 == at100);
  tHeard heard;
  document.AddListener([&](const tDocumentChange& change) { heard.Take(change); });
  struct tCase {
    const char* operation;
    std::function<void()> run;
    const tTankMaps& maps;
  };
  const std::vector<tCase> cases{
      {"choose 200", [&] { document.SetGridSize(200); }, at200},
      {"undo", [&] { document.Undo(); }, at100},
      {"redo", [&] { document.Redo(); }, at200},
  };
  // These cases build on each other and must run in this order without a SetUp between them: undo
  // and redo need the step of the first. The wave set in each round shows that the water restarts
  // in both directions.
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.operation);
    data.RippleTank->Height[30][30] = 4;  // waves running
    heard = {};
    c.run();
    EXPECT_TRUE(MapsOf(*data.RippleTank) == c.maps);
    EXPECT_EQ(heard.Grid, 1);
    EXPECT_EQ(document.History().Text(0), u"Auflösung ändern");
  }
  EXPECT_EQ(Steps(), 1);
  document.SetGridSize(200);  // the size in force: nothing
  document.SetGridSize(501);  // no size the tank can take: nothing
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(data.RippleTank->SizeX, 200);
}

// ---- The history ----

std::string EnglishHistory(const char* context, const char* german) {
  const std::map<std::string, std::string> names{{"%1 hinzufügen", "Add %1"},
                                                 {"%1 ändern", "Change %1"}};
  // An empty result means that there is no translation, and the caller then keeps the German text.
  // That is why the expected names below mix an English pattern with the object's own name.
  const auto found = names.find(german);
  return std::string(context) == "History" || std::string(context) == "Panels"
             ? (found == names.end() ? std::string() : found->second)
             : std::string();
}

TEST_F(DocumentTest, TheStepsAreNamedInTheLanguageInForceAndTheListenersHearOfIt) {
  document.AddObject(tObjectKind::LinearWall, random);
  Select(u"Erreger");
  document.SetProperty(Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude), 150, false);
  int histories = 0;
  document.AddListener([&](const tDocumentChange& change) { histories += change.History; });
  // SetTextLanguage returns the language that was in force. The test puts it back below, because
  // the setting is shared and would otherwise reach the tests that run afterwards.
  const tTextLanguage german = SetTextLanguage({&EnglishHistory, u'.'});
  document.RetranslateHistory();
  EXPECT_EQ(histories, 1);
  EXPECT_EQ(document.History().Text(0), u"Add Wand (1)");
  EXPECT_EQ(UndoText(), u"Change Amplitude");
  SetTextLanguage(german);
  // The German name is back without another RetranslateHistory: a step's text is made when it is
  // asked for. RetranslateHistory is there to let the listeners know that the names have changed.
  EXPECT_EQ(document.History().Text(0), u"Wand (1) hinzufügen");
}

// A history of steps that each set the fluidity to their number.
tHistoryStep Step(int number) {
  tHistoryStep step;
  step.After.Tank.Fluidity = static_cast<float>(number);
  // The number is captured by value because the text is made later, when this function's parameter
  // is long gone.
  step.Text = [number] { return FromUtf8(std::to_string(number)); };
  return step;
}

TEST(SnapshotHistoryTest, TheCleanPointIsReachableOnlyWhileItsStepsAreKept) {
  struct tCase {
    const char* story;
    std::function<void(tSnapshotHistory&)> run;
    bool clean;
    int count, index;
    const char16_t* undo;
  };
  const std::vector<tCase> cases{
      {"nothing done", [](tSnapshotHistory&) {}, true, 0, 0, u""},
      {"one step", [](tSnapshotHistory& h) { h.Push(Step(1)); }, false, 1, 1, u"1"},
      {"undone back to it",
       [](tSnapshotHistory& h) {
         h.Push(Step(1));
         h.Undo();
       },
       true, 1, 0, u""},
      {"saved after two, one undone, a new one pushed",
       [](tSnapshotHistory& h) {
         h.Push(Step(1));
         h.Push(Step(2));
         h.SetClean();
         h.Undo();
         // Pushing 3 discards the undone 2, and the saved state goes with it. The history is now
         // 1, 3; the last Undo leaves it at index 1 with no clean point to return to.
         h.Push(Step(3));
         h.Undo();
       },
       false, 2, 1, u"1"},
      {"saved after one, then three more: the oldest dropped",
       [](tSnapshotHistory& h) {
         h.Push(Step(1));
         h.SetClean();
         // The limit is 3, so pushing 4 drops step 1 and leaves 2, 3, 4. The saved state lay right
         // after step 1, which is now index 0. Two undos lead from 3 to index 1, after step 2, so
         // the history is not clean.
         for (int i = 2; i <= 4; ++i) h.Push(Step(i));
         h.Undo();
         h.Undo();
       },
       false, 3, 1, u"2"},
      {"saved at the start, then one beyond the limit",
       [](tSnapshotHistory& h) {
         for (int i = 1; i <= 4; ++i) h.Push(Step(i));
         // Three undos reach index 0, but with step 1 dropped this is the state after step 1 and
         // not the start. The clean start can no longer be reached, so being at index 0 is not
         // enough to be clean.
         for (int i = 0; i < 3; ++i) h.Undo();
       },
       false, 3, 0, u""},
      {"saved after two of four: still kept",
       [](tSnapshotHistory& h) {
         h.Push(Step(1));
         h.Push(Step(2));
         // The clean point is set at index 2 and has to move to 1 when the fourth push drops step
         // 1. Two undos from index 3 meet it there, and the history is clean again.
         h.SetClean();
         h.Push(Step(3));
         h.Push(Step(4));
         h.Undo();
         h.Undo();
       },
       true, 3, 1, u"2"},
      {"cleared",
       [](tSnapshotHistory& h) {
         h.Push(Step(1));
         h.Clear();
       },
       true, 0, 0, u""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.story);
    tSnapshotHistory history(3);
    c.run(history);
    EXPECT_EQ(history.IsClean(), c.clean);
    EXPECT_EQ(history.Count(), c.count);
    EXPECT_EQ(history.Index(), c.index);
    EXPECT_EQ(history.UndoText(), c.undo);
  }
}

TEST(SnapshotHistoryTest, UndoAndRedoHandOutTheStepsInTurnAndNothingAtTheEnds) {
  tSnapshotHistory history(200);
  EXPECT_EQ(history.Undo(), nullptr);
  for (int i = 1; i <= 3; ++i) history.Push(Step(i));
  EXPECT_EQ(history.Redo(), nullptr);
  // Undo returns the step being taken back, the newest first, and null once none is left. The
  // limit of 200 is far from reached, so no step is missing here.
  for (const float expected : {3.0f, 2.0f, 1.0f}) {
    const tHistoryStep* step = history.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->After.Tank.Fluidity, expected);
  }
  EXPECT_EQ(history.Undo(), nullptr);
  EXPECT_EQ(history.RedoText(), u"1");
  ASSERT_NE(history.Redo(), nullptr);
  EXPECT_EQ(history.UndoText(), u"1");
  EXPECT_EQ(history.RedoText(), u"2");
}

}  // namespace

// A slit plate is added, duplicated, its slits set and saved like every
// kind: each edit one step that undo takes back exactly, the wall map
// following at once, and the saved bytes open as the same plate.
TEST_F(DocumentTest, ASlitPlatesEditsAreStepsAndItsSlitsShowInTheWallMapAtOnce) {
  const auto openCells = [&] {  // of row 30, where the plate lies
    int open = 0;
    // Counts the cells of the row that hold no wall. With one plate lying across the whole width,
    // that is the number of slits times their width.
    for (int x = 0; x < 100; ++x) open += data.RippleTank->WallMap[x][30] == 0;
    return open;
  };
  document.AddObject(tObjectKind::SlitPlate, random);
  EXPECT_EQ(UndoText(), u"Spaltblende hinzufügen");
  EXPECT_EQ(openCells(), 12);  // two slits of 6 cells
  Select(u"Spaltblende");
  document.DuplicateSelected();
  EXPECT_EQ(UndoText(), u"Spaltblende duplizieren");
  ASSERT_EQ(data.Objects.size(), 4u);
  EXPECT_EQ(data.Objects[3].Name, u"Spaltblende (1)");
  // Index 2 is the first plate, behind the exciter and the wall; its copy is at 3. With the first
  // one off, the open cells below depend on the copy alone. This is the third step.
  document.SetObjectEnabled(2, false);  // the copy's slits alone
  EXPECT_EQ(openCells(), 12);
  const tEditState duplicated = CaptureEditState(data);

  Select(u"Spaltblende (1)");
  const tSliderRow& width = Row(tPropertyPanel::SlitPlate, tSliderField::SlitWidth);
  // The slider counts in tenths: 50 gives a width of 5. The held values make one step, and two
  // slits of 5 cells leave 10 open; the third slit then makes 15. With the three steps before,
  // that gives the five counted below.
  for (const int p : {40, 45, 50}) document.SetProperty(width, p, true);
  document.EndGesture();
  EXPECT_EQ(openCells(), 10);
  document.SetProperty(Row(tPropertyPanel::SlitPlate, tSliderField::Slits), 3, false);
  EXPECT_EQ(Steps(), 5);
  EXPECT_EQ(UndoText(), u"Anzahl der Spalte ändern");
  EXPECT_EQ(data.Objects[3].Custom1Single, 5.0f);
  EXPECT_EQ(openCells(), 15);
  const tBytes saved = document.Save();
  const tEditState edited = CaptureEditState(data);

  // Two undos take back the number of slits and then the width, which leads to the state captured
  // after the third step. The wall map has to follow each time: 12 open cells again.
  document.Undo();
  document.Undo();
  EXPECT_TRUE(CaptureEditState(data) == duplicated);
  EXPECT_EQ(openCells(), 12);
  document.Redo();
  document.Redo();
  EXPECT_TRUE(CaptureEditState(data) == edited);
  document.New();
  document.Open(saved, "/tmp/p.velmora3d");
  EXPECT_TRUE(CaptureEditState(data) == edited);
}
