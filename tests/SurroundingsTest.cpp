// The surroundings on the recording device: the named materials, the sky box,
// the tank with its sloping walls, the table and paper, the placement of the
// decoration meshes and the shared opacity that fades them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Messages.h"
#include "RecordingDevice.h"
#include "TarvoStrings.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

using tDraw = tRecordingDevice::tDraw;

// Absorbs float rounding where an expected position is itself computed. It cannot loosen the case
// with the huge inset: floats near 2.2e8 lie 16 apart, so there both sides must round to the same
// float.
constexpr float Tolerance = 1e-5f;

// Shared set-up for the passes that draw the surroundings. The renderer is built from the device
// and the data, so it has to stay declared after both. The tests change the data after that and
// expect the next pass to follow.
class Surroundings : public ::testing::Test {
 protected:
  Surroundings() {
    SetDefaults(data);
    ResetSimulation(*data.RippleTank, data.Objects);
    data.Scene.EnvironmentAlpha = 255;
  }

  // Runs one pass on an emptied log, so that the draws returned, and a later CallCount, belong to
  // this pass alone. The result is a copy and outlives the next Run.
  std::vector<tDraw> Run(void (tRenderer::*pass)()) {
    device.ClearLog();
    (renderer.*pass)();
    return device.Draws;
  }

  // Compares the whole logged text, arguments included: "CreateVertexBuffer 144" does not count a
  // buffer of another size.
  int CallCount(const std::string& call) const {
    return static_cast<int>(std::count(device.Calls.begin(), device.Calls.end(), call));
  }

  tProgramData data;
  tRecordingDevice device;
  tRenderer renderer{device, data};
};

// ---- Materials ----------------------------------------------------------------

struct MaterialCase {
  const char16_t* Name;
  int32_t EnvironmentAlpha;
  tMaterial Expected;
};

// Found by googletest through the argument's namespace. The UTF-16 name has to become UTF-8 before
// it can go to a char stream.
void PrintTo(const MaterialCase& c, std::ostream* os) {
  *os << '"' << ToUtf8(c.Name) << "\" with alpha " << c.EnvironmentAlpha;
}

class Material : public ::testing::TestWithParam<MaterialCase> {};

// Compares part by part, so that a failure names the colour that differs. The comparison is exact,
// without a tolerance.
TEST_P(Material, ComesFromTheTableWithTheSurroundingsOpacity) {
  const MaterialCase& c = GetParam();
  const tMaterial m = MeshMaterial(c.Name, c.EnvironmentAlpha);
  EXPECT_EQ(m.Diffuse, c.Expected.Diffuse);
  EXPECT_EQ(m.Ambient, c.Expected.Ambient);
  EXPECT_EQ(m.Specular, c.Expected.Specular);
  EXPECT_EQ(m.Emissive, c.Expected.Emissive);
  EXPECT_EQ(m.Power, c.Expected.Power);
}

// Opacity E normally enters as E / 255: 51 gives 0.2 and 102 gives 0.4. The specular alpha does
// not follow it: SKYBOX keeps 1 at E = 0, and WALLS has 1.5 at E = 102.
INSTANTIATE_TEST_SUITE_P(
    Table, Material,
    ::testing::Values(
        MaterialCase{u"CANDLE",
                     255,
                     {{0.99f, 0.98f, 0.73f, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}, 1}},
        MaterialCase{u"FLAME",
                     51,
                     {{5, 5, 0, 0.2f}, {5, 2.5f, 0, 0.2f}, {10, 0, 0, 1}, {5, 2.5f, 0, 0.2f}, 255}},
        MaterialCase{u"SKYBOX", 0, {{5, 5, 5, 0}, {5, 5, 5, 0}, {10, 0, 0, 1}, {5, 5, 5, 0}, 255}},
        // The only one whose diffuse alpha is E / 100 and whose ambient alpha is 0.
        MaterialCase{u"INKWELLINK",
                     50,
                     {{0.73f, 0.34f, 0.96f, 0.5f},
                      {0.08f, 0.34f, 0.68f, 0},
                      {100, 100, 100, 1},
                      {0, 0, 0, 0},
                      255}},
        MaterialCase{u"WALLS",
                     102,
                     {{0.5f, 0.5f, 0.2f, 0.4f},
                      {0.5f, 0.5f, 0.2f, 0.4f},
                      {0.5f, 0.5f, 0.5f, 1.5f},
                      {0, 0, 0, 0},
                      1}},
        MaterialCase{u"BOOK2",
                     255,
                     {{0.5f, 1, 0.5f, 1}, {0.5f, 1, 0.5f, 1}, {0, 0.5f, 0, 1}, {0, 0, 0, 0}, 1}},
        // Names are compared exactly; anything else is all zero.
        MaterialCase{u"SCREENS", 255, {}}, MaterialCase{u"walls", 255, {}},
        MaterialCase{u"", 255, {}}, MaterialCase{u"PRISMS ", 255, {}}));

TEST_F(Surroundings, SetMeshMaterialTakesTheCurrentOpacityOfTheScene) {
  data.Scene.EnvironmentAlpha = 102;
  renderer.SetMeshMaterial(u"PRISMS");
  EXPECT_EQ(device.Material, MeshMaterial(u"PRISMS", 102));
  EXPECT_FLOAT_EQ(device.Material.Diffuse.a, 0.4f);
  // An unknown name must overwrite the material with zeros; otherwise the PRISMS values set just
  // before would stay on the device.
  renderer.SetMeshMaterial(u"SCREENS");
  EXPECT_EQ(device.Material, tMaterial{});
}

// ---- Sky box ------------------------------------------------------------------

// The faces take turns in one buffer of four vertices, kept for the next frame.
TEST_F(Surroundings, TheSkyBoxIsSixFacesOfTheBigCubeInOneKeptBuffer) {
  data.Scene.EnvironmentAlpha = 40;
  const std::vector<tDraw> draws = Run(&tRenderer::DrawSkybox);
  ASSERT_EQ(draws.size(), 6u);
  EXPECT_EQ(CallCount("CreateVertexBuffer 144"), 1);
  EXPECT_EQ(CallCount("SetStreamSource"), 6);
  const std::vector<tDraw> again = Run(&tRenderer::DrawSkybox);
  EXPECT_EQ(device.BuffersCreated, 0);
  ASSERT_EQ(again.size(), 6u);
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(std::memcmp(again[i].Vertices.data(), draws[i].Vertices.data(), 4 * sizeof(tVertex)),
              0);

  std::set<std::pair<int, float>> planes;  // (axis, coordinate) every vertex of a face shares
  for (const tDraw& d : draws) {
    EXPECT_EQ(d.Type, tPrimitiveType::TriangleStrip);
    EXPECT_EQ(d.PrimitiveCount, 2u);
    EXPECT_EQ(d.Material, MeshMaterial(u"SKYBOX", 40));
    ASSERT_EQ(d.Vertices.size(), 4u);
    for (const tVertex& v : d.Vertices) {
      EXPECT_EQ(v.Color, 0x28FFFFFFu);
      EXPECT_EQ(std::abs(v.X) + std::abs(v.Y) + std::abs(v.Z), 1500.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
      const auto at = [&](const tVertex& v) { return axis == 0 ? v.X : axis == 1 ? v.Y : v.Z; };
      if (std::all_of(d.Vertices.begin(), d.Vertices.end(),
                      [&](const tVertex& v) { return at(v) == at(d.Vertices[0]); }))
        planes.insert({axis, at(d.Vertices[0])});
    }
  }
  EXPECT_EQ(planes.size(), 6u);
  EXPECT_EQ(device.Calls.back(), "SetTexture 0 none");
}

// ---- Tank, table and paper ----------------------------------------------------

struct PoolCase {
  bool BorderDamping;
  // Has no effect while BorderDamping is off: the inset is then 0 whatever the width.
  int32_t BorderWidth;
  int32_t Speed;
  // 0.2 for each unit of BorderWidth: 10 gives 2, 5 gives 1.
  float Inset;   // world units
  // The not is bitwise, so it equals (-Speed - 1) / 3: speed 7 gives -8 / 3 and speed 11 gives -12
  // / 3 = -4.
  float FloorZ;  // (not Speed) / 3
};

void PrintTo(const PoolCase& c, std::ostream* os) {
  *os << "damping " << c.BorderDamping << " width " << c.BorderWidth << " speed " << c.Speed;
}

// Takes only the parameter interface, because Surroundings already brings in ::testing::Test;
// TestWithParam would add it a second time.
class Pool : public Surroundings, public ::testing::WithParamInterface<PoolCase> {};

// Relies on the order of the seven draws: floor, four walls, table top, paper. A change of that
// order in DrawPool has to be followed in the indices here.
TEST_P(Pool, WallsSlopeFromTheRimDownToTheInnerEdgeOfTheDampingZone) {
  const PoolCase& c = GetParam();
  tRippleTank& tank = *data.RippleTank;
  tank.BorderDamping = c.BorderDamping;
  tank.BorderWidth = c.BorderWidth;
  tank.Speed = c.Speed;
  data.Scene.EnvironmentAlpha = 200;

  const std::vector<tDraw> draws = Run(&tRenderer::DrawPool);
  ASSERT_EQ(draws.size(), 7u);
  const float x0 = -10, x1 = 9.8f, b = c.Inset;

  // The floor spans the inside of the damping zone.
  const std::vector<tVertex>& floor = draws[0].Vertices;
  // Vertices 0 and 3 are opposite corners of the strip. With an inset of 2 they lie at (7.8, -8)
  // and (-8, 7.8).
  EXPECT_NEAR(floor[0].X, x1 - b, Tolerance);
  EXPECT_NEAR(floor[0].Y, x0 + b, Tolerance);
  EXPECT_NEAR(floor[3].X, x0 + b, Tolerance);
  EXPECT_NEAR(floor[3].Y, x1 - b, Tolerance);
  for (const tVertex& v : floor) EXPECT_FLOAT_EQ(v.Z, c.FloorZ);

  // The wall at x0: from the water line at the rim to the floor, b further in.
  const std::vector<tVertex>& wall = draws[1].Vertices;
  EXPECT_NEAR(wall[0].X, x0 + b, Tolerance);
  EXPECT_FLOAT_EQ(wall[0].Z, c.FloorZ);
  // The rim does not move with the inset, so it is compared exactly.
  EXPECT_EQ(wall[2].X, x0);
  EXPECT_EQ(wall[2].Z, 0.0f);

  // Table top just below the floor, paper on it.
  for (const tVertex& v : draws[5].Vertices) EXPECT_NEAR(v.Z, c.FloorZ - 0.1f, Tolerance);
  for (const tVertex& v : draws[6].Vertices) EXPECT_FLOAT_EQ(v.Z, c.FloorZ);

  // Indexed like the draws; the floor shares the material of the walls.
  const char16_t* materials[] = {u"TANKWALLS", u"TANKWALLS", u"TANKWALLS", u"TANKWALLS",
                                 u"TANKWALLS", u"TABLE",     u"PAPER"};
  for (size_t i = 0; i < draws.size(); ++i) {
    const tDraw& d = draws[i];
    EXPECT_EQ(d.Type, tPrimitiveType::TriangleStrip);
    EXPECT_EQ(d.PrimitiveCount, 2u);
    EXPECT_EQ(d.Material, MeshMaterial(materials[i], 200)) << i;
    EXPECT_EQ(d.SamplerStates.at({0, tSamplerState::MagFilter}), TexfAnisotropic);
    EXPECT_EQ(d.SamplerStates.at({0, tSamplerState::MinFilter}), TexfAnisotropic);
    EXPECT_EQ(d.SamplerStates.at({0, tSamplerState::AddressU}), TaddressMirror);
    EXPECT_EQ(d.SamplerStates.at({0, tSamplerState::AddressV}), TaddressMirror);
    for (const tVertex& v : d.Vertices) {
      // Opacity 200 is 0xC8, in the top byte.
      EXPECT_EQ(v.Color, 0xC8FFFFFFu);
      // The sloping walls too carry the normal that points straight up, the same as the floor's.
      EXPECT_EQ((std::vector{v.NX, v.NY, v.NZ}), (std::vector{0.0f, 0.0f, 1.0f}));
    }
  }
  EXPECT_EQ(device.Calls.back(), "SetTexture 0 none");
}

// The last width fits in an int32_t, but twice its value, 2223128576, no longer does, so integer
// arithmetic on it would soon overflow.
INSTANTIATE_TEST_SUITE_P(Damping, Pool,
                         ::testing::Values(PoolCase{false, 10, 7, 0, -8.0f / 3},
                                           PoolCase{true, 10, 7, 2, -8.0f / 3},
                                           PoolCase{true, 5, 7, 1, -8.0f / 3},
                                           PoolCase{false, 10, 11, 0, -4},
                                           // A width only a file brings: no overflow.
                                           PoolCase{true, 1111564288, 7, 222312857.6f, -8.0f / 3}));

TEST_F(Surroundings, AFailedPoolBufferShowsItsMessageForEachQuad) {
  std::vector<std::string> messages;
  const tMessageHook previous =
      SetMessageHook([&](const tString& text) { messages.push_back(ToUtf8(text)); });
  device.FailBufferCreation = true;
  EXPECT_TRUE(Run(&tRenderer::DrawPool).empty());
  // The hook writes into the local vector, so it must be taken out before the vector goes. The
  // check above is an EXPECT, which lets the test run on to this line even when it fails.
  SetMessageHook(previous);
  // Seven messages show that the pass goes on to the next quad after a failure instead of stopping
  // at the first.
  EXPECT_EQ(messages, std::vector<std::string>(7, "Fehler beim Erstellen des PoolVertex-Buffers"));
}

// ---- Opacity ------------------------------------------------------------------

TEST_F(Surroundings, AtOpacityZeroTheAlphaTestRemovesAllOfTheSurroundings) {
  data.Scene.EnvironmentAlpha = 0;
  data.Scene.RenderEnvironment = true;
  renderer.RenderFrame(640, 480);

  const uint32_t alphaRef = device.RenderStates.at(tRenderState::AlphaRef);
  int drawn = 0;
  for (const tDraw& d : device.Draws) {
    if (d.Indexed) continue;  // the water keeps its own alpha
    ++drawn;
    for (const tVertex& v : d.Vertices) EXPECT_LT(v.Color >> 24, alphaRef);
    EXPECT_EQ(d.Material.Diffuse.a, 0.0f);
  }
  // The pool; the sky box, whose every fragment the test would discard, is
  // not drawn at all at this opacity.
  EXPECT_EQ(drawn, 7);
}

// ---- Decoration meshes --------------------------------------------------------

TEST_F(Surroundings, EveryDecorationIsPlacedEvenThoughNoneIsLoaded) {
  // The switches must not affect the placement: hidden decorations get their transforms too.
  for (const bool shown : {true, false}) {
    data.ShowTable = data.ShowCandles = data.ShowInkWell = data.ShowBooks = shown;
    EXPECT_TRUE(Run(&tRenderer::DrawEnvironment).empty());
    // 256 is Direct3D's number for the world transform.
    EXPECT_EQ(CallCount("SetTransform 256"), 5);  // table, two candles, ink well, books
    EXPECT_EQ(CallCount("SetMaterial"), 0);
  }
  // The books are moved first, then turned by a quarter of pi about z: their
  // origin ends up at (10, -22) turned, at height 1.55 - Speed / 3.
  const tVector4f origin = TransformPoint({0, 0, 0}, device.Transforms.at(tTransformType::World));
  // Turning (10, -22) by 45 degrees gives x = (10 + 22) * sqrt(0.5), about 22.63, and y = (10 -
  // 22) * sqrt(0.5), about -8.49. Turned first and then moved, the origin would stay at (10, -22).
  EXPECT_NEAR(origin.x, 32 * std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(origin.y, -12 * std::sqrt(0.5f), 1e-4);
  // About -0.78 at the default speed of 7. This is the plain -Speed / 3, not the bitwise not that
  // sets the floor of the tank.
  EXPECT_NEAR(origin.z, 1.55f - 7.0f / 3, Tolerance);
  EXPECT_FLOAT_EQ(origin.w, 1.0f);
}

}  // namespace
