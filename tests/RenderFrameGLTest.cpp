// Whole frames of the renderer drawn by OpenGL offscreen and read back.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "GLDevice.h"
#include "OffscreenGL.h"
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

  // The picture's pixel over tank position (x, y) in percent, in the top view.
  QColor Over(const QImage& frame, float x, float y) {
    const tMatrix viewProjection = MatrixMultiply(
        MatrixLookAtLH(data.Camera->GetPosition(), data.Camera->GetLookPosition(), {0, 0, 1}),
        MatrixPerspectiveFovLH(3.1415927f / 4.0f, 1.0f, 1.0f, 1000.0f));
    const tVector4f p = TransformPoint({x * 0.2f - 10.0f, y * 0.2f - 10.0f, 0}, viewProjection);
    const int column = static_cast<int>((p.x / p.w + 1) / 2 * Size);
    const int row = static_cast<int>((1 - p.y / p.w) / 2 * Size);
    return frame.pixelColor(column, row);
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
