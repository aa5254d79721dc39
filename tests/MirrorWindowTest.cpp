// The parabolic mirror in the real window, as a teacher builds it: added
// from the add menu with its panel and three handles, drawn on the top view
// and into the wall map, reshaped by its handles and sliders, each change
// one step of the history (under Xvfb).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSlider>
#include <QTest>

#include "AddMenu.h"
#include "CommandActions.h"
#include "MirrorShape.h"
#include "PropertyPanel.h"
#include "TankView.h"
#include "UTarvoCanvasProcedures.h"
#include "support/WindowFixture.h"

namespace {

using P = tPropertyPanel;

class MirrorWindowTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    ActivateForKeys();
    AddFromMenu("Parabolspiegel");
    Pump(1);
  }
  QPoint Pixel(tVector2f p) const { return {TankToPixel(p.x, 315), TankToPixel(p.y, 315)}; }
  QSlider* Slider(const char* name) const { return window->Panel(P::Mirror)->Slider(name); }
  QImage TopView() const {
    return window->TankView()->Image()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void Undo() {
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
  }
  tObjects& Mirror() { return data.Objects.at(0); }
};

}  // namespace

// The add menu puts the default mirror into the tank: selected, its panel
// shows focal length 20 and aperture 60, its handles stand on vertex, focus
// and rim, the top view shows its curve in the walls' colour and the wall
// map holds it.
TEST_F(MirrorWindowTest, TheAddMenusMirrorShowsItsPanelHandlesAndCurve) {
  ASSERT_EQ(data.Objects.size(), 1u);
  EXPECT_EQ(Mirror().Category, u"PARABOLIC MIRROR");
  EXPECT_EQ(Mirror().Name, u"Parabolspiegel");
  EXPECT_EQ(window->SelectedObject(), 0);
  ASSERT_TRUE(window->Panel(P::Mirror)->isVisible());
  EXPECT_EQ(Slider("TrackBarPropertiesMirrorFocalLength")->value(), 20);
  EXPECT_EQ(Slider("TrackBarPropertiesMirrorAperture")->value(), 60);
  const tMirrorShape shape = MirrorShapeOf(Mirror()).value();
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Handle(k)->isVisible()) << k;
  EXPECT_FALSE(Handle(4)->isVisible());
  EXPECT_EQ(HandleCentre(1), Pixel({80, 50}));
  EXPECT_EQ(HandleCentre(2), Pixel({60, 50}));
  EXPECT_EQ(HandleCentre(3), Pixel(MirrorRim(shape)));
  // The curve at s = -20, (75, 70): black on the light top view, a wall cell.
  const QImage top = TopView();
  EXPECT_EQ(top.pixel(Pixel({75, 70})) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(top.pixel(Pixel({72, 68})) & 0xFFFFFF, 0xFFFFFFu);  // open water beside it
  EXPECT_GE(data.RippleTank->WallMap[75][70] + data.RippleTank->WallMap[74][70], 1);
}

// The focus handle turns and shortens the mirror, its rim handle following;
// the wall map follows when the mouse is let go; one undo brings it back.
TEST_F(MirrorWindowTest, TheFocusHandleTurnsTheMirrorAndUndoTurnsItBack) {
  const tObjects before = Mirror();
  DragHandle(2, {Pixel({75, 40}), Pixel({80, 35})});
  EXPECT_NEAR(Mirror().Position2.x, 80, 0.2);
  EXPECT_NEAR(Mirror().Position2.y, 35, 0.2);
  EXPECT_EQ(Mirror().Position1, before.Position1);
  EXPECT_EQ(Slider("TrackBarPropertiesMirrorFocalLength")->value(), 15);
  // The rim, 30 to the right of the axis at x = 110, has its handle at the
  // view's edge.
  const tVector2f rim = MirrorRim(MirrorShapeOf(Mirror()).value());
  EXPECT_NEAR(rim.x, 110, 0.3);
  EXPECT_LE((HandleCentre(3) - QPoint(315, Pixel(rim).y())).manhattanLength(), 1);
  // Opening upwards now: the curve passes (80 +- 20, 50 - 400 / 60).
  EXPECT_EQ(data.RippleTank->WallMap[75][70], 0);
  EXPECT_EQ(data.Objects.size(), 1u);
  Undo();
  EXPECT_EQ(Mirror(), before);
  EXPECT_EQ(HandleCentre(2), Pixel({60, 50}));
  EXPECT_GE(data.RippleTank->WallMap[75][70] + data.RippleTank->WallMap[74][70], 1);
}

// The focal length slider moves the focus along the axis, the aperture
// slider the rim; the handles stand where the mirror now has them, the wall
// map follows at once, and each move is a step that undo takes back.
TEST_F(MirrorWindowTest, TheSlidersReshapeTheMirrorAndMoveItsHandles) {
  const tObjects before = Mirror();
  Slider("TrackBarPropertiesMirrorFocalLength")->setValue(30);
  QApplication::processEvents();
  EXPECT_EQ(Mirror().Position2, (tVector2f{50, 50}));
  EXPECT_EQ(HandleCentre(2), Pixel({50, 50}));
  Slider("TrackBarPropertiesMirrorAperture")->setValue(40);
  QApplication::processEvents();
  EXPECT_EQ(Mirror().Custom1Single, 40.0f);
  const tMirrorShape shape = MirrorShapeOf(Mirror()).value();
  EXPECT_EQ(HandleCentre(3), Pixel(MirrorRim(shape)));
  // The rim is at 30 across now: nothing of the mirror at (72.5, 80) any more.
  EXPECT_EQ(data.RippleTank->WallMap[72][80] + data.RippleTank->WallMap[73][80], 0);
  Undo();
  Undo();
  EXPECT_EQ(Mirror(), before);
  EXPECT_EQ(HandleCentre(3), Pixel(MirrorRim(MirrorShapeOf(before).value())));
}

// Ctrl + D duplicates the selected mirror onto itself with its shape; the
// copy is selected with its panel and handles, and undo takes it away.
TEST_F(MirrorWindowTest, ADuplicateHasTheMirrorsShapeAndUndoRemovesIt) {
  Slider("TrackBarPropertiesMirrorAperture")->setValue(44);
  QApplication::processEvents();
  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(data.Objects.size(), 2u);
  EXPECT_EQ(data.Objects[1].Name, u"Parabolspiegel (1)");
  EXPECT_EQ(data.Objects[1].Category, u"PARABOLIC MIRROR");
  EXPECT_EQ(data.Objects[1].Position1, Mirror().Position1);
  EXPECT_EQ(data.Objects[1].Position2, Mirror().Position2);
  EXPECT_EQ(data.Objects[1].Custom1Single, 44.0f);
  EXPECT_EQ(window->SelectedObject(), 1);
  EXPECT_TRUE(window->Panel(P::Mirror)->isVisible());
  EXPECT_EQ(Slider("TrackBarPropertiesMirrorAperture")->value(), 44);
  EXPECT_TRUE(Handle(3)->isVisible());
  Undo();
  EXPECT_EQ(data.Objects.size(), 1u);
  EXPECT_EQ(Mirror().Custom1Single, 44.0f);
}
