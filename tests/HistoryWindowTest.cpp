// Undo and redo in the real window: every edit of the user is one step, the
// program's own changes are none, and the history agrees with the unsaved
// state (under Xvfb).

#include <gtest/gtest.h>

#include <QAction>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include "AddMenu.h"
#include "EditMenu.h"
#include "EditState.h"
#include "LeftColumn.h"
#include "PropertyPanel.h"
#include "SettingsPanel.h"
#include "TankView.h"
#include "ToggleSwitch.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "support/WindowFixture.h"

namespace {

using P = tPropertyPanel;

class HistoryTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    window->Pump().SetRandomGenerator(&random);
    window->Ask.AskToSave = [this] {
      ++asked;
      return tSaveAnswer::Discard;
    };
    window->Ask.ChooseSavePath = [this] { return QString::fromStdString(Path("p.velmora3d")); };
    ActivateForKeys();
  }
  void Add(const char* caption) {
    for (QAction* action : window->AddMenu()->actions())
      if (action->text() == QString::fromUtf8(caption)) action->trigger();
    QApplication::processEvents();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(window.get(), key, modifiers);
    QApplication::processEvents();
  }
  QSlider* Slider(P panel, const char* name) { return window->Panel(panel)->Slider(name); }
  // A drag of a slider's thumb through `values`, let go at the end.
  static void DragSlider(QSlider* slider, std::initializer_list<int> values) {
    slider->setSliderDown(true);
    for (int v : values) slider->setValue(v);
    slider->setSliderDown(false);
    QApplication::processEvents();
  }
  int Steps() const { return window->Document().History().Count(); }

  tRandomGenerator random{5};
  int asked = 0;
};

TEST_F(HistoryTest, EveryStepGoesBackAndForthExactly) {
  std::vector<tEditState> states{CaptureEditState(data)};
  std::vector<std::string> names;
  const auto step = [&](const std::string& name, const std::function<void()>& edit) {
    edit();
    names.push_back(name);
    states.push_back(CaptureEditState(data));
  };
  step("add a wall", [&] { Add("Gerade Wand"); });
  step("drag its end", [&] { DragHandle(2, {QPoint(100, 100), QPoint(150, 200)}); });
  step("drag the gap slider", [&] {
    DragSlider(Slider(P::Wall, "TrackBarPropertiesWallGapWidth"), {3, 5, 8});
  });
  step("add an exciter", [&] { Add("Punktförmiger Erreger"); });
  step("a key on the amplitude", [&] {
    QSlider* amplitude = Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude");
    amplitude->setFocus(Qt::MouseFocusReason);  // as by a click
    QTest::keyClick(amplitude, Qt::Key_Right);
  });
  step("the tank's speed", [&] {
    DragSlider(window->SettingsPanel()->Slider("TrackBarPropertiesRippleTankSpeedValue"), {9});
  });
  step("switch the exciter off", [&] { window->Commands().Active->trigger(); });
  step("delete it", [&] { window->Commands().Remove->trigger(); });
  ASSERT_EQ(Steps(), static_cast<int>(names.size()));  // one step each

  for (size_t i = names.size(); i-- > 0;) {
    SCOPED_TRACE("undo " + names[i]);
    Key(Qt::Key_Z);
    EXPECT_TRUE(CaptureEditState(data) == states[i]);
  }
  EXPECT_FALSE(window->Commands().File.Undo->isEnabled());
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE("redo " + names[i]);
    Key(i % 2 == 0 ? Qt::Key_Y : Qt::Key_Z,
        i % 2 == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(CaptureEditState(data) == states[i + 1]);
  }
  EXPECT_FALSE(window->Commands().File.Redo->isEnabled());
  EXPECT_EQ(data.RippleTank->SpeedMap[50][50], 9.0f);  // the speed map follows a restored speed
}

TEST_F(HistoryTest, UndoingADeleteBringsTheObjectBackSelectedWithItsPanel) {
  Add("Gerade Wand");
  Add("Schirm");
  window->Commands().Remove->trigger();
  EXPECT_EQ(window->Commands().File.Undo->text(), "Rückgängig: Schirm löschen");
  Key(Qt::Key_Z);
  ASSERT_EQ(data.Objects.size(), 2u);
  EXPECT_EQ(data.Objects[1].Name, u"Schirm");
  // The object returns to its old index, not merely to the end of some list, and the selection
  // follows it.
  EXPECT_EQ(window->SelectedObject(), 1);
  EXPECT_TRUE(window->Panel(P::Screen)->isVisible());
  EXPECT_TRUE(window->LeftColumn()->DeleteButton()->isVisible());
  EXPECT_EQ(window->Commands().File.Redo->text(), "Wiederholen: Schirm löschen");
}

TEST_F(HistoryTest, TheProgramsOwnChangesAreNoSteps) {
  AddDropExciter(data.Objects, u"T", 1, 50, 30, 30, 5750, false, 10, true);
  window->Document().TableChanged();
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 0);
  EXPECT_EQ(data.Objects[0].Frequency, 5000);  // written back by filling
  window->SetTheme(true, false);
  Click(window->PlayControls()->ZoomIn());
  window->SettingsPanel()->Slider("TrackBarContrast")->setValue(80);  // a display setting
  EXPECT_EQ(Steps(), 0);
}

TEST_F(HistoryTest, UndoingAStartPhaseRestartsTheWaves) {
  Add("Punktförmiger Erreger");
  Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterPhase")->setValue(90);
  Click(window->PlayControls()->NextFrame());
  Click(window->PlayControls()->NextFrame());
  // Makes sure there are waves to lose; on water that was flat all along the check after the undo
  // would prove nothing.
  ASSERT_FALSE(FlatWater(*data.RippleTank));
  Key(Qt::Key_Z);
  EXPECT_EQ(data.Objects[0].InitPhase, 0);
  EXPECT_TRUE(FlatWater(*data.RippleTank));

  // Other steps leave the waves alone.
  Add("Gerade Wand");
  Click(window->PlayControls()->NextFrame());
  Click(window->PlayControls()->NextFrame());
  Key(Qt::Key_Z);
  // The two frames after the restart have raised new waves. Taking back the added wall must not
  // flatten them, unlike taking back the start phase.
  EXPECT_FALSE(FlatWater(*data.RippleTank));
}

TEST_F(HistoryTest, TheSavedStateIsTheCleanOneAndNewStartsAFreshHistory) {
  Add("Gerade Wand");
  ASSERT_TRUE(window->MenuItemSaveClick());
  EXPECT_FALSE(window->Document().IsModified());
  Add("Schirm");
  EXPECT_TRUE(window->Document().IsModified());
  Key(Qt::Key_Z);  // back to what was saved
  // The clean mark belongs to a place in the history, so undoing back to it clears the unsaved
  // state without another save.
  EXPECT_FALSE(window->Document().IsModified());
  Key(Qt::Key_N);
  EXPECT_EQ(asked, 0);  // nothing unsaved, nothing asked
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(window->Commands().File.Redo->isEnabled());
  EXPECT_EQ(window->Commands().File.Undo->text(), "Rückgängig");
}

TEST_F(HistoryTest, TheHistoryKeepsTwoHundredSteps) {
  Add("Punktförmiger Erreger");
  QSlider* amplitude = Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude");
  // The values alternate because a slider reports no change when it is set to the value it already
  // has. Each call is a step of its own, as no thumb is held down.
  for (int i = 0; i < 205; ++i) amplitude->setValue(i % 2 == 0 ? 10 : 20);
  EXPECT_EQ(Steps(), tProjectDocument::MaxHistorySteps);
}

// A drag whose release never reaches the handle (the right button opened
// the edit menu, which took the mouse) still ends: it is one step, later
// edits are steps, and "Neu" asks before anything is dropped.
TEST_F(HistoryTest, ADragCutShortByAMenuIsOneStepAndLaterEditsAreRecorded) {
  Add("Gerade Wand");
  // The false leaves the left button down, so no release ends the drag.
  DragHandle(2, {QPoint(100, 100), QPoint(150, 200)}, false);  // still held
  QWidget* handle = Handle(2);
  // Built by hand to state both buttons: the right one is pressed while the left one is still
  // held.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(12, 12), handle->mapToGlobal(QPoint(12, 12)),
                    Qt::RightButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &right);
  QApplication::processEvents();
  ASSERT_TRUE(window->EditMenu()->isVisible());
  QTest::keyClick(window->EditMenu(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Steps(), 2);  // the wall, its drag
  EXPECT_EQ(window->Commands().File.Undo->text(), "Rückgängig: Wand verschieben");

  Add("Schirm");
  EXPECT_EQ(Steps(), 3);
  EXPECT_TRUE(window->Commands().File.Undo->isEnabled());
  // The menu had the keyboard, so the window must be made active again before a shortcut can reach
  // it.
  ActivateForKeys();
  Key(Qt::Key_N);
  EXPECT_EQ(asked, 1);
}

// A thumb still held when "Neu" asks: its change counts as unsaved.
TEST_F(HistoryTest, AHeldThumbIsAChangeWhenNewAsks) {
  Add("Punktförmiger Erreger");
  // Saving first leaves the document clean, so the question below can come only from the held
  // thumb.
  ASSERT_TRUE(window->MenuItemSaveClick());
  QSlider* amplitude = Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude");
  amplitude->setSliderDown(true);
  amplitude->setValue(150);
  // The thumb is never released, so its change has to be counted before the document is asked
  // whether it is modified.
  window->MenuItemNewClick();
  EXPECT_EQ(asked, 1);
}

// Scheme, contrast, transparency and grid are saved with the project: a
// change by the user is unsaved (no step); the 2D/3D switch marks nothing.
TEST_F(HistoryTest, DisplaySettingsAreUnsavedChangesButNoSteps) {
  tSettingsPanel* panel = window->SettingsPanel();
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"scheme",
       [&] {
         // Moving on by one, modulo 4, selects a different scheme whatever was current; choosing
         // the current one again would report no change.
         panel->SchemeList()->setCurrentIndex((panel->SchemeList()->currentIndex() + 1) % 4);
       }},
      {"contrast", [&] { panel->Slider("TrackBarContrast")->setValue(80); }},
      {"transparency",
       [&] { panel->Slider("TrackBarPropertiesSceneWaterTransparency")->setValue(40); }},
      {"grid", [&] { panel->Switch("ToggleSwitchWaterGrid")->click(); }}};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Each round starts from a freshly loaded project, so the change of one round cannot make the
    // next one look unsaved.
    window->MenuLoadExample("EXAMPLE_DIPOL");
    Click(window->PlayControls()->Switch3D());  // view state only
    EXPECT_FALSE(window->Document().IsModified());
    change();
    EXPECT_TRUE(window->Document().IsModified());
    EXPECT_EQ(Steps(), 0);
    asked = 0;
    window->MenuItemNewClick();
    EXPECT_EQ(asked, 1);
  }
}

}  // namespace
