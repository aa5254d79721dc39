// The surroundings of the tank — sky box, tank floor and walls, table top and
// paper, the decoration meshes — and the named materials of every lit pass.
// All of them share one opacity, the scene's EnvironmentAlpha (0..255), so
// they fade in and out together and vanish under the alpha test at 0.

#include <array>
#include <initializer_list>
#include <string_view>

#include "Messages.h"
#include "UTarvoDirect3DProcedures.h"

namespace {

// ---- Materials ----

// An alpha component: a constant, or EnvironmentAlpha / Divisor when Divisor > 0.
struct tAlphaRule {
  float Constant;
  float Divisor;
};
constexpr tAlphaRule Fixed(float constant) { return {constant, 0}; }
constexpr tAlphaRule FromEnvironment{0, 255};
constexpr tAlphaRule FromEnvironmentInk{0, 100};

struct tColorRule {
  float R, G, B;
  tAlphaRule A;
};
constexpr tColorRule Black{0, 0, 0, Fixed(0)};

struct tMaterialRule {
  std::u16string_view Name;
  tColorRule Diffuse, Ambient, Specular, Emissive;
  float Power;
};

constexpr tAlphaRule E = FromEnvironment;
// clang-format off
constexpr std::array<tMaterialRule, 14> MaterialTable{{
    {u"CANDLE", {0.99f, 0.98f, 0.73f, E}, {1, 1, 1, E}, {0, 0, 0, E}, Black, 1},
    {u"FLAME", {5, 5, 0, E}, {5, 2.5f, 0, E}, {10, 0, 0, Fixed(1)}, {5, 2.5f, 0, E}, 255},
    {u"SKYBOX", {5, 5, 5, E}, {5, 5, 5, E}, {10, 0, 0, Fixed(1)}, {5, 5, 5, E}, 255},
    {u"CANDLESTICK", {0.54f, 0.37f, 0.12f, E}, {0.64f, 0.37f, 0.12f, E}, {100, 100, 100, E},
     Black, 255},
    {u"INKWELLINK", {0.73f, 0.34f, 0.96f, FromEnvironmentInk}, {0.08f, 0.34f, 0.68f, Fixed(0)},
     {100, 100, 100, Fixed(1)}, Black, 255},
    {u"INKWELLGLASS", {0.73f, 0.34f, 0.96f, E}, {0.08f, 0.34f, 0.68f, E}, {100, 100, 100, E},
     Black, 255},
    {u"FEATHER", {1, 1, 1, E}, {1, 1, 1, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"BOOK1", {1, 0.5f, 0.5f, E}, {1, 0.5f, 0.5f, E}, {0.5f, 0, 0, Fixed(1)}, Black, 1},
    {u"BOOK2", {0.5f, 1, 0.5f, E}, {0.5f, 1, 0.5f, E}, {0, 0.5f, 0, Fixed(1)}, Black, 1},
    {u"PAPER", {3, 3, 3, E}, {3, 3, 3, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"TABLE", {2, 2, 2, E}, {2, 2, 2, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"TANKWALLS", {1, 1, 0.8f, E}, {1, 1, 0.8f, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"WALLS", {0.5f, 0.5f, 0.2f, E}, {0.5f, 0.5f, 0.2f, E}, {0.5f, 0.5f, 0.5f, Fixed(1.5f)},
     Black, 1},
    {u"PRISMS", {1, 1, 0.8f, E}, {1, 1, 0.8f, E}, {0, 0, 0, Fixed(1)}, Black, 1},
}};
// clang-format on

tColorValue ColorOf(const tColorRule& rule, int32_t environmentAlpha) {
  const tAlphaRule& a = rule.A;
  const float alpha =
      a.Divisor > 0 ? static_cast<float>(environmentAlpha / double{a.Divisor}) : a.Constant;
  return {rule.R, rule.G, rule.B, alpha};
}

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
  const float inset =
      tank.BorderDamping ? static_cast<float>(tank.BorderWidth * 2.0 / 10.0) : 0.0f;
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
  device.SetSamplerState(0, tSamplerState::MagFilter, TexfAnisotropic);
  device.SetSamplerState(0, tSamplerState::MinFilter, TexfAnisotropic);
  device.SetSamplerState(0, tSamplerState::AddressU, TaddressMirror);
  device.SetSamplerState(0, tSamplerState::AddressV, TaddressMirror);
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

tMaterial MeshMaterial(const tString& name, int32_t environmentAlpha) {
  for (const tMaterialRule& rule : MaterialTable) {
    if (rule.Name != name) continue;
    return {ColorOf(rule.Diffuse, environmentAlpha), ColorOf(rule.Ambient, environmentAlpha),
            ColorOf(rule.Specular, environmentAlpha), ColorOf(rule.Emissive, environmentAlpha),
            rule.Power};
  }
  return {};
}

void tRenderer::SetMeshMaterial(const tString& name) {
  device_.SetMaterial(MeshMaterial(name, data_.Scene.EnvironmentAlpha));
}

void tRenderer::DrawSkybox() {
  const uint32_t color = SurroundingsColor(data_.Scene.EnvironmentAlpha);
  for (const tQuad& face : SkyboxFaces) {
    const std::array<tVertex, 4> vertices = QuadVertices(face, color, false);
    if (!SetMeshVertices(vertices.data(), vertices.size())) continue;
    device_.SetTexture(0, SkyboxTexture);
    SetMeshMaterial(u"SKYBOX");
    device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  }
  device_.SetTexture(0, nullptr);
}

void tRenderer::DrawPool() {
  const tRippleTank& tank = *data_.RippleTank;
  if (!HasValidTankSize(tank)) return;  // no vertex grid to take the bounds from
  const std::array<tQuad, 7> quads = PoolQuads(PoolBounds(tank, FloorZ()));
  const uint32_t color = SurroundingsColor(data_.Scene.EnvironmentAlpha);
  for (size_t i = 0; i < quads.size(); ++i) {
    // The floor's material and texture serve the four walls as well.
    if (i == 0) {
      SetMeshMaterial(u"TANKWALLS");
      device_.SetTexture(0, TankWallsTexture);
    } else if (i == 5) {
      SetMeshMaterial(u"TABLE");
      device_.SetTexture(0, TableTexture);
    } else if (i == 6) {
      SetMeshMaterial(u"PAPER");
      device_.SetTexture(0, PaperTexture);
    }
    const std::array<tVertex, 4> vertices = QuadVertices(quads[i], color, true);
    if (!SetMeshVertices(vertices.data(), vertices.size())) {
      ShowMessage(u"Fehler beim Erstellen des PoolVertex-Buffers");
      continue;
    }
    SetPoolSamplerStates(device_);
    device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  }
  device_.SetTexture(0, nullptr);
}

void tRenderer::DrawEnvironment() {
  struct tSubset {
    std::u16string_view Material;
    tTexture3D* Texture;
  };
  // Every copy gets its placement, drawn or not; a group is drawn only when
  // shown and loaded (a material count above 0). Nothing loads the meshes
  // yet, so only the materials and textures of their subsets are set here;
  // a loader would draw each subset after them.
  const auto place = [this](const tMeshGroup& group, bool show, const tMatrix& world,
                            std::initializer_list<tSubset> subsets) {
    device_.SetTransform(tTransformType::World, world);
    if (!show || group.MaterialCount == 0) return;
    for (const tSubset& subset : subsets) {
      SetMeshMaterial(tString(subset.Material));
      device_.SetTexture(0, subset.Texture);
    }
  };
  const double speedThird = data_.RippleTank->Speed / 3.0;
  place(TableMesh, data_.ShowTable, TablePlacement(speedThird), {{u"TABLE", TableMeshTexture}});
  for (int32_t copy = 1; copy <= 2; ++copy) {
    place(CandleMesh, data_.ShowCandles, CandlePlacement(copy, speedThird),
          {{u"CANDLE", nullptr}, {u"CANDLESTICK", nullptr}, {u"FLAME", nullptr}});
  }
  place(InkWellMesh, data_.ShowInkWell, InkWellPlacement(speedThird),
        {{u"INKWELLGLASS", GlassTexture}, {u"FEATHER", nullptr}});
  place(BooksMesh, data_.ShowBooks, BooksPlacement(speedThird),
        {{u"BOOK1", GlassTexture},
         {u"BOOK2", GlassTexture},
         {u"PAPER", BookPaperTexture},
         {u"PAPER", BookPaperTexture}});
}
