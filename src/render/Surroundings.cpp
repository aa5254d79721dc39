// The surroundings of the tank — sky box, tank floor and walls, table top and
// paper, the decoration meshes. All of them share one opacity, the scene's
// EnvironmentAlpha (0..255), so they fade in and out together and vanish
// under the alpha test at 0.

#include <array>
#include <initializer_list>
#include <string_view>

#include "Messages.h"
#include "UTarvoDirect3DProcedures.h"
#include "UserTexts.h"

namespace {

// ---- Vertices ----

struct tQuadCorner {
  float X, Y, Z;
  float U, V;
};
using tQuad = std::array<tQuadCorner, 4>;

// Every vertex of the surroundings is white with the shared opacity.
uint32_t SurroundingsColor(int32_t environmentAlpha) {
  return ColorARGB(environmentAlpha, 255, 255, 255);
}

// The four corners as vertices; lit ones face up.
std::array<tVertex, 4> QuadVertices(const tQuad& quad, uint32_t color, bool lit) {
  std::array<tVertex, 4> vertices{};
  for (size_t i = 0; i < quad.size(); ++i) {
    const tQuadCorner& c = quad[i];
    if (lit)
      MakeLitVertex(vertices[i], color, c.X, c.Y, c.Z, c.U, c.V);
    else
      MakeVertex(vertices[i], color, c.X, c.Y, c.Z, c.U, c.V);
  }
  return vertices;
}

// ---- Sky box: the cube [-500, 500]^3, seen from inside ----

constexpr float Sky = 500;
// clang-format off
constexpr std::array<tQuad, 6> SkyboxFaces{{
    {{{Sky, -Sky, -Sky, 0, 1}, {Sky, Sky, -Sky, 0, 0},
      {-Sky, -Sky, -Sky, 1, 1}, {-Sky, Sky, -Sky, 1, 0}}},
    {{{Sky, -Sky, Sky, 0, 1}, {Sky, Sky, Sky, 0, 0},
      {Sky, -Sky, -Sky, 1, 1}, {Sky, Sky, -Sky, 1, 0}}},
    {{{-Sky, -Sky, Sky, 0, 1}, {-Sky, Sky, Sky, 0, 0},
      {Sky, -Sky, Sky, 1, 1}, {Sky, Sky, Sky, 1, 0}}},
    {{{-Sky, -Sky, -Sky, 0, 1}, {-Sky, Sky, -Sky, 0, 0},
      {-Sky, -Sky, Sky, 1, 1}, {-Sky, Sky, Sky, 1, 0}}},
    {{{Sky, -Sky, Sky, 0, 1}, {Sky, -Sky, -Sky, 0, 0},
      {-Sky, -Sky, Sky, 1, 1}, {-Sky, -Sky, -Sky, 1, 0}}},
    {{{Sky, Sky, -Sky, 0, 1}, {Sky, Sky, Sky, 0, 0},
      {-Sky, Sky, -Sky, 1, 1}, {-Sky, Sky, Sky, 1, 0}}},
}};
// clang-format on

// ---- Tank, table and paper ----

// The tank's water area in world units and the inset of the damping zone.
struct tPoolBounds {
  float X0, Y0, X1, Y1;
  float Inset;   // b: the damping zone's width, 0 without damping
  float FloorZ;  // (not Speed) / 3
};

tPoolBounds PoolBounds(const tRippleTank& tank, float floorZ) {
  // The far corner takes SizeX - 1 for both indices.
  const int32_t last = tank.SizeX - 1;
  const float inset = tank.BorderDamping ? static_cast<float>(tank.BorderWidth * 2.0 / 10.0) : 0.0f;
  return {GetVertexX(tank, 0, 0),
          GetVertexY(tank, 0, 0),
          GetVertexX(tank, last, last),
          GetVertexY(tank, last, last),
          inset,
          floorZ};
}

// Floor, the four walls from the water line at the outer edge down to the
// floor at the inner edge of the damping zone, table top, paper.
std::array<tQuad, 7> PoolQuads(const tPoolBounds& p) {
  const float x0 = p.X0, y0 = p.Y0, x1 = p.X1, y1 = p.Y1, b = p.Inset, z = p.FloorZ;
  const auto tableZ = static_cast<float>(z - 0.1);
  // clang-format off
  return {{
      {{{x1 - b, y0 + b, z, 0, 1}, {x1 - b, y1 - b, z, 0, 0},
        {x0 + b, y0 + b, z, 1, 1}, {x0 + b, y1 - b, z, 1, 0}}},
      {{{x0 + b, y0 + b, z, 1, 1}, {x0 + b, y1 - b, z, 1, 0},
        {x0, y0, 0, 0, 1}, {x0, y1, 0, 0, 0}}},
      {{{x1 - b, y1 - b, z, 1, 1}, {x1, y1, 0, 1, 0},
        {x0 + b, y1 - b, z, 0, 1}, {x0, y1, 0, 0, 0}}},
      {{{x1, y0, 0, 1, 0}, {x1, y1, 0, 0, 0},
        {x1 - b, y0 + b, z, 1, 1}, {x1 - b, y1 - b, z, 0, 1}}},
      {{{x1 - b, y0 + b, z, 1, 1}, {x1, y0, 0, 1, 0},
        {x0 + b, y0 + b, z, 0, 1}, {x0, y0, 0, 0, 0}}},
      {{{30, -25, tableZ, 1, 0}, {30, 20, tableZ, 1, 1},
        {-40, -25, tableZ, 0, 0}, {-40, 20, tableZ, 0, 1}}},
      {{{-22.4f, -4.8f, z, 0, 1}, {-20, 9.1f, z, 0, 0},
        {-32.2f, -3.1f, z, 1, 1}, {-29.9f, 10.8f, z, 1, 0}}},
  }};
  // clang-format on
}

void SetPoolSamplerStates(tDevice3D& device) {
  SetSampler(device, TexfAnisotropic, TaddressMirror);
}

// ---- Placement of the decoration meshes ----
// World = T x R x S (row vectors): the model is moved, then rotated, then scaled.

constexpr float HalfPi = 1.5707964f;
constexpr float QuarterPi = 0.7853982f;

tMatrix Placement(double tx, double ty, double tz, const tMatrix& rotation, float scale) {
  const tMatrix t =
      MatrixTranslation(static_cast<float>(tx), static_cast<float>(ty), static_cast<float>(tz));
  return MatrixMultiply(MatrixMultiply(t, rotation), MatrixScaling(scale, scale, scale));
}

tMatrix TablePlacement(double speedThird) {
  constexpr double size = 17.1;
  return Placement(size * -5, size * (-47.5 - speedThird), size * 2.5, MatrixRotationX(HalfPi),
                   static_cast<float>(1 / size));
}

// Copy 1 stands under light 0 at (-14, -16), copy 2 under light 1 at (14, -16).
tMatrix CandlePlacement(int32_t copy, double speedThird) {
  constexpr double size = 7;
  const double side = copy % 2 == 1 ? -1 : 1;
  return Placement(side * 14 * size, -112, (-0.4 - speedThird) * size, MatrixRotationX(0),
                   0.142857f);
}

tMatrix InkWellPlacement(double speedThird) {
  constexpr double size = 60;
  return Placement(size * -20, size * (1.5 - speedThird), size * 4, MatrixRotationX(HalfPi),
                   static_cast<float>(1 / size));
}

tMatrix BooksPlacement(double speedThird) {
  return Placement(10, -22, 1.55 - speedThird, MatrixRotationZ(QuarterPi), 1);
}

}  // namespace

void DrawSkyboxPass(const tPassContext& pass, const tDecorations& decorations) {
  tDevice3D& device = pass.Device;
  const uint32_t color = SurroundingsColor(pass.Data.Scene.EnvironmentAlpha);
  if (static_cast<int32_t>(color >> 24) < FrameAlphaRef) return;  // nothing would pass the test
  for (const tQuad& face : SkyboxFaces) {
    const std::array<tVertex, 4> vertices = QuadVertices(face, color, false);
    if (!pass.Mesh.Upload(device, vertices.data(), vertices.size())) continue;
    device.SetTexture(0, decorations.SkyboxTexture);
    pass.SetMaterial(u"SKYBOX");
    device.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  }
  device.SetTexture(0, nullptr);
}

void DrawPoolPass(const tPassContext& pass, const tDecorations& decorations) {
  tDevice3D& device = pass.Device;
  const tRippleTank& tank = *pass.Data.RippleTank;
  if (!HasValidTankSize(tank)) return;  // no vertex grid to take the bounds from
  const std::array<tQuad, 7> quads = PoolQuads(PoolBounds(tank, pass.FloorZ));
  const uint32_t color = SurroundingsColor(pass.Data.Scene.EnvironmentAlpha);
  for (size_t i = 0; i < quads.size(); ++i) {
    // The floor's material and texture serve the four walls as well.
    if (i == 0) {
      pass.SetMaterial(u"TANKWALLS");
      device.SetTexture(0, decorations.TankWallsTexture);
    } else if (i == 5) {
      pass.SetMaterial(u"TABLE");
      device.SetTexture(0, decorations.TableTexture);
    } else if (i == 6) {
      pass.SetMaterial(u"PAPER");
      device.SetTexture(0, decorations.PaperTexture);
    }
    const std::array<tVertex, 4> vertices = QuadVertices(quads[i], color, true);
    if (!pass.Mesh.Upload(device, vertices.data(), vertices.size())) {
      ShowMessage(
          tText(VELMORA_TEXT("Render", "Fehler beim Erstellen des PoolVertex-Buffers")).Shown());
      continue;
    }
    SetPoolSamplerStates(device);
    device.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  }
  device.SetTexture(0, nullptr);
}

void DrawEnvironmentPass(const tPassContext& pass, const tDecorations& decorations) {
  struct tSubset {
    std::u16string_view Material;
    tTexture3D* Texture;
  };
  // Every copy gets its placement, drawn or not; a group is drawn only when
  // shown and loaded (a material count above 0). Nothing loads the meshes
  // yet, so only the materials and textures of their subsets are set here;
  // a loader would draw each subset after them.
  const auto place = [&pass](const tMeshGroup& group, bool show, const tMatrix& world,
                             std::initializer_list<tSubset> subsets) {
    pass.Device.SetTransform(tTransformType::World, world);
    if (!show || group.MaterialCount == 0) return;
    for (const tSubset& subset : subsets) {
      pass.SetMaterial(tString(subset.Material));
      pass.Device.SetTexture(0, subset.Texture);
    }
  };
  const tProgramData& data = pass.Data;
  const tDecorations& d = decorations;
  const double speedThird = data.RippleTank->Speed / 3.0;
  place(d.TableMesh, data.ShowTable, TablePlacement(speedThird), {{u"TABLE", d.TableMeshTexture}});
  for (int32_t copy = 1; copy <= 2; ++copy) {
    place(d.CandleMesh, data.ShowCandles, CandlePlacement(copy, speedThird),
          {{u"CANDLE", nullptr}, {u"CANDLESTICK", nullptr}, {u"FLAME", nullptr}});
  }
  place(d.InkWellMesh, data.ShowInkWell, InkWellPlacement(speedThird),
        {{u"INKWELLGLASS", d.GlassTexture}, {u"FEATHER", nullptr}});
  place(d.BooksMesh, data.ShowBooks, BooksPlacement(speedThird),
        {{u"BOOK1", d.GlassTexture},
         {u"BOOK2", d.GlassTexture},
         {u"PAPER", d.BookPaperTexture},
         {u"PAPER", d.BookPaperTexture}});
}
