// Where the keys go in the real window (under Xvfb), tried as a new teacher
// would: a control keeps a play key only while it shows and the user clicked
// or tabbed into it; closing a panel or a dialog, switching the theme and the
// presentation mode leave the keys to the play commands; a click on a view
// gives it the keys.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "AddMenu.h"
#include "LeftColumn.h"
#include "PresentationMode.h"
#include "PropertyPanel.h"
#include "SettingsPanel.h"
#include "ToggleSwitch.h"
#include "WindowComfort.h"
#include "support/WindowFixture.h"

namespace {

class KeyFocusTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    ActivateForKeys();
  }

  void Key(Qt::Key key) {
    // To whatever has the focus now, as a keyboard would.
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : window.get(), key);
    QApplication::processEvents();
  }
  void ToggleSettingsPanel() {
    QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);
    QApplication::processEvents();
  }
  tSettingsPanel* Settings() { return window->SettingsPanel(); }
  QSlider* PanelSlider(tPropertyPanel panel, const char* name) {
    return window->Panel(panel)->Slider(name);
  }

  // The centre of a slider's thumb, where a click takes the focus and
  // leaves the value.
  static QPoint Thumb(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
  }
  static void ClickThumb(QSlider* slider) {
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, Thumb(slider));
    QApplication::processEvents();
  }
  static void DragThumb(QSlider* slider, int dx) {
    const QPoint from = Thumb(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(dx, 0), slider->mapToGlobal(from),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
    QApplication::processEvents();
  }
  // Chooses `item` of a drop-down list with the mouse, as a user does.
  static void ChooseWithMouse(QComboBox* list, const QString& item) {
    QTest::mouseClick(list, Qt::LeftButton);
    QApplication::processEvents();
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(popup->isVisible());
    const int row = list->findText(item);
    ASSERT_GE(row, 0);
    const QRect rect = popup->visualRect(list->model()->index(row, 0));
    // The list ignores a release within a double-click time of opening.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QApplication::processEvents();
    ASSERT_EQ(list->currentText(), item);
  }

  // A modal dialog of the window that opens and closes with Enter, as a
  // file dialog does when its suggested name is taken.
  void OpenAndConfirmADialog() {
    QDialog dialog(window.get());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(QStringLiteral("bild.png"), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    QTimer::singleShot(0, &dialog, [&dialog] {
      // Xvfb has no window manager here: activate as one would.
      QApplication::setActiveWindow(&dialog);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog,
                      Qt::Key_Return);
    });
    dialog.exec();
    QApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }

  // A step, so that Home has something to reset.
  void RunAFewSteps() {
    Key(Qt::Key_Space);
    Pump(3);
    ASSERT_GT(data.RippleTank->StepsSinceRestart, 0u);
  }
};

}  // namespace

TEST_F(KeyFocusTest, AClosedSettingsPanelHandsNoKeyToTheObjectsPanel) {
  AddFromMenu("Punktförmiger Erreger");
  QSlider* amplitude =
      PanelSlider(tPropertyPanel::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude");
  ASSERT_TRUE(amplitude->isVisible());
  const int amplitudeBefore = amplitude->value();
  const float fieldBefore = data.Objects.back().Amplitude;
  RunAFewSteps();
  ToggleSettingsPanel();
  tToggleSwitch* grid = Settings()->Switch("ToggleSwitchWaterGrid");
  QTest::mouseClick(grid, Qt::LeftButton);
  QTest::mouseClick(grid, Qt::LeftButton);
  ToggleSettingsPanel();
  ASSERT_FALSE(Settings()->isVisible());

  Key(Qt::Key_Home);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, 0u);
  EXPECT_EQ(amplitude->value(), amplitudeBefore);
  EXPECT_EQ(data.Objects.back().Amplitude, fieldBefore);
}

TEST_F(KeyFocusTest, AfterADialogTheKeysGoToThePlayCommands) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  AddFromMenu("Schirm");
  QSlider* stretch = PanelSlider(tPropertyPanel::Screen, "TrackBarPropertiesScreenStretchFactor");
  ASSERT_TRUE(stretch->isVisible());
  const int stretchBefore = stretch->value();
  RunAFewSteps();
  window->Ask.ChoosePicturePath = [this](const QString&) {
    OpenAndConfirmADialog();
    return QString::fromStdString(Path("bild.png"));
  };
  window->MenuItemSavePictureClick();

  Key(Qt::Key_Home);
  EXPECT_EQ(stretch->value(), stretchBefore);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, 0u);
}

TEST_F(KeyFocusTest, ASliderOfTheClosedSettingsPanelKeepsNoKey) {
  ToggleSettingsPanel();
  QSlider* speed = Settings()->Slider("TrackBarPropertiesRippleTankSpeedValue");
  DragThumb(speed, -speed->width() / 4);  // a few steps down
  const int speedBefore = speed->value();
  ASSERT_GT(speedBefore, 1);
  // While it shows, the slider the user moved keeps its keys.
  Key(Qt::Key_Right);
  EXPECT_EQ(speed->value(), speedBefore + 1);
  ToggleSettingsPanel();

  RunAFewSteps();
  Key(Qt::Key_Home);
  EXPECT_EQ(data.RippleTank->Speed, speedBefore + 1);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, 0u);
}

TEST_F(KeyFocusTest, AListOfTheClosedSettingsPanelOpensOnNoKey) {
  ToggleSettingsPanel();
  QComboBox* mode = Settings()->PhysicsModeList();
  ChooseWithMouse(mode, QStringLiteral("wellengetreu"));
  ToggleSettingsPanel();

  Key(Qt::Key_Space);
  EXPECT_FALSE(mode->view()->isVisible());
  EXPECT_FALSE(data.RippleTank->Paused);
  Key(Qt::Key_Home);
  EXPECT_EQ(data.RippleTank->PhysicsMode, tPhysicsMode::Faithful);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, 0u);
  Key(Qt::Key_2);
  EXPECT_TRUE(data.RippleTank->Mode2D);
  Key(Qt::Key_3);
  EXPECT_FALSE(data.RippleTank->Mode2D);
}

TEST_F(KeyFocusTest, TheThemeSwitchLeavesTheKeysToThePlayCommands) {
  ToggleSettingsPanel();
  QSlider* transparency = Settings()->Slider("TrackBarPropertiesSceneWaterTransparency");
  const int transparencyBefore = transparency->value();
  ASSERT_GT(transparencyBefore, 0);
  RunAFewSteps();
  QTest::mouseClick(Settings()->DarkModeSwitch(), Qt::LeftButton);
  ASSERT_TRUE(window->IsDarkMode());

  Key(Qt::Key_Home);
  EXPECT_EQ(transparency->value(), transparencyBefore);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, 0u);
}

TEST_F(KeyFocusTest, ThePresentationsKeysReachOnlyTheView) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  AddFromMenu("Schirm");
  QSlider* stretch = PanelSlider(tPropertyPanel::Screen, "TrackBarPropertiesScreenStretchFactor");
  ClickThumb(stretch);  // the teacher touched it before the lesson
  const int stretchBefore = stretch->value();
  Key(Qt::Key_F11);
  ASSERT_TRUE(window->Comfort().Presentation().On());

  const uint64_t steps = data.RippleTank->StepsSinceRestart;
  Key(Qt::Key_Right);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, steps + 1);
  Key(Qt::Key_Home);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, 0u);
  EXPECT_EQ(stretch->value(), stretchBefore);
  EXPECT_TRUE(window->View()->hasFocus());
  Key(Qt::Key_Escape);
}

TEST_F(KeyFocusTest, AClickOnAViewGivesItTheKeys) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  AddFromMenu("Schirm");
  QSlider* stretch = PanelSlider(tPropertyPanel::Screen, "TrackBarPropertiesScreenStretchFactor");
  const int stretchBefore = stretch->value();
  const auto stepsAfter = [&](Qt::Key key) {
    const uint64_t steps = data.RippleTank->StepsSinceRestart;
    Key(key);
    return data.RippleTank->StepsSinceRestart - steps;
  };

  ClickThumb(stretch);
  EXPECT_EQ(stepsAfter(Qt::Key_Right), 0u);  // the slider the user clicked moves
  EXPECT_EQ(stretch->value(), stretchBefore + stretch->singleStep());

  QTest::mouseClick(window->View(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  QApplication::processEvents();
  EXPECT_TRUE(window->View()->hasFocus());
  EXPECT_EQ(stepsAfter(Qt::Key_Right), 1u);

  ClickThumb(stretch);
  QWidget* topView = window->TankView()->Image();
  QTest::mouseClick(topView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_EQ(stepsAfter(Qt::Key_Right), 1u);
  EXPECT_EQ(stretch->value(), stretchBefore + stretch->singleStep());
}

TEST_F(KeyFocusTest, ClosingAPanelOrLoadingLeavesTheFocusOnNoHiddenControl) {
  ToggleSettingsPanel();
  ClickThumb(Settings()->Slider("TrackBarContrast"));
  ToggleSettingsPanel();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(QApplication::focusWidget()->isVisible());

  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  AddFromMenu("Schirm");
  ClickThumb(PanelSlider(tPropertyPanel::Screen, "TrackBarPropertiesScreenStretchFactor"));
  window->MenuLoadExample("EXAMPLE_DIPOL");  // the screen's panel hides
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(QApplication::focusWidget()->isVisible());
}
