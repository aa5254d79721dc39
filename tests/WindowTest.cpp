// The main window for real: play controls, the pump, camera input and frames
// read back from the OpenGL view (under Xvfb with Mesa's software renderer).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "PlayControls.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UVelmora3D.h"
#include "support/WindowFixture.h"

namespace {

float Distance(const tVector3f& a, const tVector3f& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// Adds nothing to tWindowFixture but a suite name of its own.
class WindowTest : public tWindowFixture {};

}  // namespace

// Start and Pause take each other's place, so just one of them is visible at a time, and NextFrame
// is enabled only while the tank is paused.
TEST_F(WindowTest, StartPauseAndSingleStepShowThePlayState) {
  EXPECT_TRUE(data.RippleTank->Paused);
  EXPECT_TRUE(window->PlayControls()->Start()->isVisible());
  EXPECT_FALSE(window->PlayControls()->Pause()->isVisible());
  EXPECT_TRUE(window->PlayControls()->NextFrame()->isEnabled());

  Click(window->PlayControls()->Start());
  EXPECT_FALSE(data.RippleTank->Paused);
  EXPECT_FALSE(window->PlayControls()->Start()->isVisible());
  EXPECT_TRUE(window->PlayControls()->Pause()->isVisible());
  EXPECT_FALSE(window->PlayControls()->NextFrame()->isEnabled());

  Click(window->PlayControls()->Pause());
  EXPECT_TRUE(data.RippleTank->Paused);
  EXPECT_TRUE(window->PlayControls()->Start()->isVisible());
  EXPECT_TRUE(window->PlayControls()->NextFrame()->isEnabled());
}

TEST_F(WindowTest, WavesRunOnlyWhileStartedAndResetFlattensThemButKeepsRunning) {
  AddSingleExciter(data.Objects, u"E", 1, 50, 50, 50, 40, 0, true);
  Pump(5);
  EXPECT_TRUE(FlatWater(*data.RippleTank));  // paused

  Click(window->PlayControls()->NextFrame());
  EXPECT_FALSE(FlatWater(*data.RippleTank));  // one step
  // The exciter's frequency is the phase added per step, so one step from 0 gives 40 degrees.
  EXPECT_EQ(data.Objects[0].CurrentAngle, 40);

  Click(window->PlayControls()->Start());
  // The phase comes back to 40 after nine steps (9 x 40 = 360), so a multiple of nine here would
  // break the next check. Ten steps give 40 + 400 = 440, which wraps to 80.
  Pump(10);
  EXPECT_NE(data.Objects[0].CurrentAngle, 40);  // the phase ran on
  Click(window->PlayControls()->Reset());
  // Checked before the next Pump, since the tank keeps running and the first tick would raise
  // waves again.
  EXPECT_TRUE(FlatWater(*data.RippleTank));
  EXPECT_EQ(data.Objects[0].CurrentAngle, 0);
  EXPECT_FALSE(data.RippleTank->Paused);
  Pump(3);
  EXPECT_FALSE(FlatWater(*data.RippleTank));
}

// Timed drops fall per simulated time, 26 ms per step, whatever the real
// clock does and at every fast-forward.
TEST_F(WindowTest, TimedDropsFollowTheSimulatedClock) {
  AddDropExciter(data.Objects, u"T", 1, 50, 50, 50, 1000, false, 0, true);
  const uint32_t start = tPump::SimulatedStart;
  Click(window->PlayControls()->NextFrame());  // restarted timer: the first step drops at once
  EXPECT_EQ(data.Objects[0].LastTimer, start);
  clock.Advance(5000);  // real time does not count
  for (int i = 0; i < 38; ++i) Click(window->PlayControls()->NextFrame());
  EXPECT_EQ(data.Objects[0].LastTimer, start);  // 38 x 26 = 988 ms is not more than 1000
  Click(window->PlayControls()->NextFrame());
  EXPECT_EQ(data.Objects[0].LastTimer, start + 39 * 26);

  // Sixteen steps per tick: the next drop still after 39 steps, 3 ticks on.
  window->Pump().SetFastForward(16);
  const uint64_t before = window->Pump().StepsTaken();
  Click(window->PlayControls()->Start());
  Pump(3);
  EXPECT_EQ(window->Pump().StepsTaken() - before, 48u);
  EXPECT_EQ(data.Objects[0].LastTimer, start + 78 * 26);
}

// A pace the machine cannot keep: the play strip says what it reaches over
// the last two seconds, and nothing while it keeps 90 % of the chosen one.
TEST_F(WindowTest, APaceThatCannotBeKeptIsShownInThePlayStrip) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  QLabel* pace = window->PlayControls()->PaceLabel();
  const auto run = [&](int32_t steps, int ticks, uint32_t msPerTick) {
    window->Pump().SetFastForward(steps);
    for (int i = 0; i < ticks; ++i) {
      clock.Advance(msPerTick);
      window->Pump().Tick();
    }
    QApplication::processEvents();
  };
  Click(window->PlayControls()->Start());
  // Frames of 200 ms: four steps owed a tick, 16 x 4 x 26 ms in 200 ms.
  run(16, 8, 200);
  EXPECT_FALSE(pace->isVisible());  // not two seconds measured yet
  run(16, 12, 200);
  EXPECT_TRUE(pace->isVisible());
  EXPECT_EQ(pace->text(), QStringLiteral("Zeitraffer: 8,3×"));
  EXPECT_FALSE(pace->geometry().intersects(window->PlayControls()->Switch3D()->geometry()));
  // The plain pace on frames of 300 ms: 4 x 26 ms in 300 ms.
  run(1, 12, 300);
  EXPECT_EQ(pace->text(), QStringLiteral("Tempo: 0,3×"));
  // A machine that keeps the pace says nothing; nor does the paused water.
  run(1, 100, 26);
  EXPECT_FALSE(pace->isVisible());
  EXPECT_EQ(window->PlayControls()->width(), tPlayControls::Width);
  run(1, 12, 300);
  ASSERT_TRUE(pace->isVisible());
  Click(window->PlayControls()->Pause());
  run(1, 1, 26);
  EXPECT_FALSE(pace->isVisible());
}

TEST_F(WindowTest, WheelAndZoomButtonsStepTheCameraAndDragsOrbitIn3DOnly) {
  const tVector3f look = data.Camera->GetLookPosition();
  const float start = Distance(data.Camera->GetPosition(), look);
  // An angle delta of -120 is one notch of a common wheel, turned towards the user. It moves the
  // camera 3 units away from its look position, and one ZoomIn click takes the same 3 units back.
  QWheelEvent down(QPointF(500, 300), QPointF(500, 300), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window.get(), &down);
  EXPECT_NEAR(Distance(data.Camera->GetPosition(), look), start + 3, 1e-3);
  Click(window->PlayControls()->ZoomIn());
  EXPECT_NEAR(Distance(data.Camera->GetPosition(), look), start, 1e-3);

  QWidget* view = window->View();
  const tVector3f before = data.Camera->GetPosition();
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  QTest::mouseMove(view, QPoint(380, 300));
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(380, 300));
  const tVector3f turned = data.Camera->GetPosition();
  EXPECT_GT(Distance(turned, before), 1.0f);
  // An orbit changes the position but keeps the distance to the look position, so both are
  // checked: the first alone would also pass for a zoom.
  EXPECT_NEAR(Distance(turned, look), start, 1e-2);

  // The right button, or the left one with a modifier key, does not orbit.
  const tVector3f still = data.Camera->GetPosition();
  QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
  // Built by hand because QTest::mouseMove takes neither held buttons nor modifier keys as
  // arguments, and the view must see them during the move.
  QMouseEvent rightMove(QEvent::MouseMove, QPointF(390, 330), QPointF(390, 330), Qt::NoButton,
                        Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(view, &rightMove);
  QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, QPoint(390, 330));
  QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 300));
  QMouseEvent shiftMove(QEvent::MouseMove, QPointF(390, 330), QPointF(390, 330), Qt::NoButton,
                        Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(view, &shiftMove);
  QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(390, 330));
  EXPECT_EQ(data.Camera->GetPosition(), still);

  Click(window->PlayControls()->Switch3D());  // to 2D: drags do nothing
  // Lets the flight to the top view end first. A camera still in flight would change its position
  // without a drag and fail the comparison below.
  Pump(40);
  const tVector3f above = data.Camera->GetPosition();
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  QTest::mouseMove(view, QPoint(380, 340));
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(380, 340));
  EXPECT_EQ(data.Camera->GetPosition(), above);
}

TEST_F(WindowTest, ViewSwitchFliesToTheTopViewAndBack) {
  Click(window->PlayControls()->Switch3D());
  EXPECT_TRUE(data.RippleTank->Mode2D);
  // The click only starts the flight; the pump's ticks carry the camera along, so the position is
  // not compared until they have run.
  EXPECT_TRUE(data.Camera->NewPosInProgress);
  Pump(30);
  EXPECT_FALSE(data.Camera->IsMoving());
  // Compared without a tolerance, so the flight has to end exactly on its target and not merely
  // close to it.
  EXPECT_EQ(data.Camera->GetPosition(), (tVector3f{0, 0.001f, 25}));
  Click(window->PlayControls()->Switch3D());
  EXPECT_FALSE(data.RippleTank->Mode2D);
  Pump(30);
  EXPECT_EQ(data.Camera->GetPosition(), (tVector3f{0, 30, 25}));
}

TEST_F(WindowTest, FramesShowTheClearColourAndTheWaterFromAbove) {
  Click(window->PlayControls()->Switch3D());
  Pump(30);
  const QImage frame = Frame();
  ASSERT_FALSE(frame.isNull());
  // Corners: the white clear colour (the sky box is fully transparent).
  EXPECT_EQ(frame.pixelColor(2, 2).rgb() & 0xFFFFFF, 0xFFFFFFu);
  // Centre: the resting "WATER" colour (50, 50, 127) at alpha 229 over white.
  const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
  // Blending over white: 26 is 255 - 229, the share of the background. Red comes to 18080 / 255 =
  // 70 and blue to 35713 / 255 = 140 in integer division; the margin of 3 leaves room for rounding
  // in the renderer.
  EXPECT_NEAR(centre.red(), (50 * 229 + 255 * 26) / 255, 3);
  EXPECT_NEAR(centre.blue(), (127 * 229 + 255 * 26) / 255, 3);
}

TEST_F(WindowTest, IdleWindowStopsThePumpUntilSomethingChanges) {
  Pump(40);  // the start-up flight and fade end
  EXPECT_FALSE(window->Pump().IsActive());
  // The count is taken only once the pump is idle, so that twenty more ticks must leave it
  // unchanged.
  const int frames = window->Pump().FramesRequested();
  Pump(20);
  EXPECT_EQ(window->Pump().FramesRequested(), frames);
  Click(window->PlayControls()->ZoomOut());
  EXPECT_TRUE(window->Pump().IsActive());
  Pump(2);
  // One click wakes the pump for exactly one more frame, though two ticks pass.
  EXPECT_EQ(window->Pump().FramesRequested(), frames + 1);
}

TEST_F(WindowTest, ProjectFromTheCommandLineOpensWithItsCaption) {
  tProgramData other;
  SetDefaults(other);
  AddSingleExciter(other.Objects, u"Erreger", 0, 50, 20, 20, 40, 0, true);
  // The window itself starts in 3D, so a tank in 2D after loading can only have come from the
  // project file.
  other.RippleTank->Mode2D = true;
  SaveProject(other, Path("p.velmora3d"));
  window->FormShow(QString::fromStdString(Path("p.velmora3d")));
  EXPECT_EQ(window->windowTitle().toStdString(), "Velmora3D - [" + Path("p.velmora3d") + "]");
  ASSERT_EQ(data.Objects.size(), 1u);
  EXPECT_TRUE(data.RippleTank->Mode2D);
  // The button is checked for 3D, the opposite of Mode2D, and has to follow the loaded project
  // without a click.
  EXPECT_FALSE(window->PlayControls()->Switch3D()->isChecked());
  EXPECT_TRUE(data.RippleTank->Paused);
}

TEST_F(WindowTest, ResizeKeepsTheRunningExperimentAndRendersAtTheNewSize) {
  AddSingleExciter(data.Objects, u"E", 1, 50, 50, 50, 40, 0, true);
  Click(window->PlayControls()->Start());
  Pump(4);
  ASSERT_FALSE(FlatWater(*data.RippleTank));
  // One cell's height and the exciter's phase stand for the whole experiment. Both are compared
  // exactly below, so neither the resize nor Frame() may step or clear the tank.
  const float height = data.RippleTank->Height[50][52];
  const int32_t angle = data.Objects[0].CurrentAngle;
  window->resize(900, 650);
  QApplication::processEvents();
  const QImage frame = Frame();
  // The frame is measured in device pixels and the widget in logical ones, hence the ratio.
  EXPECT_EQ(frame.size(), window->View()->size() * window->View()->devicePixelRatio());
  EXPECT_EQ(data.RippleTank->Height[50][52], height);
  EXPECT_EQ(data.Objects[0].CurrentAngle, angle);
  EXPECT_FALSE(data.RippleTank->Paused);
  Pump(2);
  // Two ticks at one step each add 2 x 40 degrees, wrapped at 360.
  EXPECT_EQ(data.Objects[0].CurrentAngle, (angle + 80) % 360);  // the tank runs on
}
