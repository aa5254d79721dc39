// A frame: its states, lights, view and projection, and the order of the passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RecordingDevice.h"
#include "RenderPasses.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoSceneProcedures.h"

namespace {

struct FrameTest : ::testing::Test {
  tProgramData data;
  tRecordingDevice device;
  std::unique_ptr<tRenderer> renderer;
  void SetUp() override {
    SetDefaults(data);
    UpdateEnvironmentFade(data.Scene);  // the start-up fade ends on the first tick
    renderer = std::make_unique<tRenderer>(device, data);
  }
  // The index of the first logged call that starts with `prefix`, or -1.
  int Find(const std::string& prefix, int from = 0) const {
    for (int i = from; i < static_cast<int>(device.Calls.size()); ++i)
      if (device.Calls[i].rfind(prefix, 0) == 0) return i;
    return -1;
  }
};

}  // namespace

TEST_F(FrameTest, StartsWithTheFrameStatesAndTwoPointLights) {
  renderer->RenderFrame(800, 600);
  const auto& rs = device.RenderStates;
  // The states of the frame start; the passes change some of them later.
  const std::vector<std::string> start(device.Calls.begin(), device.Calls.begin() + 10);
  EXPECT_EQ(start, (std::vector<std::string>{
                       "SetRenderState 7 1", "SetRenderState 176 0", "SetTextureStageState 0 4 2",
                       "SetTextureStageState 0 5 0", "SetRenderState 19 5", "SetRenderState 20 6",
                       "SetRenderState 27 1", "SetRenderState 15 1", "SetRenderState 24 2",
                       "SetRenderState 25 7"}));
  EXPECT_EQ(rs.at(tRenderState::Ambient), 0xFF646464u);
  EXPECT_EQ(rs.at(tRenderState::SpecularEnable), 1u);
  EXPECT_EQ(rs.at(tRenderState::NormalizeNormals), 1u);
  ASSERT_EQ(device.Lights.size(), 2u);
  EXPECT_EQ(device.Lights[0].Position, (tVector3f{-14, -16, 10}));
  EXPECT_EQ(device.Lights[1].Position, (tVector3f{14, -16, 10}));
  EXPECT_EQ(device.Lights[0].Diffuse, (tColorValue{1, 1, 0.5f, 1}));
  EXPECT_EQ(device.Lights[1].Attenuation1, 0.125f);
  EXPECT_EQ(device.Lights[1].Range, 1000.0f);
  EXPECT_TRUE(device.LightsEnabled[0] && device.LightsEnabled[1]);
  EXPECT_EQ(device.Presents, 1);
}

TEST_F(FrameTest, ClearColourFollowsTheThemeAtEveryFrame) {
  renderer->RenderFrame(100, 100);
  EXPECT_EQ(device.ClearColor, 0xFFFFFFFFu);
  renderer->isDarkMode = true;
  renderer->RenderFrame(100, 100);
  EXPECT_EQ(device.ClearColor, 0x00000000u);
}

TEST_F(FrameTest, PassesComeInOrderWithLightingSwitchedBetweenThem) {
  AddScreen(data.Objects, u"S", true, 0, 50, 100, 50, 1);  // so the screen pass draws
  data.Scene.RenderEnvironment = true;
  renderer->RenderFrame(640, 480);
  // Lighting: off for the sky box, on for pool and surroundings, off for prisms,
  // on for walls, off for the water and the screens.
  std::vector<std::string> lighting;
  for (const std::string& call : device.Calls)
    if (call.rfind("SetRenderState 137 ", 0) == 0) lighting.push_back(call.substr(19));
  EXPECT_EQ(lighting, (std::vector<std::string>{"1", "0", "1", "0", "1", "0"}));
  const int begin = Find("BeginScene"), clear = Find("Clear"), view = Find("SetTransform 2");
  const int water = Find("DrawIndexedPrimitive"), end = Find("EndScene");
  EXPECT_TRUE(begin < clear && clear < view && view < water && water < end);
  EXPECT_EQ(device.Calls.back(), "Present");
  // The last draw is the screen, after the water.
  ASSERT_FALSE(device.Draws.empty());
  EXPECT_EQ(device.Draws.back().Vertices.front().Color >> 24, 100u);
}

TEST_F(FrameTest, TwoDimensionalViewHasNoSkyBox) {
  const auto skyFaces = [&] {
    device.ClearLog();
    renderer->RenderFrame(640, 480);
    int faces = 0;
    for (const auto& draw : device.Draws) faces += std::fabs(draw.Vertices[0].X) == 500.0f;
    return faces;
  };
  data.Scene.EnvironmentAlpha = 255;  // the surroundings shown
  EXPECT_EQ(skyFaces(), 6);
  // Hidden surroundings: the alpha test would discard every fragment of the
  // sky box, so it is not drawn at all.
  data.Scene.EnvironmentAlpha = FrameAlphaRef - 1;
  EXPECT_EQ(skyFaces(), 0);
  data.Scene.EnvironmentAlpha = FrameAlphaRef;
  EXPECT_EQ(skyFaces(), 6);
  SwitchTo2D(*data.RippleTank, *data.Camera, data.Scene);
  EXPECT_EQ(skyFaces(), 0);
}

TEST_F(FrameTest, ViewAndProjectionFollowTheCameraAndThePanel) {
  renderer->RenderFrame(800, 400);
  const tMatrix& projection = device.Transforms[tTransformType::Projection];
  // y scale 1 / tan(pi / 8); x scale halved by the aspect ratio 2.
  EXPECT_NEAR(projection.m[1][1], 1.0f / std::tan(3.1415927f / 8.0f), 1e-5f);
  EXPECT_NEAR(projection.m[0][0], projection.m[1][1] / 2.0f, 1e-5f);
  // The look point (origin) lands in the middle of the picture.
  const tMatrix viewProjection =
      MatrixMultiply(device.Transforms[tTransformType::View], projection);
  const tVector4f centre = TransformPoint({0, 0, 0}, viewProjection);
  EXPECT_NEAR(centre.x / centre.w, 0.0f, 1e-5f);
  EXPECT_NEAR(centre.y / centre.w, 0.0f, 1e-5f);
  // Left-handed: for the start camera at (0, 20, 15), looking towards -y with
  // z up, world +x appears on the right of the picture.
  const tVector4f right = TransformPoint({5, 0, 0}, viewProjection);
  EXPECT_GT(right.x / right.w, 0.0f);
}

TEST_F(FrameTest, ViewWithoutAreaDrawsNothing) {
  renderer->RenderFrame(640, 0);
  renderer->RenderFrame(0, 480);
  EXPECT_TRUE(device.Calls.empty());
}
