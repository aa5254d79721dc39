// Editing on the tank view in the real window: selection by click and by the
// choice menu, handles and their drags, and the property panels with what
// filling and moving their controls writes (under Xvfb).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "AddMenu.h"
#include "AppStyle.h"
#include "ChoiceMenu.h"
#include "FormColors.h"
#include "LeftColumn.h"
#include "PropertyPanel.h"
#include "SettingsPanel.h"
#include "SliderValue.h"
#include "TankView.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "View3D.h"
#include "support/WindowFixture.h"

namespace {

using P = tPropertyPanel;

class EditorTest : public tWindowFixture {
 protected:
  // After objects were put into the table by the test: list, maps, top view.
  void Refresh() {
    window->Document().TableChanged();
    BuildWallMap(*data.RippleTank, data.Objects, walls_);
  }

  QPoint Pixel(float x, float y) const { return {TankToPixel(x, 315), TankToPixel(y, 315)}; }

  void ClickTank(QPoint pixel) {
    QTest::mouseClick(window->TankView()->Image(), Qt::LeftButton, Qt::NoModifier, pixel);
    QApplication::processEvents();
  }
  void ClickTank(float x, float y) { ClickTank(Pixel(x, y)); }

  bool Visible(P panel) const { return window->Panel(panel)->isVisible(); }
  QSlider* Slider(P panel, const char* name) const { return window->Panel(panel)->Slider(name); }
  QAbstractButton* DeleteButton() const { return window->LeftColumn()->DeleteButton(); }
  std::vector<bool> HandlesVisible() const {
    std::vector<bool> shown;
    for (int k = 1; k <= 5; ++k) shown.push_back(Handle(k)->isVisible());
    return shown;
  }
  bool AnyPanelVisible() const {
    for (auto* panel : window->LeftColumn()->Panels())
      if (panel->isVisible()) return true;
    return false;
  }

  tRasterCanvas walls_{100, 100};
};

// ---- Selection ----

TEST_F(EditorTest, ClickNearOneObjectSelectsItAndOnOpenWaterClearsTheSelection) {
  AddSingleExciter(data.Objects, u"Erreger", 2, 250, 30, 30, 40, 0, true);
  Refresh();
  EXPECT_FALSE(DeleteButton()->isVisible());

  ClickTank(33, 27);  // 3 units away from the exciter
  EXPECT_EQ(window->SelectedObject(), 0);
  EXPECT_TRUE(Visible(P::SingleExciter));
  EXPECT_TRUE(DeleteButton()->isVisible());
  EXPECT_EQ(HandlesVisible(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(HandleCentre(1), Pixel(30, 30));
  // Filled: a value the slider cannot show is written back clamped.
  EXPECT_EQ(Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude")->value(), 200);
  EXPECT_EQ(data.Objects[0].Amplitude, 200);
  EXPECT_EQ(Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterWidth")->value(), 2);

  ClickTank(80, 80);
  EXPECT_EQ(window->SelectedObject(), -1);
  EXPECT_FALSE(AnyPanelVisible());
  EXPECT_FALSE(DeleteButton()->isVisible());
  EXPECT_EQ(HandlesVisible(), std::vector<bool>(5, false));
}

// A click in the middle of a long wall, far from its handles, selects it;
// a little further off it is open water.
TEST_F(EditorTest, AClickAnywhereAlongAStraightWallSelectsIt) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 10, 50, 90, 50, true);
  Refresh();
  ClickTank(Pixel(50, 50) + QPoint(0, 5));  // 5 pixels below its middle
  EXPECT_EQ(window->SelectedObject(), 0);
  ClickTank(Pixel(50, 50) + QPoint(0, 12));
  EXPECT_EQ(window->SelectedObject(), -1);
}

// The add menu groups its kinds as their families: exciters, walls (the
// mirror and the slit plate among them), prisms, the screen.
TEST_F(EditorTest, TheAddMenuGroupsItsKindsByFamily) {
  QStringList groups(QString{});
  for (const QAction* item : window->AddMenu()->actions()) {
    if (item->isSeparator())
      groups << QString();
    else
      groups.back() += (groups.back().isEmpty() ? "" : "|") + item->text();
  }
  EXPECT_EQ(groups,
            (QStringList{"Punktförmiger Erreger|Linienförmiger Erreger|Wassertropfen|Regenfeld",
                         "Gerade Wand|Kreisförmige Wand|Ellipsenförmige Wand|"
                         "Rechteckförmige Wand|Parabolspiegel|Spaltblende",
                         "Prisma mit 3-seitiger Grundfläche|Prisma mit 4-seitiger Grundfläche|"
                         "Prisma mit 5-seitiger Grundfläche|"
                         "Prisma mit ellipsenförmiger Grundfläche",
                         "Schirm"}));
}

// A right click on the top view opens the add menu; the object chosen there
// lies at the click, in one step of the history; "+" keeps the random place.
TEST_F(EditorTest, AnObjectAddedFromARightClickLiesAtTheClick) {
  QWidget* picture = window->TankView()->Image();
  QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, Pixel(30, 70));
  QTest::mouseRelease(picture, Qt::RightButton, Qt::NoModifier, Pixel(30, 70));
  ASSERT_TRUE(window->AddMenu()->isVisible());
  const QList<QAction*> items = window->AddMenu()->actions();
  items.front()->trigger();  // "Punktförmiger Erreger"
  window->AddMenu()->close();
  ASSERT_EQ(data.Objects.size(), 1u);
  EXPECT_NEAR(data.Objects[0].Position1.x, 30, 0.5);
  EXPECT_NEAR(data.Objects[0].Position1.y, 70, 0.5);
  EXPECT_EQ(window->Document().History().Count(), 1);

  // The menu opened by "+" has no place: the add command's random one.
  QTest::mouseClick(window->LeftColumn()->AddButton(), Qt::LeftButton);
  ASSERT_TRUE(window->AddMenu()->isVisible());
  EXPECT_FALSE(window->AddMenu()->Place().has_value());
  window->AddMenu()->close();
}

// Ctrl + click lets a drop fall where the mouse points, on the top view and
// on the water of the 3D view: a ring starts at that cell in the next step,
// and the project stays as it was (no object, no step of the history).
TEST_F(EditorTest, CtrlClickLetsADropFallWithoutChangingTheProject) {
  tRippleTank& tank = *data.RippleTank;
  QTest::mouseClick(window->TankView()->Image(), Qt::LeftButton, Qt::ControlModifier,
                    Pixel(30, 70));
  ASSERT_EQ(tank.LooseDrops.size(), 1u);
  EXPECT_NEAR(tank.LooseDrops[0].x, 30, 0.5);
  EXPECT_NEAR(tank.LooseDrops[0].y, 70, 0.5);
  window->SpeedButtonNextFrameClick();
  EXPECT_NE(tank.Height[30][70], 0.0f);
  EXPECT_EQ(tank.Height[70][30], 0.0f);
  EXPECT_TRUE(data.Objects.empty());
  EXPECT_FALSE(window->Document().IsModified());
  EXPECT_EQ(window->Document().History().Count(), 0);
  EXPECT_EQ(window->SelectedObject(), -1);

  // The 3D view: the middle of the view from the start-up camera shows the
  // water somewhere near the tank's middle.
  tView3D* view = window->View();
  view->repaint();
  QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, view->rect().center());
  ASSERT_EQ(tank.LooseDrops.size(), 1u);
  EXPECT_NEAR(tank.LooseDrops[0].x, 50, 5);
  EXPECT_GT(tank.LooseDrops[0].y, 0);
  EXPECT_LT(tank.LooseDrops[0].y, 100);
  EXPECT_FALSE(data.Camera->IsMoving());  // no orbit began
  EXPECT_FALSE(window->Document().IsModified());
}

// Each slider shows its value with its unit beside it; a click on it opens a
// field: Enter sets the typed value as one step of the history, clamped as
// the slider clamps; Escape leaves everything as it was.
TEST_F(EditorTest, AValueTypedBesideASliderIsOneStepOfTheHistory) {
  AddSingleExciter(data.Objects, u"Erreger", 0, 50, 30, 30, 40, 0, true);
  Refresh();
  ClickTank(30, 30);
  tSliderValue* amplitude =
      window->Panel(P::SingleExciter)->Value("TrackBarPropertiesSingleExciterAmplitude");
  tSliderValue* frequency =
      window->Panel(P::SingleExciter)->Value("TrackBarPropertiesSingleExciterFrequency");
  EXPECT_EQ(amplitude->Shown()->text(), "50 AE");
  EXPECT_EQ(frequency->Shown()->text(), "40° je Schritt = 4,27 Hz");
  const int steps = window->Document().History().Count();

  QTest::mouseClick(amplitude->Shown(), Qt::LeftButton);
  ASSERT_EQ(amplitude->currentWidget(), amplitude->Field());
  amplitude->Field()->setText("75");
  QTest::keyClick(amplitude->Field(), Qt::Key_Return);
  EXPECT_EQ(data.Objects[0].Amplitude, 75);
  EXPECT_EQ(amplitude->Shown()->text(), "75 AE");
  EXPECT_EQ(amplitude->currentWidget(), amplitude->Shown());
  EXPECT_EQ(window->Document().History().Count(), steps + 1);
  window->Document().Undo();
  EXPECT_EQ(data.Objects[0].Amplitude, 50);

  amplitude->OpenField();
  amplitude->Field()->setText("900 AE");  // beyond the slider: clamped
  QTest::keyClick(amplitude->Field(), Qt::Key_Return);
  EXPECT_EQ(data.Objects[0].Amplitude, 200);
  EXPECT_EQ(amplitude->Shown()->text(), "200 AE");

  // By the keyboard: Enter on the value Tab reached opens the field.
  amplitude->Shown()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(amplitude->Shown(), Qt::Key_Return);
  ASSERT_EQ(amplitude->currentWidget(), amplitude->Field());
  amplitude->Field()->setText("12");
  QTest::keyClick(amplitude->Field(), Qt::Key_Escape);
  EXPECT_EQ(data.Objects[0].Amplitude, 200);
  EXPECT_EQ(amplitude->currentWidget(), amplitude->Shown());
}

TEST_F(EditorTest, ClickNearTwoObjectsOffersBothInTableOrder) {
  AddScreen(data.Objects, u"Schirm", true, 50, 50, 90, 50, 1.0f);
  AddLinearWall(data.Objects, u"Wand", 10, 0, 52, 48, 52, 10, true);
  AddSingleExciter(data.Objects, u"Fern", 0, 50, 10, 90, 40, 0, true);
  Refresh();
  ClickTank(51, 49);
  EXPECT_EQ(window->ClickedObjects(), (std::vector<int32_t>{0, 1}));
  tChoiceMenu* menu = window->ChoiceMenu();
  ASSERT_TRUE(menu->isVisible());
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "Schirm");
  EXPECT_EQ(items[1]->text(), "Wand");
  // The choice menu's items are one and a half times the height of a plain
  // menu's, rounded halves to even.
  QMenu plain;
  QAction* plainItem = plain.addAction(QStringLiteral("Schirm"));
  plain.popup(QPoint(0, 0));
  QApplication::processEvents();
  EXPECT_EQ(menu->actionGeometry(items[0]).height(),
            TallMenuItemHeight(plain.actionGeometry(plainItem).height()));
  plain.close();

  items[1]->trigger();
  menu->close();
  QApplication::processEvents();
  EXPECT_EQ(window->SelectedObject(), 1);
  EXPECT_TRUE(Visible(P::Wall));
  EXPECT_TRUE(DeleteButton()->isVisible());
  EXPECT_EQ(HandlesVisible(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(EditorTest, APrismShowsAHandleOnEachSetCorner) {
  Add3SidedPrism(data.Objects, u"Dreieck", 4, true, 50, 20, 20, 70, 80, 70);
  // A corner far outside the tank (from a file) keeps its handle on the picture's edge.
  Add4SidedPrism(data.Objects, u"Viereck", 4, true, 30, 30, 1e30f, 70, 70, 70, 70, 30);
  Refresh();
  ClickTank(50, 21);
  EXPECT_EQ(HandlesVisible(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(Visible(P::Prism));
  ClickTank(70, 31);
  EXPECT_EQ(HandlesVisible(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(HandleCentre(2).x(), 315);
}

// ---- Dragging ----

TEST_F(EditorTest, DraggingMovesTheDrawingAtOnceAndTheWavesOnlyOnRelease) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 20, 50, 40, 50, true);
  Refresh();
  ClickTank(40, 50);
  ASSERT_EQ(window->SelectedObject(), 0);
  ASSERT_EQ(data.RippleTank->WallMap[30][50], 1);
  const QImage before = window->TankView()->grab().toImage();

  DragHandle(2, {Pixel(45, 60), Pixel(60, 80)}, false);
  EXPECT_FLOAT_EQ(data.Objects[0].Position2.x, static_cast<float>(189.0 / 315 * 100));
  EXPECT_FLOAT_EQ(data.Objects[0].Position2.y, static_cast<float>(252.0 / 315 * 100));
  EXPECT_EQ(HandleCentre(2), Pixel(60, 80));
  EXPECT_NE(window->TankView()->grab().toImage(), before);  // the top view follows
  EXPECT_EQ(data.RippleTank->WallMap[30][50], 1);           // the waves do not yet
  EXPECT_EQ(data.RippleTank->WallMap[40][65], 0);

  DragHandle(2, {}, true);  // the release
  EXPECT_EQ(data.RippleTank->WallMap[30][50], 0);
  EXPECT_EQ(data.RippleTank->WallMap[40][65], 1);

  // Beyond the picture's edges the slot stays at 0 or 100.
  DragHandle(1, {QPoint(-40, 500)});
  EXPECT_EQ(data.Objects[0].Position1.x, 0.0f);
  EXPECT_EQ(data.Objects[0].Position1.y, 100.0f);
}

TEST_F(EditorTest, CircleWallHandlesMoveAndResizeTheCircle) {
  AddCircleWall(data.Objects, u"Kreis", 10, 0, 40, 40, 60, 60, true);
  Refresh();
  ClickTank(40, 40);
  const QPoint one = HandleCentre(1), two = HandleCentre(2);
  DragHandle(1, {one + QPoint(30, 20)});
  EXPECT_EQ(HandleCentre(1), one + QPoint(30, 20));
  EXPECT_EQ(HandleCentre(2), two + QPoint(30, 20));  // the whole circle moved
  // Handle 2, 40 right of and 10 below handle 1's corner: 10 and 10.
  const QPoint corner = HandleCentre(1) - QPoint(12, 12);
  DragHandle(2, {corner + QPoint(40, 10)});
  EXPECT_EQ(HandleCentre(2), corner + QPoint(10, 10));
  EXPECT_FLOAT_EQ(data.Objects[0].Position2.x, (corner.x() + 10) / 315.0f * 100);
  EXPECT_FLOAT_EQ(data.Objects[0].Position2.y, (corner.y() + 10) / 315.0f * 100);
}

// ---- Property panels ----

TEST_F(EditorTest, FillingWritesBackWhatTheSlidersCannotShow) {
  AddDropExciter(data.Objects, u"Tropfen", 1, 50, 20, 20, 1500, false, 10, true);
  AddScreen(data.Objects, u"Schirm", true, 10, 80, 90, 80, 1.234f);
  AddDropExciter(data.Objects, u"Langsam", 1, 50, 50, 20, 3000, false, 10, true);
  Refresh();
  ClickTank(50, 20);  // the time slider now stands at 3
  ClickTank(20, 20);
  EXPECT_TRUE(Visible(P::DropExciter));
  EXPECT_EQ(Slider(P::DropExciter, "TrackbarPropertiesDropExciterFrequency")->value(), 1);
  EXPECT_EQ(data.Objects[0].Frequency, 1000);  // 1500 ms shows as 1 s and becomes 1000 ms
  EXPECT_EQ(data.Objects[2].Frequency, 3000);

  ClickTank(10, 80);
  EXPECT_TRUE(Visible(P::Screen));
  EXPECT_FALSE(Visible(P::DropExciter));
  EXPECT_EQ(Slider(P::Screen, "TrackBarPropertiesScreenStretchFactor")->value(), 123);
  EXPECT_EQ(data.Objects[1].Custom1Single, 1.23f);
  Slider(P::Screen, "TrackBarPropertiesScreenStretchFactor")->setValue(150);
  EXPECT_EQ(data.Objects[1].Custom1Single, 1.5f);
  // The screen's graph shows in the panel with the next frame.
  Frame();
  const auto* image = window->Panel(P::Screen)->findChild<QLabel*>("ImageScreen");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixmap().size(), QSize(313, 177));
}

TEST_F(EditorTest, DropModeButtonsAndTheirTextsSwitchTheRows) {
  AddRandomExciter(data.Objects, u"Regen", 0, 50, 20, 20, 60, 60, 500, true, 20, true);
  Refresh();
  ClickTank(20, 20);
  auto* panel = window->Panel(P::RainExciter);
  QWidget* probability = panel->findChild<QWidget*>("PanelPropertiesRainExciterProbability");
  QWidget* time = panel->findChild<QWidget*>("PanelPropertiesRainExciterDropFrequency");
  EXPECT_TRUE(probability->isVisible());
  EXPECT_FALSE(time->isVisible());

  // A click on the text "nach Zeitvorgabe" is a click on its button.
  QTest::mouseClick(panel->findChild<QLabel*>("RadioButtonPropertiesRainExciterTimeText"),
                    Qt::LeftButton);
  EXPECT_EQ(data.Objects[0].DropRandom, 0);
  EXPECT_FALSE(probability->isVisible());
  EXPECT_TRUE(time->isVisible());
  // 500 ms shows as 0 s, clamped to 1 s; the slider already stood at 1, so
  // nothing moved and nothing is written back.
  EXPECT_EQ(Slider(P::RainExciter, "TrackbarPropertiesRainExciterFrequency")->value(), 1);
  EXPECT_EQ(data.Objects[0].Frequency, 500);
  Slider(P::RainExciter, "TrackbarPropertiesRainExciterFrequency")->setValue(3);
  EXPECT_EQ(data.Objects[0].Frequency, 3000);

  QTest::mouseClick(panel->findChild<QRadioButton*>("RadioButtonPropertiesRainExciterRandom"),
                    Qt::LeftButton);
  EXPECT_EQ(data.Objects[0].DropRandom, 1);
  EXPECT_TRUE(probability->isVisible());
  EXPECT_FALSE(time->isVisible());
}

TEST_F(EditorTest, APhaseChangeRestartsTheWaves) {
  AddSingleExciter(data.Objects, u"A", 0, 50, 20, 20, 40, 0, true);
  AddSingleExciter(data.Objects, u"B", 0, 50, 80, 80, 40, 90, true);
  Refresh();
  const auto wavesRun = [&] {
    Click(window->PlayControls()->NextFrame());
    Click(window->PlayControls()->NextFrame());
    return !FlatWater(*data.RippleTank);
  };
  ClickTank(20, 20);
  ASSERT_TRUE(wavesRun());
  ClickTank(80, 80);  // the phase slider moves from 0 to 90: the water restarts
  EXPECT_TRUE(FlatWater(*data.RippleTank));

  ASSERT_TRUE(wavesRun());
  Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterPhase")->setValue(45);
  EXPECT_EQ(data.Objects[1].InitPhase, 45);
  EXPECT_TRUE(FlatWater(*data.RippleTank));

  // The keyboard moves a focused slider too.
  QSlider* amplitude = Slider(P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude");
  amplitude->setFocus(Qt::MouseFocusReason);  // as by a click
  QTest::keyClick(amplitude, Qt::Key_Right);
  EXPECT_EQ(data.Objects[1].Amplitude, 51);
}

TEST_F(EditorTest, RectangleAndEllipseWallsSetOnlyTheirEdge) {
  AddRectangleWall(data.Objects, u"Rechteck", 1, 0, 20, 20, 40, 40, true);
  AddEllipseWall(data.Objects, u"Ellipse", 1, 0, 60, 60, 80, 80, true);
  data.Objects[1].Custom3Integer = SwallowingEdge;
  Refresh();
  for (const float at : {20.0f, 80.0f}) {
    ClickTank(at, at);
    ASSERT_TRUE(Visible(P::WallPlain));
    EXPECT_TRUE(window->Panel(P::WallPlain)->findChildren<QSlider*>().empty());
    const QComboBox* edge = window->Panel(P::WallPlain)->Choice("ComboBoxPropertiesWallEdge");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->currentText(), at < 50 ? "reflektierend" : "schluckend");
  }
}

// "Rand": choosing "schluckend" makes the wall's cells swallow at once, one
// step of the history that undo takes back; the top view draws the wall in
// its own colour; a duplicate keeps the edge.
TEST_F(EditorTest, TheEdgeListMakesAWallSwallowAsOneStepOfTheHistory) {
  AddLinearWall(data.Objects, u"Wand", 1, 0, 10, 50, 90, 50, true);
  Refresh();
  ClickTank(10, 50);
  ASSERT_TRUE(Visible(P::Wall));
  QComboBox* edge = window->Panel(P::Wall)->Choice("ComboBoxPropertiesWallEdge");
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->currentText(), "reflektierend");
  ASSERT_EQ(data.RippleTank->SwallowMap[50][50], 0);
  const auto wallPixels = [&](tColor color) {
    const QImage top = window->TankView()->Image()->grab().toImage();
    int count = 0;
    for (int x = Pixel(20, 50).x(); x <= Pixel(80, 50).x(); ++x)
      for (int dy = -3; dy <= 3; ++dy) {
        const QColor c = top.pixelColor(x, Pixel(20, 50).y() + dy);
        count += c == QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF) ? 1 : 0;
      }
    return count;
  };
  const tTopViewColors colors = TopViewColors(false);
  EXPECT_GT(wallPixels(colors.colorWallLine), 0);
  EXPECT_EQ(wallPixels(colors.colorSwallowingWallLine), 0);

  edge->setCurrentIndex(1);  // as the user's choice in the list
  QApplication::processEvents();
  EXPECT_EQ(data.Objects[0].Custom3Integer, SwallowingEdge);
  EXPECT_EQ(data.RippleTank->WallMap[50][50], 1);
  EXPECT_EQ(data.RippleTank->SwallowMap[50][50], 1);
  EXPECT_EQ(window->Commands().File.Undo->text(), "Rückgängig: Rand ändern");
  EXPECT_GT(wallPixels(colors.colorSwallowingWallLine), 0);
  EXPECT_EQ(wallPixels(colors.colorWallLine), 0);

  window->Commands().Duplicate->trigger();
  QApplication::processEvents();
  ASSERT_EQ(data.Objects.size(), 2u);
  EXPECT_EQ(data.Objects[1].Custom3Integer, SwallowingEdge);
  window->Commands().File.Undo->trigger();  // the duplicate
  window->Commands().File.Undo->trigger();  // the edge
  QApplication::processEvents();
  ASSERT_EQ(data.Objects.size(), 1u);
  EXPECT_EQ(data.Objects[0].Custom3Integer, ReflectingEdge);
  EXPECT_EQ(data.RippleTank->SwallowMap[50][50], 0);
  EXPECT_EQ(data.RippleTank->WallMap[50][50], 1);
  EXPECT_EQ(edge->currentText(), "reflektierend");
}

TEST_F(EditorTest, WallSlidersReshapeTheWallMapAtOnce) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 10, 50, 90, 50, true);
  Refresh();
  ClickTank(10, 50);
  ASSERT_TRUE(Visible(P::Wall));
  int before = 0;
  for (int x = 0; x < 100; ++x) before += data.RippleTank->WallMap[x][50];
  Slider(P::Wall, "TrackBarPropertiesWallGapWidth")->setValue(10);
  EXPECT_EQ(data.Objects[0].Custom2Integer, 10);
  int after = 0;
  for (int x = 0; x < 100; ++x) after += data.RippleTank->WallMap[x][50];
  EXPECT_LT(after, before);  // slits opened
}

TEST_F(EditorTest, SwitchingAnObjectOffTakesItOutOfTheTank) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 10, 50, 90, 50, true);
  Refresh();
  ASSERT_EQ(data.RippleTank->WallMap[50][50], 1);
  window->CheckListBoxObjectListClickCheck(1, false);
  EXPECT_EQ(data.Objects[0].Enabled, 0);
  EXPECT_EQ(data.RippleTank->WallMap[50][50], 0);
  window->CheckListBoxObjectListClickCheck(0, false);  // the tank row stays checked
  EXPECT_TRUE(window->ObjectList().Row(0).Checked);
}

TEST_F(EditorTest, AProjectFromTheCommandLineOpensWithoutPanelOrHandles) {
  tProgramData other;
  SetDefaults(other);
  AddSingleExciter(other.Objects, u"Erreger", 0, 50, 20, 20, 40, 0, true);
  SaveProject(other, Path("p.velmora3d"));
  ClickTank(80, 80);
  AddSingleExciter(data.Objects, u"Alt", 0, 50, 50, 50, 40, 0, true);
  Refresh();
  ClickTank(50, 50);
  ASSERT_TRUE(AnyPanelVisible());
  window->FormShow(QString::fromStdString(Path("p.velmora3d")));
  EXPECT_FALSE(AnyPanelVisible());
  EXPECT_EQ(HandlesVisible(), std::vector<bool>(5, false));
  EXPECT_FALSE(DeleteButton()->isVisible());
  EXPECT_EQ(window->ObjectList().Count(), 2);
  Frame();
  EXPECT_FALSE(window->findChild<QLabel*>("CaptionDirect3D")->isVisible());  // frames drawn
}

}  // namespace

// On a finer grid the top view, its handles and the screen graph work as on
// 100 cells: a click selects, a drag moves the wall and, on release, its map
// cells on the 300-cell grid, and a running screen draws its waves.
TEST_F(EditorTest, OnAFinerGridSelectingDraggingAndTheScreenStillWork) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 20, 50, 40, 50, true);
  AddScreen(data.Objects, u"Schirm", true, 10, 75, 90, 75, 1.0f);
  AddSingleExciter(data.Objects, u"Erreger", 2, 50, 50, 70, 60, 0, true);
  Refresh();
  QComboBox* sizes = window->SettingsPanel()->GridSizeList();
  sizes->setCurrentIndex(sizes->findData(300));
  ASSERT_EQ(data.RippleTank->SizeX, 300);
  EXPECT_EQ(data.RippleTank->WallMap[90][150], 1);  // (30, 50) in the tank

  ClickTank(40, 50);
  ASSERT_EQ(window->SelectedObject(), 0);
  DragHandle(2, {Pixel(45, 60), Pixel(60, 80)});
  EXPECT_EQ(data.RippleTank->WallMap[90][150], 0);
  EXPECT_EQ(data.RippleTank->WallMap[120][195], 1);  // (40, 65) on the dragged wall

  ClickTank(10, 75);
  ASSERT_EQ(window->SelectedObject(), 1);
  Click(window->PlayControls()->Start());
  Pump(60);
  Frame();
  const auto* image = window->Panel(P::Screen)->findChild<QLabel*>("ImageScreen");
  ASSERT_NE(image, nullptr);
  const QImage graph = image->pixmap().toImage();
  // The curve leaves the zero line somewhere: the screen samples the finer grid.
  int offLine = 0;
  for (int x = 2; x < graph.width() - 2; ++x)
    for (int y = 2; y < graph.height() - 2; ++y)
      if (std::abs(y - graph.height() / 2) > 3 && graph.pixelColor(x, y).red() > 200 &&
          graph.pixelColor(x, y).green() < 80)
        ++offLine;
  EXPECT_GT(offLine, 0);
}

// The selected screen's graph in the window: the velocity's curve about the
// zero line, and its root mean square over time rising from that line, so
// that the double slit's bright fringes point up.
TEST_F(EditorTest, TheScreensIntensityRisesAboveTheZeroLine) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT_MIT_SCHIRM");
  Click(window->PlayControls()->Start());
  window->Pump().SetFastForward(4);
  Pump(75);  // 300 steps: the fringes stand on the screen
  Click(window->PlayControls()->Pause());
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 4);  // "Schirm"
  ASSERT_EQ(window->SelectedObject(), 4);
  Frame();
  const auto* image = window->Panel(P::Screen)->findChild<QLabel*>("ImageScreen");
  ASSERT_NE(image, nullptr);
  const QImage graph = image->pixmap().toImage();
  const QColor blue = FormColors(false).colorScreenIntensity;
  const int middle = graph.height() / 2;
  int above = 0, below = 0, highest = middle;
  for (int x = 2; x < graph.width() - 2; ++x)
    for (int y = 2; y < graph.height() - 2; ++y) {
      if (graph.pixelColor(x, y) != blue) continue;
      above += y < middle - 1;
      below += y > middle + 1;  // the 2-pixel pen reaches one row past the line
      highest = std::min(highest, y);
    }
  EXPECT_GT(above, 100);
  EXPECT_EQ(below, 0);
  EXPECT_LT(highest, middle - 20);  // the fringes stand well above the line
}

// ---- The slit plate ----

// Added from the add menu, a slit plate is selected with its panel: number,
// width and spacing of its slits beside their sliders; the top view shows its
// slits open; a slider changes the wall map at once; and on a grid that
// cannot hold the stated width the panel says what the map holds.
TEST_F(EditorTest, ASlitPlateShowsItsSlitsAndWhatTheGridMakesOfThem) {
  AddFromMenu("Spaltblende");
  ASSERT_EQ(data.Objects.size(), 1u);
  ClickTank(Pixel(20, 30) + QPoint(0, 4));  // along the plate, far from its handles
  ASSERT_EQ(window->SelectedObject(), 0);
  ASSERT_TRUE(Visible(P::SlitPlate));
  tPropertyPanelWidget* panel = window->Panel(P::SlitPlate);
  EXPECT_EQ(panel->Value("TrackBarPropertiesSlitPlateSlits")->Shown()->text(), "2");
  EXPECT_EQ(panel->Value("TrackBarPropertiesSlitPlateWidth")->Shown()->text(), "6,0 Einh.");
  EXPECT_EQ(panel->Value("TrackBarPropertiesSlitPlateSpacing")->Shown()->text(), "16,0 Einh.");
  QLabel* note = panel->ReadoutLine("LabelPropertiesSlitPlateGrid");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisible());  // 100 cells hold the stated slits

  // The top view: open water in the slits (x = 39..44, 55..60), the plate beside them.
  const QImage view = window->TankView()->Image()->grab().toImage();
  const auto plateAt = [&](float x) {
    return view.pixelColor(Pixel(x, 30)) == view.pixelColor(Pixel(20, 30));
  };
  EXPECT_FALSE(plateAt(41.5f));
  EXPECT_FALSE(plateAt(57.5f));
  EXPECT_TRUE(plateAt(50));
  EXPECT_TRUE(plateAt(80));

  Slider(P::SlitPlate, "TrackBarPropertiesSlitPlateWidth")->setValue(30);
  EXPECT_EQ(data.Objects[0].Custom1Single, 3.0f);
  int open = 0;
  for (int x = 0; x < 100; ++x) open += data.RippleTank->WallMap[x][30] == 0;
  EXPECT_EQ(open, 6);

  window->Document().SetGridSize(137);
  QApplication::processEvents();
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(),
            "Bei 137 Zellen je Seite: Spaltbreite 2,92 Einh. (4 Zellen) statt 3,0 Einh.\n"
            "Bei 137 Zellen je Seite: Spaltabstand 16,06 Einh. (22 Zellen) statt 16,0 Einh.");
}

// A slit plate's two handles are its ends, dragged like a linear wall's: the
// top view follows at once, the wall map (its slits centred on the new line)
// when the mouse is released, in one step of the history.
TEST_F(EditorTest, ASlitPlatesEndsAreDraggedLikeAWallsAndItsSlitsFollow) {
  AddSlitPlate(data.Objects, u"Spaltblende", 1, 4, 10, 10, 50, 90, 50, true);
  Refresh();
  ClickTank(50, 50);  // in its slit: still along its line
  ASSERT_EQ(window->SelectedObject(), 0);
  EXPECT_EQ(HandlesVisible(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(HandleCentre(1), Pixel(10, 50));
  EXPECT_EQ(HandleCentre(2), Pixel(90, 50));
  const auto openColumns = [&](int last = 90) {  // of the plate's cells 10 .. last
    std::vector<int> open;
    for (int x = 10; x <= last; ++x)
      if (data.RippleTank->WallMap[x][50] == 0) open.push_back(x);
    return open;
  };
  EXPECT_EQ(openColumns(), (std::vector<int>{48, 49, 50, 51}));  // cells 10..90, centred
  const int steps = window->Document().History().Count();

  DragHandle(2, {Pixel(80, 50), Pixel(70, 50)}, /*release=*/false);
  EXPECT_NEAR(data.Objects[0].Position2.x, 70, 0.5);
  EXPECT_EQ(openColumns(), (std::vector<int>{48, 49, 50, 51}));  // the map waits for the release
  DragHandle(2, {Pixel(70, 50)});
  EXPECT_EQ(window->Document().History().Count(), steps + 1);
  const int end = static_cast<int>(std::nearbyint(data.Objects[0].Position2.x));
  const std::vector<int> open = openColumns(end);
  ASSERT_EQ(open.size(), 4u);
  EXPECT_LE(std::abs((open.front() - 10) - (end - open.back())), 1);  // centred on the new line
  EXPECT_EQ(data.RippleTank->WallMap[end][50], 1);
  EXPECT_EQ(data.RippleTank->WallMap[end + 1][50], 0);  // beyond the new end: open water
}
