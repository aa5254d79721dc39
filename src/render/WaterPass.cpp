// The water surface: one vertex per tank cell, coloured by the scene's colour
// scheme, drawn as an indexed triangle list (16-bit indices up to 256 x 256
// cells, 32-bit above). Every cell keeps its vertex at every tank size: a
// coarser mesh would drop the crests of the classic waves, which stay about
// 5.6 cells long however fine the grid.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "ColorSchemes.h"
#include "Messages.h"
#include "UTarvoDirect3DProcedures.h"
#include "UserTexts.h"

namespace {

// The buffers of the 100 x 100 tank serve every tank up to that size, at
// exactly these sizes; a larger tank gets buffers of its own size.
constexpr uint32_t UsualWaterVertices = 10000;       // 360000 bytes
constexpr uint32_t UsualWaterIndices = 6 * 99 * 99;  // 58806 indices, 117612 bytes
static_assert(UsualWaterVertices * sizeof(tVertex) == 360000 &&
              UsualWaterIndices * sizeof(uint16_t) == 117612);
// 16-bit indices name at most this many vertices (up to 256 x 256 cells).
constexpr uint32_t MaxVerticesOfIndex16 = 65536;

// The water mesh of a tank of sizeX x sizeY cells (each 1..500) and the
// buffers that hold it.
struct tWaterLayout {
  uint32_t Vertices, Triangles;            // the draw's
  uint32_t VertexCapacity, IndexCapacity;  // the buffers', at least the draw's
  uint32_t IndexFormat;                    // FormatIndex16 while it can name every vertex
  uint32_t VertexBytes() const { return VertexCapacity * static_cast<uint32_t>(sizeof(tVertex)); }
  uint32_t IndexBytes() const { return IndexCapacity * IndexSizeOf(IndexFormat); }
};

tWaterLayout WaterLayout(int32_t sizeX, int32_t sizeY) {
  const auto vertices = static_cast<uint32_t>(sizeX * sizeY);
  const auto triangles = static_cast<uint32_t>((sizeX - 1) * 2 * (sizeY - 1));
  return {vertices, triangles, std::max(vertices, UsualWaterVertices),
          std::max(3 * triangles, UsualWaterIndices),
          vertices <= MaxVerticesOfIndex16 ? FormatIndex16 : FormatIndex32};
}

}  // namespace

// The processor's side of the water mesh, sized for the tank in use: the
// vertex array and the indices in the layout's format (the other array stays
// empty). The normals stay zero: the surface is drawn unlit.
struct tWaterMesh::tArrays {
  std::vector<tVertex> Vertices;
  std::vector<uint16_t> Indices16;
  std::vector<uint32_t> Indices32;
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

// Makes `array` hold exactly `count` elements, keeping those it has: a frame
// allocates only when the tank's size changes, and a smaller tank gives the
// memory of a larger one back.
template <typename T>
void Fit(std::vector<T>& array, size_t count) {
  if (array.size() == count) return;
  array.resize(count);
  array.shrink_to_fit();
}

// Two triangles per square of neighbouring vertices, x running fastest, into
// `out` (at least 6 (sizeX - 1) (sizeY - 1) indices).
template <typename T>
void WriteWaterIndices(T* out, int32_t sizeX, int32_t sizeY) {
  for (int32_t y = 0; y + 1 < sizeY; ++y) {
    for (int32_t x = 0; x + 1 < sizeX; ++x) {
      const auto v = static_cast<T>(y * sizeX + x);
      const auto right = static_cast<T>(v + 1);
      const auto up = static_cast<T>(v + sizeX);
      const auto diagonal = static_cast<T>(up + 1);
      *out++ = v, *out++ = diagonal, *out++ = right;
      *out++ = v, *out++ = up, *out++ = diagonal;
    }
  }
}

// Sizes the arrays for the layout; the index order depends only on the tank
// size, so the indices are rebuilt only when that changes.
void PrepareWaterArrays(tWaterMesh::tArrays& arrays, const tWaterLayout& layout, int32_t sizeX,
                        int32_t sizeY) {
  Fit(arrays.Vertices, layout.VertexCapacity);
  if (arrays.IndexSizeX == sizeX && arrays.IndexSizeY == sizeY) return;
  const bool wide = layout.IndexFormat == FormatIndex32;
  Fit(arrays.Indices16, wide ? 0 : layout.IndexCapacity);
  Fit(arrays.Indices32, wide ? layout.IndexCapacity : 0);
  if (wide)
    WriteWaterIndices(arrays.Indices32.data(), sizeX, sizeY);
  else
    WriteWaterIndices(arrays.Indices16.data(), sizeX, sizeY);
  arrays.IndexSizeX = sizeX;
  arrays.IndexSizeY = sizeY;
}

const void* IndexData(const tWaterMesh::tArrays& arrays, const tWaterLayout& layout) {
  return layout.IndexFormat == FormatIndex32 ? static_cast<const void*>(arrays.Indices32.data())
                                             : static_cast<const void*>(arrays.Indices16.data());
}

}  // namespace

tWaterMesh::tWaterMesh() : arrays_(std::make_unique<tArrays>()) {}
tWaterMesh::~tWaterMesh() = default;

void GetWaterColor(const tRippleTank& tank, const tScene& scene, int32_t x, int32_t y, int32_t& r,
                   int32_t& g, int32_t& b, int32_t& a) {
  SchemeColor(ColorSchemeOf(scene.ColorScheme), GetVertexZ(tank, x, y), scene.Contrast,
              scene.WaterAlpha, r, g, b, a);
}

void DrawWaterPass(const tPassContext& pass, tWaterMesh& water, tWaterDisplay display) {
  tDevice3D& device = pass.Device;
  const tRippleTank& tank = *pass.Data.RippleTank;
  if (!HasValidTankSize(tank)) return;  // no vertex grid to draw
  const int32_t sizeX = tank.SizeX, sizeY = tank.SizeY;
  const tWaterLayout layout = WaterLayout(sizeX, sizeY);
  const tScene& scene = pass.Data.Scene;
  const std::optional<tColorScheme> scheme = ColorSchemeOf(scene.ColorScheme);
  // In the flat top view at rest the surface lies in z = 0 but keeps its colours.
  const bool withHeights = !pass.Flat;

  tWaterMesh::tArrays& arrays = water.Arrays();
  PrepareWaterArrays(arrays, layout, sizeX, sizeY);
  // The colour outputs carry over from vertex to vertex: an unknown scheme
  // leaves every vertex black with alpha 0.
  int32_t r = 0, g = 0, b = 0, a = 0;
  const bool intensity = display == tWaterDisplay::Intensity;
  for (int32_t y = 0; y < sizeY; ++y) {
    tVertex* row = &arrays.Vertices[static_cast<size_t>(y) * sizeX];
    for (int32_t x = 0; x < sizeX; ++x) {
      const tVector3f& p = tank.Vertices[x][y];
      if (intensity) {
        const float z = IntensityVertexZ(tank, x, y);
        MakeVertex(row[x], IntensityColor(z, scene.Contrast, scene.WaterAlpha), p.x, p.y,
                   withHeights ? z : 0.0f, 0.0f, 0.0f);
        continue;
      }
      SchemeColor(scheme, p.z, scene.Contrast, scene.WaterAlpha, r, g, b, a);
      MakeVertex(row[x], ColorARGB(a, r, g, b), p.x, p.y, withHeights ? p.z : 0.0f, 0.0f, 0.0f);
    }
  }

  tBuffer3D* vertices = pass.Mesh.Replace(device, layout.VertexBytes());
  if (!vertices) {
    ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen des Vertex-Buffers")).Shown());
    return;
  }
  water.IndexBuffer.reset();
  water.IndexBuffer = device.CreateIndexBuffer(layout.IndexBytes(), UsageWriteOnly,
                                               layout.IndexFormat, PoolDefault);
  if (!water.IndexBuffer) {
    ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen des Index-Buffers")).Shown());
    return;
  }
  std::memcpy(vertices->Lock(), arrays.Vertices.data(), layout.VertexBytes());
  vertices->Unlock();
  std::memcpy(water.IndexBuffer->Lock(), IndexData(arrays, layout), layout.IndexBytes());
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
  device.DrawIndexedPrimitive(tPrimitiveType::TriangleList, 0, 0, layout.Vertices, 0,
                              layout.Triangles);
  // Every other pass is drawn solid.
  device.SetRenderState(tRenderState::FillMode, FillSolid);
}
