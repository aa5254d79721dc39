// The project document without a window: every edit is one step that undo
// and redo take back and do again exactly, gestures are one step, the
// program's fills are none, and the modified state follows the clean point.

#include <gtest/gtest.h>

#include <limits>

#include "ProjectDocument.h"
#include "QtStrings.h"
#include "UTarvoObjectProcedures.h"

namespace {

// Searches the panel's slider layout for the row that edits the given field, so tests name a field
// instead of a position in the panel. The reference points into what LayoutOf returns, so that
// layout has to outlive the call.
const tSliderRow& Row(tPropertyPanel panel, tSliderField field) {
  for (const tSliderRow& row : LayoutOf(panel).Sliders)
    if (row.Field == field) return row;
  // A field the panel has no row for ends the test with an exception, since there is no row to
  // return a reference to.
  throw std::logic_error("no such row");
}

// The members are public because the edits in the table of cases are lambdas that reach them
// through a DocumentTest&; protected members would not be accessible that way from the class
// TEST_F derives.
class DocumentTest : public ::testing::Test {
 public:
  // Leaves the exciter at index 0 and the wall at index 1, which the tests use directly. StartNew
  // comes last so that the objects put straight into the data count as the clean starting point
  // and not as edits.
  void SetUp() override {
    SetDefaults(data);
    data.Objects.clear();
    AddSingleExciter(data.Objects, u"Erreger", 5, 100, 20, 30, 40, 0, true);
    AddLinearWall(data.Objects, u"Wand", 10, 0, 0, 50, 100, 50, true);
    document.StartNew();
  }
  // Refills the list before selecting, because SetUp changes the objects without telling the list.
  // The edits of the selected object then act on this choice.
  void Select(const tString& name) {
    UpdateObjectList(document.List(), data.Objects);
    SelectObjectInList(document.List(), data.Objects, GetObjectIndexByName(data.Objects, name));
  }
  int Steps() const { return document.History().count(); }
  QString UndoText() const { return document.History().undoText(); }

  // Declared before the document, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  tProgramData data;
  tProjectDocument document{data};
  // A fixed seed keeps the added objects the same from run to run.
  tRandomGenerator random{3};
};

TEST_F(DocumentTest, EveryEditIsOneStepThatGoesBackAndForthExactly) {
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  struct tCase {
    const char* edit;
    QString step;  // the history's name of it
    std::function<void(DocumentTest&)> run;
  };
  const std::vector<tCase> cases{
      {"add", QStringLiteral("Wand (1) hinzufügen"),
       [](DocumentTest& t) { t.document.AddObject(tObjectKind::LinearWall, t.random); }},
      {"duplicate", QStringLiteral("Wand duplizieren"),
       [](DocumentTest& t) {
         t.Select(u"Wand");
         t.document.DuplicateSelected();
       }},
      {"delete", QStringLiteral("Wand löschen"),
       [](DocumentTest& t) {
         t.Select(u"Wand");
         t.document.DeleteSelected();
       }},
      {"switch off", QStringLiteral("Erreger ausschalten"),
       [](DocumentTest& t) { t.document.SetObjectEnabled(0, false); }},
      {"drag a handle", QStringLiteral("Wand verschieben"),
       [](DocumentTest& t) {
         t.Select(u"Wand");
         tHandleCorners corners{};
         // Three moves with no EndGesture between them have to fold into the single step the loop
         // below asserts.
         for (const int x : {40, 80, 120}) t.document.MoveHandle(2, {x, 100}, {315, 315}, corners);
         t.document.EndGesture();
       }},
      {"hold a slider", QStringLiteral("Amplitude ändern"),
       [&amplitude](DocumentTest& t) {
         t.Select(u"Erreger");
         // The last argument, true, means the thumb is still held, so the values 110, 150 and 180
         // wait for EndGesture and become one step.
         for (const int p : {110, 150, 180}) t.document.SetProperty(amplitude, p, true);
         t.document.EndGesture();
       }},
      {"drop mode", QStringLiteral("Tropfenmodus ändern"),
       [](DocumentTest& t) {
         t.Select(u"Erreger");
         t.document.SetDropMode(true);
       }},
      {"tank speed", QStringLiteral("Ausbreitungsgeschwindigkeit ändern"),
       [](DocumentTest& t) { t.document.SetTankSetting(TankRowOf(tTankField::Speed), 10, false); }},
      {"damping on", QStringLiteral("Dämpfung einschalten"),
       [](DocumentTest& t) {
         t.document.SetTankSetting(TankRowOf(tTankField::Damping), 1, false);
       }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit);
    // Each case starts over with fresh objects and an empty history; otherwise the count of one
    // step would include the cases before it.
    SetUp();
    const tEditState before = CaptureEditState(data);
    c.run(*this);
    const tEditState after = CaptureEditState(data);
    // Without this check an edit that did nothing would pass the comparison after Undo.
    EXPECT_FALSE(before == after);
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
  // With false as the last argument each call is complete in itself, so two calls give two steps.
  document.SetProperty(amplitude, 101, false);
  document.SetProperty(amplitude, 102, false);
  EXPECT_EQ(Steps(), 2);

  // A drag, then (the release lost) a new object: two steps, and undoing
  // the second keeps the drag.
  Select(u"Wand");
  tHandleCorners corners{};
  document.MoveHandle(1, {10, 10}, {315, 315}, corners);
  EXPECT_TRUE(document.GestureOpen());
  // Taken while the gesture is still open, to compare with what undoing only the later edit
  // leaves.
  const tEditState dragged = CaptureEditState(data);
  document.AddObject(tObjectKind::SingleExciter, random);
  EXPECT_FALSE(document.GestureOpen());
  // Two key steps, the drag that AddObject closed, and the new object.
  EXPECT_EQ(Steps(), 4);
  document.Undo();
  EXPECT_TRUE(CaptureEditState(data) == dragged);
}

TEST_F(DocumentTest, TheProgramsFillsMakeNoStepAndNothingUnsaved) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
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
  document.Undo();
  // Undo goes back to the filled 190 and not to the amplitude before the fill, so a fill moves the
  // state the next step is measured from.
  EXPECT_EQ(data.Objects[0].Amplitude, 190);
}

TEST_F(DocumentTest, TheModifiedStateFollowsTheCleanPointGesturesAndTheDisplay) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  document.SetProperty(amplitude, 120, true);  // the thumb still held
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(Steps(), 0);
  // MarkSaved closes the held gesture before it sets the clean point. The step therefore lies
  // before that point, and undoing it makes the document modified again.
  document.MarkSaved(QStringLiteral("/tmp/p.velmora3d"));  // saving takes the step first
  EXPECT_EQ(Steps(), 1);
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.File(), QStringLiteral("/tmp/p.velmora3d"));
  document.Undo();
  EXPECT_TRUE(document.IsModified());
  document.Redo();
  EXPECT_FALSE(document.IsModified());

  // Here the modified state comes from something other than the history, whose count stays at 1.
  document.DisplaySettingChanged();  // stored in the file, but no step
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(Steps(), 1);
  document.StartNew();
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(document.File().isEmpty());
}

TEST_F(DocumentTest, AnEditThatChangesNothingIsNoStepEvenWithPositionsThatAreNotNumbers) {
  // NaN is unequal to itself, so a plain float comparison of the states before and after would
  // report a change for every edit.
  data.Objects[1].Position3.x = std::numeric_limits<float>::quiet_NaN();
  data.RippleTank->Fluidity = std::numeric_limits<float>::quiet_NaN();
  document.StartNew();
  Select(u"Wand");
  const tSliderRow& gap = Row(tPropertyPanel::Wall, tSliderField::Gap);
  // Writes back the value the wall already has, so nothing differs afterwards.
  document.SetProperty(gap, data.Objects[1].Custom2Integer, false);
  document.SetTankSetting(TankRowOf(tTankField::Speed), data.RippleTank->Speed, false);
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(document.IsModified());
  document.SetProperty(gap, 7, false);  // a real change still is one
  EXPECT_EQ(Steps(), 1);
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
  document.Undo();
  document.Undo();
  ASSERT_EQ(heard.size(), 2u);
  // Undo runs backwards: the speed, edited last, is heard first and the phase second, each with
  // only its own effect flagged.
  EXPECT_TRUE(heard[0].Effects.SpeedChanged);
  EXPECT_FALSE(heard[0].Effects.PhaseChanged);
  EXPECT_TRUE(heard[1].Effects.PhaseChanged);
  EXPECT_EQ(heard[1].Select, u"Erreger");
}

TEST_F(DocumentTest, TheHistoryKeepsTwoHundredSteps) {
  Select(u"Erreger");
  const tSliderRow& amplitude = Row(tPropertyPanel::SingleExciter, tSliderField::Amplitude);
  // The values alternate between 20 and 10 because repeating one would change nothing and make no
  // step. The loop runs 20 edits past the limit, yet the count stays at it.
  for (int i = 0; i < tProjectDocument::MaxHistorySteps + 20; ++i)
    document.SetProperty(amplitude, i % 2 ? 10 : 20, false);
  EXPECT_EQ(Steps(), tProjectDocument::MaxHistorySteps);
}

}  // namespace
