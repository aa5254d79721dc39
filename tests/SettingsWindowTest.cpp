// The settings panel and the themes in the real window: the tank section, the
// display settings, the dark theme in grabbed pixels, and the stored choice.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "AddMenu.h"
#include "LeftColumn.h"
#include "PlayControls.h"
#include "PresentationMode.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "SliderValue.h"
#include "TankView.h"
#include "ToggleSwitch.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "View3D.h"
#include "ViewFraming.h"
#include "WindowComfort.h"
#include "support/WindowFixture.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(VELMORA_TEST_DATA_DIR) + "/" + name;
}

// Round(v * 300 / 100): a tank coordinate on the 300-cell grid.
int Scaled300(double v) { return static_cast<int>(std::nearbyint(v * 3.0)); }

class SettingsTest : public tWindowFixture {
 protected:
  tSettingsPanel* Panel() { return window->SettingsPanel(); }
  QSlider* Slider(const char* name) { return Panel()->Slider(name); }
  tToggleSwitch* Switch(const char* name) { return Panel()->Switch(name); }
  void OpenPanel() {
    QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);
    QApplication::processEvents();
  }
  int StoredValue() {
    QSettings store(QStringLiteral("Kestrovan-Media"), QStringLiteral("Velmora3D"));
    return store.value(QStringLiteral("DarkMode"), -1).toInt();
  }
  static QColor Pixel(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
  }
  // The lightest grey level any pixel of the widget reaches (text is smoothed).
  static int Lightest(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        lightest = std::max(lightest, std::min({c.red(), c.green(), c.blue()}));
      }
    return lightest;
  }
  // True when some pixel of the widget has exactly this colour.
  static bool Shows(QWidget* widget, const QColor& color) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).rgb() == color.rgb()) return true;
    return false;
  }
};

TEST_F(SettingsTest, TheButtonShowsThePanelWithTheThemesSwitch) {
  EXPECT_FALSE(Panel()->isVisible());
  window->resize(1280, 1000);  // room for the whole panel
  OpenPanel();
  EXPECT_TRUE(Panel()->isVisible());
  // With the rows of the propagation mode, the grid size, the fast-forward,
  // the hint, the display of the water, the theory switch and the language.
  EXPECT_EQ(Panel()->size(), QSize(379, 492 + 280));
  EXPECT_EQ(Panel()->pos(), QPoint(0, 0));
  EXPECT_FALSE(Switch("ToggleSwitchDarkMode")->isChecked());
  OpenPanel();  // released: hidden
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_EQ(StoredValue(), -1);  // nothing chosen, nothing stored
}

TEST_F(SettingsTest, TheOpenPanelNeverCoversThePlayStripAndScrollsInALowView) {
  OpenPanel();
  tPlayControls* strip = window->PlayControls();
  const QSize sizes[] = {{1600, 1000}, {1280, 800}, {1280, 770}, {1024, 700}, {1024, 680}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    window->resize(size);
    QApplication::processEvents();
    ASSERT_EQ(window->size(), size);
    EXPECT_FALSE(Panel()->geometry().intersects(strip->geometry()));
    EXPECT_GE(strip->x() + strip->width(), 0);
    EXPECT_LE(strip->geometry().right(), window->View()->width() - 1);
    // The panel ends inside the view; what does not fit scrolls.
    EXPECT_LE(Panel()->geometry().bottom(), window->View()->height() - 1);
    QScrollBar* scroll = Panel()->Scroller()->verticalScrollBar();
    EXPECT_EQ(scroll->maximum() > 0, Panel()->height() < Panel()->FullHeight());
    // The last row is reachable.
    Panel()->Scroller()->ensureWidgetVisible(Panel()->LanguageList());
    const QPoint language =
        Panel()->LanguageList()->mapTo(Panel(), QPoint(0, Panel()->LanguageList()->height() - 1));
    EXPECT_LT(language.y(), Panel()->height());
  }
  // Closed, the strip is centred again.
  OpenPanel();
  EXPECT_EQ(strip->x(), (window->View()->width() - strip->width()) / 2);
}

TEST_F(SettingsTest, DarkModeColoursTheWindowAndIsStored) {
  AddSingleExciter(data.Objects, u"E", 0, 50, 30, 30, 40, 0, true);
  window->Document().TableChanged();
  OpenPanel();
  QTest::mouseClick(Switch("ToggleSwitchDarkMode"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(window->IsDarkMode());
  EXPECT_EQ(StoredValue(), 1);
  // The focus rests on the last slider that can take it.
  EXPECT_EQ(window->focusWidget(), Slider("TrackBarPropertiesSceneWaterTransparency"));

  QWidget* left = window->LeftColumn();
  EXPECT_EQ(Pixel(left, QPoint(0, 300)), QColor(51, 51, 51));  // the frame
  EXPECT_EQ(Pixel(left, QPoint(5, window->LeftColumn()->height() - 5)),
            QColor(34, 34, 34));                                       // the panel
  EXPECT_GE(Lightest(Panel()->findChildren<QLabel*>().front()), 240);  // white text
  EXPECT_EQ(Pixel(window->TankView()->Image(), QPoint(150, 150)), QColor(0, 0, 0));
  window->TankView()->Handle(1)->show();
  QAbstractButton* remove = window->LeftColumn()->DeleteButton();
  remove->show();
  EXPECT_TRUE(Shows(remove, QColor(255, 34, 34)));
  // From the next frame the 3D view clears to black.
  Pump(2);
  EXPECT_EQ(Frame().pixelColor(2, 2), QColor(0, 0, 0));

  QTest::mouseClick(Switch("ToggleSwitchDarkMode"), Qt::LeftButton);
  EXPECT_FALSE(window->IsDarkMode());
  EXPECT_EQ(StoredValue(), 0);
  EXPECT_EQ(Pixel(window->TankView()->Image(), QPoint(150, 150)), QColor(255, 255, 255));
}

TEST_F(SettingsTest, TheNextStartTakesTheStoredTheme) {
  window->SetTheme(true, true);
  tProgramData second;
  tFormVelmora again(second);
  again.show();
  again.FormShow(QString());
  EXPECT_TRUE(again.IsDarkMode());
  EXPECT_TRUE(again.SettingsPanel()->Switch("ToggleSwitchDarkMode")->isChecked());
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenDoesNotStopTheChange) {
  // A file where the store's folder would be: nothing can be written there.
  std::ofstream(Path("blocked")) << "x";
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(Path("blocked")));
  OpenPanel();
  Switch("ToggleSwitchDarkMode")->click();
  QApplication::processEvents();
  EXPECT_TRUE(window->IsDarkMode());
  EXPECT_EQ(Pixel(window->LeftColumn(), QPoint(5, window->LeftColumn()->height() - 5)),
            QColor(34, 34, 34));
}

TEST_F(SettingsTest, TheTankSectionWritesTheTankAndRedrawsTheBand) {
  // At start the speed slider moved from 1 to 7 and filled the speed map.
  EXPECT_EQ(Slider("TrackBarPropertiesRippleTankSpeedValue")->value(), 7);
  EXPECT_EQ(Slider("TrackBarPropertiesRippleTankFluidityValue")->value(), 99);
  Add4SidedPrism(data.Objects, u"P", 5, true, 10, 10, 10, 30, 30, 30, 30, 10);
  OpenPanel();
  Slider("TrackBarPropertiesRippleTankSpeedValue")->setValue(3);
  EXPECT_EQ(data.RippleTank->Speed, 3);
  EXPECT_EQ(data.RippleTank->SpeedMap[80][80], 3.0f);
  EXPECT_EQ(data.RippleTank->SpeedMap[20][20], 5.0f);  // the prism over the new speed

  Slider("TrackBarPropertiesRippleTankFluidityValue")->setValue(95);
  EXPECT_EQ(data.RippleTank->Fluidity, 0.95f);
  Slider("TrackBarPropertiesRippleTankBorderDampingValue")->setValue(15);
  EXPECT_EQ(data.RippleTank->BorderDampingFactor, 1.5f);

  QWidget* image = window->TankView()->Image();
  const QColor open = Pixel(image, QPoint(5, 150));
  Switch("ToggleSwitchDamping")->click();
  EXPECT_TRUE(data.RippleTank->BorderDamping);
  EXPECT_NE(Pixel(image, QPoint(5, 150)), open);  // the band is drawn
  Slider("TrackBarPropertiesRippleTankBorderWidthValue")->setValue(0);
  EXPECT_EQ(data.RippleTank->BorderWidth, 0);
  EXPECT_EQ(Pixel(image, QPoint(5, 150)), open);  // and gone with width 0
}

TEST_F(SettingsTest, TheDisplaySectionWritesTheSceneAndTheGridRendersAtOnce) {
  OpenPanel();
  Panel()->SchemeList()->setCurrentIndex(1);
  EXPECT_EQ(data.Scene.ColorScheme, u"BLACK & WHITE");
  Panel()->SchemeList()->setCurrentIndex(2);
  EXPECT_EQ(data.Scene.ColorScheme, u"RED & GREEN");
  Slider("TrackBarContrast")->setValue(100);
  EXPECT_EQ(data.Scene.Contrast, 1000);
  Slider("TrackBarPropertiesSceneWaterTransparency")->setValue(90);
  EXPECT_EQ(data.Scene.WaterAlpha, 25);

  ASSERT_TRUE(data.RippleTank->Paused);
  Frame();
  const int frames = window->Pump().FramesRequested();
  Switch("ToggleSwitchWaterGrid")->click();
  EXPECT_TRUE(data.Scene.WaterGrid);
  EXPECT_EQ(window->Pump().FramesRequested(), frames + 1);
  // The switch answers the keyboard too: Space toggles it when focused.
  Switch("ToggleSwitchWaterGrid")->setFocus(Qt::MouseFocusReason);  // as by a click
  QTest::keyClick(Switch("ToggleSwitchWaterGrid"), Qt::Key_Space);
  EXPECT_FALSE(data.Scene.WaterGrid);
}

TEST_F(SettingsTest, ALoadShowsTheScenesValuesWithoutWritingThemBack) {
  tProgramData other;
  SetDefaults(other);
  other.Scene.ColorScheme = u"AMPLITUDE";
  other.Scene.Contrast = 574;
  other.Scene.WaterAlpha = 204;
  SaveProject(other, Path("p.velmora3d"));
  OpenPanel();
  ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(Path("p.velmora3d"))));
  EXPECT_FALSE(Panel()->isVisible());  // a load closes the panel
  EXPECT_FALSE(window->LeftColumn()->SettingButton()->isChecked());
  EXPECT_EQ(Panel()->SchemeList()->currentIndex(), 3);
  EXPECT_EQ(Slider("TrackBarContrast")->value(), 57);
  EXPECT_EQ(Slider("TrackBarPropertiesSceneWaterTransparency")->value(), 20);
  EXPECT_EQ(data.Scene.Contrast, 574);  // untouched until the user moves a control
  EXPECT_EQ(data.Scene.WaterAlpha, 204);
}

// The rule the headless tool runs (WriteBackTank) gives the tank settings
// the window's section leaves after a load: after "Neu" (the section of a
// window just started), and right after another project, whose positions
// the section still shows.
TEST_F(SettingsTest, ALoadLeavesTheTankAsTheWriteBackRuleSays) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct tCase {
    float fluidity, factor;
    int32_t speed, width;
    bool damping;
  };
  const std::vector<tCase> cases = {
      {3e38f, nan, -3, 60, true},     {-1, 3e38f, 1000, -5, false}, {inf, -inf, 0, 50, true},
      {-inf, inf, 12, 0, false},      {nan, 0.5f, 13, 51, true},    {0.974f, 1.57f, 7, 10, true},
      {0.9901f, 1.21f, 3, 23, false}, {1, 2, 12, 50, false},        {3e38f, 9, 40, 70, true}};
  const auto same = [](const tTankSettings& a, const tTankSettings& b) {
    const auto number = [](float x, float y) {
      return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
    };
    return number(a.Fluidity, b.Fluidity) && number(a.BorderDampingFactor, b.BorderDampingFactor) &&
           a.Speed == b.Speed && a.BorderWidth == b.BorderWidth &&
           a.BorderDamping == b.BorderDamping;
  };
  for (const bool afterNew : {true, false}) {
    for (size_t i = 0; i < cases.size(); ++i) {
      const tCase& c = cases[i];
      SCOPED_TRACE(testing::Message() << (afterNew ? "after Neu, case " : "in a row, case ") << i);
      tProgramData file;
      SetDefaults(file);
      tTankSettings& stored = file.RippleTank->Settings();
      stored.Fluidity = c.fluidity, stored.BorderDampingFactor = c.factor;
      stored.Speed = c.speed, stored.BorderWidth = c.width, stored.BorderDamping = c.damping;
      SaveProject(file, Path("t.velmora3d"));
      if (afterNew) window->MenuItemNewClick();
      const tTankSettings shown = data.RippleTank->Settings();
      tTankSettings expected = stored;
      WriteBackTank(expected, shown);
      ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(Path("t.velmora3d"))));
      EXPECT_TRUE(same(data.RippleTank->Settings(), expected))
          << data.RippleTank->Fluidity << " " << data.RippleTank->BorderDampingFactor << " "
          << data.RippleTank->Speed << " " << data.RippleTank->BorderWidth;
    }
  }
  // The fixture of the tool's test runs here with the same numbers.
  window->MenuItemNewClick();
  ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(Fixture("odd_tank.velmora3d"))));
  const tRippleTank& tank = *data.RippleTank;
  EXPECT_EQ(tank.Fluidity, 1.0f);
  EXPECT_EQ(tank.BorderDampingFactor, 1.0f);
  EXPECT_EQ(tank.Speed, 1);
  EXPECT_EQ(tank.BorderWidth, 50);
}

TEST_F(SettingsTest, ThePropagationModeIsAProgramSettingNotAnEdit) {
  AddSingleExciter(data.Objects, u"E", 0, 50, 50, 50, 40, 0, true);
  window->Document().TableChanged();
  Click(window->PlayControls()->NextFrame());
  Click(window->PlayControls()->NextFrame());
  const float height = data.RippleTank->Height[50][50];
  ASSERT_NE(height, 0.0f);
  OpenPanel();
  Panel()->PhysicsModeList()->setCurrentIndex(1);
  EXPECT_EQ(Panel()->PhysicsModeList()->currentText(), "wellengetreu");
  EXPECT_EQ(data.RippleTank->PhysicsMode, tPhysicsMode::Faithful);
  EXPECT_EQ(data.RippleTank->Height[50][50], height);  // the water goes on as it is
  EXPECT_EQ(window->Document().History().Count(), 0);
  EXPECT_FALSE(window->Document().IsModified());
  window->ResetProgram();  // "Neu" keeps it
  EXPECT_EQ(data.RippleTank->PhysicsMode, tPhysicsMode::Faithful);

  tProgramData second;
  tFormVelmora again(second);
  again.show();
  again.FormShow(QString());
  EXPECT_EQ(second.RippleTank->PhysicsMode, tPhysicsMode::Faithful);  // stored
  EXPECT_EQ(again.SettingsPanel()->PhysicsModeList()->currentIndex(), 1);
}

TEST_F(SettingsTest, TheHintShowsWhileTheWavesAreTooShortForTheGrid) {
  // 40 degrees per step: 5.6 cells at speed 7, 2.4 at speed 3.
  AddSingleExciter(data.Objects, u"E", 0, 50, 50, 50, 40, 0, true);
  window->Document().TableChanged();
  OpenPanel();
  Frame();
  // The line may say that the edges throw the waves back (the exciter runs
  // without damping at the edges), but not that the waves are too short.
  EXPECT_FALSE(Panel()->ResolutionHint()->text().contains("Die Welle ist zu kurz"));
  Slider("TrackBarPropertiesRippleTankSpeedValue")->setValue(3);
  Frame();
  EXPECT_TRUE(Panel()->ResolutionHint()->text().startsWith("Die Welle ist zu kurz"));
}

// Choosing a finer grid is one step of the history; the objects stay where
// they are in the tank, the maps follow the grid, the water restarts flat,
// and undo and redo restart it again.
TEST_F(SettingsTest, TheGridSizeIsAnEditThatRestartsTheWater) {
  window->MenuLoadExample("EXAMPLE_EINZELSPALT");
  Click(window->PlayControls()->NextFrame());
  Click(window->PlayControls()->NextFrame());
  const tObjectTable objects = data.Objects;
  OpenPanel();
  QComboBox* sizes = Panel()->GridSizeList();
  ASSERT_EQ(sizes->count(), 5);
  EXPECT_EQ(sizes->currentText(), "100");
  sizes->setCurrentIndex(sizes->findData(300));
  EXPECT_EQ(data.RippleTank->SizeX, 300);
  EXPECT_EQ(data.RippleTank->SizeY, 300);
  ASSERT_EQ(data.Objects.size(), objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(data.Objects[i].Position1, objects[i].Position1);
    EXPECT_EQ(data.Objects[i].Position2, objects[i].Position2);
    EXPECT_EQ(data.Objects[i].CurrentAngle, objects[i].InitPhase);  // restarted
  }
  int walls = 0;
  for (int x = 0; x < 300; ++x) walls += data.RippleTank->WallMap[x][Scaled300(17)];
  EXPECT_GT(walls, 200);  // the slit wall across the finer grid
  EXPECT_EQ(window->Document().History().Count(), 1);
  EXPECT_EQ(window->Document().History().UndoText(), u"Auflösung ändern");
  EXPECT_TRUE(window->Document().IsModified());
  // The classic mode on a finer grid: the hint suggests the faithful mode.
  EXPECT_TRUE(Panel()->ResolutionHint()->text().contains("wellengetreu"));

  Click(window->PlayControls()->NextFrame());
  EXPECT_FALSE(FlatWater(*data.RippleTank));
  window->Commands().File.Undo->trigger();
  EXPECT_EQ(data.RippleTank->SizeX, 100);
  EXPECT_EQ(sizes->currentText(), "100");
  EXPECT_TRUE(FlatWater(*data.RippleTank));
  EXPECT_TRUE(Panel()->ResolutionHint()->text().isEmpty());
  window->Commands().File.Redo->trigger();
  EXPECT_EQ(data.RippleTank->SizeX, 300);
  EXPECT_EQ(sizes->currentText(), "300");
}

// The faithful mode keeps the last step's source for the next: after undoing
// the exciter and choosing a finer grid, a single step must not spread that
// source with the old grid's layout (spikes all over the view, a read beyond
// the buffer).
TEST_F(SettingsTest, AFinerGridInTheFaithfulModeStartsFromStillWater) {
  window->Commands().File.New->trigger();
  OpenPanel();
  Panel()->PhysicsModeList()->setCurrentIndex(1);
  ASSERT_EQ(Panel()->PhysicsModeList()->currentText(), "wellengetreu");
  for (QAction* action : window->AddMenu()->actions())
    if (action->text() == QString::fromUtf8("Punktförmiger Erreger")) action->trigger();
  ASSERT_EQ(data.Objects.size(), 1u);
  Click(window->PlayControls()->NextFrame());
  Click(window->PlayControls()->NextFrame());
  ASSERT_FALSE(FlatWater(*data.RippleTank));
  window->Commands().File.Undo->trigger();
  ASSERT_TRUE(data.Objects.empty());
  QComboBox* sizes = Panel()->GridSizeList();
  sizes->setCurrentIndex(sizes->findData(500));
  ASSERT_EQ(data.RippleTank->SizeX, 500);
  // The view above the stopwatch's line at its bottom.
  const auto water = [this] {
    const QImage frame = Frame();
    return frame.copy(0, 0, frame.width(), frame.height() - 50);
  };
  const QImage still = water();

  Click(window->PlayControls()->NextFrame());
  EXPECT_TRUE(FlatWater(*data.RippleTank));
  EXPECT_TRUE(water() == still);  // no spikes in the view
  // The surface the frame built.
  EXPECT_FALSE(data.RippleTank->SurfaceStale);
  float highest = 0.0f;
  for (int x = 0; x <= 500; ++x)
    for (int y = 0; y <= 500; ++y)
      highest = std::max(highest, std::fabs(data.RippleTank->Vertices[x][y].z));
  EXPECT_TRUE(std::isfinite(highest));
  EXPECT_LT(highest, 1.0f);
}

// A size the control does not offer shows as one more item, and nothing is
// written until the user picks.
TEST_F(SettingsTest, AGridSizeFromTheFileShowsAsItIs) {
  ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(Fixture("size_137x137.velmora3d"))));
  OpenPanel();
  QComboBox* sizes = Panel()->GridSizeList();
  EXPECT_EQ(sizes->currentText(), "137 (aus der Datei)");
  EXPECT_EQ(sizes->count(), 6);
  EXPECT_EQ(data.RippleTank->SizeX, 137);
  EXPECT_EQ(window->Document().History().Count(), 0);
  EXPECT_FALSE(window->Document().IsModified());
  sizes->setCurrentIndex(sizes->findData(200));
  EXPECT_EQ(data.RippleTank->SizeX, 200);
  window->ResetProgram();  // "Neu": 100 again, the file's item gone
  EXPECT_EQ(sizes->currentText(), "100");
  EXPECT_EQ(sizes->count(), 5);
}

// The fast-forward is a program setting: stored, kept by "Neu", no step.
// The settings panel's sliders show their values beside them too; a typed
// damping factor is read as the factor, a border width in cells, each one
// step of the history, clamped to the slider's range.
TEST_F(SettingsTest, TheTankSlidersShowAndTakeTypedValues) {
  OpenPanel();
  tSliderValue* factor = Panel()->Value("TrackBarPropertiesRippleTankBorderDampingValue");
  tSliderValue* width = Panel()->Value("TrackBarPropertiesRippleTankBorderWidthValue");
  EXPECT_EQ(width->Shown()->text(), "10 Zellen");
  EXPECT_EQ(Panel()->Value("TrackBarContrast")->Shown()->text(), "50");
  const int steps = window->Document().History().Count();
  factor->OpenField();
  factor->Field()->setText("1,5");
  QTest::keyClick(factor->Field(), Qt::Key_Return);
  EXPECT_FLOAT_EQ(data.RippleTank->BorderDampingFactor, 1.5f);
  EXPECT_EQ(factor->Shown()->text(), "1,5");
  width->OpenField();
  width->Field()->setText("80");
  QTest::keyClick(width->Field(), Qt::Key_Return);
  EXPECT_EQ(data.RippleTank->BorderWidth, 50);
  EXPECT_EQ(width->Shown()->text(), "50 Zellen");
  EXPECT_EQ(window->Document().History().Count(), steps + 2);
}

TEST_F(SettingsTest, TheFastForwardIsAProgramSettingNotAnEdit) {
  OpenPanel();
  QComboBox* speeds = Panel()->FastForwardList();
  EXPECT_EQ(speeds->currentText(), "1×");
  speeds->setCurrentIndex(speeds->findData(8));
  EXPECT_EQ(window->Pump().StepsPerTick(), 8);
  EXPECT_EQ(window->Document().History().Count(), 0);
  window->ResetProgram();
  EXPECT_EQ(window->Pump().StepsPerTick(), 8);

  tProgramData second;
  tFormVelmora again(second);
  again.show();
  again.FormShow(QString());
  EXPECT_EQ(again.Pump().StepsPerTick(), 8);  // stored
  EXPECT_EQ(again.SettingsPanel()->FastForwardList()->currentText(), "8×");
}

// The water's box in a picture: the rows and columns of its blue pixels (the
// overlay's white texts with their dark halo are not blue).
QRect WaterBox(const QImage& picture) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      if (qBlue(p) > qRed(p) + 30) box |= QRect(x, y, 1, 1);
    }
  return box;
}

// "Wanne einpassen" is off by default: pictures as before. On, pictures and
// the presentation show the tank filling the view within a small margin,
// while the view at work keeps its camera; the choice is stored.
TEST_F(SettingsTest, FittingTheTankFillsPicturesAndThePresentation) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  tView3D* view = window->View();
  const QImage plain = view->GrabPicture();
  const QRect plainBox = WaterBox(plain);
  OpenPanel();
  Switch("ToggleSwitchFitTank")->click();
  EXPECT_TRUE(StoredFitTank());
  EXPECT_EQ(WaterBox(view->grabFramebuffer()), plainBox);  // the view at work: unchanged

  // The whole tank in the picture (the start-up camera cuts its near corners
  // off), its limiting side at the margin (a pixel or two of rounding), centred.
  const auto expectFramed = [](const QImage& picture) {
    const QRect box = WaterBox(picture);
    const int margin =
        static_cast<int>(std::lround(FramingMargin * std::min(picture.width(), picture.height())));
    const auto at = [&](int edge, int expected) { return std::abs(edge - expected) <= 2; };
    const bool byHeight = at(box.top(), margin) && at(box.bottom(), picture.height() - 1 - margin);
    const bool byWidth = at(box.left(), margin) && at(box.right(), picture.width() - 1 - margin);
    EXPECT_TRUE(byHeight || byWidth)
        << box.top() << " " << box.bottom() << " " << box.left() << " " << box.right();
    EXPECT_NEAR(box.center().x(), (picture.width() - 1) / 2.0, 2);
  };
  const QImage fitted = view->GrabPicture();
  EXPECT_NE(WaterBox(fitted), plainBox);
  expectFramed(fitted);
  // The presentation shows it so too.
  window->Comfort().Presentation().Enter();
  QApplication::processEvents();
  expectFramed(view->grabFramebuffer());
  window->Comfort().Presentation().Leave();
  QApplication::processEvents();

  // Switched off again, pictures are as before.
  Switch("ToggleSwitchFitTank")->click();
  EXPECT_EQ(WaterBox(view->GrabPicture()), plainBox);
  EXPECT_FALSE(StoredFitTank());
}

// Slow motion: "0,5×" steps on every second tick and "0,25×" on every
// fourth, the simulated clock with them; late ticks bring no catch-up, and
// the choice is stored as -2.
TEST_F(SettingsTest, SlowMotionStepsOnEverySecondOrFourthTick) {
  OpenPanel();
  QComboBox* speeds = Panel()->FastForwardList();
  ASSERT_EQ(speeds->itemText(0), "0,25×");
  ASSERT_EQ(speeds->itemText(1), "0,5×");
  speeds->setCurrentIndex(1);
  EXPECT_EQ(window->Pump().TicksPerStep(), 2);
  EXPECT_EQ(StoredFastForward(), -2);
  window->PlayControls()->Start()->click();
  const uint64_t steps = data.RippleTank->StepsSinceRestart;
  const uint32_t simulated = window->Pump().SimulatedClock().Now();
  Pump(8);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, steps + 4);
  EXPECT_EQ(window->Pump().SimulatedClock().Now(), simulated + 4 * 26);
  // A tick 200 ms late owes nothing in slow motion.
  clock.Advance(200);
  Pump(2);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, steps + 5);

  speeds->setCurrentIndex(0);
  const uint64_t before = data.RippleTank->StepsSinceRestart;
  Pump(8);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, before + 2);
  EXPECT_EQ(window->Document().History().Count(), 0);
}

// "Anzeige" is a program setting too: the view shows the intensity at once,
// the project stays unmodified and without a step, "Neu" keeps it, and the
// next start reads it from the store.
TEST_F(SettingsTest, TheWaterDisplayIsAProgramSettingNotAnEdit) {
  OpenPanel();
  QComboBox* display = Panel()->WaterDisplayList();
  EXPECT_EQ(display->currentText(), "Auslenkung");
  display->setCurrentIndex(1);
  EXPECT_EQ(display->currentText(), "Intensität");
  EXPECT_EQ(window->View()->WaterDisplay, tWaterDisplay::Intensity);
  EXPECT_EQ(window->Document().History().Count(), 0);
  EXPECT_FALSE(window->Document().IsModified());
  window->ResetProgram();
  EXPECT_EQ(window->View()->WaterDisplay, tWaterDisplay::Intensity);

  tProgramData second;
  tFormVelmora again(second);
  again.show();
  again.FormShow(QString());
  EXPECT_EQ(again.View()->WaterDisplay, tWaterDisplay::Intensity);  // stored
  EXPECT_EQ(again.SettingsPanel()->WaterDisplayList()->currentText(), "Intensität");
}

}  // namespace
