// The integer line walk: the clipped walk must visit exactly the cells of the
// literal error-accumulating walk that lie in the window, in the same order.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "LineWalk.h"
#include "LiteralStep.h"

namespace {

using tWalk = std::vector<std::pair<int64_t, int64_t>>;

tWalk Clipped(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t maxX, int64_t maxY) {
  tWalk cells;
  WalkLine(x1, y1, x2, y2, maxX, maxY, [&](int32_t x, int32_t y) { cells.emplace_back(x, y); });
  return cells;
}

tWalk LiteralInWindow(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t maxX, int64_t maxY) {
  tWalk cells;
  for (const auto& [x, y] : LiteralLineWalk(x1, y1, x2, y2))
    if (x >= 0 && y >= 0 && x <= maxX && y <= maxY) cells.emplace_back(x, y);
  return cells;
}

}  // namespace

TEST(LineWalk, FourCasesAndTiesAsTable) {
  struct tCase {
    int64_t x1, y1, x2, y2;
    tWalk cells;
  };
  const tCase cases[] = {
      {5, 5, 5, 5, {{5, 5}}},
      // Shallow rising: a tie (2·(e+dy) = dx) steps the minor coordinate.
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      // Steep rising: walked along y.
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      // Shallow falling, given right to left: ends exchanged first.
      {4, 0, 0, 2, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
      // Steep falling: walked from the end with the smaller y, x falling.
      {0, 3, 1, 0, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}},
  };
  for (const tCase& c : cases) {
    EXPECT_EQ(Clipped(c.x1, c.y1, c.x2, c.y2, 100, 100), c.cells)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    EXPECT_EQ(LiteralLineWalk(c.x1, c.y1, c.x2, c.y2), c.cells);
  }
}

TEST(LineWalk, ClippedWalkEqualsLiteralWalkOnRandomLines) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<int64_t> coordinate(-40, 140);
  for (int i = 0; i < 20000; ++i) {
    const int64_t x1 = coordinate(random), y1 = coordinate(random);
    const int64_t x2 = coordinate(random), y2 = coordinate(random);
    ASSERT_EQ(Clipped(x1, y1, x2, y2, 100, 100), LiteralInWindow(x1, y1, x2, y2, 100, 100))
        << x1 << "," << y1 << " -> " << x2 << "," << y2;
  }
}

TEST(LineWalk, VeryLongLinesVisitOnlyTheWindowAndAgreeWithTheLiteralWalk) {
  // Long, but still short enough to walk literally.
  EXPECT_EQ(Clipped(-300000, 7, 500000, 120, 100, 100),
            LiteralInWindow(-300000, 7, 500000, 120, 100, 100));
  EXPECT_EQ(Clipped(13, -700000, 80, 900000, 100, 100),
            LiteralInWindow(13, -700000, 80, 900000, 100, 100));
  // Far beyond anything walkable: clamped ends, a horizontal line across the grid.
  const tWalk across = Clipped(-5000000000, 50, 5000000000, 50, 100, 100);
  ASSERT_EQ(across.size(), 101u);
  EXPECT_EQ(across.front(), (std::pair<int64_t, int64_t>{0, 50}));
  EXPECT_EQ(across.back(), (std::pair<int64_t, int64_t>{100, 50}));
  EXPECT_TRUE(
      Clipped(-LineWalkLimit, -LineWalkLimit, -LineWalkLimit, LineWalkLimit, 100, 100).empty());
}
