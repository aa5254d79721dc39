// The water surface: one vertex per tank cell, coloured by the scene's colour
// scheme, drawn as an indexed triangle list.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "ColorSchemes.h"
#include "Messages.h"
#include "UTarvoDirect3DProcedures.h"

namespace {

// The water buffers are sized for the 100 x 100 tank every built-in path
// creates; a larger tank (only a project file can bring one) is not drawn.
constexpr int32_t MaxWaterSide = 100;
constexpr uint32_t MaxWaterVertices = 10000;       // 360000 bytes
constexpr uint32_t MaxWaterIndices = 6 * 99 * 99;  // 58806 indices, 117612 bytes
constexpr uint32_t WaterVertexBytes = MaxWaterVertices * sizeof(tVertex);
constexpr uint32_t WaterIndexBytes = MaxWaterIndices * sizeof(uint16_t);
static_assert(WaterVertexBytes == 360000 && WaterIndexBytes == 117612);

}  // namespace

// The processor's side of the water mesh. The normals stay zero: the surface
// is drawn unlit.
struct tWaterMesh::tArrays {
  std::array<tVertex, MaxWaterVertices> Vertices{};
  std::array<uint16_t, MaxWaterIndices> Indices{};
  int32_t IndexSizeX = 0, IndexSizeY = 0;  // tank size the indices were built for
};

namespace {

// Round half to even. Heights are not validated, so the value is first kept
// where an int32_t can hold it (every colour saturates long before) and NaN
// counts as 0.
int32_t RoundColor(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::lrint(std::clamp(value, -1e9, 1e9)));
}

int32_t ClampByte(int32_t value) { return std::clamp(value, 0, 255); }

// The colour of a vertex of height h (world units) by `scheme` with gain
// `contrast`; the outputs stay untouched without a scheme (an unknown stored
// name).
void SchemeColor(std::optional<tColorScheme> scheme, float h, int32_t contrast, int32_t alpha,
                 int32_t& r, int32_t& g, int32_t& b, int32_t& a) {
  if (!scheme) return;
  const double c = contrast;
  const double height = h;
  switch (*scheme) {
    case tColorScheme::Water: {
      const int32_t v = RoundColor(height * c);
      r = v + 50, g = v + 50, b = v + 127;
      break;
    }
    case tColorScheme::BlackWhite: {
      const int32_t v = RoundColor(height * c);
      r = g = b = v + 127;
      break;
    }
    case tColorScheme::RedGreen: {
      const int32_t v = RoundColor(std::fabs(height) * 3 * c);
      r = h < 0 ? v : 0;
      g = h < 0 ? 0 : v;
      b = 50;
      break;
    }
    case tColorScheme::Amplitude:
      r = g = b = std::abs(RoundColor(height * 2 * c));
      break;
  }
  a = alpha;
  r = ClampByte(r), g = ClampByte(g), b = ClampByte(b), a = ClampByte(a);
}

bool WaterFitsBuffers(const tRippleTank& tank) {
  return tank.SizeX >= 1 && tank.SizeX <= MaxWaterSide && tank.SizeY >= 1 &&
         tank.SizeY <= MaxWaterSide;
}

// Two triangles per square of neighbouring vertices, x running fastest. The
// order depends only on the tank size, so it is rebuilt only when that changes.
void BuildWaterIndices(tWaterMesh::tArrays& arrays, int32_t sizeX, int32_t sizeY) {
  if (arrays.IndexSizeX == sizeX && arrays.IndexSizeY == sizeY) return;
  uint16_t* out = arrays.Indices.data();
  for (int32_t y = 0; y + 1 < sizeY; ++y) {
    for (int32_t x = 0; x + 1 < sizeX; ++x) {
      const auto v = static_cast<uint16_t>(y * sizeX + x);
      const auto right = static_cast<uint16_t>(v + 1);
      const auto up = static_cast<uint16_t>(v + sizeX);
      const auto diagonal = static_cast<uint16_t>(up + 1);
      *out++ = v, *out++ = diagonal, *out++ = right;
      *out++ = v, *out++ = up, *out++ = diagonal;
    }
  }
  arrays.IndexSizeX = sizeX;
  arrays.IndexSizeY = sizeY;
}

}  // namespace

tWaterMesh::tWaterMesh() : arrays_(std::make_unique<tArrays>()) {}
tWaterMesh::~tWaterMesh() = default;

void GetWaterColor(const tRippleTank& tank, const tScene& scene, int32_t x, int32_t y, int32_t& r,
                   int32_t& g, int32_t& b, int32_t& a) {
  SchemeColor(ColorSchemeOf(scene.ColorScheme), GetVertexZ(tank, x, y), scene.Contrast,
              scene.WaterAlpha, r, g, b, a);
}

void DrawWaterPass(const tPassContext& pass, tWaterMesh& water) {
  tDevice3D& device = pass.Device;
  const tRippleTank& tank = *pass.Data.RippleTank;
  if (!WaterFitsBuffers(tank)) return;
  const int32_t sizeX = tank.SizeX, sizeY = tank.SizeY;
  const tScene& scene = pass.Data.Scene;
  const std::optional<tColorScheme> scheme = ColorSchemeOf(scene.ColorScheme);
  // In the flat top view at rest the surface lies in z = 0 but keeps its colours.
  const bool withHeights = !pass.Flat;

  tWaterMesh::tArrays& arrays = water.Arrays();
  // The colour outputs carry over from vertex to vertex: an unknown scheme
  // leaves every vertex black with alpha 0.
  int32_t r = 0, g = 0, b = 0, a = 0;
  for (int32_t y = 0; y < sizeY; ++y) {
    tVertex* row = &arrays.Vertices[static_cast<size_t>(y) * sizeX];
    for (int32_t x = 0; x < sizeX; ++x) {
      const tVector3f& p = tank.Vertices[x][y];
      SchemeColor(scheme, p.z, scene.Contrast, scene.WaterAlpha, r, g, b, a);
      MakeVertex(row[x], ColorARGB(a, r, g, b), p.x, p.y, withHeights ? p.z : 0.0f, 0.0f, 0.0f);
    }
  }
  BuildWaterIndices(arrays, sizeX, sizeY);

  tBuffer3D* vertices = pass.Mesh.Replace(device, WaterVertexBytes);
  if (!vertices) {
    ShowMessage(u"Fehler beim Erstellen des Vertex-Buffers");
    return;
  }
  water.IndexBuffer.reset();
  water.IndexBuffer =
      device.CreateIndexBuffer(WaterIndexBytes, UsageWriteOnly, FormatIndex16, PoolDefault);
  if (!water.IndexBuffer) {
    ShowMessage(u"Fehler beim Erstellen des Index-Buffers");
    return;
  }
  std::memcpy(vertices->Lock(), arrays.Vertices.data(), WaterVertexBytes);
  vertices->Unlock();
  std::memcpy(water.IndexBuffer->Lock(), arrays.Indices.data(), WaterIndexBytes);
  water.IndexBuffer->Unlock();

  device.SetTransform(tTransformType::World, MatrixTranslation(0.0f, 0.0f, 0.0f));
  device.SetStreamSource(0, vertices, 0, sizeof(tVertex));
  // Both sides of the surface are visible; this stays for every later pass.
  device.SetRenderState(tRenderState::CullMode, CullNone);
  if (!scene.KeepWaterFillMode)
    device.SetRenderState(tRenderState::FillMode, scene.WaterGrid ? FillWireframe : FillSolid);
  device.SetFVF(VertexFormat);
  device.SetIndices(water.IndexBuffer.get());
  // No texture: the pixel alpha is the vertex colour's (WaterAlpha), which
  // also hands the stage back from the wall pass's texture alpha.
  device.SetTexture(0, nullptr);
  device.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaDiffuse);
  const auto vertexCount = static_cast<uint32_t>(sizeX * sizeY);
  const auto triangleCount = static_cast<uint32_t>((sizeX - 1) * 2 * (sizeY - 1));
  device.DrawIndexedPrimitive(tPrimitiveType::TriangleList, 0, 0, vertexCount, 0, triangleCount);
  // Every other pass is drawn solid.
  device.SetRenderState(tRenderState::FillMode, FillSolid);
}
