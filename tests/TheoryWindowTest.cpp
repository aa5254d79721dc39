// The theory beside the simulation in the real window: the wave readout of
// the exciter panels, and "Theorie einblenden" drawing the predictions over
// the top view and the 3D view (and so into saved pictures), a program
// setting of its own (under Xvfb).

#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "LeftColumn.h"
#include "Overlay.h"
#include "PropertyPanel.h"
#include "SettingsPanel.h"
#include "TankView.h"
#include "Theory.h"
#include "TheoryDisplay.h"
#include "ToggleSwitch.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "View3D.h"
#include "WaveReadout.h"
#include "support/PixelCount.h"
#include "support/WindowFixture.h"

namespace {

class TheoryTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    window->Ask.ShowError = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  }

  tToggleSwitch* TheorySwitch() {
    return window->SettingsPanel()->Switch("ToggleSwitchShowTheory");
  }
  void OpenSettings() {
    QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);
    QApplication::processEvents();
  }
  void ShowTheory() {
    OpenSettings();
    TheorySwitch()->click();
    QApplication::processEvents();
    Pump(1);
  }
  // The predictions for the scene now, computed on their own.
  tTheory Predicted() const {
    return PredictTheory(*data.RippleTank, data.Objects, data.RippleTank->PhysicsMode);
  }
  QImage TopView() const {
    return window->TankView()->Image()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // True when the top view shows the theory colour within 2 pixels of the
  // tank point `at`.
  static bool TheoryColourNear(const QImage& top, tVector2f at) {
    const QColor want = QColor::fromRgba(OverlayTheoryColor);
    const int px = TankToPixel(at.x, top.width()), py = TankToPixel(at.y, top.height());
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        if (!top.valid(px + dx, py + dy)) continue;
        const QColor c = top.pixelColor(px + dx, py + dy);
        if (std::abs(c.red() - want.red()) <= 40 && std::abs(c.green() - want.green()) <= 40 &&
            std::abs(c.blue() - want.blue()) <= 40)
          return true;
      }
    return false;
  }
  // In how many of the eight octants around the tank point `at` the top
  // view shows the theory colour a focus ring's radius (5 pixels) away,
  // give or take a pixel and a half.
  static int RingDirections(const QImage& top, tVector2f at) {
    const QColor want = QColor::fromRgba(OverlayTheoryColor);
    const int px = TankToPixel(at.x, top.width()), py = TankToPixel(at.y, top.height());
    bool octants[8] = {};
    for (int dy = -7; dy <= 7; ++dy)
      for (int dx = -7; dx <= 7; ++dx) {
        const double r = std::hypot(dx, dy);
        if (r < 3.5 || r > 6.5 || !top.valid(px + dx, py + dy)) continue;
        const QColor c = top.pixelColor(px + dx, py + dy);
        if (std::abs(c.red() - want.red()) > 40 || std::abs(c.green() - want.green()) > 40 ||
            std::abs(c.blue() - want.blue()) > 40)
          continue;
        const double turns = std::atan2(dy, dx) / (2.0 * std::numbers::pi) + 1.0 / 16.0;
        octants[static_cast<int>(std::floor((turns - std::floor(turns)) * 8.0)) % 8] = true;
      }
    return static_cast<int>(std::count(std::begin(octants), std::end(octants), true));
  }
  // Of every fifth point of `lines`: how many show the theory colour on the
  // top view `top`, how many on `plain` (the top view before), of how many.
  struct tOnLines {
    int on = 0, before = 0, points = 0;
  };
  static tOnLines TheoryColourOnLines(const QImage& top, const QImage& plain,
                                      const std::vector<tTheoryLine>& lines) {
    tOnLines count;
    for (const tTheoryLine& line : lines)
      for (size_t i = 0; i < line.Points.size(); i += 5) {
        ++count.points;
        count.on += TheoryColourNear(top, line.Points[i]);
        count.before += TheoryColourNear(plain, line.Points[i]);
      }
    return count;
  }
  // Loads the example and shows the theory; the top view and the count of
  // theory-coloured pixels of the 3D view from before.
  struct tBefore {
    QImage top;
    int frameCount = 0;
  };
  tBefore LoadAndShowTheory(const char* example) {
    window->MenuLoadExample(example);
    Pump(1);
    tBefore before{TopView(),
                   CountColour(Frame().convertToFormat(QImage::Format_RGB32), OverlayTheoryColor)};
    ShowTheory();
    return before;
  }
  QString SavePicture(const std::string& name) {
    const QString picture = QString::fromStdString(Path(name));
    window->Ask.ChoosePicturePath = [picture](const QString&) { return picture; };
    window->MenuItemSavePictureClick();
    return picture;
  }
};

// ---- The wave readout ----

TEST_F(TheoryTest, ThePointExcitersPanelReadsOutItsWaveAndFollowsTheSliderAndTheMode) {
  window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  SelectObjectInList(window->Document().List(), data.Objects,
                     GetObjectIndexByName(data.Objects, u"Punktförmiger Erreger"));
  ASSERT_EQ(window->SelectedObject(), 0);
  tPropertyPanelWidget* panel = window->Panel(tPropertyPanel::SingleExciter);
  ASSERT_TRUE(panel->isVisible());
  const tWaveReadoutRows& rows = *panel->Layout().Readout;
  QLabel* wavelength = panel->ReadoutLine(rows.WavelengthControl);
  QLabel* period = panel->ReadoutLine(rows.PeriodControl);
  ASSERT_TRUE(wavelength && period);
  const auto expected = [this] {
    return *ExciterWaveReadout(*data.RippleTank, data.Objects[0], data.RippleTank->PhysicsMode);
  };
  EXPECT_TRUE(wavelength->isVisible());
  EXPECT_EQ(wavelength->text().toStdU16String(), expected().Wavelength);
  EXPECT_EQ(period->text(), QStringLiteral("Periode: 9 Schritte = 0,234 s"));  // 40° a step

  // The frequency slider: a longer wave and period at once.
  const QString before = wavelength->text();
  panel->Slider("TrackBarPropertiesSingleExciterFrequency")->setValue(60);
  EXPECT_EQ(period->text(), QStringLiteral("Periode: 6 Schritte = 0,156 s"));
  EXPECT_NE(wavelength->text(), before);
  EXPECT_EQ(wavelength->text().toStdU16String(), expected().Wavelength);

  // The other mode reads the other law, without a new frame.
  const QString classic = wavelength->text();
  OpenSettings();
  QComboBox* mode = window->SettingsPanel()->PhysicsModeList();
  mode->setCurrentIndex(1 - mode->currentIndex());
  EXPECT_NE(wavelength->text(), classic);
  EXPECT_EQ(wavelength->text().toStdU16String(), expected().Wavelength);

  // A still exciter reads nothing.
  panel->Slider("TrackBarPropertiesSingleExciterFrequency")->setValue(0);
  EXPECT_FALSE(wavelength->isVisible());
  EXPECT_FALSE(period->isVisible());
}

// ---- "Theorie einblenden" ----

TEST_F(TheoryTest, TheSwitchIsAStoredProgramSettingOffAtFirst) {
  OpenSettings();
  ASSERT_TRUE(TheorySwitch());
  EXPECT_FALSE(TheorySwitch()->isChecked());
  EXPECT_FALSE(window->Theory().Shown());
  TheorySwitch()->click();
  EXPECT_TRUE(window->Theory().Shown());
  EXPECT_EQ(window->Document().History().Count(), 0);
  EXPECT_FALSE(window->Document().IsModified());
  window->ResetProgram();  // "Neu" keeps it
  EXPECT_TRUE(window->Theory().Shown());

  tProgramData second;
  tFormVelmora again(second);
  again.show();
  again.FormShow(QString());
  EXPECT_TRUE(again.Theory().Shown());  // stored
  EXPECT_TRUE(again.SettingsPanel()->Switch("ToggleSwitchShowTheory")->isChecked());
}

// Two point exciters: the nodal lines lie over the top view and the water of
// the 3D view, the legend in the upper right corner, and all of it in a
// saved picture; off again, none of it.
TEST_F(TheoryTest, TheNodalLinesOfTwoExcitersShowOverBothViewsAndInAPicture) {
  const auto [plainTop, plainCount] = LoadAndShowTheory("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  const tTheory theory = Predicted();
  ASSERT_FALSE(theory.Lines.empty());

  // The top view: the colour on the points of every predicted line, where it was not before.
  const QImage top = TopView();
  const tOnLines lines = TheoryColourOnLines(top, plainTop, theory.Lines);
  EXPECT_GT(lines.on, lines.points * 9 / 10) << lines.on << " of " << lines.points;
  EXPECT_EQ(lines.before, 0);

  // The 3D view: the overlay holds every segment and the legend; its pixels show.
  const QString picture = SavePicture("theorie.png");
  const tOverlay& overlay = window->View()->Renderer()->Overlay;
  size_t segments = 0;
  for (const tTheoryLine& line : theory.Lines) segments += line.Points.size() - 1;
  size_t theoryLines = 0;
  for (const tOverlayLine& line : overlay.Lines) theoryLines += line.Color == OverlayTheoryColor;
  EXPECT_EQ(theoryLines, segments);
  bool legend = false;
  for (const tOverlayCornerText& text : overlay.CornerTexts)
    legend |= text.Corner == tOverlayCorner::TopRight && text.Lines == theory.Legend;
  EXPECT_TRUE(legend);
  const QImage saved = QImage(picture).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(saved.isNull());
  EXPECT_GT(CountColour(saved, OverlayTheoryColor), plainCount + 200);
  EXPECT_GT(CountColour(Frame().convertToFormat(QImage::Format_RGB32), OverlayTheoryColor),
            plainCount + 200);

  // Off: nothing of it on either view.
  TheorySwitch()->click();
  Pump(1);
  EXPECT_EQ(CountColour(TopView(), OverlayTheoryColor, 40),
            CountColour(plainTop, OverlayTheoryColor, 40));
  EXPECT_EQ(CountColour(Frame().convertToFormat(QImage::Format_RGB32), OverlayTheoryColor),
            plainCount);
}

// In the faithful mode the exciters act where the file puts them, x = 45 and
// 55, and the drawn nodal lines follow: on the top view they are mirror
// images about x = 50, row for row, to a pixel. (Drawn from cells 45 and 54,
// they were mirrored about 49.5 and missed their mirror images by 3 pixels
// and more.)
TEST_F(TheoryTest, InTheFaithfulModeTheNodalLinesLieSymmetricAboutTheStoredExciters) {
  window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  Pump(1);
  OpenSettings();
  window->SettingsPanel()->PhysicsModeList()->setCurrentIndex(1);
  ASSERT_EQ(window->SettingsPanel()->PhysicsModeList()->currentText(), "wellengetreu");
  TheorySwitch()->click();
  QApplication::processEvents();
  Pump(1);
  ASSERT_FALSE(Predicted().Lines.empty());

  const QImage top = TopView();
  const QColor want = QColor::fromRgba(OverlayTheoryColor);
  const auto isTheory = [&](int x, int y) {
    if (!top.valid(x, y)) return false;
    const QColor c = top.pixelColor(x, y);
    return std::abs(c.red() - want.red()) <= 40 && std::abs(c.green() - want.green()) <= 40 &&
           std::abs(c.blue() - want.blue()) <= 40;
  };
  // Below the exciters (y = 50), from y = 60 to 90, clear of their markers.
  int pixels = 0, mirrored = 0;
  for (int y = TankToPixel(60, top.height()); y <= TankToPixel(90, top.height()); ++y)
    for (int x = 0; x < top.width(); ++x) {
      if (!isTheory(x, y)) continue;
      ++pixels;
      const int mirror = top.width() - x;  // TankToPixel(100 - v) for x = TankToPixel(v)
      mirrored += isTheory(mirror - 1, y) || isTheory(mirror, y) || isTheory(mirror + 1, y);
    }
  ASSERT_GT(pixels, 100);
  EXPECT_GT(mirrored, pixels * 95 / 100) << mirrored << " of " << pixels;
}

// "Linse": the bundle of rays through the lens over the top view, and each
// focus as a ring there (all round its point) and as a marker with its label
// over the 3D view; none of it before.
TEST_F(TheoryTest, TheLensesRaysAndFociShowOverBothViews) {
  const auto [plainTop, plainCount] = LoadAndShowTheory("EXAMPLE_LINSE");
  const tTheory theory = Predicted();
  std::vector<tTheoryLine> rays, foci;
  for (const tTheoryLine& line : theory.Lines)
    (line.Kind == tTheoryKind::Focus ? foci : rays).push_back(line);
  ASSERT_GE(rays.size(), 18u) << "nine rays in and on";
  ASSERT_EQ(foci.size(), 2u) << "the paraxial focus and the wave's brightest point";
  for (const tTheoryLine& line : rays) EXPECT_EQ(line.Kind, tTheoryKind::Ray);

  const QImage top = TopView();
  const tOnLines lines = TheoryColourOnLines(top, plainTop, rays);
  EXPECT_GT(lines.on, lines.points * 9 / 10) << lines.on << " of " << lines.points;
  EXPECT_EQ(lines.before, 0);
  for (const tTheoryLine& focus : foci) {
    ASSERT_EQ(focus.Points.size(), 1u);
    EXPECT_EQ(RingDirections(top, focus.Points[0]), 8) << "focus m = " << focus.M;
    EXPECT_EQ(RingDirections(plainTop, focus.Points[0]), 0) << "focus m = " << focus.M;
  }

  const tOverlay& overlay = window->View()->Renderer()->Overlay;
  for (const tTheoryLine& focus : foci) {
    const bool marked =
        std::any_of(overlay.Markers.begin(), overlay.Markers.end(), [&](const tOverlayMarker& m) {
          return m.At == focus.Points[0] && m.Color == OverlayTheoryColor && m.Text == focus.Label;
        });
    EXPECT_TRUE(marked) << "focus m = " << focus.M;
  }
  EXPECT_GT(CountColour(Frame().convertToFormat(QImage::Format_RGB32), OverlayTheoryColor),
            plainCount + 200);
}

// Rain fits no prediction: nothing drawn, no legend.
TEST_F(TheoryTest, AScenesItDoesNotFitDrawsNothing) {
  window->MenuLoadExample("EXAMPLE_REGEN");
  ShowTheory();
  EXPECT_TRUE(Predicted().Lines.empty());
  const QImage top = TopView();
  EXPECT_EQ(CountColour(top, OverlayTheoryColor, 40), 0);
  const tOverlay& overlay = window->View()->Renderer()->Overlay;
  for (const tOverlayLine& line : overlay.Lines) EXPECT_NE(line.Color, OverlayTheoryColor);
  for (const tOverlayCornerText& text : overlay.CornerTexts)
    EXPECT_NE(text.Corner, tOverlayCorner::TopRight);
}

}  // namespace

// "Hohlspiegel": the overlay marks the mirror's focus with its ring and
// draws the plane wave's rays in and reflected on the top view, and the
// legend names the focal length.
TEST_F(TheoryTest, TheConcaveMirrorsFocusAndReflectedRaysShowOnTheTopView) {
  const auto [plainTop, plainCount] = LoadAndShowTheory("EXAMPLE_HOHLSPIEGEL");
  const tTheory theory = Predicted();
  std::vector<tTheoryLine> rays, foci;
  for (const tTheoryLine& line : theory.Lines)
    (line.Kind == tTheoryKind::Focus ? foci : rays).push_back(line);
  ASSERT_GE(rays.size(), 18u) << "nine rays in and reflected";
  ASSERT_EQ(foci.size(), 1u);
  EXPECT_EQ(foci[0].Points[0], data.Objects[1].Position2);
  const QImage top = TopView();
  const tOnLines lines = TheoryColourOnLines(top, plainTop, rays);
  EXPECT_GT(lines.on, lines.points * 9 / 10) << lines.on << " of " << lines.points;
  EXPECT_EQ(lines.before, 0);
  EXPECT_GE(RingDirections(top, foci[0].Points[0]), 6);
  EXPECT_EQ(RingDirections(plainTop, foci[0].Points[0]), 0);
  ASSERT_FALSE(theory.Legend.empty());
  EXPECT_EQ(theory.Legend[0], u"Parabolspiegel: Brennweite f = 20,00");
}
