// The water surface: the display mesh of the frame (DisplaySurface.h), one
// vertex per tank cell up to 256 cells per side, coloured by the scene's
// colour scheme and drawn as an indexed triangle list (16-bit indices while
// they can name every vertex, 32-bit above). The vertex and index buffers are
// kept from frame to frame while the mesh keeps its size: the vertices are
// written into the vertex buffer in every frame, the indices only when the
// mesh size changes. The top view at rest of a finer tank is one quad with a
// texel per cell instead (DrawWaterPass in RenderPasses.h).

#include <algorithm>
#include <array>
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
// 16-bit indices name at most this many vertices (256 x 256).
constexpr uint32_t MaxVerticesOfIndex16 = 65536;

// The water mesh of sizeX x sizeY vertices (each 1..256) and the buffers that
// hold it.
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
    case tColorScheme::BlueOrange:
    case tColorScheme::Viridis: {
      const uint32_t argb = *scheme == tColorScheme::Viridis ? IntensityColor(h, contrast, alpha)
                                                             : BlueOrangeColor(h, contrast, alpha);
      r = static_cast<int32_t>(argb >> 16 & 0xFF);
      g = static_cast<int32_t>(argb >> 8 & 0xFF);
      b = static_cast<int32_t>(argb & 0xFF);
      break;
    }
  }
  a = alpha;
  r = ClampByte(r), g = ClampByte(g), b = ClampByte(b), a = ClampByte(a);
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

// Makes the index buffer hold the squares of a mesh of sizeX x sizeY
// vertices: the last frame's as it is when the mesh has its size, the last
// frame's written anew when only its bytes and format are the same, else a
// new one. False when the device cannot make it.
bool PrepareIndices(tDevice3D& device, tWaterMesh& water, const tWaterLayout& layout, int32_t sizeX,
                    int32_t sizeY) {
  if (water.IndexBuffer && water.IndexSizeX == sizeX && water.IndexSizeY == sizeY) return true;
  water.IndexSizeX = water.IndexSizeY = 0;
  if (!water.IndexBuffer || water.IndexBuffer->Size() != layout.IndexBytes() ||
      water.IndexFormat != layout.IndexFormat) {
    water.IndexBuffer.reset();
    water.IndexBuffer = device.CreateIndexBuffer(layout.IndexBytes(), UsageWriteOnly,
                                                 layout.IndexFormat, PoolDefault);
    if (!water.IndexBuffer) return false;
    water.IndexFormat = layout.IndexFormat;
  }
  void* indices = water.IndexBuffer->Lock();
  if (layout.IndexFormat == FormatIndex32)
    WriteWaterIndices(static_cast<uint32_t*>(indices), sizeX, sizeY);
  else
    WriteWaterIndices(static_cast<uint16_t*>(indices), sizeX, sizeY);
  water.IndexBuffer->Unlock();
  water.IndexSizeX = sizeX;
  water.IndexSizeY = sizeY;
  return true;
}

// Makes the vertex buffer `bytes` long, keeping the last frame's of that
// size; false when the device cannot make it.
bool PrepareVertices(tDevice3D& device, tWaterMesh& water, uint32_t bytes) {
  if (water.VertexBuffer && water.VertexBuffer->Size() == bytes) return true;
  water.VertexBuffer.reset();
  water.VertexBuffer = device.CreateVertexBuffer(bytes, UsageWriteOnly, VertexFormat, PoolDefault);
  return water.VertexBuffer != nullptr;
}

// The mesh's vertices in order (x running fastest), with the colours of the
// scheme or the intensity's; in the flat top view at rest they lie in z = 0.
// The normals stay zero: the surface is drawn unlit.
void WriteWaterVertices(tVertex* out, const tDisplaySurface& surface, const tScene& scene,
                        bool withHeights) {
  const std::optional<tColorScheme> scheme = ColorSchemeOf(scene.ColorScheme);
  const bool intensity = surface.Display == tWaterDisplay::Intensity;
  // The colour outputs carry over from vertex to vertex: an unknown scheme
  // leaves every vertex black with alpha 0.
  int32_t r = 0, g = 0, b = 0, a = 0;
  for (int32_t y = 0; y < surface.SizeY; ++y) {
    tVertex* row = out + static_cast<size_t>(y) * surface.SizeX;
    const float* heights = &surface.Z[static_cast<size_t>(y) * surface.SizeX];
    for (int32_t x = 0; x < surface.SizeX; ++x) {
      const float z = heights[x];
      uint32_t color;
      if (intensity) {
        color = IntensityColor(z, scene.Contrast, scene.WaterAlpha);
      } else {
        SchemeColor(scheme, z, scene.Contrast, scene.WaterAlpha, r, g, b, a);
        color = ColorARGB(a, r, g, b);
      }
      row[x] = tVertex{surface.X[x], surface.Y[y], withHeights ? z : 0.0f, 0, 0, 0, color, 0, 0};
    }
  }
}

// Whether the water is drawn as one quad of a texel per cell: the flat top
// view at rest, solid, of a tank finer than its display mesh.
bool DrawsCellTexture(const tPassContext& pass) {
  const tRippleTank& tank = *pass.Data.RippleTank;
  const tScene& scene = pass.Data.Scene;
  const tDisplaySurface& surface = pass.Surface;
  const bool coarser = surface.SizeX < tank.SizeX || surface.SizeY < tank.SizeY;
  return pass.Flat && surface.SizeX > 0 && coarser && !scene.WaterGrid && !scene.KeepWaterFillMode;
}

// Texel (x, y) in the colour the vertex of cell (x, y) has in a mesh of a
// vertex per cell; the texture kept while the tank keeps its size. False
// (and no texture) when the device cannot make it.
bool FillCellTexture(tDevice3D& device, tWaterMesh& water, const tRippleTank& tank,
                     const tScene& scene, bool intensity) {
  const auto width = static_cast<uint32_t>(tank.SizeX), height = static_cast<uint32_t>(tank.SizeY);
  if (!water.Cells || water.Cells->Width() != width || water.Cells->Height() != height)
    water.Cells = device.CreateTexture(width, height, 1, 0, FormatA8R8G8B8, PoolManaged);
  uint32_t pitch = 0;
  uint32_t* texels = water.Cells ? water.Cells->LockRect32(pitch) : nullptr;
  if (!texels) {
    water.Cells.reset();
    return false;
  }
  const std::optional<tColorScheme> scheme = ColorSchemeOf(scene.ColorScheme);
  int32_t r = 0, g = 0, b = 0, a = 0;  // carried over as between vertices
  const size_t perRow = pitch / sizeof(uint32_t);
  for (int32_t x = 0; x < tank.SizeX; ++x) {  // along the rows of the grids
    for (int32_t y = 0; y < tank.SizeY; ++y) {
      uint32_t& texel = texels[static_cast<size_t>(y) * perRow + x];
      if (intensity) {
        texel = IntensityColor(IntensityVertexZ(tank, x, y), scene.Contrast, scene.WaterAlpha);
        continue;
      }
      SchemeColor(scheme, tank.Vertices[x][y].z, scene.Contrast, scene.WaterAlpha, r, g, b, a);
      texel = ColorARGB(a, r, g, b);
    }
  }
  water.Cells->UnlockRect();
  return true;
}

// The quad from the first cell to the last at z = 0, white (the texture's
// colour as it is), its corners on the middles of the corner texels.
std::array<tVertex, 4> CellQuad(const tRippleTank& tank) {
  const int32_t lastX = tank.SizeX - 1, lastY = tank.SizeY - 1;
  const float x0 = tank.Vertices[0][0].x, x1 = tank.Vertices[lastX][0].x;
  const float y0 = tank.Vertices[0][0].y, y1 = tank.Vertices[0][lastY].y;
  const float u0 = 0.5f / static_cast<float>(tank.SizeX), u1 = 1.0f - u0;
  const float v0 = 0.5f / static_cast<float>(tank.SizeY), v1 = 1.0f - v0;
  const uint32_t white = ColorARGB(255, 255, 255, 255);
  std::array<tVertex, 4> quad{};
  MakeVertex(quad[0], white, x0, y0, 0, u0, v0);
  MakeVertex(quad[1], white, x1, y0, 0, u1, v0);
  MakeVertex(quad[2], white, x0, y1, 0, u0, v1);
  MakeVertex(quad[3], white, x1, y1, 0, u1, v1);
  return quad;
}

// The top view's quad: texture colour and alpha, filtered linearly, clamped
// at its edges; the stage and sampler states go back to those the wall pass
// leaves, as after a mesh.
void DrawCellTexture(const tPassContext& pass, tWaterMesh& water) {
  tDevice3D& device = pass.Device;
  const tRippleTank& tank = *pass.Data.RippleTank;
  if (!FillCellTexture(device, water, tank, pass.Data.Scene,
                       pass.Surface.Display == tWaterDisplay::Intensity)) {
    ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen der WaterTexture")).Shown());
    return;
  }
  const std::array<tVertex, 4> quad = CellQuad(tank);
  if (!pass.Mesh.Upload(device, quad.data(), quad.size())) {
    ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen des Vertex-Buffers")).Shown());
    return;
  }
  device.SetTransform(tTransformType::World, MatrixTranslation(0.0f, 0.0f, 0.0f));
  device.SetRenderState(tRenderState::CullMode, CullNone);
  device.SetRenderState(tRenderState::FillMode, FillSolid);
  device.SetTexture(0, water.Cells.get());
  device.SetTextureStageState(0, tTextureStageState::ColorOp, TopModulate);
  device.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaTexture);
  SetSampler(device, TexfLinear, TaddressClamp);
  device.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  device.SetTexture(0, nullptr);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaDiffuse);
  SetSampler(device, TexfPoint, TaddressWrap);
}

}  // namespace

void GetWaterColor(const tRippleTank& tank, const tScene& scene, int32_t x, int32_t y, int32_t& r,
                   int32_t& g, int32_t& b, int32_t& a) {
  SchemeColor(ColorSchemeOf(scene.ColorScheme), GetVertexZ(tank, x, y), scene.Contrast,
              scene.WaterAlpha, r, g, b, a);
}

void DrawWaterPass(const tPassContext& pass, tWaterMesh& water) {
  tDevice3D& device = pass.Device;
  const tDisplaySurface& surface = pass.Surface;
  if (surface.SizeX == 0) return;  // no valid tank, no vertex grid to draw
  if (DrawsCellTexture(pass)) {
    DrawCellTexture(pass, water);
    return;
  }
  const tWaterLayout layout = WaterLayout(surface.SizeX, surface.SizeY);
  const tScene& scene = pass.Data.Scene;

  if (!PrepareVertices(device, water, layout.VertexBytes())) {
    ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen des Vertex-Buffers")).Shown());
    return;
  }
  if (!PrepareIndices(device, water, layout, surface.SizeX, surface.SizeY)) {
    ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen des Index-Buffers")).Shown());
    return;
  }
  tBuffer3D* vertices = water.VertexBuffer.get();
  WriteWaterVertices(static_cast<tVertex*>(vertices->Lock()), surface, scene, !pass.Flat);
  vertices->Unlock();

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
