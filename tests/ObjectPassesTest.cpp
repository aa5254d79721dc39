// The object meshes on the recording device: the dashed wall texture, the
// wall, prism and screen meshes in 3D and in the flat top view, the limits at
// the tank rim and the refresh of the selected screen's graph.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "CameraFocus.h"
#include "ObjectList.h"
#include "RecordingDevice.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/RecordingCanvas.h"

namespace {

using tDraw = tRecordingDevice::tDraw;

constexpr float FloorZ = -8.0f / 3.0f;  // (not 7) / 3, the default tank speed
// In world units; the tank is 20 of them wide, so this allows for float rounding and not for a
// shifted vertex.
constexpr float Tolerance = 1e-5f;

// Gives every test its own default scene, recording device and renderer. Tests put objects
// straight into data.Objects, choose a view, run one pass and read the recorded draws.
class ObjectPasses : public ::testing::Test {
 protected:
  ObjectPasses() {
    SetDefaults(data);
    ResetSimulation(*data.RippleTank, data.Objects);
  }

  // 3D view, 2D view at rest (flat meshes) or 2D view while the camera flies.
  void SetView(bool mode2D, bool flying = false) {
    data.RippleTank->Mode2D = mode2D;
    data.Camera->NewPosInProgress = flying;
  }

  // Empties the log first, so the result holds the draws of this pass alone. It is returned as a
  // copy, which stays valid when a test runs another pass and compares the two.
  std::vector<tDraw> Run(void (tRenderer::*pass)()) {
    device.ClearLog();
    (renderer.*pass)();
    return device.Draws;
  }

  // For passes that must draw exactly one mesh. ASSERT macros need a function returning void, so a
  // wrong count is reported with EXPECT and an empty draw stands in where there is nothing to
  // return.
  tDraw RunOne(void (tRenderer::*pass)()) {
    const std::vector<tDraw> draws = Run(pass);
    EXPECT_EQ(draws.size(), 1u);
    return draws.empty() ? tDraw{} : draws.front();
  }

  // The renderer is built from the other two, and members are constructed in the order of their
  // declaration, so data and device must stay above it.
  tProgramData data;
  tRecordingDevice device;
  tRenderer renderer{device, data};
};

// Looks at positions and texture coordinates, the values that a division by a zero length or a
// zero period would turn into NaN or infinity. It is true for an empty list, so it does not show
// that something was drawn.
bool AllFinite(const std::vector<tVertex>& vertices) {
  return std::all_of(vertices.begin(), vertices.end(), [](const tVertex& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z) && std::isfinite(v.TU) &&
           std::isfinite(v.TV);
  });
}

// Needs at least one vertex: for an empty list the iterator could not be dereferenced. The same
// holds for MaxX.
float MinX(const std::vector<tVertex>& vertices) {
  return std::min_element(vertices.begin(), vertices.end(),
                          [](const tVertex& a, const tVertex& b) { return a.X < b.X; })
      ->X;
}

float MaxX(const std::vector<tVertex>& vertices) {
  return std::max_element(vertices.begin(), vertices.end(),
                          [](const tVertex& a, const tVertex& b) { return a.X < b.X; })
      ->X;
}

// The number of leading texels equal to `texel`, and whether all after them are transparent.
int CountLeading(const std::vector<uint16_t>& texels, uint16_t texel, bool& restTransparent) {
  // Stops at the first texel that differs. If none does, this is the end of the vector and the
  // count is its full size.
  const auto end =
      std::find_if(texels.begin(), texels.end(), [&](uint16_t t) { return t != texel; });
  // Also true when no texels are left, so a solid texture of 128 equal texels passes this check
  // too.
  restTransparent = std::all_of(end, texels.end(), [](uint16_t t) { return t == 0; });
  return static_cast<int>(end - texels.begin());
}

// ---- Wall texture -------------------------------------------------------------

struct TextureCase {
  // Lengths of the drawn part and of the opening that follows it, which together make one period.
  int32_t Barrier, Gap;
  bool Flat;
  // Leading opaque texels of the 128: the barrier's share of the period. Barrier 30 and gap 10
  // give 128 * 30 / 40 = 96; a gap of 0 gives 128, and so does a pattern with both lengths 0.
  int Opaque;
  // The value of an opaque texel, which differs between the 3D and the flat view.
  uint16_t Texel;
};

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// TextureCase; without it a failing case would be printed as raw bytes.
void PrintTo(const TextureCase& c, std::ostream* os) {
  *os << "barrier " << c.Barrier << " gap " << c.Gap << (c.Flat ? " flat" : " 3D");
}

class WallTexture : public ObjectPasses, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(WallTexture, HoldsOnePeriodOfBarrierThenGap) {
  const TextureCase& c = GetParam();
  // The view is set before the texture is made, because the expected texel depends on it.
  SetView(c.Flat);
  AddLinearWall(data.Objects, u"W", c.Barrier, c.Gap, 10, 50, 90, 50, true);

  EXPECT_EQ(renderer.CreateWallTexture(0), 0);
  const tDraw draw = RunOne(&tRenderer::DrawWalls);
  EXPECT_EQ(draw.TextureWidth, 128u);
  // An ASSERT, since the count below only means something for a texture of the full width.
  ASSERT_EQ(draw.Texels.size(), 128u);
  bool restTransparent = false;
  EXPECT_EQ(CountLeading(draw.Texels, c.Texel, restTransparent), c.Opaque);
  EXPECT_TRUE(restTransparent);
  EXPECT_TRUE(AllFinite(draw.Vertices));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WallTexture,
                         ::testing::Values(TextureCase{10, 10, false, 64, 0xFEEE},
                                           TextureCase{30, 10, false, 96, 0xFEEE},
                                           TextureCase{10, 0, false, 128, 0xFEEE},
                                           TextureCase{0, 0, false, 128, 0xFEEE},
                                           TextureCase{10, 10, true, 64, 0xF111},
                                           TextureCase{0, 0, true, 128, 0xF111}));

// ---- Walls --------------------------------------------------------------------

TEST_F(ObjectPasses, ALinearWallStandsFromTheFloorToHeightOneWithItsPeriodsAlongU) {
  AddLinearWall(data.Objects, u"W", 10, 10, 0, 50, 100, 50, true);
  const tDraw draw = RunOne(&tRenderer::DrawWalls);

  EXPECT_EQ(draw.Type, tPrimitiveType::TriangleStrip);
  EXPECT_EQ(draw.PrimitiveCount, 2u);
  ASSERT_EQ(draw.Vertices.size(), 4u);
  struct Expected {
    float X, Z, U;
  };
  // The ends at 0 and 100 percent stop just inside the rim; 99 cells / 20 = 4.95 periods.
  const Expected expected[] = {
      {-9.95f, 1, 0}, {-9.95f, FloorZ, 0}, {9.74f, 1, 4.95f}, {9.74f, FloorZ, 4.95f}};
  for (size_t i = 0; i < 4; ++i) {
    const tVertex& v = draw.Vertices[i];
    EXPECT_FLOAT_EQ(v.X, expected[i].X) << i;
    EXPECT_FLOAT_EQ(v.Y, -0.1f) << i;
    EXPECT_FLOAT_EQ(v.Z, expected[i].Z) << i;
    EXPECT_FLOAT_EQ(v.TU, expected[i].U) << i;
    EXPECT_EQ(v.TV, 0.5f) << i;  // the middle of the texture's one row
    EXPECT_EQ(v.Color, 0xFFFFFFFFu);
    EXPECT_EQ((std::vector{v.NX, v.NY, v.NZ}), (std::vector{0.0f, 0.0f, 1.0f}));  // lit, facing up
  }

  // The texture's alpha cuts the gaps; the stage is the texture's only for walls.
  EXPECT_EQ(draw.RenderStates.at(tRenderState::AlphaRef), 10u);
  EXPECT_EQ(draw.RenderStates.at(tRenderState::AlphaTestEnable), True3D);
  EXPECT_EQ(draw.RenderStates.at(tRenderState::AlphaFunc), CmpGreaterEqual);
  EXPECT_EQ(draw.StageStates.at({0, tTextureStageState::AlphaArg1}), TaTexture);
  EXPECT_EQ(draw.SamplerStates.at({0, tSamplerState::MagFilter}), TexfPoint);
  EXPECT_EQ(draw.SamplerStates.at({0, tSamplerState::MinFilter}), TexfPoint);
  EXPECT_EQ(draw.SamplerStates.at({0, tSamplerState::AddressU}), TaddressWrap);
  EXPECT_EQ(draw.SamplerStates.at({0, tSamplerState::AddressV}), TaddressWrap);
  EXPECT_EQ(draw.Material, MeshMaterial(u"WALLS", data.Scene.EnvironmentAlpha));
  EXPECT_EQ(device.Calls.back(), "SetTexture 0 none");
}

// A parabolic mirror stands as a solid band along its curve: 65 vertex
// pairs from one rim to the other, u from 0 to 1; flat, each pair straddles
// the curve 0.35 wide across it.
TEST_F(ObjectPasses, AParabolicMirrorIsABandAlongItsCurve) {
  AddParabolicMirror(data.Objects, u"M", 80, 50, 60, 50, 60, true);
  const auto world = [](double p) { return static_cast<float>(p * 0.99 / 10 * 2 - 10); };
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "standing");
    SetView(flat);
    const tDraw draw = RunOne(&tRenderer::DrawWalls);
    EXPECT_EQ(draw.Type, tPrimitiveType::TriangleStrip);
    ASSERT_EQ(draw.Vertices.size(), 130u);
    EXPECT_EQ(draw.PrimitiveCount, 128u);
    for (size_t j = 0; j <= 64; ++j) {
      const tVertex& top = draw.Vertices[2 * j];
      const tVertex& bottom = draw.Vertices[2 * j + 1];
      const double s = -30 + 60.0 * static_cast<double>(j) / 64;  // from the rim at y = 80
      const float x = world(80 - s * s / 80), y = world(50 - s);
      EXPECT_NEAR((top.X + bottom.X) / 2, x, 1e-4) << j;
      EXPECT_NEAR((top.Y + bottom.Y) / 2, y, 1e-4) << j;
      EXPECT_FLOAT_EQ(top.TU, static_cast<float>(j / 64.0)) << j;
      if (flat) {
        EXPECT_NEAR(std::hypot(top.X - bottom.X, top.Y - bottom.Y), 0.35f, 1e-4) << j;
        EXPECT_FLOAT_EQ(top.Z, 0.05f);
      } else {
        EXPECT_FLOAT_EQ(top.Z, 1.0f);
        EXPECT_FLOAT_EQ(bottom.Z, FloorZ);
      }
    }
  }
}

// A swallowing wall stands apart from the reflecting ones by its warm colour,
// which the light tints; every other vertex of it is as a reflecting wall's.
TEST_F(ObjectPasses, ASwallowingWallIsWarmBrownAndOtherwiseAsAReflectingOne) {
  AddLinearWall(data.Objects, u"W", 10, 10, 0, 50, 100, 50, true);
  const tDraw reflecting = RunOne(&tRenderer::DrawWalls);
  data.Objects[0].Custom3Integer = SwallowingEdge;
  const tDraw swallowing = RunOne(&tRenderer::DrawWalls);
  ASSERT_EQ(swallowing.Vertices.size(), reflecting.Vertices.size());
  for (size_t i = 0; i < swallowing.Vertices.size(); ++i) {
    tVertex v = swallowing.Vertices[i];
    EXPECT_EQ(v.Color, 0xFFD76E28u) << i;
    v.Color = reflecting.Vertices[i].Color;
    EXPECT_EQ(std::memcmp(&v, &reflecting.Vertices[i], sizeof v), 0) << i;
  }
}

TEST_F(ObjectPasses, FlatWallsAreBandsOfWidthPointThreeFiveEvenWhenTheEndsCoincide) {
  SetView(true);
  AddLinearWall(data.Objects, u"Along x", 10, 10, 20, 50, 80, 50, true);
  // Both ends are the same point, so the wall has no direction from which to derive the sides of
  // the band; the vertices must be finite all the same.
  AddLinearWall(data.Objects, u"Point", 10, 10, 30, 30, 30, 30, true);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawWalls);
  ASSERT_EQ(draws.size(), 2u);

  const std::vector<tVertex>& band = draws[0].Vertices;
  ASSERT_EQ(band.size(), 4u);
  const float y = -0.1f;
  // The wall runs along x, so its width lies in y: 0.175 to either side of the line, 0.35 in all.
  EXPECT_NEAR(band[0].Y, y + 0.175f, Tolerance);
  EXPECT_NEAR(band[1].Y, y - 0.175f, Tolerance);
  EXPECT_NEAR(band[2].Y, y + 0.175f, Tolerance);
  EXPECT_NEAR(band[3].Y, y - 0.175f, Tolerance);
  for (const tVertex& v : band) EXPECT_EQ(v.Z, 0.05f);
  EXPECT_EQ(band[0].NZ, 0.0f);  // drawn as an outline, unlit

  EXPECT_TRUE(AllFinite(draws[1].Vertices));
  EXPECT_EQ(draws[1].Vertices.size(), 4u);
}

TEST_F(ObjectPasses, ARectangleWallRunsAroundItsCornersWithUByPerimeter) {
  // 20 x 10 percent: perimeter 60, 3 periods of 20; u 0, 1, 1.5, 2.5, 3 at the corners.
  AddRectangleWall(data.Objects, u"R", 10, 10, 20, 40, 40, 30, true);
  const float xMin = -6.04f, xMax = -2.08f, yMin = -4.06f, yMax = -2.08f;
  struct Corner {
    float X, Y, U;
  };
  const Corner corners[] = {
      {xMax, yMin, 0}, {xMin, yMin, 1}, {xMin, yMax, 1.5f}, {xMax, yMax, 2.5f}, {xMax, yMin, 3}};

  const tDraw standing = RunOne(&tRenderer::DrawWalls);
  ASSERT_EQ(standing.Vertices.size(), 10u);
  EXPECT_EQ(standing.PrimitiveCount, 8u);
  for (size_t i = 0; i < 5; ++i) {
    for (size_t k = 0; k < 2; ++k) {
      const tVertex& v = standing.Vertices[2 * i + k];
      EXPECT_NEAR(v.X, corners[i].X, Tolerance) << i;
      EXPECT_NEAR(v.Y, corners[i].Y, Tolerance) << i;
      EXPECT_NEAR(v.TU, corners[i].U, Tolerance) << i;
      EXPECT_EQ(v.Z, k == 0 ? 1.0f : FloorZ);
      EXPECT_EQ(v.TV, 0.5f);
    }
  }

  // Flat: each corner moved 0.175 inward (v = 1), then outward (v = 0).
  SetView(true);
  const tDraw flat = RunOne(&tRenderer::DrawWalls);
  ASSERT_EQ(flat.Vertices.size(), 10u);
  EXPECT_NEAR(flat.Vertices[0].X, xMax - 0.175f, Tolerance);
  EXPECT_NEAR(flat.Vertices[0].Y, yMin + 0.175f, Tolerance);
  EXPECT_NEAR(flat.Vertices[1].X, xMax + 0.175f, Tolerance);
  EXPECT_NEAR(flat.Vertices[1].Y, yMin - 0.175f, Tolerance);
  EXPECT_NEAR(flat.Vertices[4].X, xMin + 0.175f, Tolerance);
  EXPECT_NEAR(flat.Vertices[4].Y, yMax - 0.175f, Tolerance);
  EXPECT_EQ(flat.Vertices[0].Z, 0.05f);
}

TEST_F(ObjectPasses, RoundWallsAreRingsOf722VerticesWithURunningOverTheirPerimeter) {
  struct Case {
    // Both add functions share one signature, so the type of one pointer serves for the two cases.
    decltype(&AddCircleWall) Add;
    float X1, Y1, X2, Y2;
    double Perimeter;  // percent
  };
  // Ramanujan's approximation for semi-axes 20 and 10: 96.8845.
  for (const Case c : {Case{&AddCircleWall, 40, 40, 60, 60, 20 * std::numbers::pi},
                       Case{&AddEllipseWall, 20, 40, 60, 60, 96.88448}}) {
    data.Objects.clear();
    c.Add(data.Objects, u"O", 10, 10, c.X1, c.Y1, c.X2, c.Y2, true);
    const tDraw draw = RunOne(&tRenderer::DrawWalls);
    // One pair of vertices per degree from 0 to 360 inclusive: 361 * 2 = 722. The pair at 360
    // repeats the place of the first and closes the ring with its own u.
    ASSERT_EQ(draw.Vertices.size(), 722u);
    EXPECT_EQ(draw.PrimitiveCount, 720u);
    EXPECT_EQ(draw.Vertices[0].TU, 0.0f);
    // A period is 10 + 10 = 20 percent, so the circle ends at 62.83 / 20 = 3.14 periods and the
    // ellipse at 96.88 / 20 = 4.84.
    EXPECT_NEAR(draw.Vertices[721].TU, c.Perimeter / 20, 1e-4);
    // Vertex 360 is at 180 degrees, half way round, and so has half of the final u.
    EXPECT_NEAR(draw.Vertices[360].TU, c.Perimeter / 40, 1e-4);
  }
  // The circle of radius 10 around (50, 50): the top at 0 degrees, the right at 90.
  data.Objects.clear();
  AddCircleWall(data.Objects, u"O", 10, 10, 40, 40, 60, 60, true);
  const tDraw draw = RunOne(&tRenderer::DrawWalls);
  EXPECT_NEAR(draw.Vertices[0].X, -0.1f, Tolerance);
  EXPECT_NEAR(draw.Vertices[0].Y, 1.88f, Tolerance);
  // Vertex 180 belongs to 90 degrees: 60 percent in x is 60 * 0.198 - 10 = 1.88.
  EXPECT_NEAR(draw.Vertices[180].X, 1.88f, Tolerance);
  EXPECT_NEAR(draw.Vertices[180].Y, -0.1f, Tolerance);
}

TEST_F(ObjectPasses, AFlatRoundWallStraddlesItsOutlineEvenlyAllAround) {
  AddEllipseWall(data.Objects, u"O", 10, 10, 20, 40, 60, 60, true);
  const std::vector<tVertex> standing = RunOne(&tRenderer::DrawWalls).Vertices;
  SetView(true);
  const std::vector<tVertex> flat = RunOne(&tRenderer::DrawWalls).Vertices;
  ASSERT_EQ(flat.size(), 722u);
  for (size_t j = 0; j <= 360; j += 45) {
    const tVertex& outer = flat[2 * j];
    const tVertex& inner = flat[2 * j + 1];
    EXPECT_NEAR((outer.X + inner.X) / 2, standing[2 * j].X, Tolerance) << j;
    EXPECT_NEAR((outer.Y + inner.Y) / 2, standing[2 * j].Y, Tolerance) << j;
    EXPECT_EQ(outer.TV, 0.5f);
    EXPECT_EQ(inner.TV, 0.5f);
    EXPECT_EQ(outer.Z, 0.05f);
  }
  // 0.7 percent on either side of the top of the outline (0.1386 world units).
  EXPECT_NEAR(flat[0].Y - flat[1].Y, 2 * 0.7 * 0.198, Tolerance);
}

TEST_F(ObjectPasses, WallsWithoutPatternOrExtentDrawSolidAndFinite) {
  // The objects have an extent but neither barrier nor gap, which leaves a period of 0 by which u
  // cannot be divided.
  const std::function<void(tObjectTable&)> walls[] = {
      [](tObjectTable& o) { AddLinearWall(o, u"L", 0, 0, 10, 20, 60, 20, true); },
      [](tObjectTable& o) { AddRectangleWall(o, u"R", 0, 0, 10, 20, 60, 50, true); },
      [](tObjectTable& o) { AddCircleWall(o, u"C", 0, 0, 10, 20, 60, 70, true); },
      [](tObjectTable& o) { AddEllipseWall(o, u"E", 0, 0, 10, 20, 60, 40, true); },
  };
  for (const bool flat : {false, true}) {
    SetView(flat);
    for (size_t i = 0; i < std::size(walls); ++i) {
      SCOPED_TRACE((flat ? "flat wall " : "wall ") + std::to_string(i));
      data.Objects.clear();
      walls[i](data.Objects);
      const tDraw draw = RunOne(&tRenderer::DrawWalls);
      ASSERT_TRUE(AllFinite(draw.Vertices));
      // With no period to count, u runs once from 0 to 1 along the wall, whatever its length.
      EXPECT_EQ(draw.Vertices.front().TU, 0.0f);
      EXPECT_FLOAT_EQ(draw.Vertices.back().TU, 1.0f);
      EXPECT_TRUE(std::all_of(draw.Texels.begin(), draw.Texels.end(),
                              [&](uint16_t t) { return t == (flat ? 0xF111 : 0xFEEE); }));
    }
  }
  // Walls of no extent: all periods are 0.
  for (const auto add : {&AddLinearWall, &AddRectangleWall, &AddCircleWall, &AddEllipseWall}) {
    data.Objects.clear();
    // The reverse case: the period is 20 but the length is 0, so u ends at 0 / 20 = 0 and not at 1
    // as above.
    add(data.Objects, u"Dot", 10, 10, 30, 30, 30, 30, true);
    const tDraw draw = RunOne(&tRenderer::DrawWalls);
    ASSERT_TRUE(AllFinite(draw.Vertices));
    EXPECT_EQ(draw.Vertices.back().TU, 0.0f);
  }
}

// ---- One call per kind ---------------------------------------------------------

// Every wall of a frame is drawn by one call from one buffer with one texture
// that holds a row of one period for each dash pattern, in the order the walls
// bring them; each wall's v is the middle of its pattern's row, so the texels
// it shows are those of a texture of its own.
TEST_F(ObjectPasses, AllWallsAreOneCallWithOneTextureRowPerPattern) {
  AddLinearWall(data.Objects, u"A", 10, 10, 10, 20, 60, 20, true);
  AddRectangleWall(data.Objects, u"B", 30, 10, 20, 40, 40, 30, true);
  AddLinearWall(data.Objects, u"Off", 5, 7, 10, 80, 60, 80, false);
  AddLinearWall(data.Objects, u"C", 10, 10, 10, 70, 60, 70, true);
  AddCircleWall(data.Objects, u"D", 0, 0, 40, 40, 60, 60, true);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawWalls);
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(), "DrawPrimitives 4"), 1);
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(), "CreateTexture 128 3"), 1);
  EXPECT_EQ(device.BuffersCreated, 1);
  const std::vector<int> opaque = {64, 96, 128};  // per row: (10, 10), (30, 10), (0, 0)
  const std::vector<float> rows = {0, 1, 0, 2};   // of the walls drawn
  for (size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(draws[i].Type, tPrimitiveType::TriangleStrip);
    EXPECT_EQ(draws[i].TextureWidth, 128u);
    ASSERT_EQ(draws[i].Texels, draws[0].Texels);
    for (const tVertex& v : draws[i].Vertices) EXPECT_EQ(v.TV, (rows[i] + 0.5f) / 3);
  }
  ASSERT_EQ(draws[0].Texels.size(), 3u * 128);
  for (size_t row = 0; row < 3; ++row) {
    const std::vector<uint16_t> texels(draws[0].Texels.begin() + 128 * row,
                                       draws[0].Texels.begin() + 128 * (row + 1));
    bool restTransparent = false;
    EXPECT_EQ(CountLeading(texels, 0xFEEE, restTransparent), opaque[row]) << row;
    EXPECT_TRUE(restTransparent);
  }
  EXPECT_EQ(draws[1].Vertices.size(), 10u);   // the rectangle
  EXPECT_EQ(draws[3].Vertices.size(), 722u);  // the circle
}

// A frame whose walls stay makes neither buffer nor texture and uploads no
// texels; a changed pattern fills the kept texture anew, another number of
// patterns makes a new one.
TEST_F(ObjectPasses, FramesWhoseWallsStayMakeNoBufferAndNoTexture) {
  AddLinearWall(data.Objects, u"A", 10, 10, 10, 20, 60, 20, true);
  AddLinearWall(data.Objects, u"B", 30, 10, 10, 40, 60, 40, true);
  Run(&tRenderer::DrawWalls);
  const auto created = [this] {
    return std::count_if(device.Calls.begin(), device.Calls.end(), [](const std::string& call) {
      return call.starts_with("CreateTexture") || call.starts_with("CreateVertexBuffer");
    });
  };
  EXPECT_EQ(created(), 2);

  const std::vector<tDraw> again = Run(&tRenderer::DrawWalls);
  EXPECT_EQ(created(), 0);
  ASSERT_EQ(again.size(), 2u);
  bool restTransparent = false;
  EXPECT_EQ(CountLeading(again[0].Texels, 0xFEEE, restTransparent), 64);

  data.Objects[1].Custom1Integer = 10;  // both (10, 10): one row
  const std::vector<tDraw> one = Run(&tRenderer::DrawWalls);
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(), "CreateTexture 128 1"), 1);
  EXPECT_EQ(one[1].Vertices[0].TV, 0.5f);
  data.Objects[1].Custom2Integer = 30;  // (10, 30): two rows again
  Run(&tRenderer::DrawWalls);
  data.Objects[1].Custom2Integer = 50;  // still two rows, the second one changed
  const std::vector<tDraw> changed = Run(&tRenderer::DrawWalls);
  EXPECT_EQ(created(), 0);
  ASSERT_EQ(changed[1].Texels.size(), 256u);
  const std::vector<uint16_t> second(changed[1].Texels.begin() + 128, changed[1].Texels.end());
  EXPECT_EQ(CountLeading(second, 0xFEEE, restTransparent), 22);  // 128 / 6, rounded up
}

// More patterns than one texture holds go to a second texture, the walls
// still drawn in table order: a wall of a pattern of the first texture after
// those of the second takes the first again.
TEST_F(ObjectPasses, MoreWallPatternsThanOneTextureHoldsTakeAnotherTexture) {
  const auto patterns = static_cast<int32_t>(MaxWallPatterns) + 3;
  for (int32_t i = 0; i < patterns; ++i)
    AddLinearWall(data.Objects, u"W", i + 1, 1, 10, 20, 60, 20, true);
  AddLinearWall(data.Objects, u"First pattern again", 1, 1, 10, 20, 60, 20, true);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawWalls);
  ASSERT_EQ(draws.size(), static_cast<size_t>(patterns) + 1);
  const auto calls = [this](const std::string& call) {
    return std::count(device.Calls.begin(), device.Calls.end(), call);
  };
  EXPECT_EQ(calls("CreateTexture 128 " + std::to_string(MaxWallPatterns)), 1);
  EXPECT_EQ(calls("CreateTexture 128 3"), 1);
  EXPECT_EQ(calls("DrawPrimitives " + std::to_string(MaxWallPatterns)), 1);
  EXPECT_EQ(calls("DrawPrimitives 3"), 1);
  EXPECT_EQ(calls("DrawPrimitives 1"), 1);
  EXPECT_EQ(draws.front().Texels.size(), 128 * MaxWallPatterns);
  EXPECT_EQ(draws[MaxWallPatterns].Texels.size(), 128u * 3);
  EXPECT_EQ(draws[MaxWallPatterns + 2].Vertices[0].TV, 2.5f / 3);
  EXPECT_EQ(draws.back().Texels.size(), 128 * MaxWallPatterns);
  EXPECT_EQ(draws.back().Vertices[0].TV, 0.5f / MaxWallPatterns);  // (1, 1): the first row
}

// A kind with very many vertices is drawn in several calls of a bounded
// buffer, in table order.
TEST_F(ObjectPasses, VeryManyWallsAreDrawnInCallsOfBoundedBuffers) {
  for (int i = 0; i < 200; ++i) AddCircleWall(data.Objects, u"O", 10, 10, 40, 40, 60, 60, true);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawWalls);
  ASSERT_EQ(draws.size(), 200u);
  const int perCall = 65536 / 722;  // whole rings of 722 vertices
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(),
                       "DrawPrimitives " + std::to_string(perCall)),
            200 / perCall);
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(),
                       "CreateVertexBuffer " + std::to_string(perCall * 722 * 36)),
            1);
}

// Prisms and screens: one call for each kind, each mesh its own strip or fan
// in the order the objects come.
TEST_F(ObjectPasses, PrismsAndScreensAreOneCallEach) {
  Add3SidedPrism(data.Objects, u"P", 3, true, 10, 10, 20, 10, 15, 20);
  AddScreen(data.Objects, u"S", true, 10, 50, 90, 50, 1.0f);
  Add5SidedPrism(data.Objects, u"Q", 4, true, 50, 50, 60, 45, 70, 55, 65, 70, 50, 65);
  AddScreen(data.Objects, u"T", true, 10, 60, 90, 70, 1.0f);
  const std::vector<tDraw> prisms = Run(&tRenderer::DrawPrisms);
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(), "DrawPrimitives 9"), 1);
  // The floor; the triangle's top, bottom and sides; the pentagon's top,
  // bottom, sides and two diagonal faces.
  const tPrimitiveType fan = tPrimitiveType::TriangleFan, strip = tPrimitiveType::TriangleStrip;
  const std::vector<tPrimitiveType> types = {fan, fan, fan, strip, fan, fan, strip, strip, strip};
  ASSERT_EQ(prisms.size(), types.size());
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(prisms[i].Type, types[i]) << i;
  EXPECT_EQ(prisms[4].Vertices.size(), 5u);  // the pentagon's top
  const std::vector<tDraw> screens = Run(&tRenderer::DrawScreens);
  EXPECT_EQ(std::count(device.Calls.begin(), device.Calls.end(), "DrawPrimitives 2"), 1);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NEAR(screens[1].Vertices[0].Y, 1.88f, Tolerance);  // the second screen starts at 60 %
}

TEST_F(ObjectPasses, DisabledWallsScreensAndPrismsAreNotDrawn) {
  AddLinearWall(data.Objects, u"W", 10, 10, 0, 50, 100, 50, false);
  AddScreen(data.Objects, u"S", false, 10, 10, 20, 20, 1.0f);
  Add3SidedPrism(data.Objects, u"P", 3, false, 10, 10, 20, 10, 15, 20);
  EXPECT_TRUE(Run(&tRenderer::DrawWalls).empty());
  EXPECT_TRUE(Run(&tRenderer::DrawScreens).empty());
  // A disabled prism has no mesh of its own, but its presence in the table is enough for the floor
  // to be drawn in the 3D view.
  EXPECT_EQ(Run(&tRenderer::DrawPrisms).size(), 1u);  // the floor only
}

// ---- The rim ------------------------------------------------------------------

struct RimCase {
  const char* Name;
  std::function<void(tObjectTable&)> Add;
  // The pass that draws the object; it must yield exactly one draw, as the test uses RunOne.
  void (tRenderer::*Pass)();
  float FirstX, ThirdX;  // x of vertices 0 and 2: the two ends of the band
};

class Rim : public ObjectPasses, public ::testing::WithParamInterface<RimCase> {};

TEST_P(Rim, BandEndsTouchingTheRimAreDrawnJustInsideIt) {
  const RimCase& c = GetParam();
  c.Add(data.Objects);
  const tDraw draw = RunOne(c.Pass);
  ASSERT_GE(draw.Vertices.size(), 3u);
  // Vertices 0 and 2 are the upper ones of the first two pairs, so they give the two ends of the
  // first stretch of the band.
  EXPECT_NEAR(draw.Vertices[0].X, c.FirstX, Tolerance);
  EXPECT_NEAR(draw.Vertices[2].X, c.ThirdX, Tolerance);
}

// 0 percent is drawn at -9.95, yet 0.04 stays at 0.04 * 0.198 - 10 = -9.99208. At the far side
// 99.5 stays at 9.701, while 99.95, which would be 9.7901, is drawn at 9.74. The rectangle starts
// at its largest x, so its right end comes first.
INSTANTIATE_TEST_SUITE_P(
    Bands, Rim,
    ::testing::Values(
        RimCase{"wall across the tank",
                [](tObjectTable& o) { AddLinearWall(o, u"W", 10, 10, 0, 50, 100, 50, true); },
                &tRenderer::DrawWalls, -9.95f, 9.74f},
        RimCase{"wall near the rim",
                [](tObjectTable& o) { AddLinearWall(o, u"W", 10, 10, 0.04f, 50, 99.5f, 50, true); },
                &tRenderer::DrawWalls, -9.99208f, 9.701f},
        RimCase{"wall at 99.95",
                [](tObjectTable& o) { AddLinearWall(o, u"W", 10, 10, 99.95f, 50, 50, 50, true); },
                &tRenderer::DrawWalls, 9.74f, -0.1f},
        RimCase{"screen across the tank",
                [](tObjectTable& o) { AddScreen(o, u"S", true, 0, 50, 100, 50, 1.0f); },
                &tRenderer::DrawScreens, -9.95f, 9.74f},
        RimCase{"rectangle over the tank",
                [](tObjectTable& o) { AddRectangleWall(o, u"R", 10, 10, 0, 0, 100, 100, true); },
                &tRenderer::DrawWalls, 9.74f, -9.95f}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so the spaces
      // and the dot are replaced. The results must remain distinct.
      std::string name = info.param.Name;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

// ---- Finer grids --------------------------------------------------------------

// On a tank of n cells an object stands over the cells it acts on: an edge at
// tank percent p is drawn within (p / 100 + 1/2) cells of cell Round(p n / 100)
// (one cell at the far rim, as on the 100-cell tank, plus the rounding), and
// focusing the object looks at where it is drawn.
struct PlacementCase {
  const char* Name;
  std::function<void(tObjectTable&, float)> Add;  // an object whose largest x is at p
  void (tRenderer::*Pass)();
  // For prisms this is 1, the top cap, because the floor is draw 0 and spans the whole tank; its
  // edge would hide that of the object.
  size_t Draw;  // the pass's draw that shows the edge
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.Name; }

class Placement : public ObjectPasses, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, ObjectsStandOverTheirCellsOnEveryGrid) {
  const PlacementCase& c = GetParam();
  tRippleTank& tank = *data.RippleTank;
  // 137 is a size at which the tested percentages do not fall on whole cells, so the rounding in
  // TankToCellX comes into play.
  for (const int32_t n : {100, 137, 300, 500}) {
    ASSERT_TRUE(SetGridSize(tank, n));
    for (const float p : {10.0f, 50.0f, 90.0f}) {
      SCOPED_TRACE(std::to_string(n) + " cells, edge at " + std::to_string(p));
      data.Objects.clear();
      c.Add(data.Objects, p);
      const std::vector<tDraw> draws = Run(c.Pass);
      ASSERT_GT(draws.size(), c.Draw);
      // Every case places its object so that its largest x lies at p, which makes this the edge to
      // compare.
      const float edge = MaxX(draws[c.Draw].Vertices);
      const float cell = GetVertexX(tank, TankToCellX(tank, p), 0);
      // A cell is 20 / n wide. For p = 50 the allowance is one cell: 0.2 on 100 cells, but 0.04 on
      // 500, so an object placed by the coarse grid would miss it on the finer ones.
      EXPECT_NEAR(edge, cell, (p / 100 + 0.5f) * 20 / n + Tolerance);
      if (c.Pass == &tRenderer::DrawScreens) {
        // Both ends of the screen have the same x, so its point of focus must share the x of the
        // edge.
        EXPECT_FLOAT_EQ(FocusPoint(data.Objects[0], tank)->x, edge);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Placement,
    ::testing::Values(
        PlacementCase{
            "linear_wall",
            [](tObjectTable& o, float p) { AddLinearWall(o, u"W", 10, 10, p, 20, p, 80, true); },
            &tRenderer::DrawWalls, 0},
        PlacementCase{"rectangle_wall",
                      [](tObjectTable& o, float p) {
                        // For p = 10 the left side touches the rim at 0 percent and is moved
                        // there; the right side, which is measured, is not affected.
                        AddRectangleWall(o, u"R", 10, 10, p - 10, 20, p, 80, true);
                      },
                      &tRenderer::DrawWalls, 0},
        PlacementCase{"circle_wall",
                      [](tObjectTable& o, float p) {
                        AddCircleWall(o, u"K", 10, 5, p - 10, 40, p, 50, true);
                      },
                      &tRenderer::DrawWalls, 0},
        PlacementCase{"screen",
                      [](tObjectTable& o, float p) { AddScreen(o, u"S", true, p, 20, p, 80, 1); },
                      &tRenderer::DrawScreens, 0},
        PlacementCase{"triangle_prism",
                      [](tObjectTable& o, float p) {
                        // The second corner is the one at p; the third lies 5 percent to its left
                        // so that it cannot become the largest x.
                        Add3SidedPrism(o, u"P", 3, true, p - 10, 40, p, 50, p - 5, 60);
                      },
                      &tRenderer::DrawPrisms, 1},
        PlacementCase{
            "ellipse_prism",
            [](tObjectTable& o, float p) { AddEllipsePrism(o, u"E", 3, true, p - 10, 40, p, 60); },
            &tRenderer::DrawPrisms, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// The rim limits keep their distance from the last water cell, which lies
// at 9.96 on 500 cells (9.8 on 100).
TEST_F(ObjectPasses, OnFinerGridsTheRimLimitsMoveWithTheLastCell) {
  // The last cell is at 499 * 0.04 - 10 = 9.96. A wall ends 0.06 before it, at 9.90, just as 9.74
  // is 0.06 before 9.8 on 100 cells; the near limit of -9.95 does not move.
  ASSERT_TRUE(SetGridSize(*data.RippleTank, 500));
  AddLinearWall(data.Objects, u"W", 10, 10, 0, 50, 100, 50, true);
  const tDraw wall = RunOne(&tRenderer::DrawWalls);
  EXPECT_NEAR(wall.Vertices[0].X, -9.95f, Tolerance);
  EXPECT_NEAR(wall.Vertices[2].X, 9.90f, Tolerance);
  // 0.998 cells of the 100-cell grid per percent: 99.8 / 20 periods.
  EXPECT_NEAR(wall.Vertices[2].TU, 4.99f, Tolerance);

  data.Objects.clear();
  Add3SidedPrism(data.Objects, u"P", 3, true, 0, 50, 100, 50, 99.8f, 80);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawPrisms);
  ASSERT_EQ(draws.size(), 4u);  // floor, top, bottom, sides
  // A prism cap keeps 0.05 from the last cell: 9.96 - 0.05 = 9.91.
  EXPECT_NEAR(draws[1].Vertices[1].X, 9.91f, Tolerance);
  // 99.8 * 0.1996 - 10 = 9.92008. The value is beyond the 9.91 of the corner at 100 percent, but
  // it is kept.
  EXPECT_NEAR(draws[1].Vertices[2].X, 9.92008f, Tolerance);  // 99.8 % is not at the rim
}

TEST_F(ObjectPasses, RoundWallsKeepOffTheRimOnlyWhenStanding) {
  // Vertex 2 j is the top of the band at j degrees: 90 is the right, 270 the left end.
  AddCircleWall(data.Objects, u"O", 10, 10, 0.04f, 40, 20.04f, 60, true);
  // Unlike the straight wall, which keeps an end at 0.04 percent where it is, a standing ring is
  // held at -9.94.
  EXPECT_FLOAT_EQ(RunOne(&tRenderer::DrawWalls).Vertices[540].X, -9.94f);  // from -9.99208
  data.Objects.clear();
  AddCircleWall(data.Objects, u"O", 10, 10, 0, 0, 100, 100, true);
  const std::vector<tVertex> ring = RunOne(&tRenderer::DrawWalls).Vertices;
  EXPECT_FLOAT_EQ(ring[540].X, -9.94f);
  EXPECT_FLOAT_EQ(ring[180].X, 9.74f);

  SetView(true);
  // The flat ring is not held back: its outer edge lies beyond the outline, which itself reaches
  // -10.
  EXPECT_LT(MinX(RunOne(&tRenderer::DrawWalls).Vertices), -10.0f);
}

TEST_F(ObjectPasses, PrismCapsAndSidesKeepTheirOwnDistanceFromTheRim) {
  // Corners at 0, 100 and 99.8 percent (world -10, 9.8 and 9.7604).
  Add3SidedPrism(data.Objects, u"P", 3, true, 0, 50, 100, 50, 99.8f, 80);
  std::vector<tDraw> draws = Run(&tRenderer::DrawPrisms);
  ASSERT_EQ(draws.size(), 4u);  // floor, top, bottom, sides
  const std::vector<tVertex>& cap = draws[1].Vertices;
  // The cap moves the corners at 0 and 100 percent to -9.95 and 9.75 but leaves the third at 99.8
  // * 0.198 - 10 = 9.7604.
  EXPECT_FLOAT_EQ(cap[0].X, -9.95f);
  EXPECT_FLOAT_EQ(cap[1].X, 9.75f);
  EXPECT_NEAR(cap[2].X, 9.7604f, Tolerance);
  const std::vector<tVertex>& sides = draws[3].Vertices;
  EXPECT_FLOAT_EQ(sides[0].X, -9.95f);
  EXPECT_FLOAT_EQ(sides[2].X, 9.75f);
  // Vertex 4 is the upper one of the third corner. The sides hold it at 9.75 although the cap
  // leaves it at 9.7604.
  EXPECT_FLOAT_EQ(sides[4].X, 9.75f);

  data.Objects.clear();
  AddEllipsePrism(data.Objects, u"E", 3, true, 0, 0, 100, 100);
  draws = Run(&tRenderer::DrawPrisms);
  ASSERT_EQ(draws.size(), 4u);
  // For the ellipse the caps stop 0.01 further inside than the sides, at -9.94 and 9.74 against
  // -9.95 and 9.75.
  EXPECT_FLOAT_EQ(MinX(draws[1].Vertices), -9.94f);
  EXPECT_FLOAT_EQ(MaxX(draws[1].Vertices), 9.74f);
  EXPECT_FLOAT_EQ(MinX(draws[3].Vertices), -9.95f);
  EXPECT_FLOAT_EQ(MaxX(draws[3].Vertices), 9.75f);
}

// ---- Prisms -------------------------------------------------------------------

struct CapCase {
  // The speed inside the prism, to be compared with the default tank speed of 7.
  int32_t Amplitude;
  bool Flat;
  float TopZ;
  uint32_t Color;
};

void PrintTo(const CapCase& c, std::ostream* os) {
  *os << "speed " << c.Amplitude << (c.Flat ? " flat" : " 3D");
}

class PrismCap : public ObjectPasses, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PrismCap, TheSlowerThePrismTheHigherItsTopAndNotSlowerThanTheTankIsRed) {
  const CapCase& c = GetParam();
  SetView(c.Flat);
  Add3SidedPrism(data.Objects, u"P", c.Amplitude, true, 10, 10, 30, 10, 20, 30);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawPrisms);
  ASSERT_GE(draws.size(), 2u);
  // The flat view draws no floor, so the caps move up by one place in the list.
  const tDraw& top = draws[c.Flat ? 0 : 1];  // the floor comes first in 3D
  const tDraw& bottom = draws[c.Flat ? 1 : 2];
  for (const tVertex& v : top.Vertices) {
    EXPECT_NEAR(v.Z, c.TopZ, Tolerance);
    EXPECT_EQ(v.Color, c.Color);
  }
  for (const tVertex& v : bottom.Vertices) {
    // The bottom cap lies 0.1 above the floor in both views and for every speed tested; only the
    // top depends on them.
    EXPECT_NEAR(v.Z, FloorZ + 0.1f, Tolerance);
    EXPECT_EQ(v.Color, c.Color);
  }
}

constexpr uint32_t Grey80 = 0xFF505050, Red = 0xFFC80000;
// In 3D the top is at 0.05 + (not speed) / 3, so speed 3 gives 0.05 - 4 / 3. From 7 on it stays at
// the floor plus 0.05: 12 gets the same height as 7, and both turn red. The flat view uses one
// height and grey for slow and fast prisms alike.
INSTANTIATE_TEST_SUITE_P(Speeds, PrismCap,
                         ::testing::Values(CapCase{3, false, 0.05f - 4.0f / 3, Grey80},
                                           CapCase{6, false, 0.05f - 7.0f / 3, Grey80},
                                           CapCase{7, false, 0.05f + FloorZ, Red},
                                           CapCase{12, false, 0.05f + FloorZ, Red},
                                           CapCase{3, true, -0.05f, Grey80},
                                           CapCase{12, true, -0.05f, Grey80}));

struct ShapeCase {
  const char* Name;
  std::function<void(tObjectTable&)> Add;
  bool Flat;
  // The type and number of primitives of every draw, in the order in which the pass must issue
  // them.
  std::vector<std::pair<tPrimitiveType, uint32_t>> Draws;
};

class PrismShape : public ObjectPasses, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PrismShape, CapsAsFansSidesAndDiagonalsAsStrips) {
  const ShapeCase& c = GetParam();
  SetView(c.Flat);
  c.Add(data.Objects);
  std::vector<std::pair<tPrimitiveType, uint32_t>> drawn;
  for (const tDraw& d : Run(&tRenderer::DrawPrisms)) {
    drawn.emplace_back(d.Type, d.PrimitiveCount);
    // Ties the vertex list to the primitive count, so a mesh with missing or surplus vertices
    // fails even if its count is right.
    EXPECT_EQ(d.Vertices.size(), VerticesOfPrimitives(d.Type, d.PrimitiveCount));
  }
  EXPECT_EQ(drawn, c.Draws);
  EXPECT_EQ(device.Calls.back(), "SetTexture 0 none");
}

constexpr auto Fan = tPrimitiveType::TriangleFan;
constexpr auto Strip = tPrimitiveType::TriangleStrip;
void Triangle(tObjectTable& o) { Add3SidedPrism(o, u"P", 3, true, 10, 10, 30, 10, 20, 30); }
void Square(tObjectTable& o) { Add4SidedPrism(o, u"P", 3, true, 10, 10, 30, 10, 30, 30, 10, 30); }
void Pentagon(tObjectTable& o) {
  Add5SidedPrism(o, u"P", 3, true, 10, 10, 30, 10, 35, 25, 20, 35, 5, 25);
}
void Ellipse(tObjectTable& o) { AddEllipsePrism(o, u"P", 3, true, 10, 10, 40, 30); }

// With n corners a cap is a fan of n - 2 triangles and the sides are a strip of 2 n. Then come n -
// 3 diagonals of two triangles each: one for the square, two for the pentagon. The ellipse has 36
// corners, hence 34 and 72, and no diagonals. In 3D the list begins with the floor's two
// triangles; the flat view has the caps alone.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrismShape,
    ::testing::Values(
        ShapeCase{"Triangle", Triangle, false, {{Fan, 2}, {Fan, 1}, {Fan, 1}, {Strip, 6}}},
        ShapeCase{"Square", Square, false, {{Fan, 2}, {Fan, 2}, {Fan, 2}, {Strip, 8}, {Strip, 2}}},
        ShapeCase{"Pentagon",
                  Pentagon,
                  false,
                  {{Fan, 2}, {Fan, 3}, {Fan, 3}, {Strip, 10}, {Strip, 2}, {Strip, 2}}},
        ShapeCase{"Ellipse", Ellipse, false, {{Fan, 2}, {Fan, 34}, {Fan, 34}, {Strip, 72}}},
        ShapeCase{"FlatTriangle", Triangle, true, {{Fan, 1}, {Fan, 1}}},
        ShapeCase{"FlatPentagon", Pentagon, true, {{Fan, 3}, {Fan, 3}}},
        ShapeCase{"FlatEllipse", Ellipse, true, {{Fan, 34}, {Fan, 34}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ObjectPasses, ThePentagonsSidesCloseAndItsDiagonalsRunFromTheFirstCorner) {
  Pentagon(data.Objects);
  const std::vector<tDraw> draws = Run(&tRenderer::DrawPrisms);
  ASSERT_EQ(draws.size(), 6u);
  const std::vector<tVertex>& sides = draws[3].Vertices;
  const float top = 0.05f - 4.0f / 3, bottom = FloorZ + 0.1f;
  // Five corners take vertices 0 to 9, so vertex 10 is the upper one of the first corner again.
  EXPECT_EQ(sides.front().X, sides[10].X);  // back to corner 1
  EXPECT_EQ(sides.front().Y, sides[10].Y);
  for (size_t i = 0; i < sides.size(); ++i) {
    EXPECT_NEAR(sides[i].Z, i % 2 == 0 ? top : bottom, Tolerance);
    // The sides are a darker grey than the caps, 50 against 80 per channel.
    EXPECT_EQ(sides[i].Color, 0xFF323232u);
  }
  // Corner k of the side strip is vertex 2 (k - 1).
  for (const auto& [draw, corner] : {std::pair{4, 3}, std::pair{5, 4}}) {
    // Draw 4 leads to corner 3 and draw 5 to corner 4; corners 2 and 5 are neighbours of the first
    // and already joined to it by sides.
    const std::vector<tVertex>& diagonal = draws[draw].Vertices;
    ASSERT_EQ(diagonal.size(), 4u);
    EXPECT_EQ(diagonal[0].X, sides[0].X);
    EXPECT_EQ(diagonal[1].Y, sides[1].Y);
    // Corner 3 is at side vertex 2 * (3 - 1) = 4. The two vertices of a pair share x and y, so the
    // upper one also serves to check the lower one of the diagonal.
    EXPECT_EQ(diagonal[2].X, sides[2 * (corner - 1)].X);
    EXPECT_EQ(diagonal[3].Y, sides[2 * (corner - 1)].Y);
    EXPECT_NEAR(diagonal[3].Z, bottom, Tolerance);
  }
}

TEST_F(ObjectPasses, TheFloorShowsWhileAnyPrismExistsInThe3DView) {
  struct Case {
    const char* Name;
    std::function<void(tObjectTable&)> Add;
    // Mode2D and Flying go to SetView; Floor tells whether the floor is expected.
    bool Mode2D, Flying, Floor;
  };
  const Case cases[] = {
      {"no objects", [](tObjectTable&) {}, false, false, false},
      {"only a wall", [](tObjectTable& o) { AddLinearWall(o, u"W", 1, 0, 1, 1, 9, 9, true); },
       false, false, false},
      {"a disabled prism",
       [](tObjectTable& o) { Add3SidedPrism(o, u"P", 3, false, 10, 10, 30, 10, 20, 30); }, false,
       false, true},
      {"an enabled prism", Triangle, false, false, true},
      {"a prism in the flat view", Triangle, true, false, false},
      {"a prism while the camera flies", Triangle, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    data.Objects.clear();
    c.Add(data.Objects);
    SetView(c.Mode2D, c.Flying);
    const std::vector<tDraw> draws = Run(&tRenderer::DrawPrisms);
    // The number of vertices alone would not do, as a cap can have four as well; the floor's own
    // grey tells them apart. The test for an empty list has to come first, because an empty table
    // yields no draws.
    const bool floorDrawn = !draws.empty() && draws[0].Vertices.size() == 4 &&
                            draws[0].Vertices[0].Color == 0xFFC8C8C8u;
    EXPECT_EQ(floorDrawn, c.Floor);
    if (!floorDrawn) continue;
    const std::vector<tVertex>& floor = draws[0].Vertices;
    EXPECT_EQ(draws[0].Type, Fan);
    const float corners[4][2] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    for (size_t i = 0; i < 4; ++i) {
      // The floor spans the full tank from -10 to 10, without the rim limits that hold objects
      // back.
      EXPECT_EQ(floor[i].X, corners[i][0]);
      EXPECT_EQ(floor[i].Y, corners[i][1]);
      EXPECT_FLOAT_EQ(floor[i].Z, FloorZ);
    }
    EXPECT_EQ(draws[0].World, MatrixIdentity());
    EXPECT_EQ(draws[0].Material, MeshMaterial(u"PRISMS", data.Scene.EnvironmentAlpha));
  }
}

// ---- Screens ------------------------------------------------------------------

TEST_F(ObjectPasses, ScreensAreTranslucentWhitePanesStandingOrLyingFlat) {
  AddScreen(data.Objects, u"S", true, 40, 50, 60, 50, 1.0f);
  const tDraw standing = RunOne(&tRenderer::DrawScreens);
  ASSERT_EQ(standing.Vertices.size(), 4u);
  EXPECT_EQ(standing.Type, Strip);
  // Expected z, u and v per vertex, in the strip's order of upper and lower at the first end, then
  // at the second.
  const float z[] = {1, FloorZ, 1, FloorZ}, u[] = {0, 0, 1, 1}, v[] = {1, 0, 1, 0};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(standing.Vertices[i].Color, 0x64FFFFFFu);  // alpha 100
    EXPECT_FLOAT_EQ(standing.Vertices[i].Z, z[i]);
    EXPECT_EQ(standing.Vertices[i].TU, u[i]);
    EXPECT_EQ(standing.Vertices[i].TV, v[i]);
  }
  // 40 and 60 percent are 40 * 0.198 - 10 = -2.08 and 60 * 0.198 - 10 = 1.88, clear of the rim.
  EXPECT_NEAR(standing.Vertices[0].X, -2.08f, Tolerance);
  EXPECT_NEAR(standing.Vertices[2].X, 1.88f, Tolerance);
  // Screens use neither the material of the walls nor a texture; the look comes from the vertex
  // colour.
  EXPECT_EQ(standing.Material, tMaterial{});
  EXPECT_TRUE(standing.Texels.empty());

  SetView(true);
  const tDraw flat = RunOne(&tRenderer::DrawScreens);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(flat.Vertices[i].Z, 0.05f);
    EXPECT_NEAR(flat.Vertices[i].Y, -0.1f + (i % 2 == 0 ? 0.175f : -0.175f), Tolerance);
    EXPECT_EQ(flat.Vertices[i].TU, u[i]);
  }
}

TEST_F(ObjectPasses, OnlyTheWallsTakeTheirAlphaFromTheTextureInAFrame) {
  Triangle(data.Objects);
  AddLinearWall(data.Objects, u"W", 10, 10, 10, 20, 90, 20, true);
  AddScreen(data.Objects, u"S", true, 10, 50, 90, 50, 1.0f);
  // A whole frame and not a single pass, so that states left over from one pass would show up in
  // the next.
  renderer.RenderFrame(640, 480);

  int walls = 0;
  for (const tDraw& d : device.Draws) {
    // Of the meshes in this frame the wall is the one with a texture, so recorded texels identify
    // it.
    const bool wall = !d.Texels.empty();
    walls += wall ? 1 : 0;
    EXPECT_EQ(d.StageStates.at({0, tTextureStageState::AlphaArg1}), wall ? TaTexture : TaDiffuse);
  }
  EXPECT_EQ(walls, 1);
  // The screen must be the last draw, so that its translucent pane is blended over what is already
  // there.
  const tDraw& screen = device.Draws.back();
  EXPECT_EQ(screen.Vertices.front().Color >> 24, 100u);
  // The pane's alpha of 100 must reach the reference value, or a greater-or-equal alpha test would
  // discard its pixels.
  EXPECT_GE(100u, screen.RenderStates.at(tRenderState::AlphaRef));
}

TEST_F(ObjectPasses, TheSelectedScreensGraphIsRedrawnOrClearedEveryFrame) {
  // Untouched means that nothing is painted, Graph a background with lines over it, Cleared the
  // background alone.
  enum class Expect { Untouched, Graph, Cleared };
  struct Case {
    const char* Name;
    int32_t Selected;  // object index, -1 for the tank row
    bool Enabled;
    Expect Result;
  };
  // The colours all differ, so the fill found below can be recognised as the background, which is
  // the first of them.
  const tScreenGraphColors colors{0x123456, 0x010101, 0x020202, 0x030303, 0x040404};
  for (const Case c : {Case{"enabled screen", 1, true, Expect::Graph},
                       Case{"disabled screen", 1, false, Expect::Cleared},
                       Case{"a wall", 0, true, Expect::Untouched},
                       Case{"the tank row", -1, true, Expect::Untouched}}) {
    SCOPED_TRACE(c.Name);
    data.Objects.clear();
    AddLinearWall(data.Objects, u"W", 10, 10, 10, 10, 90, 10, true);
    AddScreen(data.Objects, u"S", c.Enabled, 10, 50, 90, 50, 1.0f);
    tObjectList list;
    UpdateObjectList(list, data.Objects);
    // The selection takes the same way as in the program's list: from the object to a row and, two
    // steps on, back to an index, which is -1 for the tank row.
    SelectObjectInList(list, data.Objects, c.Selected);
    tRecordingCanvas image;
    image.SetSize(200, 100);
    renderer.SelectedObject = GetSelectedObjectIndex(list, data.Objects);
    // The renderer keeps a pointer to an image that lives for one round of the loop, so it is set
    // anew in every round and taken away before the passes that follow the loop.
    renderer.ScreenGraph = {&image, colors};

    Run(&tRenderer::DrawScreens);
    // The background fill: the full 200 by 100 image in the first colour.
    const tRecordingCanvas::tFill whole{0, 0, 200, 100, 0x123456};
    const int lines = image.Count(tRecordingCanvas::tKind::Line);
    for (const auto& f : image.Figures) {
      if (f.Kind == tRecordingCanvas::tKind::FillRect) {
        EXPECT_EQ(f.Brush.Style, tBrushStyle::Solid);
      }
    }
    switch (c.Result) {
      case Expect::Untouched:
        EXPECT_TRUE(image.Fills().empty());
        EXPECT_EQ(lines, 0);
        break;
      case Expect::Graph:
        ASSERT_FALSE(image.Fills().empty());
        // The background has to come first, or it would cover the lines of the graph.
        EXPECT_EQ(image.Fills().front(), whole);
        EXPECT_GT(lines, 4);
        break;
      case Expect::Cleared:
        // Exactly one fill and no lines: the disabled screen leaves an empty background and not
        // the graph of an earlier frame.
        EXPECT_EQ(image.Fills(), std::vector{whole});
        EXPECT_EQ(lines, 0);
        break;
    }
  }
  // Without an image or a selection there is nothing to refresh; the panes are still drawn.
  renderer.ScreenGraph.Image = nullptr;
  // The table still holds the enabled screen of the last round, which gives the one draw.
  EXPECT_EQ(Run(&tRenderer::DrawScreens).size(), 1u);
  renderer.SelectedObject = -1;
  EXPECT_EQ(Run(&tRenderer::DrawScreens).size(), 1u);
}

}  // namespace

// A slit plate stands as bands beside its slits, as the wall map holds them
// on the tank's grid, in one strip: each piece's four vertices, the pieces
// joined by two repeated vertices (degenerate triangles); solid, no dashes.
TEST_F(ObjectPasses, ASlitPlateStandsBesideItsSlitsInOneStrip) {
  AddSlitPlate(data.Objects, u"S", 2, 6, 16, 0, 50, 100, 50, true);
  const tDraw draw = RunOne(&tRenderer::DrawWalls);
  EXPECT_EQ(draw.Type, tPrimitiveType::TriangleStrip);
  ASSERT_EQ(draw.Vertices.size(), 3u * 4u + 2u * 2u);
  EXPECT_EQ(draw.PrimitiveCount, 14u);
  // Slits of cells 39..44 and 55..60 of 101: open from x = 38.5 to 44.5 and
  // from 54.5 to 60.5, placed as the walls' ends (0.99 cells of 0.2 world
  // units a tank unit, from -10 at x = 0).
  const auto worldX = [](double x) { return -10.0 + 0.198 * x; };
  const std::vector<double> edges = {38.5, 44.5, 54.5, 60.5};
  // The first piece ends at vertex 2 and 3, the second runs from 6 to 9, the third from 12.
  EXPECT_NEAR(draw.Vertices[2].X, worldX(edges[0]), 1e-4);
  EXPECT_NEAR(draw.Vertices[6].X, worldX(edges[1]), 1e-4);
  EXPECT_NEAR(draw.Vertices[8].X, worldX(edges[2]), 1e-4);
  EXPECT_NEAR(draw.Vertices[12].X, worldX(edges[3]), 1e-4);
  EXPECT_EQ(draw.Vertices[4].X, draw.Vertices[3].X);  // the joins repeat vertices
  EXPECT_EQ(draw.Vertices[5].X, draw.Vertices[6].X);
  EXPECT_TRUE(AllFinite(draw.Vertices));
}
