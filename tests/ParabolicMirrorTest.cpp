// The parabolic mirror: its curve from the record, and the wall it leaves in
// the wall map on coarse and fine grids.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

#include "MirrorShape.h"
#include "RasterCanvas.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

// A mirror of vertex v, focal length f along the direction of `degrees`
// (0 = +x, 90 = +y) and aperture a.
tObjects Mirror(tVector2f v, double f, double degrees, float aperture) {
  tObjectTable objects;
  const double t = degrees * std::numbers::pi / 180;
  AddParabolicMirror(objects, u"Parabolspiegel", v.x, v.y,
                     static_cast<float>(v.x + f * std::cos(t)),
                     static_cast<float>(v.y + f * std::sin(t)), aperture, true);
  return objects[0];
}

double Distance(tVector2f a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

struct tMirrorCase {
  tVector2f vertex;
  double f, degrees;
  float aperture;
};

const tMirrorCase MirrorCases[] = {
    {{80, 50}, 20, 180, 60},  // the add command's: opening to the left
    {{50, 90}, 15, 270, 50},  // opening upwards
    {{30, 25}, 25, 35, 45},   // an oblique axis
    {{60, 60}, 5, 120, 30},   // short and deep
};

}  // namespace

// Every point of the curve lies as far from the focus as from the directrix
// (the line across the axis f behind the vertex), so rays along the axis all
// meet at the focus; its ends lie aperture/2 on either side of the axis, and
// the rim handle at +aperture/2 asks for the aperture it stands on.
TEST(MirrorShape, TheCurveIsTheParabolaOfItsFocusAcrossItsAperture) {
  for (const tMirrorCase& c : MirrorCases) {
    SCOPED_TRACE(c.degrees);
    const tObjects mirror = Mirror(c.vertex, c.f, c.degrees, c.aperture);
    const tMirrorShape shape = MirrorShapeOf(mirror).value();
    EXPECT_NEAR(shape.FocalLength, c.f, 1e-4);
    const std::vector<tVector2f> curve = MirrorCurve(shape, 40);
    ASSERT_EQ(curve.size(), 41u);
    const double fx = mirror.Position2.x, fy = mirror.Position2.y;
    double arc = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
      const tVector2f p = curve[i];
      const double along = (p.x - c.vertex.x) * shape.AxisX + (p.y - c.vertex.y) * shape.AxisY;
      EXPECT_NEAR(Distance(p, fx, fy), along + c.f, 1e-3) << i;
      if (i > 0) arc += Distance(p, curve[i - 1].x, curve[i - 1].y);
    }
    EXPECT_NEAR(arc, MirrorCurveLength(shape), 0.01 * arc);
    const auto across = [&](tVector2f p) {
      return -(p.x - c.vertex.x) * shape.AxisY + (p.y - c.vertex.y) * shape.AxisX;
    };
    EXPECT_NEAR(across(curve.front()), -c.aperture / 2, 1e-3);
    EXPECT_NEAR(across(curve.back()), c.aperture / 2, 1e-3);
    const tVector2f rim = MirrorRim(shape);
    EXPECT_NEAR(Distance(rim, curve.back().x, curve.back().y), 0, 1e-4);
    EXPECT_NEAR(ApertureForRim(shape, rim), c.aperture, 1e-3);
    // The normal points at the focus side: the reflection of a ray along the
    // axis there runs through the focus.
    double nx = 0, ny = 0;
    shape.NormalAt(c.aperture / 4, nx, ny);
    const tVector2f hit = shape.PointAt(c.aperture / 4);
    const double dx = -shape.AxisX, dy = -shape.AxisY;
    const double k = 2 * (dx * nx + dy * ny);
    const double rx = dx - k * nx, ry = dy - k * ny;  // reflected
    const double toFx = fx - hit.x, toFy = fy - hit.y;
    EXPECT_NEAR(rx * toFy - ry * toFx, 0, 1e-4);  // along the line to the focus
    EXPECT_GT(rx * toFx + ry * toFy, 0);          // towards it
  }
}

// What a file or a drag can bring: a focus on the vertex keeps the shortest
// focal length along +x, a negative aperture is its size, not-a-number is no
// width, a far-off aperture is cut, a non-finite point is no mirror.
TEST(MirrorShape, OddRecordsGiveADrawableCurveOrNone) {
  tObjects mirror = Mirror({50, 50}, 0, 0, 20);
  tMirrorShape shape = MirrorShapeOf(mirror).value();
  EXPECT_EQ(shape.FocalLength, MinFocalLength);
  EXPECT_EQ(shape.AxisX, 1.0);
  mirror = Mirror({50, 50}, 10, 90, -30);
  EXPECT_EQ(MirrorShapeOf(mirror)->Aperture, 30.0);
  mirror.Custom1Single = std::nanf("");
  EXPECT_EQ(MirrorShapeOf(mirror)->Aperture, 0.0);
  mirror.Custom1Single = 1e30f;
  EXPECT_EQ(MirrorShapeOf(mirror)->Aperture, MaxAperture);
  mirror.Position2.x = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(MirrorShapeOf(mirror).has_value());
}

// A new focal length moves the focus along the axis; the vertex stays.
TEST(MirrorShape, SettingTheFocalLengthKeepsVertexAndAxis) {
  tObjects mirror = Mirror({30, 25}, 25, 35, 45);
  SetMirrorFocalLength(mirror, 10);
  const tMirrorShape shape = MirrorShapeOf(mirror).value();
  EXPECT_EQ(mirror.Position1, (tVector2f{30, 25}));
  EXPECT_NEAR(shape.FocalLength, 10, 1e-4);
  EXPECT_NEAR(std::atan2(shape.AxisY, shape.AxisX) * 180 / std::numbers::pi, 35, 1e-3);
}

// ---- The wall map ----

namespace {

struct tMapCase {
  int n;
  tMirrorCase mirror;
};

void PrintTo(const tMapCase& c, std::ostream* os) {
  *os << "N " << c.n << ", axis " << c.mirror.degrees;
}

class MirrorMap : public ::testing::TestWithParam<tMapCase> {
 protected:
  MirrorMap() : tank(MakeTank(GetParam().n)) {}
  std::unique_ptr<tRippleTank> tank;
  tRasterCanvas raster;

  double Cell() const { return 100.0 / tank->SizeX; }
  // The cell of a tank point.
  std::pair<int, int> CellOf(double x, double y) const {
    return {static_cast<int>(std::lround(x / Cell())), static_cast<int>(std::lround(y / Cell()))};
  }
};

}  // namespace

// The curve is one closed wall the pen of the walls wide: every cell the
// curve passes is wall or touches one, no wall cell lies further from the curve than the
// pen reaches, and open water in front of the mirror (within its aperture)
// reaches no cell behind it through neighbours across edges, the way waves
// travel from cell to cell. A dash pattern a file may bring in the mirror's
// unused integers does not open it.
TEST_P(MirrorMap, TheCurveIsOneClosedWallOfTheWallsPen) {
  const tMirrorCase& c = GetParam().mirror;
  tObjectTable objects{Mirror(c.vertex, c.f, c.degrees, c.aperture)};
  objects[0].Custom1Integer = 2;
  objects[0].Custom2Integer = 4;
  BuildWallMap(*tank, objects, raster);
  const tMirrorShape shape = MirrorShapeOf(objects[0]).value();
  const int n = tank->SizeX;
  // The pen covers a cell beside the curve's own on one side where it is
  // an even number of cells wide, as a straight wall's does.
  const auto wallNear = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (x + dx >= 0 && x + dx < n && y + dy >= 0 && y + dy < n &&
            tank->WallMap[x + dx][y + dy] == 1)
          return true;
    return false;
  };
  for (const tVector2f& p : MirrorCurve(shape, 400)) {
    const auto [x, y] = CellOf(p.x, p.y);
    if (x >= 0 && x < n && y >= 0 && y < n) {
      EXPECT_TRUE(wallNear(x, y)) << x << "," << y;
    }
  }
  // The local coordinates of a cell: along the axis from the vertex, across it.
  const auto local = [&](int x, int y, double& along, double& across) {
    const double dx = x * Cell() - shape.VertexX, dy = y * Cell() - shape.VertexY;
    along = dx * shape.AxisX + dy * shape.AxisY;
    across = -dx * shape.AxisY + dy * shape.AxisX;
  };
  // The pen: 2 cells of the 100-cell grid, so a wall cell lies at most a
  // cell and a half (of that grid) from the curve, plus a chord's sag.
  const double reach = 1.5 + Cell();
  const std::vector<tVector2f> dense = MirrorCurve(shape, 2000);
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      if (tank->WallMap[x][y] != 1) continue;
      double nearest = 1e9;
      for (const tVector2f& p : dense)
        nearest = std::min(nearest, Distance(p, x * Cell(), y * Cell()));
      EXPECT_LE(nearest, reach) << x << "," << y;
    }
  }
  // Open water from the focus, within the strip of the aperture less a
  // margin: nothing behind the curve (further than the pen) is reached.
  const double half = shape.HalfAperture() - 3;
  std::vector<std::vector<bool>> seen(n, std::vector<bool>(n, false));
  std::deque<std::pair<int, int>> open{CellOf(objects[0].Position2.x, objects[0].Position2.y)};
  int behind = 0;
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    if (x < 0 || x >= n || y < 0 || y >= n || seen[x][y] || tank->WallMap[x][y] == 1) continue;
    double along = 0, across = 0;
    local(x, y, along, across);
    if (std::fabs(across) > half) continue;
    seen[x][y] = true;
    if (along < across * across / (4 * shape.FocalLength) - reach) ++behind;
    open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  EXPECT_EQ(behind, 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, MirrorMap, ::testing::ValuesIn([] {
                           std::vector<tMapCase> cases;
                           for (const int n : {100, 500})
                             for (const tMirrorCase& m : MirrorCases) cases.push_back({n, m});
                           return cases;
                         }()));

// A disabled mirror leaves no wall; enabled again, it stills the water under it.
TEST(MirrorMapSwitch, ADisabledMirrorIsAbsent) {
  auto tank = MakeTank(100);
  tRasterCanvas raster;
  tObjectTable objects{Mirror({80, 50}, 20, 180, 60)};
  objects[0].Enabled = 0;
  BuildWallMap(*tank, objects, raster);
  tank->Velocity[80][50] = 5.0f;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) ASSERT_EQ(tank->WallMap[x][y], 0);
  objects[0].Enabled = 1;
  BuildWallMap(*tank, objects, raster);
  EXPECT_EQ(tank->WallMap[80][50], 1);
  EXPECT_EQ(tank->Velocity[80][50], 0.0f);
}
