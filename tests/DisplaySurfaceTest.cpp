// The display mesh against the tank's full surface: the surface itself up to
// 256 cells per side; above, one vertex per 2 x 2 cells that keeps every crest
// and trough of a short wave at its full height, within a cell of where it is;
// and the overlay's marks on the mesh drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "DisplaySurface.h"
#include "RecordingDevice.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

TEST(DisplaySurface, TakesBlocksOfTwoCellsOnlyAbove256CellsPerSide) {
  struct Case {
    int32_t Cells, Block, Vertices;
  };
  for (const Case c : {Case{1, 1, 1}, Case{100, 1, 100}, Case{256, 1, 256}, Case{257, 2, 129},
                       Case{300, 2, 150}, Case{301, 2, 151}, Case{500, 2, 250}}) {
    EXPECT_EQ(DisplayBlock(c.Cells), c.Block) << c.Cells;
    EXPECT_EQ(DisplayVertices(c.Cells), c.Vertices) << c.Cells;
  }
}

// A plane wave of `Wavelength` cells running at `Angle` degrees to the x axis.
struct WaveCase {
  int32_t Cells;
  double Wavelength, Angle, Phase;
};

void PrintTo(const WaveCase& c, std::ostream* os) {
  *os << c.Cells << " cells, wavelength " << c.Wavelength << ", angle " << c.Angle << ", phase "
      << c.Phase;
}

class WaveOnTheDisplayMesh : public ::testing::TestWithParam<WaveCase> {
 protected:
  WaveOnTheDisplayMesh() {
    const WaveCase& c = GetParam();
    SetGridSize(*tank, c.Cells);
    const double k = 2 * std::numbers::pi / c.Wavelength, angle = c.Angle * std::numbers::pi / 180;
    for (int32_t x = 0; x < c.Cells; ++x)
      for (int32_t y = 0; y < c.Cells; ++y)
        tank->Height[x][y] = static_cast<float>(
            Amplitude * std::cos(k * (x * std::cos(angle) + y * std::sin(angle)) + c.Phase));
    UpdateSurface(*tank);
    BuildDisplaySurface(*tank, tWaterDisplay::Displacement, surface);
    for (int32_t x = 0; x < c.Cells; ++x)
      for (int32_t y = 0; y < c.Cells; ++y) top = std::max(top, tank->Vertices[x][y].z);
  }

  // Whether cell (x, y) inside the tank is a crest (sign 1) or a trough (sign
  // -1) of the full surface: at least its eight neighbours in that direction,
  // and more than half the amplitude. (At the rim a cell may rise towards a
  // crest beyond the tank.)
  bool IsExtreme(int32_t x, int32_t y, float sign) const {
    if (x == 0 || y == 0 || x + 1 >= tank->SizeX || y + 1 >= tank->SizeY) return false;
    const float z = sign * tank->Vertices[x][y].z;
    if (z < 0.5f * top) return false;
    for (int32_t dx = -1; dx <= 1; ++dx)
      for (int32_t dy = -1; dy <= 1; ++dy)
        if (sign * tank->Vertices[x + dx][y + dy].z > z) return false;
    return true;
  }

  static constexpr double Amplitude = 200000.0;
  std::unique_ptr<tRippleTank> tank = MakeTank();
  tDisplaySurface surface;
  float top = 0;  // the highest crest of the full surface
};

// Up to 256 cells every cell is a vertex, bit for bit; above, the highest
// crest and the deepest trough stand on the mesh exactly as high, and every
// crest and trough of the full surface has the vertex of its block at least
// as high (as deep), at most one cell from where it is.
TEST_P(WaveOnTheDisplayMesh, KeepsEveryCrestAtItsFullHeight) {
  const int32_t n = GetParam().Cells, block = DisplayBlock(n);
  ASSERT_EQ(surface.SizeX, DisplayVertices(n));
  ASSERT_EQ(surface.SizeY, DisplayVertices(n));
  if (block == 1) {
    for (int32_t x = 0; x < n; ++x)
      for (int32_t y = 0; y < n; ++y) {
        ASSERT_EQ(surface.ZAt(x, y), tank->Vertices[x][y].z);
        ASSERT_EQ(surface.X[x], tank->Vertices[x][y].x);
        ASSERT_EQ(surface.Y[y], tank->Vertices[x][y].y);
      }
  }
  const auto [fullLow, fullHigh] = std::minmax_element(
      &tank->Vertices[0][0], &tank->Vertices[0][0] + TankCapacity * TankCapacity,
      [](const tVector3f& a, const tVector3f& b) { return a.z < b.z; });
  const auto [low, high] = std::minmax_element(surface.Z.begin(), surface.Z.end());
  EXPECT_EQ(*high, fullHigh->z);
  EXPECT_EQ(*low, fullLow->z);

  int extremes = 0;
  const float cell = 20.0f / static_cast<float>(n);
  for (int32_t x = 0; x < n; ++x)
    for (int32_t y = 0; y < n; ++y)
      for (const float sign : {1.0f, -1.0f}) {
        if (!IsExtreme(x, y, sign)) continue;
        ++extremes;
        const int32_t vx = x / block, vy = y / block;
        ASSERT_GE(sign * surface.ZAt(vx, vy), sign * tank->Vertices[x][y].z) << x << ", " << y;
        ASSERT_LE(std::fabs(surface.X[vx] - tank->Vertices[x][y].x), cell * 1.0001f);
        ASSERT_LE(std::fabs(surface.Y[vy] - tank->Vertices[x][y].y), cell * 1.0001f);
      }
  EXPECT_GT(extremes, 2 * n / GetParam().Wavelength);
}

// The classic mode's waves stay about 5.6 cells long on every grid; 4 cells
// is the shortest the grid resolves (WaveTooShortForGrid) and two vertices of
// a mesh of one vertex per 2 cells: along the diagonal its crest and trough
// lie 2.2 radians apart in one block, the limit of any such mesh.
INSTANTIATE_TEST_SUITE_P(Table, WaveOnTheDisplayMesh, ::testing::ValuesIn([] {
                           std::vector<WaveCase> cases;
                           for (const int32_t n : {100, 256, 257, 300, 500}) {
                             for (const double wavelength : {4.5, 5.0, 5.6, 8.0, 16.0})
                               for (const double angle : {0.0, 30.0, 45.0})
                                 cases.push_back({n, wavelength, angle, 0.7});
                             cases.push_back({n, 4.0, 0.0, 0.7});
                             cases.push_back({n, 4.0, 30.0, 0.7});
                           }
                           cases.push_back({500, 5.6, 90.0, 0.0});
                           cases.push_back({300, 5.6, 60.0, 2.1});
                           return cases;
                         }()));

// The surface of a point exciter's waves after some steps, as a frame shows
// it, and the intensity's relief: each vertex holds the value of largest
// magnitude of its block of cells.
TEST(DisplaySurface, EachVertexHoldsTheLargestValueOfItsBlock) {
  for (const tWaterDisplay display : {tWaterDisplay::Displacement, tWaterDisplay::Intensity}) {
    auto tank = MakeTank();
    SetGridSize(*tank, 301);
    tObjectTable objects;
    AddSingleExciter(objects, u"E", 2, 200, 40, 55, 30, 0, true);
    tTestEnvironment environment;
    for (int i = 0; i < 120; ++i) StepTank(*tank, objects, environment.Get());
    UpdateSurfaceIfStale(*tank);
    tDisplaySurface surface;
    BuildDisplaySurface(*tank, display, surface);
    ASSERT_EQ(surface.SizeX, 151);
    const auto cellZ = [&](int32_t x, int32_t y) {
      return display == tWaterDisplay::Intensity ? IntensityVertexZ(*tank, x, y)
                                                 : tank->Vertices[x][y].z;
    };
    float top = 0;
    for (int32_t vx = 0; vx < surface.SizeX; ++vx)
      for (int32_t vy = 0; vy < surface.SizeY; ++vy) {
        float largest = 0;
        for (int32_t x = 2 * vx; x < std::min(2 * vx + 2, 301); ++x)
          for (int32_t y = 2 * vy; y < std::min(2 * vy + 2, 301); ++y)
            if (std::fabs(cellZ(x, y)) > std::fabs(largest)) largest = cellZ(x, y);
        ASSERT_EQ(surface.ZAt(vx, vy), largest) << vx << ", " << vy;
        top = std::max(top, std::fabs(largest));
      }
    EXPECT_GT(top, 0.05f);
    EXPECT_EQ(surface.X.front(), tank->Vertices[0][0].x);
    EXPECT_EQ(surface.X.back(), tank->Vertices[300][0].x);
  }
}

// A probe's mark stands on the mesh the water pass draws: on a 500-cell tank a
// crest of one cell raises the vertex of its block, and the mark at that
// vertex's tank point rises with it, in the displacement and the intensity.
TEST(DisplaySurface, TheOverlaysMarksLieOnTheDrawnMesh) {
  for (const tWaterDisplay display : {tWaterDisplay::Displacement, tWaterDisplay::Intensity}) {
    tProgramData data;
    SetDefaults(data);
    tRippleTank& tank = *data.RippleTank;
    ASSERT_TRUE(SetGridSize(tank, 500));
    tank.Intensity.SizeX = tank.Intensity.SizeY = 500;
    tank.Intensity.MeanSquare.assign(500 * 500, 0.0f);
    // Vertex (10, 10) lies at cell 20.04 and takes the block of cells 20 and 21.
    tank.Vertices[21][21].z = 0.8f;
    tank.Intensity.MeanSquare[21 * 500 + 21] = 1e12f;
    tRecordingDevice device;
    tRenderer renderer(device, data);
    renderer.WaterDisplay = display;
    const float at = 100.0f * 10 / 249;
    renderer.Overlay.Markers.push_back({{at, at}, OverlayRulerColor, u""});
    renderer.RenderFrame(400, 300);

    const tDisplaySurface& surface = renderer.Surface();
    const float z = surface.ZAt(10, 10);
    EXPECT_GT(z, 0.5f);
    const tRecordingDevice::tDraw& lines = device.Draws.back();
    ASSERT_EQ(lines.Type, tPrimitiveType::LineList);
    ASSERT_EQ(lines.Vertices.size(), 5u * 2 * 16);  // halo and ring of 16 segments
    double cx = 0, cy = 0;
    for (size_t i = 4 * 32; i < lines.Vertices.size(); i += 2)
      cx += lines.Vertices[i].X / 16.0, cy += lines.Vertices[i].Y / 16.0;
    const tCamera& camera = *data.Camera;
    const tMatrix viewProjection =
        MatrixMultiply(MatrixLookAtLH(camera.GetPosition(), camera.GetLookPosition(), {0, 0, 1}),
                       MatrixPerspectiveFovLH(3.1415927f / 4.0f, 400.0f / 300, 1.0f, 1000.0f));
    const auto pixel = [&](float height) {
      const tVector4f p = TransformPoint({surface.X[10], surface.Y[10], height}, viewProjection);
      return std::pair{(p.x / p.w + 1) / 2 * 400, (1 - p.y / p.w) / 2 * 300};
    };
    EXPECT_NEAR(cx, pixel(z).first, 0.05);
    EXPECT_NEAR(cy, pixel(z).second, 0.05);
    EXPECT_GT(std::hypot(cx - pixel(0).first, cy - pixel(0).second), 3.0);
  }
}

}  // namespace
