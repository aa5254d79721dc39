// One frame: the frame-start states, the two lights, view and projection and
// the order of the passes, the overlay last.

#include "TankWorld.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "ViewFraming.h"

namespace {

// Field of view in y: a quarter turn of pi as a single.
constexpr float FieldOfView = 3.1415927f / 4.0f;
constexpr float NearPlane = 1.0f;
constexpr float FarPlane = 1000.0f;

// With only the linear factor set, the Direct3D attenuation 1 / (a0 + a1 d + a2 d²) comes to 8 /
// d: full strength at 8 units, half at 16.
tLight PointLight(float x, float y, float z) {
  tLight light;
  light.Type = LightPoint;
  light.Diffuse = {1.0f, 1.0f, 0.5f, 1.0f};
  light.Specular = {1.0f, 1.0f, 1.0f, 1.0f};
  light.Ambient = {0.0f, 0.0f, 0.0f, 0.0f};
  light.Position = {x, y, z};
  light.Range = 1000.0f;
  light.Attenuation0 = 0.0f;
  light.Attenuation1 = 0.125f;
  light.Attenuation2 = 0.0f;
  return light;
}

}  // namespace

tRenderer::tRenderer(tDevice3D& device, tProgramData& data) : device_(device), data_(data) {}

tRenderer::~tRenderer() = default;

void tRenderer::RenderFrame(int32_t width, int32_t height) {
  // A view without area (a minimised window) has nothing to show, and its
  // aspect ratio would divide by zero.
  if (width <= 0 || height <= 0) return;
  // The states below are set anew on every frame, so a pass may change them without the change
  // outliving the frame.
  device_.SetRenderState(tRenderState::ZEnable, True3D);
  device_.SetRenderState(tRenderState::AntialiasedLineEnable, False3D);
  // Alpha comes from the diffuse colour alone; a texture's own alpha has no say unless a pass
  // selects it.
  device_.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device_.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaDiffuse);
  device_.SetRenderState(tRenderState::SrcBlend, BlendSrcAlpha);
  device_.SetRenderState(tRenderState::DestBlend, BlendInvSrcAlpha);
  device_.SetRenderState(tRenderState::AlphaBlendEnable, True3D);
  // A fragment whose alpha is below FrameAlphaRef is dropped before it can write colour or depth,
  // so it hides nothing drawn later.
  device_.SetRenderState(tRenderState::AlphaTestEnable, True3D);
  device_.SetRenderState(tRenderState::AlphaRef, FrameAlphaRef);
  device_.SetRenderState(tRenderState::AlphaFunc, CmpGreaterEqual);
  SetupLights();
  DrawScene(width, height);
  device_.Present();
}

void tRenderer::SetupLights() {
  device_.SetRenderState(tRenderState::Lighting, True3D);
  device_.SetRenderState(tRenderState::SpecularEnable, True3D);
  device_.SetRenderState(tRenderState::NormalizeNormals, True3D);
  device_.SetRenderState(tRenderState::Ambient, 0xFF646464u);
  device_.SetLight(0, PointLight(-14.0f, -16.0f, 10.0f));
  device_.SetLight(1, PointLight(14.0f, -16.0f, 10.0f));
  device_.LightEnable(0, true);
  device_.LightEnable(1, true);
}

// The order matters: the display mesh takes its heights from the tank's surface, so a stale
// surface has to be rebuilt first.
void tRenderer::PrepareSurface() {
  UpdateSurfaceIfStale(*data_.RippleTank);
  BuildDisplaySurface(*data_.RippleTank, WaterDisplay, surface_);
}

void tRenderer::DrawScene(int32_t width, int32_t height) {
  PrepareSurface();
  mesh_.BeginFrame();
  device_.BeginScene();
  device_.Clear(ClearTarget | ClearZBuffer, isDarkMode ? 0x00000000u : 0xFFFFFFFFu, 1.0f, 0);

  const tCamera& camera = *data_.Camera;
  // Relies on a height above zero, which RenderFrame has checked.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const tMatrix look = MatrixLookAtLH(camera.GetPosition(), camera.GetLookPosition(), {0, 0, 1});
  const tRippleTank& tank = *data_.RippleTank;
  // The values right and far are the world positions of tank coordinate 100 under each axis's
  // scale; the framing reaches from -10 to them.
  const float right = TankAxisToWorld(100, TankAxisScale(tank.SizeX));
  const float far = TankAxisToWorld(100, TankAxisScale(tank.SizeY));
  const tFraming framing{tank.Mode2D ? TopInset2D : 0, FitTank, -10, right, -10, far};
  const tOverlayView view{
      look,
      FramedProjection(look, MatrixPerspectiveFovLH(FieldOfView, aspect, NearPlane, FarPlane),
                       width, height, framing),
      width, height};
  lastView_ = view;
  lastFraming_ = framing;
  device_.SetTransform(tTransformType::View, view.View);
  device_.SetTransform(tTransformType::Projection, view.Projection);

  if (!data_.RippleTank->Mode2D) {
    device_.SetRenderState(tRenderState::Lighting, False3D);
    DrawSkybox();
  }
  device_.SetRenderState(tRenderState::Lighting, True3D);
  if (data_.Scene.RenderEnvironment || IsEnvironmentFading(data_.Scene)) {
    DrawPool();
    DrawEnvironment();
  }
  device_.SetRenderState(tRenderState::Lighting, False3D);
  DrawPrisms();
  device_.SetRenderState(tRenderState::Lighting, True3D);
  DrawWalls();
  device_.SetRenderState(tRenderState::Lighting, False3D);
  // Blending mixes with what the target already holds, so the water comes after the pool, prisms
  // and walls that may show through it.
  DrawWaterPass(Pass(), water_);
  DrawScreens();
  DrawOverlayPass(Pass(), Overlay, Text, view, texts_);
  device_.EndScene();
}

void tRenderer::Close() {
  data_.ShowTable = data_.ShowCandles = data_.ShowInkWell = data_.ShowBooks = false;
  mesh_.Release();
  water_ = tWaterMesh{};
  objects_ = tObjectMeshes{};
  texts_ = tTextTextures{};
  decorations_ = tDecorations{};
}

int32_t tRenderer::CreateWallTexture(int32_t objectNr) {
  // An index outside Objects gives -1; the sign is tested first, as a negative number cast to
  // size_t would turn huge.
  if (objectNr < 0 || static_cast<size_t>(objectNr) >= data_.Objects.size()) return -1;
  // One slot serves all objects: each call works on the front entry, which is made here on first
  // use.
  if (objects_.WallTextures.empty()) objects_.WallTextures.emplace_back();
  return ::CreateWallTexture(Pass(), objects_.WallTextures.front(), data_.Objects[objectNr]);
}

tPassContext tRenderer::Pass() {
  const tRippleTank& tank = *data_.RippleTank;
  return {device_, mesh_, data_, surface_, IsFlatMode(tank, *data_.Camera), FloorZOf(tank)};
}

// For a signed Speed, ~Speed is -Speed - 1: Speed 5 gives -6 / 3 = -2, and Speed 0 still puts the
// floor below zero, at -1/3.
float FloorZOf(const tRippleTank& tank) { return static_cast<float>(~tank.Speed) / 3.0f; }

// In 2D mode the view counts as flat only once the camera has finished its move.
bool IsFlatMode(const tRippleTank& tank, const tCamera& camera) {
  return tank.Mode2D && !camera.NewPosInProgress;
}
