// Moving point exciters in the real window: the panel's speed and direction
// sliders as user edits, duplicating, and the marks of the top view and the
// 3D view (under Xvfb).

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <cmath>
#include <limits>

#include "MotionLayer.h"
#include "Overlay.h"
#include "PropertyPanel.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "View3D.h"
#include "support/WindowFixture.h"

namespace {

using P = tPropertyPanel;

class MovingExcitersTest : public tWindowFixture {
 protected:
  // Puts the objects of the test into the list and selects object `index`.
  void Select(int index) {
    window->Document().TableChanged();
    SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, index);
    QApplication::processEvents();
  }
  QSlider* Slider(const char* name) const { return window->Panel(P::SingleExciter)->Slider(name); }
  QSlider* Mach() const { return Slider("TrackBarPropertiesSingleExciterMach"); }
  QSlider* Direction() const { return Slider("TrackBarPropertiesSingleExciterDirection"); }
  int Steps() const { return window->Document().History().Count(); }
  QLabel* MotionLine() const {
    return window->Panel(P::SingleExciter)->ReadoutLine("LabelPropertiesSingleExciterMotion");
  }
};

}  // namespace

TEST_F(MovingExcitersTest, TheSpeedAndDirectionSlidersAreUserEdits) {
  AddSingleExciter(data.Objects, u"P", 0, 50, 30, 40, 20, 0, true);
  Select(0);
  ASSERT_TRUE(window->Panel(P::SingleExciter)->isVisible());
  EXPECT_EQ(Mach()->value(), 0);
  const int before = Steps();
  ASSERT_FALSE(window->Document().IsModified());

  Mach()->setValue(10);
  EXPECT_EQ(data.Objects[0].Custom2Single, 0.5f);
  EXPECT_EQ(Steps(), before + 1);
  EXPECT_TRUE(window->Document().IsModified());
  EXPECT_EQ(window->Document().History().Text(before), u"Geschwindigkeit (Mach) ändern");
  Direction()->setValue(90);
  EXPECT_EQ(data.Objects[0].Custom3Single, 90.0f);
  EXPECT_EQ(Steps(), before + 2);

  window->Document().Undo();
  window->Document().Undo();
  EXPECT_EQ(data.Objects[0].Custom2Single, 0.0f);
  EXPECT_EQ(data.Objects[0].Custom3Single, 0.0f);
  EXPECT_EQ(Mach()->value(), 0);
}

// Showing the panel of an exciter whose fields hold what the sliders cannot
// show leaves the fields as they are.
TEST_F(MovingExcitersTest, ShowingThePanelKeepsOddMotionValues) {
  AddSingleExciter(data.Objects, u"A", 0, 50, 30, 40, 20, 0, true);
  data.Objects[0].Custom2Single = 1.0f;  // the sliders stand away from their start
  data.Objects[0].Custom3Single = 100.0f;
  AddSingleExciter(data.Objects, u"B", 0, 50, 70, 40, 20, 0, true);
  data.Objects[1].Custom2Single = 3.5f;
  data.Objects[1].Custom3Single = std::numeric_limits<float>::quiet_NaN();
  AddSingleExciter(data.Objects, u"C", 0, 50, 50, 80, 20, 0, true);
  data.Objects[2].Custom2Single = 0.52f;
  data.Objects[2].Custom3Single = 400.0f;
  Select(0);
  EXPECT_EQ(Mach()->value(), 20);
  Select(1);
  EXPECT_EQ(Mach()->value(), 0);
  EXPECT_EQ(data.Objects[1].Custom2Single, 3.5f);
  EXPECT_TRUE(std::isnan(data.Objects[1].Custom3Single));
  Select(2);
  EXPECT_EQ(Mach()->value(), 10);
  EXPECT_EQ(Direction()->value(), 359);
  EXPECT_EQ(data.Objects[2].Custom2Single, 0.52f);
  EXPECT_EQ(data.Objects[2].Custom3Single, 400.0f);
  EXPECT_FALSE(window->Document().IsModified());
}

TEST_F(MovingExcitersTest, AMovingExciterWithoutAWaveSaysItStands) {
  AddSingleExciter(data.Objects, u"P", 0, 50, 30, 40, 0, 0, true);  // frequency 0
  Select(0);
  ASSERT_NE(MotionLine(), nullptr);
  EXPECT_FALSE(MotionLine()->isVisible());
  Mach()->setValue(10);
  EXPECT_TRUE(MotionLine()->isVisible());
  EXPECT_EQ(MotionLine()->text(), QStringLiteral("Bewegung: steht, keine Welle"));
  Slider("TrackBarPropertiesSingleExciterFrequency")->setValue(60);
  EXPECT_FALSE(MotionLine()->isVisible());
}

TEST_F(MovingExcitersTest, DuplicatingKeepsTheMotion) {
  AddSingleExciter(data.Objects, u"P", 0, 50, 30, 40, 20, 0, true);
  data.Objects[0].Custom2Single = 1.5f;
  data.Objects[0].Custom3Single = 200.0f;
  Select(0);
  window->Commands().Duplicate->trigger();
  ASSERT_EQ(data.Objects.size(), 2u);
  EXPECT_EQ(data.Objects[1].Custom2Single, 1.5f);
  EXPECT_EQ(data.Objects[1].Custom3Single, 200.0f);
  EXPECT_EQ(window->SelectedObject(), 1);
  EXPECT_EQ(Mach()->value(), 30);
  EXPECT_EQ(Direction()->value(), 200);
}

// While a moving exciter runs, the 3D view's overlay rings it where it is
// now and the top view draws its path from the start to the tank's edge.
TEST_F(MovingExcitersTest, TheViewsMarkWhereTheExciterIsNow) {
  AddSingleExciter(data.Objects, u"P", 0, 50, 30, 40, 20, 0, true);
  AddSingleExciter(data.Objects, u"Steht", 0, 50, 70, 70, 20, 0, true);
  data.Objects[0].Custom2Single = 1.0f;
  data.Objects[0].Custom3Single = 0.0f;
  Select(0);
  for (int i = 0; i < 5; ++i) Click(window->PlayControls()->NextFrame());
  Frame();
  const tVector2f now = data.Objects[0].CurrentPosition;
  const tOverlay& overlay = window->View()->Renderer()->Overlay;
  int rings = 0;
  for (const tOverlayMarker& marker : overlay.Markers) {
    if (marker.Color != OverlayMotionColor) continue;
    ++rings;
    EXPECT_EQ(marker.At, now);
    EXPECT_TRUE(marker.Text.empty());
  }
  EXPECT_EQ(rings, 1);  // none for the exciter at rest
  EXPECT_EQ(window->MotionLayer()->Paths(), (std::vector<tMotionPath>{{{30, 40}, {100, 40}, now}}));
}
