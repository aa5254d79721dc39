// The measuring ruler in the real window: drawn by a drag with the latching
// ruler button or with Shift on open water, removed by Escape and by a click
// on open water, never stealing a handle drag, and never part of the project
// (under Xvfb).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "LeftColumn.h"
#include "Overlay.h"
#include "ProbeControl.h"
#include "ProbeLook.h"
#include "Probes.h"
#include "RulerRules.h"
#include "RulerTool.h"
#include "TankView.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "View3D.h"
#include "support/PixelCount.h"
#include "support/WindowFixture.h"

namespace {

class RulerTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    window->Ask.ShowError = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
    ActivateForKeys();
  }

  void Refresh() { window->Document().TableChanged(); }

  static QPoint Pixel(float x, float y) { return {TankToPixel(x, 315), TankToPixel(y, 315)}; }

  // Sends one mouse event to `target` at `picture` (pixels of the top view).
  void Send(QWidget* target, QEvent::Type type, QPoint picture, Qt::MouseButton button,
            Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    const QPoint global = window->TankView()->Image()->mapToGlobal(picture);
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
  }
  // A left drag on the picture from `from` to `to` (pixels), through the middle.
  void DragOnTank(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* image = window->TankView()->Image();
    Send(image, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    Send(image, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    Send(image, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    Send(image, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::processEvents();
  }
  void ClickTank(QPoint pixel) {
    QTest::mouseClick(window->TankView()->Image(), Qt::LeftButton, Qt::NoModifier, pixel);
    QApplication::processEvents();
  }
  void Key(Qt::Key key) {
    QTest::keyClick(window.get(), key);
    QApplication::processEvents();
  }

  QToolButton* RulerButton() const { return window->LeftColumn()->RulerButton(); }
  std::optional<tRulerLine> Line() const { return window->Ruler()->Line(); }
  std::string Label() const {
    const std::optional<tRulerLine> line = Line();
    return line ? QString::fromStdU16String(line->Label).toStdString() : "(kein Lineal)";
  }
  // True when the top view shows the ruler's orange at `pixel`.
  bool RulerColourAt(QPoint pixel) const {
    const QColor c = window->TankView()->Image()->grab().toImage().pixelColor(pixel);
    return c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 60;
  }
};

// ---- Drawing and removing ----

TEST_F(RulerTest, TheToolDrawsARulerThatReadsItsLengthAndEscapeRemovesIt) {
  AddSingleExciter(data.Objects, u"Erreger", 2, 50, 50, 85, 40, 0, true);
  Refresh();
  EXPECT_EQ(RulerButton()->toolTip(), QStringLiteral("Messlineal (Umschalt + Ziehen)"));
  ASSERT_TRUE(RulerButton()->isCheckable());
  QTest::mouseClick(RulerButton(), Qt::LeftButton);
  ASSERT_TRUE(window->Ruler()->Latched());

  // 40 units to the right: 40 cells on the 100-cell grid, and the only
  // exciter's wavelengths.
  DragOnTank(Pixel(20, 50), Pixel(60, 50));
  ASSERT_TRUE(Line());
  EXPECT_EQ(Line()->From, (tVector2f{20.0f, PixelToTank(158, 315)}));
  EXPECT_EQ(Line()->To, (tVector2f{60.0f, PixelToTank(158, 315)}));
  const std::optional<double> wavelength =
      ExciterWavelength(*data.RippleTank, data.Objects[0], data.RippleTank->PhysicsMode);
  ASSERT_TRUE(wavelength);
  EXPECT_EQ(Label(), QString::fromStdU16String(
                         RulerLabel(ReadRuler(Line()->From, Line()->To, 100, wavelength)))
                         .toStdString());
  EXPECT_EQ(Label().rfind("40,0 Einh. · 40,0 Zellen · ", 0), 0u) << Label();
  EXPECT_NE(Label().find(" λ · 0,0°"), std::string::npos) << Label();
  EXPECT_TRUE(RulerColourAt(Pixel(40, 50)));
  // A drag is no click: nothing was selected, and the project is untouched.
  EXPECT_EQ(window->SelectedObject(), -1);
  EXPECT_FALSE(window->Document().IsModified());
  EXPECT_EQ(window->Document().History().Count(), 0);

  Key(Qt::Key_Escape);
  EXPECT_FALSE(Line());
  EXPECT_FALSE(RulerColourAt(Pixel(40, 50)));
}

TEST_F(RulerTest, ShiftDragOnOpenWaterDrawsWithoutTheToolAndAClickThereRemovesIt) {
  ASSERT_FALSE(window->Ruler()->Latched());
  DragOnTank(Pixel(20, 50), Pixel(60, 50));
  EXPECT_FALSE(Line());  // a plain drag without the tool draws nothing

  // Up and to the right on the screen: a positive angle.
  DragOnTank(Pixel(20, 80), Pixel(60, 40), Qt::ShiftModifier);
  ASSERT_TRUE(Line());
  EXPECT_EQ(Label(), "56,6 Einh. · 56,6 Zellen · 45,0°");

  ClickTank(Pixel(90, 10));
  EXPECT_FALSE(Line());
}

// The tools on the top view take the mouse in turn: a Shift drag on open
// water is the ruler's even with the probe tool latched (no probe), a click on
// open water then both removes the ruler and places a probe, and the select
// tool, last in turn, picks nothing while the probe tool takes the clicks.
TEST_F(RulerTest, TheRulerThenTheProbeToolThenSelectingTakeTheMouseInTurn) {
  AddSingleExciter(data.Objects, u"E", 2, 250, 50, 50, 40, 0, true);
  Refresh();
  QToolButton* probeTool = window->LeftColumn()->ProbeButton();
  QTest::mouseClick(probeTool, Qt::LeftButton);
  ASSERT_TRUE(window->Probes().Latched());

  DragOnTank(Pixel(20, 80), Pixel(60, 40), Qt::ShiftModifier);
  ASSERT_TRUE(Line());
  EXPECT_EQ(window->Probes().Probes().Count(), 0);

  ClickTank(Pixel(90, 10));
  EXPECT_FALSE(Line());
  EXPECT_EQ(window->Probes().Probes().Count(), 1);

  ClickTank(Pixel(50, 50));  // on the exciter's handle slot: a probe, no selection
  EXPECT_EQ(window->Probes().Probes().Count(), 2);
  EXPECT_EQ(window->SelectedObject(), -1);

  QTest::mouseClick(probeTool, Qt::LeftButton);  // the tool released
  ClickTank(Pixel(50, 50));
  EXPECT_EQ(window->SelectedObject(), 0);
  EXPECT_EQ(window->Probes().Probes().Count(), 2);
}

// Without a selection two exciters leave the wavelength open; selecting one
// (a click on it, which keeps the ruler, also with the tool latched) counts
// its waves; a switch to the finer grid doubles the cells.
TEST_F(RulerTest, TheLabelFollowsTheSelectionAndTheGrid) {
  AddSingleExciter(data.Objects, u"A", 2, 50, 20, 20, 40, 0, true);
  AddSingleExciter(data.Objects, u"B", 2, 50, 80, 20, 60, 0, true);
  Refresh();
  QTest::mouseClick(RulerButton(), Qt::LeftButton);
  DragOnTank(Pixel(10, 60), Pixel(90, 60));
  EXPECT_EQ(Label(), "80,0 Einh. · 80,0 Zellen · 0,0°");

  ClickTank(Pixel(80, 20));
  ASSERT_EQ(window->SelectedObject(), 1);
  const std::optional<double> b =
      ExciterWavelength(*data.RippleTank, data.Objects[1], data.RippleTank->PhysicsMode);
  ASSERT_TRUE(b);
  EXPECT_EQ(Label(),
            QString::fromStdU16String(RulerLabel(ReadRuler(Line()->From, Line()->To, 100, b)))
                .toStdString());

  ASSERT_TRUE(SetGridSize(*data.RippleTank, 200));
  window->Ruler()->Refresh();
  EXPECT_EQ(Label().rfind("80,0 Einh. · 160,0 Zellen · ", 0), 0u) << Label();
}

TEST_F(RulerTest, AHandleDragWithShiftStillMovesTheHandleAndDrawsNoRuler) {
  AddSingleExciter(data.Objects, u"Erreger", 2, 50, 30, 30, 40, 0, true);
  Refresh();
  ClickTank(Pixel(30, 30));
  ASSERT_EQ(window->SelectedObject(), 0);

  QWidget* handle = Handle(1);
  Send(handle, QEvent::MouseButtonPress, HandleCentre(1), Qt::LeftButton, Qt::LeftButton,
       Qt::ShiftModifier);
  Send(handle, QEvent::MouseMove, Pixel(45, 40), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  Send(handle, QEvent::MouseMove, Pixel(60, 50), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  Send(handle, QEvent::MouseButtonRelease, Pixel(60, 50), Qt::LeftButton, Qt::NoButton,
       Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(data.Objects[0].Position1.x, PixelToTank(189, 315));
  EXPECT_FALSE(Line());

  // Shift and a drag that starts on the object beside its handle (not on
  // open water) is no ruler either.
  DragOnTank(Pixel(66, 56), Pixel(90, 90), Qt::ShiftModifier);
  EXPECT_FALSE(Line());
}

// ---- View state ----

TEST_F(RulerTest, IsNeverSavedSurvivesResetAndGoesWithNewAndLoading) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 20, 50, 40, 50, true);
  Refresh();
  const std::string without = Path("ohne.velmora3d"), with = Path("mit.velmora3d");
  window->Ask.ChooseSavePath = [&] { return QString::fromStdString(without); };
  ASSERT_TRUE(window->MenuItemSaveAsClick());

  DragOnTank(Pixel(10, 80), Pixel(90, 80), Qt::ShiftModifier);
  ASSERT_TRUE(Line());
  EXPECT_FALSE(window->Document().IsModified());
  window->Ask.ChooseSavePath = [&] { return QString::fromStdString(with); };
  ASSERT_TRUE(window->MenuItemSaveAsClick());
  EXPECT_EQ(ReadWholeFile(with), ReadWholeFile(without));

  window->SpeedButtonResetClick();
  EXPECT_TRUE(Line());
  ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(without)));
  EXPECT_FALSE(Line());

  DragOnTank(Pixel(10, 80), Pixel(90, 80), Qt::ShiftModifier);
  ASSERT_TRUE(Line());
  window->MenuItemNewClick();
  EXPECT_FALSE(Line());
}

}  // namespace

// The measuring marks of the top view are drawn over the 3D view too, and so
// show in a saved picture: a probe's ring in its colour and the ruler's line.
// The probe and the ruler tools latch one at a time.
TEST_F(RulerTest, TheProbesAndTheRulerShowOverTheWaterAndInTheSavedPicture) {
  QToolButton* probeTool = window->LeftColumn()->ProbeButton();
  QTest::mouseClick(probeTool, Qt::LeftButton);
  ClickTank(Pixel(30, 40));
  ASSERT_EQ(window->Probes().Probes().Count(), 1);
  QTest::mouseClick(RulerButton(), Qt::LeftButton);
  EXPECT_TRUE(RulerButton()->isChecked());
  EXPECT_FALSE(probeTool->isChecked());
  DragOnTank(Pixel(20, 70), Pixel(80, 70));
  ASSERT_TRUE(Line().has_value());
  QTest::mouseClick(probeTool, Qt::LeftButton);
  EXPECT_FALSE(RulerButton()->isChecked());

  QString picture = QString::fromStdString(Path("marks.png"));
  window->Ask.ChoosePicturePath = [&picture](const QString&) { return picture; };
  window->MenuItemSavePictureClick();
  const tOverlay& overlay = window->View()->Renderer()->Overlay;
  ASSERT_EQ(overlay.Markers.size(), 1u);
  EXPECT_EQ(overlay.Markers[0].Text, u"1");
  EXPECT_NEAR(overlay.Markers[0].At.x, 30, 0.6);
  ASSERT_EQ(overlay.Lines.size(), 1u);
  EXPECT_EQ(overlay.Labels.size(), 1u);
  const QImage saved = QImage(picture).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(saved.isNull());
  EXPECT_GT(CountColour(saved, ProbeOverlayColor(1)), 10);
  EXPECT_GT(CountColour(saved, OverlayRulerColor), 30);
}
