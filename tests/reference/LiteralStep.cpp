/*
 * Advances a ripple tank by one step in plain loops over its cells: velocities from the
 * neighbours' heights, then heights from velocities, then the surface vertices from heights. The
 * line walk stands apart, touching no tank and using integers only.
 */
#include "LiteralStep.h"

#include <algorithm>
#include <cmath>

namespace {

// Outside the grid the water counts as height 0, so edge cells are pulled towards rest level.
float HeightAt(const tRippleTank& t, int x, int y) {
  if (x < 0 || y < 0 || x >= t.SizeX || y >= t.SizeY) return 0.0f;
  return t.Height[x][y];
}

// The band's width in cells: BorderWidth cells of the 100-cell grid, so
// Round(w n / 100) and at least 1 on other grids.
int BandWidth(const tRippleTank& t) {
  const int w = t.BorderWidth;
  // Returning zero or less unchanged keeps the minimum of 1 below from widening such a band.
  if (t.SizeX == 100 || w <= 0) return w;
  return std::max(1, static_cast<int>(std::nearbyint(w * t.SizeX / 100.0)));
}

}  // namespace

void LiteralStepField(tRippleTank& t) {
  const int band = BandWidth(t);
  for (int y = 0; y <= t.SizeY - 1; ++y) {
    for (int x = 0; x <= t.SizeX - 1; ++x) {
      // A swallowing wall's cell is water that the band's rule damps, once.
      const bool swallows = t.SwallowMap[x][y] != 0;
      const int32_t wall = swallows ? 0 : t.WallMap[x][y];
      if (wall == 0) {
        // The weights sum to 20 but are divided by 25, so even level water is drawn back to zero:
        // at height 25 everywhere, s is 500 and the velocity gains 5/7.
        float s = 4.0f * (HeightAt(t, x - 1, y) + HeightAt(t, x + 1, y) + HeightAt(t, x, y - 1) +
                          HeightAt(t, x, y + 1)) +
                  HeightAt(t, x - 1, y - 1) + HeightAt(t, x + 1, y - 1) +
                  HeightAt(t, x - 1, y + 1) + HeightAt(t, x + 1, y + 1);
        t.Velocity[x][y] = t.Velocity[x][y] + (t.Height[x][y] - s / 25.0f) / 7.0f;
        t.Velocity[x][y] = t.Velocity[x][y] * t.Fluidity;
        // The negated test also catches NaN, which a plain "greater than" would let through.
        if (!(t.Velocity[x][y] <= 1000000.0f)) t.Velocity[x][y] = 1000000.0f;
      }
      if (wall == 1) t.Velocity[x][y] = 0.0f;
      // With band 5 on 100 cells this covers 0 to 5 and 95 to 99.
      const bool inBand =
          t.BorderDamping && (x <= band || y <= band || x >= t.SizeX - band || y >= t.SizeY - band);
      if (inBand || swallows) t.Velocity[x][y] = t.Velocity[x][y] / t.BorderDampingFactor;
    }
  }
  // Heights change only after all velocities are done; otherwise later cells would mix old and new
  // neighbours.
  for (int y = 0; y <= t.SizeY - 1; ++y)
    for (int x = 0; x <= t.SizeX - 1; ++x)
      t.Height[x][y] = t.Height[x][y] - t.Velocity[x][y] * t.SpeedMap[x][y];
  LiteralUpdateSurface(t);
}

void LiteralUpdateSurface(tRippleTank& t) {
  const int n = t.SizeX;
  // Vertices run one past the cells, so x from 0 to n spans -10 to 10.
  for (int y = 0; y <= t.SizeY; ++y) {
    for (int x = 0; x <= t.SizeX; ++x) {
      t.Vertices[x][y].x = static_cast<float>((x - n / 2.0) * 10.0 / n * 2.0);
      t.Vertices[x][y].y = static_cast<float>((y - n / 2.0) * 10.0 / n * 2.0);
      t.Vertices[x][y].z =
          t.SpeedMap[x][y] == 0.0f ? 0.0f : t.Height[x][y] / t.SpeedMap[x][y] / 1024.0f / n * 2.0f;
    }
  }
}

// Swapping ends makes dx non-negative, so cells may come in reverse of the arguments. Ties step
// sideways: (0,0) to (2,1) gives (0,0), (1,1), (2,1).
std::vector<std::pair<int64_t, int64_t>> LiteralLineWalk(int64_t x1, int64_t y1, int64_t x2,
                                                         int64_t y2) {
  std::vector<std::pair<int64_t, int64_t>> cells;
  if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  int64_t dx = x2 - x1, dy = y2 - y1, e = 0, x = x1, y = y1;
  if (dy >= 0 && dy <= dx) {
    for (x = x1; x <= x2; ++x) {
      cells.emplace_back(x, y);
      if (2 * (e + dy) < dx)
        e += dy;
      else
        ++y, e += dy - dx;
    }
  } else if (dy > dx) {
    for (y = y1; y <= y2; ++y) {
      cells.emplace_back(x, y);
      if (2 * (e + dx) < dy)
        e += dx;
      else
        ++x, e += dx - dy;
    }
  } else if (dx >= -dy) {
    for (x = x1; x <= x2; ++x) {
      cells.emplace_back(x, y);
      if (2 * (e + dy) > -dx)
        e += dy;
      else
        --y, e += dx + dy;
    }
  } else {
    // Steep falling lines swap again so that y counts upwards; dx is then zero or negative.
    std::swap(x1, x2), std::swap(y1, y2);
    dx = x2 - x1, dy = y2 - y1, x = x1;
    for (y = y1; y <= y2; ++y) {
      cells.emplace_back(x, y);
      if (2 * (e + dx) > -dy)
        e += dx;
      else
        --x, e += dx + dy;
    }
  }
  return cells;
}
