// Whole frames of 100-cell examples drawn by OpenGL offscreen, pixel for pixel
// against the pictures in tests/data/pictures: the water in every display,
// the walls (straight, dashed, round), prisms, screens, the surroundings and
// the overlay with its lines, marks and texts, in the 3D view and the top
// view, and the first frame (whose states no earlier frame has set). The
// pictures were drawn by a renderer that made every buffer and texture anew in
// every frame and drew each object on its own; keeping the buffers and
// drawing the objects of a kind together must not change a single pixel. The
// top view of a finer tank, drawn now as one quad of a texel per cell,
// filtered linearly, where it was a vertex per cell, stays close to its
// picture: at most 2 % of the pixels differ by more than 6 levels of 255 in a
// colour channel, and none by more than 64 (a quarter of the range, which the
// filter and the two triangles of a square can part by only where cells side
// by side take opposite saturated colours, as the red and green of a crest
// and a trough).
// VELMORA_SAVE_PICTURES=FOLDER saves every picture drawn there as NAME.png
// (to look at a difference; new references come only from a renderer known
// to draw right).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "GLDevice.h"
#include "HeadlessProject.h"
#include "OffscreenGL.h"
#include "QtTextPainter.h"
#include "RasterCanvas.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"

namespace {

constexpr int Width = 640, Height = 400;

struct PictureCase {
  const char* Name;  // of the reference picture, NAME.png
  const char* Example;
  int Steps;
  bool TopView = false;
  bool Dark = false;
  bool Environment = false;  // tank rim, table and paper
  bool Grid = false;         // the water as a wire grid
  tWaterDisplay Display = tWaterDisplay::Displacement;
  bool ManyObjects = false;  // walls, prisms and screens of every kind added
  int Frames = 2;            // the last is compared; the first frame sets states for the next
  int32_t Cells = 100;       // per side of the tank
  bool Filtered = false;     // compared within the tolerance of the top view's texture
  int Contrast = 0;          // the project's when 0
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.Name; }

// The overlay of every picture: a ruler, a dashed line across the tank, a
// probe's mark and number, a label and the stopwatch's corner text.
void FillOverlay(tOverlay& overlay) {
  overlay.Lines.push_back({{20, 30}, {80, 60}, OverlayRulerColor, false});
  overlay.Lines.push_back({{10, 90}, {90, 10}, OverlayTheoryColor, true});
  overlay.Markers.push_back({{40, 70}, 0xFF40FF40u, u"1"});
  overlay.Labels.push_back({{80, 60}, u"12,5 cm", OverlayRulerColor});
  overlay.CornerTexts.push_back({tOverlayCorner::BottomLeft, {u"t = 3,12 s"}, OverlayTextColor});
}

// Walls of every kind with several dash patterns (one disabled), prisms of
// every kind (one concave, one not slower than the tank) and two screens,
// with the obstacle maps rebuilt as after a load.
void AddObjects(tProgramData& data) {
  tObjectTable& o = data.Objects;
  AddLinearWall(o, u"Gestrichelt", 10, 10, 10, 20, 60, 25, true);
  AddLinearWall(o, u"Lang", 30, 10, 15, 35, 85, 35, true);
  AddLinearWall(o, u"Aus", 10, 10, 15, 40, 85, 45, false);
  AddRectangleWall(o, u"Rechteck", 5, 5, 62, 55, 90, 75, true);
  AddCircleWall(o, u"Kreis", 20, 4, 20, 50, 40, 70, true);
  AddEllipseWall(o, u"Ellipse", 0, 0, 45, 80, 75, 92, true);
  Add3SidedPrism(o, u"Drei", 3, true, 70, 10, 90, 12, 80, 28);
  Add4SidedPrism(o, u"Konkav", 4, true, 40, 45, 55, 50, 47, 55, 52, 65);
  Add5SidedPrism(o, u"Fünf", 2, true, 5, 80, 15, 75, 25, 82, 20, 95, 8, 93);
  AddEllipsePrism(o, u"Oval", 9, true, 60, 35, 75, 48);
  AddScreen(o, u"Schirm", true, 10, 8, 90, 8, 1.0f);
  AddScreen(o, u"Schräg", true, 30, 60, 55, 95, 1.0f);
  tRasterCanvas walls, prisms;
  BuildWallMap(*data.RippleTank, o, walls);
  BuildPrismMap(*data.RippleTank, o, prisms);
}

class ReferencePictures : public ::testing::TestWithParam<PictureCase> {
 protected:
  QImage Draw(const PictureCase& c) {
    EXPECT_TRUE(gl.IsValid()) << gl.ErrorText();
    EXPECT_TRUE(device.Initialize()) << device.ErrorText();
    device.SetViewport(Width, Height);
    std::unique_ptr<tProgramData> data = LoadHeadless({c.Example, ""}, c.Cells);
    tRippleTank& tank = *data->RippleTank;
    EXPECT_EQ(tank.SizeX, c.Cells);
    if (c.Contrast != 0) data->Scene.Contrast = c.Contrast;
    if (c.ManyObjects) AddObjects(*data);
    if (c.TopView && !tank.Mode2D) SwitchTo2D(tank, *data->Camera, data->Scene);
    if (!c.TopView && tank.Mode2D) SwitchTo3D(tank, *data->Camera);
    if (c.Environment) {
      data->Scene.RenderEnvironment = true;
      FadeEnvironmentTo(data->Scene, 255);
    }
    while (data->Camera->IsMoving() || IsEnvironmentFading(data->Scene))
      UpdateSceneAnimations(data->Scene, *data->Camera);
    if (!c.TopView) {  // close and from the side, so that the meshes fill the picture
      data->Camera->SetPosition({7, -16, 12}, false);
      data->Camera->SetLookPosition({0, -1, -1}, false);
    }
    data->Scene.WaterGrid = c.Grid;
    tManualClock clock(1000000);
    tRandomGenerator random(1);
    for (int i = 0; i < c.Steps; ++i) {
      clock.Advance(26);
      StepTank(tank, data->Objects, {clock, random});
    }
    tRenderer renderer(device, *data);
    tQtTextPainter text;
    renderer.Text = &text;
    renderer.isDarkMode = c.Dark;
    renderer.WaterDisplay = c.Display;
    FillOverlay(renderer.Overlay);
    for (int frame = 0; frame < c.Frames; ++frame) renderer.RenderFrame(Width, Height);
    EXPECT_EQ(device.LastGLError(), 0u);
    QImage picture = gl.Grab().convertToFormat(QImage::Format_RGB32);
    renderer.Close();
    return picture;
  }

  tOffscreenGL gl{Width, Height};
  tGLDevice device;
};

std::string PicturePath(const std::string& name) {
  return std::string(VELMORA_TEST_DATA_DIR) + "/pictures/" + name + ".png";
}

TEST_P(ReferencePictures, AreDrawnPixelForPixelAsBefore) {
  const PictureCase& c = GetParam();
  const QImage picture = Draw(c);
  if (const char* folder = std::getenv("VELMORA_SAVE_PICTURES")) {
    QDir().mkpath(folder);
    picture.save(QString::fromStdString(std::string(folder) + "/" + c.Name + ".png"));
  }
  const QImage reference =
      QImage(QString::fromStdString(PicturePath(c.Name))).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(reference.isNull()) << PicturePath(c.Name);
  ASSERT_EQ(picture.size(), reference.size());
  int differing = 0, largest = 0, close = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const QRgb a = picture.pixel(x, y), b = reference.pixel(x, y);
      const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
      largest = std::max(largest, difference);
      close += difference <= 6;
      if (difference > (c.Filtered ? 64 : 0) && differing++ == 0) first = QPoint(x, y);
    }
  EXPECT_EQ(differing, 0) << "first at " << first.x() << ", " << first.y() << "; largest "
                          << largest;
  if (c.Filtered) {
    EXPECT_GE(close, 0.98 * Width * Height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReferencePictures,
    ::testing::Values(
        PictureCase{"double_slit_screen_3d", "EXAMPLE_DOPPELSPALT_MIT_SCHIRM", 150},
        PictureCase{.Name = "double_slit_screen_first_frame",
                    .Example = "EXAMPLE_DOPPELSPALT_MIT_SCHIRM",
                    .Steps = 150,
                    .Frames = 1},
        PictureCase{.Name = "double_slit_screen_top",
                    .Example = "EXAMPLE_DOPPELSPALT_MIT_SCHIRM",
                    .Steps = 150,
                    .TopView = true},
        PictureCase{.Name = "double_slit_intensity",
                    .Example = "EXAMPLE_DOPPELSPALT",
                    .Steps = 200,
                    .Display = tWaterDisplay::Intensity},
        PictureCase{.Name = "triangular_prism_surroundings",
                    .Example = "EXAMPLE_DREIECKIGES_PRISMA",
                    .Steps = 120,
                    .Environment = true},
        PictureCase{.Name = "porro_prism_top",
                    .Example = "EXAMPLE_PORROPRISMA",
                    .Steps = 120,
                    .TopView = true},
        PictureCase{.Name = "lens_dark", .Example = "EXAMPLE_LINSE", .Steps = 120, .Dark = true},
        PictureCase{.Name = "round_pool_grid",
                    .Example = "EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL",
                    .Steps = 120,
                    .Grid = true},
        PictureCase{.Name = "round_pool_top",
                    .Example = "EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL",
                    .Steps = 120,
                    .TopView = true,
                    .Dark = true},
        PictureCase{.Name = "circular_prism_refraction",
                    .Example = "EXAMPLE_KREISFOERMIGES_PRISMA",
                    .Steps = 100},
        PictureCase{.Name = "many_objects_3d",
                    .Example = "EXAMPLE_PUNKTFOERMIGER_ERREGER",
                    .Steps = 120,
                    .ManyObjects = true},
        PictureCase{.Name = "many_objects_first_frame",
                    .Example = "EXAMPLE_PUNKTFOERMIGER_ERREGER",
                    .Steps = 120,
                    .ManyObjects = true,
                    .Frames = 1},
        PictureCase{.Name = "many_objects_top",
                    .Example = "EXAMPLE_PUNKTFOERMIGER_ERREGER",
                    .Steps = 120,
                    .TopView = true,
                    .ManyObjects = true},
        PictureCase{.Name = "many_objects_surroundings_dark",
                    .Example = "EXAMPLE_PUNKTFOERMIGER_ERREGER",
                    .Steps = 120,
                    .Dark = true,
                    .Environment = true,
                    .ManyObjects = true},
        // The double slit's waves, 5.6 cells long, on fine tanks in the top view
        // (in strong contrast, so the colours span their range).
        PictureCase{.Name = "double_slit_300_top",
                    .Example = "EXAMPLE_DOPPELSPALT",
                    .Steps = 500,
                    .TopView = true,
                    .Cells = 300,
                    .Filtered = true,
                    .Contrast = 4000},
        PictureCase{.Name = "double_slit_500_top_dark",
                    .Example = "EXAMPLE_DOPPELSPALT",
                    .Steps = 600,
                    .TopView = true,
                    .Dark = true,
                    .Cells = 500,
                    .Filtered = true,
                    .Contrast = 4000},
        PictureCase{.Name = "double_slit_500_top_intensity",
                    .Example = "EXAMPLE_DOPPELSPALT",
                    .Steps = 600,
                    .TopView = true,
                    .Display = tWaterDisplay::Intensity,
                    .Cells = 500,
                    .Filtered = true,
                    .Contrast = 2000},
        PictureCase{.Name = "obstacle_first_frame",
                    .Example = "EXAMPLE_HINDERNIS",
                    .Steps = 100,
                    .Frames = 1}));

}  // namespace
