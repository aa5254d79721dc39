// Whole frames of the renderer drawn by OpenGL offscreen and read back.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "ColorSchemes.h"
#include "GLDevice.h"
#include "Intensity.h"
#include "OffscreenGL.h"
#include "QtTextPainter.h"
#include "TankWorld.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"

namespace {

constexpr int Size = 400;

class RenderFrameGL : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.IsValid()) << gl.ErrorText();
    ASSERT_TRUE(device.Initialize()) << device.ErrorText();
    device.SetViewport(Size, Size);
    SetDefaults(data);
    ResetSimulation(*data.RippleTank, data.Objects);
    renderer = std::make_unique<tRenderer>(device, data);
  }

  // The top view at rest: the camera straight above the tank.
  void TopView() {
    SwitchTo2D(*data.RippleTank, *data.Camera, data.Scene);
    while (data.Camera->IsMoving() || IsEnvironmentFading(data.Scene))
      UpdateSceneAnimations(data.Scene, *data.Camera);
  }

  QImage Frame() {
    renderer->RenderFrame(Size, Size);  // states of one frame carry into the next
    renderer->RenderFrame(Size, Size);
    EXPECT_EQ(device.LastGLError(), 0u);
    return gl.Grab().convertToFormat(QImage::Format_RGB32);
  }

  // The pixel the camera puts world point `world` on.
  QPoint Projected(const tVector3f& world) {
    const tMatrix viewProjection = MatrixMultiply(
        MatrixLookAtLH(data.Camera->GetPosition(), data.Camera->GetLookPosition(), {0, 0, 1}),
        MatrixPerspectiveFovLH(3.1415927f / 4.0f, 1.0f, 1.0f, 1000.0f));
    const tVector4f p = TransformPoint(world, viewProjection);
    return {static_cast<int>((p.x / p.w + 1) / 2 * Size),
            static_cast<int>((1 - p.y / p.w) / 2 * Size)};
  }

  // The picture's pixel over tank position (x, y) in percent, in the top view.
  QColor Over(const QImage& frame, float x, float y) {
    return frame.pixelColor(Projected({x * 0.2f - 10.0f, y * 0.2f - 10.0f, 0}));
  }

  // The pixel of tank point (x, y) percent at height z, placed as the overlay places it.
  QPoint OverlayPixel(float x, float y, float z = 0) {
    const double scale = TankAxisScale(data.RippleTank->SizeX);
    return Projected({TankAxisToWorld(x, scale), TankAxisToWorld(y, scale), z});
  }

  tOffscreenGL gl{Size, Size};
  tGLDevice device;
  tProgramData data;
  std::unique_ptr<tRenderer> renderer;
};

}  // namespace

TEST_F(RenderFrameGL, TopViewShowsTheSchemeColoursWhereTheWaterRisesAndFalls) {
  data.Scene.ColorScheme = u"RED & GREEN";
  data.Scene.WaterAlpha = 255;
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y <= 100; ++y)
      data.RippleTank->Height[x][y] = 200000.0f;  // crest, z about 0.56
  for (int x = 50; x < 100; ++x)
    for (int y = 0; y <= 100; ++y) data.RippleTank->Height[x][y] = -200000.0f;  // trough
  UpdateSurface(*data.RippleTank);
  TopView();
  const QImage frame = Frame();
  const QColor crest = Over(frame, 25, 50), trough = Over(frame, 75, 50);
  EXPECT_GT(crest.green(), 200);  // crests green
  EXPECT_EQ(crest.red(), 0);
  EXPECT_GT(trough.red(), 200);  // troughs red
  EXPECT_EQ(trough.green(), 0);
  EXPECT_EQ(crest.blue(), 50);
  EXPECT_EQ(frame.pixelColor(2, 2).rgb() & 0xFFFFFF, 0xFFFFFFu);  // white beside the tank
}

// A fine tank is drawn over its whole water area: blocks of crests and
// troughs in the four corners (cells 1 to 5 % of the side in from the edges)
// show in the scheme's colours, still water between them.
TEST_F(RenderFrameGL, FineTanksShowTheirCornersInTheTopView) {
  data.Scene.ColorScheme = u"RED & GREEN";
  data.Scene.WaterAlpha = 255;
  struct Corner {
    float X, Y;  // tank percent of the block's middle
    float Z;     // world units: a crest or a trough that saturates the colour
  };
  const Corner corners[] = {{3, 3, -0.5f}, {97, 3, 0.5f}, {3, 97, 0.5f}, {97, 97, 0.5f}};
  for (const int32_t n : {100, 300, 500}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(SetGridSize(*data.RippleTank, n));
    for (const Corner& c : corners) {
      const auto first = [n](float p) { return static_cast<int32_t>((p - 2) * n / 100); };
      for (int32_t x = first(c.X); x <= first(c.X) + 4 * n / 100; ++x)
        for (int32_t y = first(c.Y); y <= first(c.Y) + 4 * n / 100; ++y)
          data.RippleTank->Vertices[x][y].z = c.Z;
    }
    TopView();
    const QImage frame = Frame();
    for (const Corner& c : corners) {
      SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
      const QColor colour = Over(frame, c.X, c.Y);
      EXPECT_GT(c.Z > 0 ? colour.green() : colour.red(), 250);
      EXPECT_EQ(c.Z > 0 ? colour.red() : colour.green(), 0);
    }
    const QColor still = Over(frame, 50, 50);
    EXPECT_EQ(still.red() + still.green(), 0);
    EXPECT_EQ(still.blue(), 50);
  }
}

TEST_F(RenderFrameGL, WallIsADarkBandInTheTopView) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 0, 50, 100, 50, true);
  TopView();
  const QImage frame = Frame();
  const QColor wall = Over(frame, 50, 50), water = Over(frame, 50, 30);
  EXPECT_LT(wall.red() + wall.green() + wall.blue(), 60);
  EXPECT_GT(water.blue(), 100);  // resting "WATER" blue
}

// Lying flat, a swallowing wall is a brown band (the light of the top view
// is dim on the walls), a reflecting one beside it stays near black.
TEST_F(RenderFrameGL, ASwallowingWallIsABrownBandInTheTopView) {
  AddLinearWall(data.Objects, u"Wand", 10, 0, 0, 50, 100, 50, true);
  AddLinearWall(data.Objects, u"Schluckend", 10, 0, 0, 70, 100, 70, true);
  data.Objects.back().Custom3Integer = SwallowingEdge;
  TopView();
  const QImage frame = Frame();
  const QColor reflecting = Over(frame, 50, 50), swallowing = Over(frame, 50, 70);
  EXPECT_LT(reflecting.red() + reflecting.green() + reflecting.blue(), 60);
  EXPECT_GT(swallowing.red(), reflecting.red() + 25);
  EXPECT_GT(swallowing.red(), swallowing.green() + 10);
  EXPECT_GT(swallowing.green(), swallowing.blue() + 10);
}

TEST_F(RenderFrameGL, UnknownSchemeLeavesOnlyTheClearColour) {
  data.Scene.ColorScheme = u"PURPUR";  // only a file can bring this
  TopView();
  const QImage frame = Frame();
  EXPECT_EQ(Over(frame, 50, 50).rgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(Over(frame, 10, 90).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(RenderFrameGL, DarkThemeClearsToBlackAndThe3DViewShowsTheTankInTheMiddle) {
  renderer->isDarkMode = true;
  const QImage frame = Frame();
  EXPECT_EQ(frame.pixelColor(2, 2).rgb() & 0xFFFFFF, 0x000000u);
  const QColor centre = frame.pixelColor(Size / 2, Size / 2);
  EXPECT_GT(centre.blue(), centre.red());  // the water, seen from the start camera
}

namespace {

bool Near(const QColor& colour, uint32_t argb, int tolerance = 8) {
  const QColor expected = QColor::fromRgb(argb);
  return std::abs(colour.red() - expected.red()) <= tolerance &&
         std::abs(colour.green() - expected.green()) <= tolerance &&
         std::abs(colour.blue() - expected.blue()) <= tolerance;
}

// How many pixels of `box` (clipped to the picture) are `argb`, or, with
// tolerance 40 and the halo colour, nearly black.
int CountIn(const QImage& frame, const QRect& box, uint32_t argb, int tolerance = 8) {
  int count = 0;
  const QRect inside = box.intersected(frame.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      count += Near(frame.pixelColor(x, y), argb, tolerance);
  return count;
}

// The pixels within `reach` rows or columns of `at`.
QRect Around(const QPoint& at, int reach) {
  return {at.x() - reach, at.y() - reach, 2 * reach + 1, 2 * reach + 1};
}

}  // namespace

// An overlay line shows its bright core with the dark halo beside it on both
// themes and over every colour scheme.
TEST_F(RenderFrameGL, OverlayLinesShowOverEverySchemeOnBothThemes) {
  data.Scene.WaterAlpha = 255;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) data.RippleTank->Vertices[x][y].z = (x / 10) % 2 ? 0.3f : -0.3f;
  renderer->Overlay.Lines.push_back({{20, 50}, {80, 50}, OverlayRulerColor});
  TopView();
  for (const bool dark : {false, true})
    for (const char16_t* scheme : {u"WATER", u"BLACK & WHITE", u"RED & GREEN", u"AMPLITUDE"}) {
      SCOPED_TRACE(QString::fromStdU16String(scheme).toStdString() + (dark ? " dark" : " light"));
      renderer->isDarkMode = dark;
      data.Scene.ColorScheme = scheme;
      const QImage frame = Frame();
      for (const float x : {25.0f, 35.0f, 50.0f, 75.0f}) {  // over crests and troughs
        const QPoint at = OverlayPixel(x, 50);
        EXPECT_GE(CountIn(frame, Around(at, 1), OverlayRulerColor), 1) << x;
        EXPECT_GE(CountIn(frame, Around(at, 2), OverlayHaloColor, 40), 2) << x;
      }
      EXPECT_EQ(CountIn(frame, Around(OverlayPixel(50, 60), 3), OverlayRulerColor), 0);
    }
}

// In the 3D view a line lies on the water: over raised water it is drawn
// where the raised surface is, not where still water would be.
TEST_F(RenderFrameGL, OverlayLinesFollowTheSurfaceIn3D) {
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) data.RippleTank->Vertices[x][y].z = 1.5f;
  renderer->Overlay.Lines.push_back({{20, 50}, {80, 50}, OverlayRulerColor});
  const QImage frame = Frame();
  const QPoint raised = OverlayPixel(50, 50, 1.5f), still = OverlayPixel(50, 50);
  ASSERT_GT((raised - still).manhattanLength(), 6);  // apart enough to tell
  EXPECT_GE(CountIn(frame, Around(raised, 1), OverlayRulerColor), 1);
  EXPECT_EQ(CountIn(frame, Around(still, 1), OverlayRulerColor), 0);
}

// Labels and markers: the text to the right of its point in the label's
// colour over a dark halo, a ring around a marker's point; without a painter
// the texts are left out and the ring stays.
TEST_F(RenderFrameGL, LabelsAndMarkersShowTheirTextBesideTheirPoint) {
  tQtTextPainter painter;
  const uint32_t probe = 0xFF2FE6FF;  // a cyan
  renderer->Overlay.Labels.push_back({{50, 50}, u"Länge 12,5", OverlayTextColor});
  renderer->Overlay.Markers.push_back({{30, 80}, probe, u"2"});
  TopView();
  for (tTextPainter* text :
       {static_cast<tTextPainter*>(&painter), static_cast<tTextPainter*>(nullptr)}) {
    SCOPED_TRACE(text ? "with painter" : "without");
    renderer->Text = text;
    const QImage frame = Frame();
    const QPoint label = OverlayPixel(50, 50), marker = OverlayPixel(30, 80);
    const QRect labelBox(label.x() + 5, label.y() - 12, 120, 25);
    const QRect markerText(marker.x() + 7, marker.y() - 12, 20, 25);
    if (text) {
      EXPECT_GT(CountIn(frame, labelBox, OverlayTextColor), 20);
      EXPECT_GT(CountIn(frame, labelBox, OverlayHaloColor, 40), 20);
      EXPECT_GT(CountIn(frame, markerText, probe), 5);
    } else {
      EXPECT_EQ(CountIn(frame, labelBox, OverlayTextColor), 0);
      EXPECT_EQ(CountIn(frame, markerText, probe), 0);
    }
    EXPECT_GE(CountIn(frame, Around(marker + QPoint(5, 0), 1), probe), 1);  // the ring
    EXPECT_EQ(CountIn(frame, Around(marker, 2), probe), 0);                 // open in the middle
  }
}

// A corner text sits in its corner of the picture and nowhere else.
TEST_F(RenderFrameGL, CornerTextsSitInTheirCorner) {
  tQtTextPainter painter;
  renderer->Text = &painter;
  renderer->isDarkMode = true;  // white text on black around the tank
  const QRect boxes[] = {{0, 0, 120, 40},
                         {Size - 120, 0, 120, 40},
                         {0, Size - 40, 120, 40},
                         {Size - 120, Size - 40, 120, 40}};
  const tOverlayCorner corners[] = {tOverlayCorner::TopLeft, tOverlayCorner::TopRight,
                                    tOverlayCorner::BottomLeft, tOverlayCorner::BottomRight};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    renderer->Overlay.Clear();
    renderer->Overlay.CornerTexts.push_back({corners[k], {u"t = 12,48 s"}});
    const QImage frame = Frame();
    for (int b = 0; b < 4; ++b)
      if (b == k)
        EXPECT_GT(CountIn(frame, boxes[b], OverlayTextColor), 20) << b;
      else
        EXPECT_EQ(CountIn(frame, boxes[b], OverlayTextColor), 0) << b;
  }
}

// The intensity display: the left half of the tank has moved (root mean
// square as high as the crest above), the right half stayed still. The top
// view shows the scale's bright end and its dark end there, whatever the
// scheme; the 3D view raises the moved half as a relief.
TEST_F(RenderFrameGL, TheIntensityShowsBrightWhereTheWaterMovedAndDarkWhereItStayedStill) {
  data.Scene.ColorScheme = u"RED & GREEN";
  data.Scene.WaterAlpha = 255;
  tRippleTank& tank = *data.RippleTank;
  tank.Intensity.SizeX = tank.Intensity.SizeY = 100;
  tank.Intensity.MeanSquare.assign(100 * 100, 0.0f);
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 100; ++y) tank.Intensity.MeanSquare[x * 100 + y] = 200000.0f * 200000.0f;
  renderer->WaterDisplay = tWaterDisplay::Intensity;
  TopView();
  QImage frame = Frame();
  const QColor moved = Over(frame, 25, 50), still = Over(frame, 75, 50);
  EXPECT_TRUE(Near(moved, IntensityColor(1.0f, 500, 255))) << moved.name().toStdString();
  EXPECT_TRUE(Near(still, IntensityColor(0.0f, 500, 255))) << still.name().toStdString();
  EXPECT_GT(moved.lightness(), still.lightness() + 100);

  renderer->WaterDisplay = tWaterDisplay::Displacement;  // the still surface in scheme colours
  frame = Frame();
  EXPECT_FALSE(Near(Over(frame, 25, 50), IntensityColor(1.0f, 500, 255)));

  renderer->WaterDisplay = tWaterDisplay::Intensity;
  SwitchTo3D(tank, *data.Camera);
  while (data.Camera->IsMoving() || IsEnvironmentFading(data.Scene))
    UpdateSceneAnimations(data.Scene, *data.Camera);
  frame = Frame();
  const float relief = IntensityVertexZ(tank, 25, 50);
  ASSERT_GT(relief, 0.5f);
  const QPoint raised = OverlayPixel(25, 50, relief);
  EXPECT_TRUE(Near(frame.pixelColor(raised), IntensityColor(1.0f, 500, 255), 40))
      << frame.pixelColor(raised).name().toStdString();

  // An overlay line lies on the relief shown, not on the (still) heights.
  renderer->Overlay.Lines.push_back({{10, 50}, {40, 50}, OverlayRulerColor});
  frame = Frame();
  EXPECT_GE(CountIn(frame, Around(raised, 1), OverlayRulerColor), 1);
  EXPECT_EQ(CountIn(frame, Around(OverlayPixel(25, 50), 1), OverlayRulerColor), 0);
}
