// The object meshes: prisms as blocks on the tank floor, walls as dashed
// bands, screens as translucent panes, each rebuilt from the object table in
// every frame; in the flat top view at rest they become outlines near z = 0.
// The meshes of one kind are gathered into one vertex buffer and drawn in one
// call (DrawPrimitives), each as the strip or fan it is, in table order, so
// that the picture is the one their draws one by one give; all walls share
// one texture with a row for each dash pattern.
// Positions arrive in tank percent (0..100) and are drawn in world units
// over the cells they act on (TankWorld.h).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "Messages.h"
#include "MirrorShape.h"
#include "ObjectKinds.h"
#include "SlitPlateMap.h"
#include "TankWorld.h"
#include "UTarvoDirect3DProcedures.h"
#include "UserTexts.h"

namespace {

// ---- Heights (world units) ----
constexpr float BandTop = 1.0f;         // upper edge of standing walls and screens
constexpr float FlatBandZ = 0.05f;      // flat walls and screens, just above the water
constexpr float FlatPrismTop = -0.05f;  // flat prisms, seen through the water
constexpr double CapLift = 0.05;        // a prism's top above its speed's floor depth
constexpr double BottomLift = 0.1;      // a prism's bottom cap above the tank floor

// ---- Widths ----
constexpr float FlatHalfWidth = 0.175f;  // half the 0.35-wide flat band, world units
constexpr float FlatRingOffset = 0.7f;   // flat round walls: semi-axis +- this, tank percent
constexpr double MinFlatLength = 1e-5;   // stands in for a flat band of length 0

// ---- The wall texture ----
constexpr uint32_t WallTextureWidth = 128;     // texels: exactly one barrier-and-gap period
constexpr uint16_t BarrierTexel3D = 0xFEEE;    // opaque light grey
constexpr uint16_t BarrierTexelFlat = 0xF111;  // opaque near-black
// A swallowing wall's barriers lying flat: light orange, which its vertex
// colour tints red-brown (standing, the light grey texel takes that tint).
constexpr uint16_t SwallowingTexelFlat = 0xFFA6;
constexpr uint16_t GapTexel = 0x0000;  // transparent, removed by the alpha test
constexpr uint32_t WallAlphaRef = 10;

// ---- Meshes ----
constexpr int32_t RingSteps = 360;                       // one vertex pair per degree, 0..360
constexpr int32_t EllipsePrismPoints = 36;               // every 10 degrees
constexpr size_t MaxMeshVertices = 2 * (RingSteps + 1);  // 722, a round wall

// A wall's light colour; a swallowing wall's is a warm brown, so that it
// stands apart from the reflecting ones in every theme.
uint32_t WallColor(const tObjects& wall) {
  return IsSwallowingWall(wall) ? ColorARGB(255, 215, 110, 40) : ColorARGB(255, 255, 255, 255);
}
uint32_t PrismCapColor() { return ColorARGB(255, 80, 80, 80); }
uint32_t SlowPrismCapColor() { return ColorARGB(255, 200, 0, 0); }  // not slower than the tank
uint32_t PrismSideColor() { return ColorARGB(255, 50, 50, 50); }
uint32_t FloorColor() { return ColorARGB(255, 200, 200, 200); }
uint32_t ScreenColor() { return ColorARGB(100, 255, 255, 255); }

// ---- Tank percent to world units ----

// Pulls a world coordinate that touches the tank rim slightly inward: w in
// [LowFrom, LowTo] becomes Low, w >= HighFrom becomes High. The values are
// those of the 100-cell tank, whose last water cell lies at 9.8; the high
// ones move with the last cell by `shift` (0 for 100 cells).
struct tRimClamp {
  double LowFrom, LowTo;
  float Low;
  double HighFrom;
  float High;

  float operator()(float w, double shift) const {
    if (w >= LowFrom && w <= LowTo) return Low;
    if (w >= HighFrom + shift) return static_cast<float>(High + shift);
    return w;
  }
};

// Tank percent to world units on this frame's tank: 0 on the first water
// cell (-10), 100 on the last.
struct tPlacement {
  double ScaleX, ScaleY;  // TankAxisScale, 0.99 for 100 cells
  double ShiftX, ShiftY;  // LastCellShift: 0 for 100 cells

  float X(double p) const { return TankAxisToWorld(p, ScaleX); }
  float Y(double p) const { return TankAxisToWorld(p, ScaleY); }
  tVector2f Point(const tVector2f& p, const tRimClamp& clamp) const {
    return {clamp(X(p.x), ShiftX), clamp(Y(p.y), ShiftY)};
  }
};

// How far percent 100 lands beyond where it lands on the 100-cell tank, taken
// from the singles the objects get: an object at the rim meets the moved
// limits as it meets them there, and 100 cells give exactly 0.
double LastCellShift(double scale) {
  return static_cast<double>(TankAxisToWorld(100, scale)) - TankAxisToWorld(100, 0.99);
}

tPlacement PlacementOn(const tRippleTank& tank) {
  const double scaleX = TankAxisScale(tank.SizeX), scaleY = TankAxisScale(tank.SizeY);
  return {scaleX, scaleY, LastCellShift(scaleX), LastCellShift(scaleY)};
}

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Linear and rectangular walls, screens.
constexpr tRimClamp BandClamp{-Infinity, -10.0, -9.95f, 9.79, 9.74f};
// Round walls standing in 3D, and the caps of elliptic prisms.
constexpr tRimClamp RingClamp{-Infinity, -9.99, -9.94f, 9.79, 9.74f};
constexpr tRimClamp PolygonCapClamp{-10.0, -10.0, -9.95f, 9.8, 9.75f};
// Side faces and inner diagonal faces of polygon prisms.
constexpr tRimClamp PolygonSideClamp{-10.0, -10.0, -9.95f, 9.75, 9.75f};
constexpr tRimClamp EllipseSideClamp{-Infinity, -10.0, -9.95f, 9.8, 9.75f};

// ---- Ellipses (tank percent) ----

struct tEllipse {
  float A, B;    // semi-axes
  float OX, OY;  // corner of the bounding box with the smaller coordinates
};

tEllipse EllipseBetween(const tVector2f& p1, const tVector2f& p2) {
  return {std::fabs(p2.x - p1.x) / 2, std::fabs(p2.y - p1.y) / 2, std::min(p1.x, p2.x),
          std::min(p1.y, p2.y)};
}

// An angle of whole degrees in radians, as a single.
float Radians(int32_t degrees) { return static_cast<float>(degrees * std::numbers::pi / 180); }

// Ramanujan's second approximation; 0 for a point (a + b = 0).
double EllipsePerimeter(double a, double b) {
  if (a + b == 0) return 0;
  const double h = (a - b) / (a + b);
  return (3 * h * h / (std::sqrt(4 - 3 * h * h) + 10) + 1) * std::numbers::pi * (a + b);
}

// ---- Dash periods ----

// How many barrier-and-gap periods fit `length` (tank percent). Without a
// pattern (barrier + gap = 0, only a project file brings it) the wall is solid
// and its u coordinates run 0..1.
double Periods(double length, int32_t barrier, int32_t gap) {
  const double period = static_cast<double>(barrier) + gap;
  return period == 0 ? 1.0 : length / period;
}

// One period of the dash pattern over `count` texels: a barrier counter and a
// gap counter switch the state once they reach their share of the 128 texels.
void FillDashTexels(uint16_t* texels, uint32_t count, int32_t barrier, int32_t gap,
                    uint16_t barrierTexel) {
  const double period = static_cast<double>(barrier) + gap;
  if (period == 0) {  // no pattern to repeat: a solid wall, and no division by 0
    std::fill_n(texels, count, barrierTexel);
    return;
  }
  // Single precision throughout, so that 10 / 10 splits into exactly 64 + 64.
  const float scale = static_cast<float>(WallTextureWidth) / static_cast<float>(period);
  const float barrierTexels = static_cast<float>(barrier) * scale;
  const float gapTexels = static_cast<float>(gap) * scale;
  bool inBarrier = true;
  int32_t n = 0, m = 0;
  for (uint32_t k = 0; k < count; ++k) {
    if (inBarrier) {
      texels[k] = barrierTexel;
      ++n;
    } else {
      texels[k] = GapTexel;
      ++m;
    }
    if (static_cast<float>(n) >= barrierTexels && gap != 0) n = 0, inBarrier = false;
    if (static_cast<float>(m) >= gapTexels) m = 0, inBarrier = true;
  }
}

// ---- Mesh building ----

// The vertices of one small mesh, at most those of a round wall. Unlit
// vertices keep the zero normal.
struct tMesh {
  std::array<tVertex, MaxMeshVertices> Vertices{};
  uint32_t Count = 0;

  void Clear() { Count = 0; }
  void Add(bool lit, uint32_t color, float x, float y, float z, float u, float v) {
    tVertex& vertex = Vertices[Count++];
    if (lit)
      MakeLitVertex(vertex, color, x, y, z, u, v);
    else
      MakeVertex(vertex, color, x, y, z, u, v);
  }
};

// Triangles of a strip or fan of the mesh.
uint32_t StripTriangles(const tMesh& mesh) { return mesh.Count < 2 ? 0 : mesh.Count - 2; }

// The most vertices one draw call of a kind takes (2.4 MB): a kind with more
// goes in several calls, so a project of very many objects needs no buffers
// of hundreds of megabytes.
constexpr size_t MaxBatchVertices = 65536;

// The meshes of one kind gathered in the kept arrays, each its own strip or
// fan, and drawn in one call for every MaxBatchVertices vertices, with the
// states and texture set at that time; what is left is drawn at the latest
// when the batch goes.
class tBatch {
 public:
  tBatch(const tPassContext& pass, tObjectMeshes& meshes)
      : pass_(pass), vertices_(meshes.Vertices), ranges_(meshes.Ranges) {
    Clear();
  }
  ~tBatch() { Submit(); }
  tBatch(const tBatch&) = delete;
  tBatch& operator=(const tBatch&) = delete;

  // Adds the mesh with every vertex's v set to `v` (the walls' texture row),
  // or as it is without one.
  void Add(tPrimitiveType type, const tMesh& mesh, std::optional<float> v = std::nullopt) {
    if (vertices_.size() + mesh.Count > MaxBatchVertices) Submit();
    ranges_.push_back({type, static_cast<uint32_t>(vertices_.size()), StripTriangles(mesh)});
    const size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), mesh.Vertices.begin(), mesh.Vertices.begin() + mesh.Count);
    if (v)
      for (size_t i = first; i < vertices_.size(); ++i) vertices_[i].TV = *v;
  }

  // Uploads the vertices and draws every mesh added since the last call,
  // then starts empty again; a buffer the device cannot make skips the
  // meshes for this frame.
  void Submit() {
    if (!ranges_.empty() &&
        pass_.Mesh.Upload(pass_.Device, vertices_.data(), static_cast<uint32_t>(vertices_.size())))
      pass_.Device.DrawPrimitives(ranges_);
    Clear();
  }

 private:
  void Clear() {
    vertices_.clear();
    ranges_.clear();
  }

  const tPassContext& pass_;
  std::vector<tVertex>& vertices_;
  std::vector<tDrawRange>& ranges_;
};

// A band standing from the floor to z = 1 between two points (world units);
// u runs from 0 to `periods`, v is 1 at the top and 0 at the floor.
void AddStandingBand(tMesh& mesh, bool lit, uint32_t color, const tVector2f& p1,
                     const tVector2f& p2, float floorZ, float periods) {
  mesh.Add(lit, color, p1.x, p1.y, BandTop, 0, 1);
  mesh.Add(lit, color, p1.x, p1.y, floorZ, 0, 0);
  mesh.Add(lit, color, p2.x, p2.y, BandTop, periods, 1);
  mesh.Add(lit, color, p2.x, p2.y, floorZ, periods, 0);
}

// A band 0.35 wide lying at z = 0.05 along the line between two points.
void AddFlatBand(tMesh& mesh, uint32_t color, const tVector2f& p1, const tVector2f& p2,
                 float periods) {
  double length = std::hypot(static_cast<double>(p2.x) - p1.x, static_cast<double>(p2.y) - p1.y);
  if (length == 0) length = MinFlatLength;
  const auto dx = static_cast<float>((p2.x - p1.x) / length);
  const auto dy = static_cast<float>((p2.y - p1.y) / length);
  const float ox = FlatHalfWidth * dy, oy = FlatHalfWidth * dx;  // sideways offset
  mesh.Add(false, color, p1.x - ox, p1.y + oy, FlatBandZ, 0, 1);
  mesh.Add(false, color, p1.x + ox, p1.y - oy, FlatBandZ, 0, 0);
  mesh.Add(false, color, p2.x - ox, p2.y + oy, FlatBandZ, periods, 1);
  mesh.Add(false, color, p2.x + ox, p2.y - oy, FlatBandZ, periods, 0);
}

// The walls' meshes and outlines, placed on the frame's tank.
struct tWallShape {
  const tPlacement& At;
  bool Flat;
  float FloorZ;
  const tRippleTank& Tank;  // whose grid the slit plates' slits follow
};

void BuildLinearWall(tMesh& mesh, const tObjects& wall, const tWallShape& shape) {
  const tVector2f& p1 = wall.Position1;
  const tVector2f& p2 = wall.Position2;
  // The drawn length in cells of the 100-cell grid (0.2 world units each):
  // 0.99 cells per percent there. The dash pattern keeps its size in tank
  // units on every grid.
  const double dx = (static_cast<double>(p1.x) - p2.x) * shape.At.ScaleX;
  const double dy = (static_cast<double>(p1.y) - p2.y) * shape.At.ScaleY;
  const auto periods = static_cast<float>(
      Periods(std::sqrt(dx * dx + dy * dy), wall.Custom1Integer, wall.Custom2Integer));
  const tVector2f w1 = shape.At.Point(p1, BandClamp), w2 = shape.At.Point(p2, BandClamp);
  const bool flat = shape.Flat;
  const float floorZ = shape.FloorZ;
  if (flat)
    AddFlatBand(mesh, WallColor(wall), w1, w2, periods);
  else
    AddStandingBand(mesh, true, WallColor(wall), w1, w2, floorZ, periods);
}

// A slit plate: a band for each of its pieces between the slits as the wall
// map holds them on this grid, all in one strip joined by degenerate
// triangles (the last vertex of a piece and the first of the next repeated).
void BuildSlitPlate(tMesh& mesh, const tObjects& plate, const tWallShape& shape) {
  const tPlateLine line = PlateLineOnGrid(shape.Tank, plate);
  const tSlitPlan plan = PlanPlateSlits(plate, line.Cells, line.CellsPerUnit);
  // A point of the plate's line in tank units, placed and kept off the rim.
  const tVector2f& p1 = plate.Position1;
  const tVector2f& p2 = plate.Position2;
  const auto along = [&](double f) {
    const tVector2f p{static_cast<float>(p1.x + f * (static_cast<double>(p2.x) - p1.x)),
                      static_cast<float>(p1.y + f * (static_cast<double>(p2.y) - p1.y))};
    return shape.At.Point(p, BandClamp);
  };
  for (const tPlatePiece& piece : PlatePieces(plan, line.Cells)) {
    const uint32_t first = mesh.Count;
    if (shape.Flat)
      AddFlatBand(mesh, WallColor(plate), along(piece.From), along(piece.To), 1);
    else
      AddStandingBand(mesh, true, WallColor(plate), along(piece.From), along(piece.To),
                      shape.FloorZ, 1);
    if (first == 0) continue;
    // Repeat the previous piece's last vertex and this piece's first one.
    const tVertex last = mesh.Vertices[first - 1], next = mesh.Vertices[first];
    for (uint32_t i = mesh.Count; i-- > first;) mesh.Vertices[i + 2] = mesh.Vertices[i];
    mesh.Vertices[first] = last;
    mesh.Vertices[first + 1] = next;
    mesh.Count += 2;
  }
}

void BuildRectangleWall(tMesh& mesh, const tObjects& wall, const tWallShape& shape) {
  const tVector2f w1 = shape.At.Point(wall.Position1, BandClamp);
  const tVector2f w2 = shape.At.Point(wall.Position2, BandClamp);
  const bool flat = shape.Flat;
  const float floorZ = shape.FloorZ;
  const float xMin = std::min(w1.x, w2.x), xMax = std::max(w1.x, w2.x);
  const float yMin = std::min(w1.y, w2.y), yMax = std::max(w1.y, w2.y);
  // The perimeter in tank percent (no axis scale here) and the u of each corner.
  const double h = std::fabs(static_cast<double>(wall.Position2.x) - wall.Position1.x);
  const double v = std::fabs(static_cast<double>(wall.Position2.y) - wall.Position1.y);
  const double d = 2 * (h + v);
  const double e = Periods(d, wall.Custom1Integer, wall.Custom2Integer);
  const auto uAt = [&](double along) { return static_cast<float>(d > 0 ? e * along / d : 0.0); };

  struct tCorner {
    float X, Y;
    float InX, InY;  // direction toward the rectangle's inside
    float U;
  };
  const std::array<tCorner, 5> corners{{{xMax, yMin, -1, 1, 0.0f},
                                        {xMin, yMin, 1, 1, uAt(h)},
                                        {xMin, yMax, 1, -1, uAt(h + v)},
                                        {xMax, yMax, -1, -1, uAt(2 * h + v)},
                                        {xMax, yMin, -1, 1, static_cast<float>(e)}}};
  for (const tCorner& c : corners) {
    if (flat) {
      mesh.Add(false, WallColor(wall), c.X + FlatHalfWidth * c.InX, c.Y + FlatHalfWidth * c.InY,
               FlatBandZ, c.U, 1);
      mesh.Add(false, WallColor(wall), c.X - FlatHalfWidth * c.InX, c.Y - FlatHalfWidth * c.InY,
               FlatBandZ, c.U, 0);
    } else {
      mesh.Add(true, WallColor(wall), c.X, c.Y, BandTop, c.U, 1);
      mesh.Add(true, WallColor(wall), c.X, c.Y, floorZ, c.U, 0);
    }
  }
}

// A point of a round wall at angle theta, for semi-axes a, b (percent) around
// the centre (cx, cy) (percent), in world units.
tVector2f RingPoint(const tPlacement& at, float theta, double a, double b, double cx, double cy) {
  const double s = std::sin(static_cast<double>(theta)), c = std::cos(static_cast<double>(theta));
  return {at.X(s * a + cx), at.Y(c * b + cy)};
}

// Circle and ellipse walls: a vertex pair per degree, 0..360. In the flat
// variant the pair spans the outline 0.7 percent outward and inward.
void BuildRoundWall(tMesh& mesh, const tObjects& wall, const tWallShape& shape) {
  const tPlacement& at = shape.At;
  const bool flat = shape.Flat;
  const float floorZ = shape.FloorZ;
  const tEllipse ellipse = EllipseBetween(wall.Position1, wall.Position2);
  const double a = ellipse.A, b = ellipse.B;
  const double cx = a + ellipse.OX, cy = b + ellipse.OY;
  const double e = Periods(EllipsePerimeter(a, b), wall.Custom1Integer, wall.Custom2Integer);
  for (int32_t j = 0; j <= RingSteps; ++j) {
    const float theta = Radians(j);
    const auto u = static_cast<float>(j * e / RingSteps);
    if (flat) {
      const tVector2f outer = RingPoint(at, theta, a + FlatRingOffset, b + FlatRingOffset, cx, cy);
      const tVector2f inner = RingPoint(at, theta, a - FlatRingOffset, b - FlatRingOffset, cx, cy);
      mesh.Add(false, WallColor(wall), outer.x, outer.y, FlatBandZ, u, 1);
      mesh.Add(false, WallColor(wall), inner.x, inner.y, FlatBandZ, u, 0);
    } else {
      const tVector2f p = RingPoint(at, theta, a, b, cx, cy);
      const tVector2f w{RingClamp(p.x, at.ShiftX), RingClamp(p.y, at.ShiftY)};
      mesh.Add(true, WallColor(wall), w.x, w.y, BandTop, u, 1);
      mesh.Add(true, WallColor(wall), w.x, w.y, floorZ, u, 0);
    }
  }
}

// The chords of a mirror's curve in 3D: 65 vertex pairs, a strip as the
// straight wall's band bent along the curve.
constexpr int32_t MirrorChords = 64;
static_assert(2 * (MirrorChords + 1) <= MaxMeshVertices);

// A parabolic mirror: the band of a straight wall standing along its curve,
// solid (u 0..1); in the flat variant the pair spans the curve 0.35 wide
// across it.
void BuildMirror(tMesh& mesh, const tObjects& mirror, const tWallShape& shape) {
  const std::optional<tMirrorShape> curve = MirrorShapeOf(mirror);
  if (!curve) return;
  const tPlacement& at = shape.At;
  const std::vector<tVector2f> points = MirrorCurve(*curve, MirrorChords);
  for (int32_t j = 0; j <= MirrorChords; ++j) {
    const auto u = static_cast<float>(static_cast<double>(j) / MirrorChords);
    const tVector2f w = at.Point(points[j], BandClamp);
    if (shape.Flat) {
      double nx = 0, ny = 0;
      curve->NormalAt(-curve->HalfAperture() + curve->Aperture * j / MirrorChords, nx, ny);
      const auto ox = static_cast<float>(FlatHalfWidth * nx);
      const auto oy = static_cast<float>(FlatHalfWidth * ny);
      mesh.Add(false, WallColor(mirror), w.x + ox, w.y + oy, FlatBandZ, u, 1);
      mesh.Add(false, WallColor(mirror), w.x - ox, w.y - oy, FlatBandZ, u, 0);
    } else {
      mesh.Add(true, WallColor(mirror), w.x, w.y, BandTop, u, 1);
      mesh.Add(true, WallColor(mirror), w.x, w.y, shape.FloorZ, u, 0);
    }
  }
}

// False for a category that has no mesh.
bool BuildWall(tMesh& mesh, const tObjects& wall, const tWallShape& shape) {
  mesh.Clear();
  const tObjectKind kind = KindOf(wall);
  if (kind == tObjectKind::LinearWall)
    BuildLinearWall(mesh, wall, shape);
  else if (kind == tObjectKind::RectangleWall)
    BuildRectangleWall(mesh, wall, shape);
  else if (IsRoundWallKind(kind))
    BuildRoundWall(mesh, wall, shape);
  else if (kind == tObjectKind::ParabolicMirror)
    BuildMirror(mesh, wall, shape);
  else if (kind == tObjectKind::SlitPlate)
    BuildSlitPlate(mesh, wall, shape);
  else
    return false;
  return true;
}

void SetWallPassStates(tDevice3D& device) {
  device.SetRenderState(tRenderState::AlphaBlendEnable, True3D);
  device.SetRenderState(tRenderState::AlphaRef, WallAlphaRef);
  device.SetRenderState(tRenderState::AlphaTestEnable, True3D);
  device.SetRenderState(tRenderState::AlphaFunc, CmpGreaterEqual);
  // The pixel alpha is the texture's, so the gaps are cut out.
  device.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaTexture);
  SetSampler(device, TexfPoint, TaddressWrap);
}

// A mirror is solid (its Custom1Integer and Custom2Integer are no pattern),
// and so is a slit plate between its slits (its Custom1Integer counts them).
tDashPattern PatternOf(const tObjects& wall) {
  const bool swallowing = IsSwallowingWall(wall);
  const tObjectKind kind = KindOf(wall);
  if (kind == tObjectKind::ParabolicMirror) return {0, 0, swallowing};
  if (kind == tObjectKind::SlitPlate) return {1, 0, swallowing};
  return {wall.Custom1Integer, wall.Custom2Integer, swallowing};
}

// The barriers' texel of a row: that of the pass, or lying flat a swallowing
// wall's own.
uint16_t RowTexel(const tDashPattern& pattern, uint16_t barrierTexel) {
  return pattern.Swallowing && barrierTexel == BarrierTexelFlat ? SwallowingTexelFlat
                                                                : barrierTexel;
}

// Makes `texture` hold one row for each of `patterns`, barriers of
// `barrierTexel`: kept as it is when it holds them already, filled anew when
// the patterns changed and made anew when their number did. False (and no
// texture) when the device cannot make it.
bool FillWallTexture(tDevice3D& device, tWallTexture& texture,
                     const std::vector<tDashPattern>& patterns, uint16_t barrierTexel) {
  const auto rows = static_cast<uint32_t>(patterns.size());
  const bool sized = texture.Texture && texture.Texture->Height() == rows;
  if (sized && texture.Patterns == patterns && texture.BarrierTexel == barrierTexel) return true;
  if (!sized) {
    texture = tWallTexture{};
    texture.Texture =
        device.CreateTexture(WallTextureWidth, rows, 0, 0, FormatA4R4G4B4, PoolManaged);
  }
  uint32_t pitch = 0;
  uint16_t* texels = texture.Texture ? texture.Texture->LockRect(pitch) : nullptr;
  if (!texels) {
    texture = tWallTexture{};
    return false;
  }
  const uint32_t perRow = pitch / sizeof(uint16_t);
  for (uint32_t row = 0; row < rows; ++row)
    FillDashTexels(texels + size_t{row} * perRow, perRow, patterns[row].Barrier, patterns[row].Gap,
                   RowTexel(patterns[row], barrierTexel));
  texture.Texture->UnlockRect();
  texture.Patterns = patterns;
  texture.BarrierTexel = barrierTexel;
  return true;
}

void ShowWallTextureFailure() {
  ShowMessage(tText(VELMORA_TEXT("Render", "Fehler beim Erstellen der WallTexture")).Shown());
}

// The walls of a frame that have a mesh, in table order, with the texture
// (of the kept ones) and row of their pattern: the first MaxWallPatterns
// patterns the walls bring are the rows of the first texture, the next ones
// those of the second, and so on.
struct tWallRows {
  struct tWall {
    const tObjects* Wall;
    size_t Texture;
    uint32_t Row;
  };
  std::vector<tWall> Walls;
  std::vector<std::vector<tDashPattern>> Patterns;  // of each texture, in row order
};

bool HasWallMesh(const tObjects& wall) {
  const tObjectKind kind = KindOf(wall);
  return kind == tObjectKind::LinearWall || kind == tObjectKind::RectangleWall ||
         IsRoundWallKind(kind) || kind == tObjectKind::ParabolicMirror ||
         kind == tObjectKind::SlitPlate;
}

tWallRows WallRows(const tObjectTable& objects) {
  tWallRows rows;
  std::map<tDashPattern, std::pair<size_t, uint32_t>> known;  // texture and row of each
  for (const tObjects& wall : objects) {
    if (FamilyOf(wall) != tObjectFamily::Wall || !TakesPart(wall) || !HasWallMesh(wall)) continue;
    const tDashPattern pattern = PatternOf(wall);
    auto found = known.find(pattern);
    if (found == known.end()) {
      if (rows.Patterns.empty() || rows.Patterns.back().size() == MaxWallPatterns)
        rows.Patterns.emplace_back();
      rows.Patterns.back().push_back(pattern);
      const auto row = static_cast<uint32_t>(rows.Patterns.back().size() - 1);
      found = known.emplace(pattern, std::pair{rows.Patterns.size() - 1, row}).first;
    }
    rows.Walls.push_back({&wall, found->second.first, found->second.second});
  }
  return rows;
}

// ---- Prisms ----

// The outline of a prism in world units; `closed` repeats the first point at
// the end (the side strip). Empty for a category without an outline.
struct tOutline {
  std::array<tVector2f, EllipsePrismPoints + 1> Points{};
  uint32_t Count = 0;
};

bool IsEllipsePrism(const tObjects& prism) { return KindOf(prism) == tObjectKind::EllipsePrism; }

int32_t PolygonCorners(const tObjects& prism) { return PrismCorners(KindOf(prism)); }

tOutline PolygonOutline(const tPlacement& at, const tObjects& prism, const tRimClamp& clamp,
                        bool closed) {
  const std::array<const tVector2f*, 5> corners{
      &prism.Position1, &prism.Position2, &prism.Position3, &prism.Position4, &prism.Position5};
  const int32_t n = PolygonCorners(prism);
  tOutline outline;
  for (int32_t i = 0; i < n; ++i) outline.Points[outline.Count++] = at.Point(*corners[i], clamp);
  if (closed && n > 0) outline.Points[outline.Count++] = outline.Points[0];
  return outline;
}

// Points at 10, 20, ... degrees; the closed outline computes 370 degrees too.
tOutline EllipseOutline(const tPlacement& at, const tObjects& prism, const tRimClamp& clamp,
                        bool closed) {
  const tEllipse e = EllipseBetween(prism.Position1, prism.Position2);
  const double a = e.A, b = e.B;
  tOutline outline;
  const int32_t last = closed ? EllipsePrismPoints + 1 : EllipsePrismPoints;
  for (int32_t k = 1; k <= last; ++k) {
    const double theta = Radians(10 * k);
    const float x = at.X(e.OX + a + std::sin(theta) * a);
    const float y = at.Y(e.OY + b + std::cos(theta) * b);
    outline.Points[outline.Count++] = {clamp(x, at.ShiftX), clamp(y, at.ShiftY)};
  }
  return outline;
}

tOutline CapOutline(const tPlacement& at, const tObjects& prism) {
  return IsEllipsePrism(prism) ? EllipseOutline(at, prism, RingClamp, false)
                               : PolygonOutline(at, prism, PolygonCapClamp, false);
}

tOutline SideOutline(const tPlacement& at, const tObjects& prism) {
  return IsEllipsePrism(prism) ? EllipseOutline(at, prism, EllipseSideClamp, true)
                               : PolygonOutline(at, prism, PolygonSideClamp, true);
}

// A flat polygon at height z, drawn as a fan from its first point.
void BuildCap(tMesh& mesh, const tOutline& outline, float z, uint32_t color) {
  mesh.Clear();
  for (uint32_t i = 0; i < outline.Count; ++i)
    mesh.Add(false, color, outline.Points[i].x, outline.Points[i].y, z, 0, 0);
}

// A strip of vertical faces through the points, each with a top and a bottom vertex.
void BuildSides(tMesh& mesh, const tVector2f* points, uint32_t count, float top, float bottom) {
  mesh.Clear();
  for (uint32_t i = 0; i < count; ++i) {
    mesh.Add(false, PrismSideColor(), points[i].x, points[i].y, top, 0, 0);
    mesh.Add(false, PrismSideColor(), points[i].x, points[i].y, bottom, 0, 0);
  }
}

void BuildFloorQuad(tMesh& mesh, float floorZ) {
  mesh.Clear();
  mesh.Add(false, FloorColor(), -10, -10, floorZ, 0, 0);
  mesh.Add(false, FloorColor(), 10, -10, floorZ, 0, 0);
  mesh.Add(false, FloorColor(), 10, 10, floorZ, 0, 0);
  mesh.Add(false, FloorColor(), -10, 10, floorZ, 0, 0);
}

bool AnyPrism(const tObjectTable& objects) {
  return std::any_of(objects.begin(), objects.end(),
                     [](const tObjects& o) { return FamilyOf(o) == tObjectFamily::Prism; });
}

// The lower a prism's speed, the higher its block: its top lies just above
// the floor depth of its speed, (not speed) / 3. A prism not slower than the
// tank has no block and is marked red.
struct tPrismTop {
  float Z;
  uint32_t Color;
};

tPrismTop PrismTop(const tObjects& prism, int32_t tankSpeed, bool flat) {
  if (flat) return {FlatPrismTop, PrismCapColor()};
  if (prism.Amplitude < tankSpeed)
    return {static_cast<float>(CapLift + static_cast<double>(~prism.Amplitude) / 3),
            PrismCapColor()};
  return {static_cast<float>(CapLift + static_cast<double>(~tankSpeed) / 3), SlowPrismCapColor()};
}

// ---- Screens ----

// Redraws the graph of the selected screen, or clears it when that screen is
// disabled; any other selection leaves the image alone.
void RefreshScreenGraph(int32_t index, const tScreenGraphTarget& target, const tProgramData& data) {
  if (!target.Image) return;
  if (index < 0 || static_cast<size_t>(index) >= data.Objects.size()) return;
  const tObjects& screen = data.Objects[index];
  if (KindOf(screen) != tObjectKind::Screen) return;
  tCanvas& image = *target.Image;
  if (TakesPart(screen)) {
    DrawScreenGraph(*data.RippleTank, data.Objects, index, image, screen.Custom1Single,
                    target.Colors);
  } else {
    image.Brush = tBrush{target.Colors.colorPanelEquation, tBrushStyle::Solid};
    image.FillRect(0, 0, image.Width(), image.Height());
  }
}

}  // namespace

int32_t CreateWallTexture(const tPassContext& pass, tWallTexture& texture, const tObjects& wall) {
  if (FillWallTexture(pass.Device, texture, {PatternOf(wall)},
                      pass.Flat ? BarrierTexelFlat : BarrierTexel3D))
    return 0;
  ShowWallTextureFailure();
  return -1;
}

// Each wall's v coordinate is the middle of its pattern's row, so point
// sampling reads the texels a texture of its own would give it; u runs along
// the wall as ever. The walls are drawn in table order, the texture changing
// between two walls only when more than MaxWallPatterns patterns need it.
void DrawWallPass(const tPassContext& pass, tObjectMeshes& meshes) {
  tDevice3D& device = pass.Device;
  SetWallPassStates(device);
  pass.SetMaterial(u"WALLS");
  const tWallRows rows = WallRows(pass.Data.Objects);
  meshes.WallTextures.resize(rows.Patterns.size());
  const uint16_t texel = pass.Flat ? BarrierTexelFlat : BarrierTexel3D;
  for (size_t t = 0; t < rows.Patterns.size(); ++t)
    if (!FillWallTexture(device, meshes.WallTextures[t], rows.Patterns[t], texel))
      ShowWallTextureFailure();
  tMesh mesh;
  const tPlacement at = PlacementOn(*pass.Data.RippleTank);
  const tWallShape shape{at, pass.Flat, pass.FloorZ, *pass.Data.RippleTank};
  {
    tBatch batch(pass, meshes);
    size_t texture = SIZE_MAX;
    for (const tWallRows::tWall& wall : rows.Walls) {
      if (wall.Texture != texture) {
        batch.Submit();
        texture = wall.Texture;
        device.SetTexture(0, meshes.WallTextures[texture].Texture.get());
      }
      BuildWall(mesh, *wall.Wall, shape);
      const auto count = static_cast<float>(rows.Patterns[texture].size());
      batch.Add(tPrimitiveType::TriangleStrip, mesh, (static_cast<float>(wall.Row) + 0.5f) / count);
    }
  }
  device.SetTexture(0, nullptr);
}

void DrawPrismPass(const tPassContext& pass, tObjectMeshes& meshes) {
  tBatch batch(pass, meshes);
  pass.Device.SetTransform(tTransformType::World, MatrixTranslation(0.0f, 0.0f, 0.0f));
  pass.SetMaterial(u"PRISMS");
  const bool flat = pass.Flat;
  const float floorZ = pass.FloorZ;
  const auto bottomZ = static_cast<float>(floorZ + BottomLift);
  const tPlacement at = PlacementOn(*pass.Data.RippleTank);
  tMesh mesh;
  // The floor shows wherever a prism object exists, enabled or not.
  if (!flat && AnyPrism(pass.Data.Objects)) {
    BuildFloorQuad(mesh, floorZ);
    batch.Add(tPrimitiveType::TriangleFan, mesh);
  }
  for (const tObjects& prism : pass.Data.Objects) {
    if (FamilyOf(prism) != tObjectFamily::Prism || !TakesPart(prism)) continue;
    const tOutline cap = CapOutline(at, prism);
    if (cap.Count < 3) continue;  // a category without an outline
    const tPrismTop top = PrismTop(prism, pass.Data.RippleTank->Speed, flat);
    BuildCap(mesh, cap, top.Z, top.Color);
    batch.Add(tPrimitiveType::TriangleFan, mesh);
    BuildCap(mesh, cap, bottomZ, top.Color);
    batch.Add(tPrimitiveType::TriangleFan, mesh);
    if (flat) continue;

    const tOutline sides = SideOutline(at, prism);
    BuildSides(mesh, sides.Points.data(), sides.Count, top.Z, bottomZ);
    batch.Add(tPrimitiveType::TriangleStrip, mesh);
    // Faces along the fan's diagonals close concave outlines: 1-3, and 1-4 for five corners.
    for (int32_t corner = 2; corner < PolygonCorners(prism) - 1; ++corner) {
      const std::array<tVector2f, 2> diagonal{sides.Points[0], sides.Points[corner]};
      BuildSides(mesh, diagonal.data(), 2, top.Z, bottomZ);
      batch.Add(tPrimitiveType::TriangleStrip, mesh);
    }
  }
  batch.Submit();
  pass.Device.SetTexture(0, nullptr);
}

void DrawScreenPass(const tPassContext& pass, tObjectMeshes& meshes, int32_t selectedObject,
                    const tScreenGraphTarget& graph) {
  RefreshScreenGraph(selectedObject, graph, pass.Data);
  pass.SetMaterial(u"SCREENS");
  pass.Device.SetTexture(0, nullptr);
  tBatch batch(pass, meshes);
  tMesh mesh;
  const tPlacement at = PlacementOn(*pass.Data.RippleTank);
  for (const tObjects& screen : pass.Data.Objects) {
    if (KindOf(screen) != tObjectKind::Screen || !TakesPart(screen)) continue;
    const tVector2f p1 = at.Point(screen.Position1, BandClamp);
    const tVector2f p2 = at.Point(screen.Position2, BandClamp);
    mesh.Clear();
    if (pass.Flat)
      AddFlatBand(mesh, ScreenColor(), p1, p2, 1.0f);
    else
      AddStandingBand(mesh, false, ScreenColor(), p1, p2, pass.FloorZ, 1.0f);
    batch.Add(tPrimitiveType::TriangleStrip, mesh);
  }
}
