#include "DisplaySurface.h"

#include <algorithm>
#include <cmath>

#include "SurfaceRow.h"
#include "UTarvoRippleTankProcedures.h"

int32_t DisplayBlock(int32_t cells) {
  return std::max(1, (cells + DisplayMeshSide - 1) / DisplayMeshSide);
}

int32_t DisplayVertices(int32_t cells) {
  const int32_t block = DisplayBlock(cells);
  return (cells + block - 1) / block;
}

namespace {

// Makes `array` hold exactly `count` elements; memory is allocated only when
// the tank's size changes.
void Fit(std::vector<float>& array, size_t count) {
  if (array.size() != count) array.assign(count, 0.0f);
}

// World coordinates of the `vertices` vertices along an axis of `cells`
// cells: at every cell while each cell is a vertex, else spread evenly from
// the first cell to the last. Vertex i then lies inside its block (cells
// i x block to i x block + block - 1), within one cell of every cell of it.
void FillCoordinates(std::vector<float>& out, int32_t vertices, int32_t cells,
                     const tRippleTank& tank, bool alongX) {
  Fit(out, static_cast<size_t>(vertices));
  for (int32_t i = 0; i < vertices; ++i) {
    if (vertices == cells) {  // the tank's own coordinates, as its surface holds them
      out[i] = alongX ? tank.Vertices[i][0].x : tank.Vertices[0][i].y;
      continue;
    }
    const double at = static_cast<double>(i) * (cells - 1) / (vertices - 1);
    out[i] = SurfaceCoordinate(at, cells);
  }
}

// The height a cell shows: its surface vertex, or its intensity's relief.
float CellHeight(const tRippleTank& tank, bool intensity, int32_t x, int32_t y) {
  return intensity ? IntensityVertexZ(tank, x, y) : tank.Vertices[x][y].z;
}

// The value of largest magnitude; the first of two of equal magnitude.
float Largest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

void BuildDisplaySurface(const tRippleTank& tank, tWaterDisplay display, tDisplaySurface& surface) {
  surface.Display = display;
  if (!HasValidTankSize(tank)) {
    surface.SizeX = surface.SizeY = 0;
    return;
  }
  const int32_t sizeX = DisplayVertices(tank.SizeX), sizeY = DisplayVertices(tank.SizeY);
  const int32_t blockX = DisplayBlock(tank.SizeX), blockY = DisplayBlock(tank.SizeY);
  surface.SizeX = sizeX;
  surface.SizeY = sizeY;
  FillCoordinates(surface.X, sizeX, tank.SizeX, tank, true);
  FillCoordinates(surface.Y, sizeY, tank.SizeY, tank, false);
  Fit(surface.Z, static_cast<size_t>(sizeX) * sizeY);
  const bool intensity = display == tWaterDisplay::Intensity;
  for (int32_t vx = 0; vx < sizeX; ++vx) {
    const int32_t x0 = vx * blockX, x1 = std::min(x0 + blockX, tank.SizeX);
    for (int32_t vy = 0; vy < sizeY; ++vy) {
      const int32_t y0 = vy * blockY, y1 = std::min(y0 + blockY, tank.SizeY);
      float z = CellHeight(tank, intensity, x0, y0);
      for (int32_t x = x0; x < x1; ++x)
        for (int32_t y = x == x0 ? y0 + 1 : y0; y < y1; ++y)
          z = Largest(z, CellHeight(tank, intensity, x, y));
      surface.Z[static_cast<size_t>(vy) * sizeX + vx] = z;
    }
  }
}
