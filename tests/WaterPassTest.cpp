// The water surface on the recording device: the colour of a vertex in each
// scheme, the mesh (vertices, indices, buffer sizes and index format) at every
// tank size, the fill mode and the flat top view.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ColorSchemes.h"
#include "Messages.h"
#include "RecordingDevice.h"
#include "TarvoStrings.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// Gives each test its own program data, recording device and renderer. A test changes the data,
// calls DrawWaterSurface and reads back what the device recorded; within a test, ClearLog
// separates one frame from the next.
class WaterPass : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the renderer is bound to the data first
  // and sees the defaults, and a test's later changes, through that reference. The reset comes
  // second and works on the tank and objects as SetDefaults leaves them.
  WaterPass() {
    SetDefaults(data);
    ResetSimulation(*data.RippleTank, data.Objects);
  }

  tRippleTank& Tank() { return *data.RippleTank; }

  // The one indexed draw of the pass.
  const tRecordingDevice::tDraw& WaterDraw() {
    // The pass must make exactly one draw, so a test that draws repeatedly clears the log before
    // each frame. The returned reference points into device.Draws and does not outlast the next
    // ClearLog.
    EXPECT_EQ(device.Draws.size(), 1u);
    return device.Draws.front();
  }

  bool Called(const std::string& call) const {
    return std::find(device.Calls.begin(), device.Calls.end(), call) != device.Calls.end();
  }

  tProgramData data;
  tRecordingDevice device;
  tRenderer renderer{device, data};
};

// Collects what the passes show to the user.
struct MessageCapture {
  MessageCapture() {
    // The hook captures this, so the object must stay in place while it is installed. The
    // destructor puts the earlier hook back before Messages is destroyed.
    previous = SetMessageHook([this](const tString& text) { Messages.push_back(ToUtf8(text)); });
  }
  ~MessageCapture() { SetMessageHook(previous); }
  std::vector<std::string> Messages;
  tMessageHook previous;
};

// ---- Colours ------------------------------------------------------------------

struct ColorCase {
  const char16_t* Scheme;
  int32_t Contrast;
  int32_t WaterAlpha;
  float Height;
  int32_t R, G, B, A;
};

void PrintTo(const ColorCase& c, std::ostream* os) {
  *os << ToUtf8(c.Scheme) << " contrast " << c.Contrast << " alpha " << c.WaterAlpha << " height "
      << c.Height;
}

class WaterColor : public WaterPass, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(WaterColor, FollowsTheSchemeWithClampedComponents) {
  const ColorCase& c = GetParam();
  data.Scene.ColorScheme = c.Scheme;
  data.Scene.Contrast = c.Contrast;
  data.Scene.WaterAlpha = c.WaterAlpha;
  Tank().Vertices[3][4].z = c.Height;

  // -1 lies outside 0..255, so a component that is left unwritten shows up as a failure.
  int32_t r = -1, g = -1, b = -1, a = -1;
  GetWaterColor(Tank(), data.Scene, 3, 4, r, g, b, a);
  EXPECT_EQ(r, c.R);
  EXPECT_EQ(g, c.G);
  EXPECT_EQ(b, c.B);
  EXPECT_EQ(a, c.A);
}

// In WATER and BLACK & WHITE, height * contrast is rounded to an integer and then added to the
// base colour: 0.2 * 500 = 100 turns 50, 50, 127 into 150, 150, 227. The rounding comes before the
// addition: 2.5 becomes 2 and blue 129, where rounding 129.5 would give 130. AMPLITUDE shows twice
// the absolute value, so 0.2 and -0.2 both give 200. Clamping comes last: 127 - 150 ends at 0.
INSTANTIATE_TEST_SUITE_P(Schemes, WaterColor,
                         ::testing::Values(
                             // At rest.
                             ColorCase{u"WATER", 500, 229, 0.0f, 50, 50, 127, 229},
                             ColorCase{u"BLACK & WHITE", 500, 229, 0.0f, 127, 127, 127, 229},
                             ColorCase{u"RED & GREEN", 500, 229, 0.0f, 0, 0, 50, 229},
                             ColorCase{u"AMPLITUDE", 500, 229, 0.0f, 0, 0, 0, 229},
                             // Crests and troughs with the default contrast.
                             ColorCase{u"WATER", 500, 229, 0.2f, 150, 150, 227, 229},
                             ColorCase{u"AMPLITUDE", 500, 229, 0.2f, 200, 200, 200, 229},
                             ColorCase{u"AMPLITUDE", 500, 229, -0.2f, 200, 200, 200, 229},
                             ColorCase{u"AMPLITUDE", 500, 229, 0.3f, 255, 255, 255, 229},
                             ColorCase{u"RED & GREEN", 500, 229, 0.3f, 0, 255, 50, 229},
                             ColorCase{u"RED & GREEN", 500, 229, -0.1f, 150, 0, 50, 229},
                             ColorCase{u"BLACK & WHITE", 500, 229, -0.3f, 0, 0, 0, 229},
                             ColorCase{u"WATER", 500, 229, 1.0f, 255, 255, 255, 229},
                             // Halves round to the even neighbour.
                             ColorCase{u"WATER", 1, 229, 2.5f, 52, 52, 129, 229},
                             ColorCase{u"WATER", 1, 229, 0.5f, 50, 50, 127, 229},
                             ColorCase{u"WATER", 1, 229, -0.5f, 50, 50, 127, 229},
                             ColorCase{u"BLACK & WHITE", 1, 229, 3.5f, 131, 131, 131, 229},
                             // Alpha is WaterAlpha, clamped too.
                             ColorCase{u"WATER", 500, 25, 0.0f, 50, 50, 127, 25},
                             ColorCase{u"WATER", 500, 300, 0.0f, 50, 50, 127, 255},
                             ColorCase{u"AMPLITUDE", 500, -20, 0.0f, 0, 0, 0, 0}));

TEST_F(WaterPass, AnUnknownSchemeLeavesTheColourAloneAndTheSurfaceInvisible) {
  // Names must match exactly: lower case, an empty name, a trailing blank and swapped words count
  // as unknown.
  for (const char16_t* scheme : {u"water", u"", u"WATER ", u"GREEN & RED"}) {
    SCOPED_TRACE(ToUtf8(scheme));
    data.Scene.ColorScheme = scheme;
    Tank().Vertices[0][0].z = 0.2f;
    int32_t r = 7, g = 8, b = 9, a = 10;
    GetWaterColor(Tank(), data.Scene, 0, 0, r, g, b, a);
    EXPECT_EQ((std::vector{r, g, b, a}), (std::vector{7, 8, 9, 10}));

    device.ClearLog();
    renderer.DrawWaterSurface();
    // Colour 0 includes alpha 0, so the mesh is still drawn but cannot be seen, although
    // WaterAlpha is set.
    for (const tVertex& v : WaterDraw().Vertices) ASSERT_EQ(v.Color, 0u);
  }
}

// ---- The mesh -----------------------------------------------------------------

TEST_F(WaterPass, TheUsualTankIsOneIndexedListOfAllCellsInFixedSizeBuffers) {
  Tank().Vertices[5][7].z = 0.2f;
  renderer.DrawWaterSurface();

  // 360000 bytes are 10000 vertices of 36 bytes (nine 4-byte fields), and 117612 bytes are 58806
  // indices of 2 bytes. The 99 * 99 squares have two triangles each, which makes 19602.
  EXPECT_TRUE(Called("CreateVertexBuffer 360000"));
  EXPECT_TRUE(Called("CreateIndexBuffer 117612"));
  const auto& draw = WaterDraw();
  EXPECT_TRUE(draw.Indexed);
  EXPECT_EQ(draw.Type, tPrimitiveType::TriangleList);
  EXPECT_EQ(draw.PrimitiveCount, 19602u);
  ASSERT_EQ(draw.Vertices.size(), 10000u);
  ASSERT_EQ(draw.Indices.size(), 58806u);
  EXPECT_EQ(draw.IndexFormat, FormatIndex16);

  // Vertex y * 100 + x is cell (x, y): its grid position and its colour.
  const tVertex& v = draw.Vertices[7 * 100 + 5];
  EXPECT_EQ(v.X, Tank().Vertices[5][7].x);
  EXPECT_EQ(v.Y, Tank().Vertices[5][7].y);
  EXPECT_EQ(v.Z, 0.2f);
  EXPECT_EQ(v.Color, ColorARGB(229, 150, 150, 227));
  EXPECT_EQ((std::vector{v.NX, v.NY, v.NZ, v.TU, v.TV}), (std::vector<float>(5, 0.0f)));
  EXPECT_FLOAT_EQ(draw.Vertices[0].X, -10.0f);
  EXPECT_FLOAT_EQ(draw.Vertices[9999].Y, 9.8f);

  // The first and the last square, x running fastest.
  const std::vector<uint32_t> first(draw.Indices.begin(), draw.Indices.begin() + 6);
  const std::vector<uint32_t> last(draw.Indices.end() - 6, draw.Indices.end());
  // A square is split along the diagonal from its own cell to the one at x + 1, y + 1. With 100
  // vertices to a row, cell 0 gives the triangles 0, 101, 1 and 0, 100, 101.
  EXPECT_EQ(first, (std::vector<uint32_t>{0, 101, 1, 0, 100, 101}));
  EXPECT_EQ(last, (std::vector<uint32_t>{9898, 9999, 9899, 9898, 9998, 9999}));
  // The last column starts no square, so a row of 100 cells has 99 squares of six indices.
  const std::vector<uint32_t> secondRow(draw.Indices.begin() + 99 * 6,
                                        draw.Indices.begin() + 99 * 6 + 6);
  EXPECT_EQ(secondRow, (std::vector<uint32_t>{100, 201, 101, 100, 200, 201}));
}

// Up to 100 x 100 vertices the buffers keep the usual tank's sizes; a larger
// display mesh (DisplaySurface.h: one vertex per cell up to 256 cells per
// side, one per 2 x 2 cells above) gets buffers of its own size, with 32-bit
// indices only once 16 bits cannot name every vertex, which no display mesh
// needs. One renderer draws the sizes in turn: a frame makes a buffer only
// when the size it needs changed, and the indices follow the mesh size
// whatever buffer holds them.
TEST_F(WaterPass, TheMeshAndItsBuffersFollowTheTankSizeFromFrameToFrame) {
  struct Frame {
    int32_t SizeX, SizeY;
    uint32_t Vertices, Triangles;
    uint32_t VertexBytes, IndexBytes, IndexFormat;
    bool NewVertexBuffer, NewIndexBuffer;
  };
  const std::vector<uint32_t> small3x2{0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5};
  for (const Frame f : {
           Frame{3, 2, 6, 4, 360000, 117612, FormatIndex16, true, true},
           Frame{100, 100, 10000, 19602, 360000, 117612, FormatIndex16, false, false},
           Frame{3, 2, 6, 4, 360000, 117612, FormatIndex16, false, false},
           Frame{2, 3, 6, 4, 360000, 117612, FormatIndex16, false, false},
           Frame{1, 1, 1, 0, 360000, 117612, FormatIndex16, false, false},
           Frame{500, 20, 5000, 9462, 360000, 117612, FormatIndex16, false, false},
           Frame{101, 100, 10100, 19800, 363600, 118800, FormatIndex16, true, true},
           Frame{256, 256, 65536, 130050, 2359296, 780300, FormatIndex16, true, true},
           Frame{257, 256, 33024, 65280, 1188864, 391680, FormatIndex16, true, true},
           Frame{500, 500, 62500, 124002, 2250000, 744012, FormatIndex16, true, true},
           Frame{3, 2, 6, 4, 360000, 117612, FormatIndex16, true, true},
           Frame{300, 300, 22500, 44402, 810000, 266412, FormatIndex16, true, true},
           Frame{300, 300, 22500, 44402, 810000, 266412, FormatIndex16, false, false},
           Frame{100, 100, 10000, 19602, 360000, 117612, FormatIndex16, true, true},
       }) {
    SCOPED_TRACE(std::to_string(f.SizeX) + " x " + std::to_string(f.SizeY));
    Tank().SizeX = f.SizeX;
    Tank().SizeY = f.SizeY;
    device.ClearLog();
    renderer.DrawWaterSurface();
    const auto& draw = WaterDraw();
    EXPECT_EQ(draw.Vertices.size(), f.Vertices);
    EXPECT_EQ(draw.PrimitiveCount, f.Triangles);
    EXPECT_EQ(draw.Indices.size(), 3 * f.Triangles);
    EXPECT_EQ(draw.IndexFormat, f.IndexFormat);
    EXPECT_EQ(Called("CreateVertexBuffer " + std::to_string(f.VertexBytes)), f.NewVertexBuffer);
    EXPECT_EQ(Called("CreateIndexBuffer " + std::to_string(f.IndexBytes)), f.NewIndexBuffer);
    EXPECT_EQ(device.BuffersCreated, int{f.NewVertexBuffer} + int{f.NewIndexBuffer});
    if (f.SizeX == 3 && f.SizeY == 2) {
      EXPECT_EQ(draw.Indices, small3x2);
    }
    if (f.SizeX == 2 && f.SizeY == 3) {
      EXPECT_EQ(draw.Indices, (std::vector<uint32_t>{0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5}));
    }
  }
}

// A fine tank is drawn up to its far corner on its display mesh: every cell
// its own vertex up to 256 cells, one vertex per 2 x 2 cells above, the
// corner vertex where the last cell is, a crest and a trough of one cell on
// the vertex of their block in full height and colour, and the squares in
// order up to the far corner.
TEST_F(WaterPass, FineTanksAreDrawnUpToTheFarCorner) {
  struct Case {
    int32_t Cells, Vertices, Block;
  };
  for (const Case c :
       {Case{256, 256, 1}, Case{257, 129, 2}, Case{300, 150, 2}, Case{500, 250, 2}}) {
    const int32_t n = c.Cells, m = c.Vertices;
    SCOPED_TRACE(n);
    ASSERT_TRUE(SetGridSize(Tank(), n));
    const int32_t last = n - 1;
    Tank().Vertices[last][last].z = 0.2f;  // a crest in the far corner
    Tank().Vertices[last - 1][3].z = -0.2f;
    device.ClearLog();
    renderer.DrawWaterSurface();
    const auto& draw = WaterDraw();
    ASSERT_EQ(draw.Vertices.size(), static_cast<size_t>(m * m));
    ASSERT_EQ(draw.Indices.size(), static_cast<size_t>(6 * (m - 1) * (m - 1)));
    EXPECT_EQ(draw.IndexFormat, FormatIndex16);

    const tVertex& corner = draw.Vertices.back();
    EXPECT_EQ(corner.X, Tank().Vertices[last][last].x);
    EXPECT_EQ(corner.Y, Tank().Vertices[last][last].y);
    EXPECT_EQ(corner.Z, 0.2f);
    EXPECT_EQ(corner.Color, ColorARGB(229, 150, 150, 227));
    const tVertex& trough =
        draw.Vertices[static_cast<size_t>(3 / c.Block * m + (last - 1) / c.Block)];
    EXPECT_NEAR(trough.X, Tank().Vertices[last - 1][3].x, 20.0f / n * (c.Block - 1) + 1e-5f);
    EXPECT_NEAR(trough.Y, Tank().Vertices[last - 1][3].y, 20.0f / n * (c.Block - 1) + 1e-5f);
    EXPECT_EQ(trough.Z, -0.2f);
    EXPECT_EQ(trough.Color, ColorARGB(229, 0, 0, 27));

    const auto v = [m](int32_t x, int32_t y) { return static_cast<uint32_t>(y * m + x); };
    const int32_t l = m - 1;
    const std::vector<uint32_t> lastSquare(draw.Indices.end() - 6, draw.Indices.end());
    EXPECT_EQ(lastSquare, (std::vector<uint32_t>{v(l - 1, l - 1), v(l, l), v(l, l - 1),
                                                 v(l - 1, l - 1), v(l - 1, l), v(l, l)}));
    EXPECT_EQ(*std::max_element(draw.Indices.begin(), draw.Indices.end()), v(l, l));
  }
}

TEST_F(WaterPass, ATankWithoutAValidSizeIsNotDrawn) {
  MessageCapture messages;
  // A side may run from 1 to 500, and one side out of range is enough. Such a tank is skipped
  // before a buffer is created, and without a message.
  for (const auto& [sizeX, sizeY] :
       {std::pair{0, 100}, {100, 0}, {-1, 5}, {501, 501}, {100, 501}, {501, 100}}) {
    SCOPED_TRACE(std::to_string(sizeX) + " x " + std::to_string(sizeY));
    Tank().SizeX = sizeX;
    Tank().SizeY = sizeY;
    device.ClearLog();
    renderer.DrawWaterSurface();
    EXPECT_TRUE(device.Draws.empty());
    EXPECT_EQ(device.BuffersCreated, 0);
  }
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(WaterPass, AFailedBufferShowsItsMessageAndTheNextFrameDrawsAgain) {
  MessageCapture messages;
  device.FailBufferCreation = true;
  renderer.DrawWaterSurface();
  EXPECT_TRUE(device.Draws.empty());
  // A single message: the pass gives up at the vertex buffer and does not report the index buffer
  // as well.
  EXPECT_EQ(messages.Messages,
            std::vector<std::string>{"Fehler beim Erstellen des Vertex-Buffers"});

  device.FailBufferCreation = false;
  renderer.DrawWaterSurface();
  // The log was not cleared in between; the failed frame recorded no draw, so this one belongs to
  // the second frame.
  EXPECT_EQ(device.Draws.size(), 1u);
}

// ---- States -------------------------------------------------------------------

struct FillCase {
  bool WaterGrid;
  bool KeepWaterFillMode;
  uint32_t Before;  // fill mode left by earlier passes
  uint32_t During;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << "grid " << c.WaterGrid << " keep " << c.KeepWaterFillMode << " before " << c.Before;
}

class WaterFillMode : public WaterPass, public ::testing::WithParamInterface<FillCase> {};

TEST_P(WaterFillMode, GridOrKeptModeForTheSurfaceThenSolidForEverythingElse) {
  const FillCase& c = GetParam();
  data.Scene.WaterGrid = c.WaterGrid;
  data.Scene.KeepWaterFillMode = c.KeepWaterFillMode;
  device.SetRenderState(tRenderState::FillMode, c.Before);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaTexture);  // as walls leave it

  renderer.DrawWaterSurface();
  const auto& draw = WaterDraw();
  // The draw carries the states at the moment it was made, the device those after the pass.
  // Reading both shows that wireframe reaches the surface but does not leak into what is drawn
  // next.
  EXPECT_EQ(draw.RenderStates.at(tRenderState::FillMode), c.During);
  EXPECT_EQ(device.RenderStates.at(tRenderState::FillMode), FillSolid);
  // Both sides visible, the vertex alpha decides, no texture, no placement.
  EXPECT_EQ(draw.RenderStates.at(tRenderState::CullMode), CullNone);
  EXPECT_EQ(draw.StageStates.at({0, tTextureStageState::AlphaOp}), TopSelectArg1);
  EXPECT_EQ(draw.StageStates.at({0, tTextureStageState::AlphaArg1}), TaDiffuse);
  EXPECT_TRUE(draw.Texels.empty());
  EXPECT_EQ(draw.World, MatrixIdentity());
}

// KeepWaterFillMode wins over WaterGrid. Where the pass must set the mode itself, the mode left
// before differs from the expected one; where it must keep it, the two are equal.
INSTANTIATE_TEST_SUITE_P(Cases, WaterFillMode,
                         ::testing::Values(FillCase{false, false, FillWireframe, FillSolid},
                                           FillCase{true, false, FillSolid, FillWireframe},
                                           FillCase{true, true, FillSolid, FillSolid},
                                           FillCase{false, true, FillWireframe, FillWireframe}));

// ---- Flat top view ------------------------------------------------------------

TEST_F(WaterPass, TheTopViewAtRestIsFlatButColouredAndRisesWhileTheCameraFlies) {
  struct Case {
    bool Mode2D, Flying;
    float Z;
  };
  Tank().Vertices[5][7].z = 0.2f;
  // Of the four combinations, only the top view with the camera at rest flattens the surface. The
  // colour stays that of height 0.2 throughout, so it must come from the tank's height and not
  // from the flattened Z.
  for (const Case c : {Case{false, false, 0.2f}, Case{false, true, 0.2f}, Case{true, true, 0.2f},
                       Case{true, false, 0.0f}}) {
    SCOPED_TRACE(std::string("2D ") + (c.Mode2D ? "on" : "off") + ", flying " +
                 (c.Flying ? "yes" : "no"));
    Tank().Mode2D = c.Mode2D;
    data.Camera->NewPosInProgress = c.Flying;
    device.ClearLog();
    renderer.DrawWaterSurface();
    const tVertex& v = WaterDraw().Vertices[7 * 100 + 5];
    EXPECT_EQ(v.Z, c.Z);
    EXPECT_EQ(v.Color, ColorARGB(229, 150, 150, 227));
  }
}

}  // namespace

namespace {

// ---- Fine tanks in the top view -----------------------------------------------

// The top view at rest of a tank finer than its display mesh is one quad from
// the first cell to the last whose texture has a texel per cell in the colour
// of its vertex, filtered linearly and clamped; the wire grid, a flight of the
// camera, the intensity's colours and tanks up to 256 cells keep to their
// meshes or colours. A frame whose tank keeps its size makes no texture.
TEST_F(WaterPass, AFineTankInTheTopViewIsOneQuadOfATexelPerCell) {
  ASSERT_TRUE(SetGridSize(Tank(), 500));
  Tank().Vertices[7][3].z = 0.2f;
  Tank().Vertices[499][499].z = -0.3f;
  Tank().Mode2D = true;
  renderer.DrawWaterSurface();
  const tRecordingDevice::tDraw& quad = WaterDraw();
  EXPECT_FALSE(quad.Indexed);
  EXPECT_EQ(quad.Type, tPrimitiveType::TriangleStrip);
  ASSERT_EQ(quad.Vertices.size(), 4u);
  EXPECT_EQ(quad.Vertices[0].X, Tank().Vertices[0][0].x);
  EXPECT_EQ(quad.Vertices[3].X, Tank().Vertices[499][0].x);
  EXPECT_EQ(quad.Vertices[3].Y, Tank().Vertices[0][499].y);
  EXPECT_EQ(quad.Vertices[0].TU, 0.5f / 500);
  EXPECT_EQ(quad.Vertices[3].TV, 1 - 0.5f / 500);
  for (const tVertex& v : quad.Vertices) EXPECT_EQ(v.Z, 0.0f);
  EXPECT_EQ(quad.TextureWidth, 500u);
  ASSERT_EQ(quad.Texels32.size(), 500u * 500);
  const auto color = [&](int32_t x, int32_t y) {
    int32_t r = 0, g = 0, b = 0, a = 0;
    GetWaterColor(Tank(), data.Scene, x, y, r, g, b, a);
    return ColorARGB(a, r, g, b);
  };
  for (const auto& [x, y] : {std::pair{7, 3}, {499, 499}, {0, 0}, {250, 120}})
    EXPECT_EQ(quad.Texels32[static_cast<size_t>(y) * 500 + x], color(x, y)) << x << ", " << y;
  EXPECT_EQ(quad.Texels32[3 * 500 + 7], ColorARGB(229, 150, 150, 227));
  EXPECT_EQ(quad.StageStates.at({0, tTextureStageState::AlphaArg1}), TaTexture);
  EXPECT_EQ(quad.SamplerStates.at({0, tSamplerState::MagFilter}), TexfLinear);
  EXPECT_EQ(quad.SamplerStates.at({0, tSamplerState::AddressU}), TaddressClamp);
  EXPECT_EQ(device.StageStates.at({0, tTextureStageState::AlphaArg1}), TaDiffuse);
  EXPECT_EQ(device.SamplerStates.at({0, tSamplerState::MagFilter}), TexfPoint);
  EXPECT_EQ(device.SamplerStates.at({0, tSamplerState::AddressU}), TaddressWrap);
  EXPECT_EQ(device.RenderStates.at(tRenderState::FillMode), FillSolid);

  device.ClearLog();
  renderer.WaterDisplay = tWaterDisplay::Intensity;
  renderer.DrawWaterSurface();
  EXPECT_FALSE(Called("CreateTexture 500 500"));
  EXPECT_EQ(WaterDraw().Texels32[3 * 500 + 7], IntensityColor(0.0f, 500, 229));
  renderer.WaterDisplay = tWaterDisplay::Displacement;

  struct Case {
    const char* Name;
    int32_t Cells;
    bool Grid, Flying;
  };
  for (const Case c : {Case{"the wire grid", 500, true, false}, Case{"a flight", 500, false, true},
                       Case{"256 cells", 256, false, false}}) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(SetGridSize(Tank(), c.Cells));
    data.Scene.WaterGrid = c.Grid;
    data.Camera->NewPosInProgress = c.Flying;
    device.ClearLog();
    renderer.DrawWaterSurface();
    EXPECT_TRUE(WaterDraw().Indexed);
    EXPECT_TRUE(WaterDraw().Texels32.empty());
  }
}

}  // namespace
