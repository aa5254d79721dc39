// Both raster canvases, the core's and the painter's on QImage: exact
// values, figure boxes, dashes and hatches.

#include <gtest/gtest.h>

#include "ImageCanvas.h"
#include "RasterCanvas.h"

namespace {

// The run lengths of black (true) and white along row y from x = 0.
std::vector<std::pair<bool, int>> Runs(const tCanvas& c, int y) {
  // Pixels white, white, black, white give {false, 2}, {true, 1}, {false, 1}. Only the exact value
  // 0 counts as black, and the lengths add up to the canvas width.
  std::vector<std::pair<bool, int>> runs;
  for (int x = 0; x < c.Width(); ++x) {
    const bool black = c.GetPixel(x, y) == 0;
    if (runs.empty() || runs.back().first != black) runs.push_back({black, 0});
    ++runs.back().second;
  }
  return runs;
}

// The white solid brush stays set on the returned canvas, so a test that fills with something else
// sets its own brush first.
template <typename T>
T White(int w, int h) {
  T c(w, h);
  c.Brush = {0xFFFFFF, tBrushStyle::Solid};
  c.FillRect(0, 0, w, h);
  return c;
}

// Each TYPED_TEST below runs once for each type in tCanvases, so both canvases must meet the same
// expected pixels.
template <typename T>
class Canvas : public ::testing::Test {};

using tCanvases = ::testing::Types<tRasterCanvas, tImageCanvas>;
TYPED_TEST_SUITE(Canvas, tCanvases);

}  // namespace

TYPED_TEST(Canvas, PixelsHoldExactlyTheValueWritten) {
  TypeParam c(10, 10);
  // Small values next to each other show up a canvas that rounds or blends colours.
  for (tColor v : {0u, 1u, 7u, 12u, 0xABCDEFu, 0xFFFFFFu}) {
    c.SetPixel(3, 4, v);
    EXPECT_EQ(c.GetPixel(3, 4), v);
  }
  c.SetPixel(-1, 0, 5);  // outside: ignored
  c.SetPixel(10, 0, 5);
  // Reading outside gives 0 and does not wrap round into the next row.
  EXPECT_EQ(c.GetPixel(10, 0), 0u);
}

TYPED_TEST(Canvas, FillRectCoversTheBoxWithoutItsRightAndBottomEdge) {
  TypeParam c = White<TypeParam>(20, 20);
  c.Brush = {7, tBrushStyle::Solid};
  // Fills columns 2 to 5 and rows 3 to 7.
  c.FillRect(2, 3, 6, 8);
  EXPECT_EQ(c.GetPixel(2, 3), 7u);
  EXPECT_EQ(c.GetPixel(5, 7), 7u);
  EXPECT_EQ(c.GetPixel(6, 7), 0xFFFFFFu);
  EXPECT_EQ(c.GetPixel(5, 8), 0xFFFFFFu);
}

TYPED_TEST(Canvas, OutlinesStayInsideTheirBox) {
  TypeParam c = White<TypeParam>(20, 20);
  c.Pen = {0, 1};
  c.Brush = {5, tBrushStyle::Solid};
  // The outline lies on columns 2 and 7 and rows 3 and 8, one pixel inside the right and bottom
  // limits.
  c.Rectangle(2, 3, 8, 9);
  EXPECT_EQ(c.GetPixel(2, 5), 0u);
  EXPECT_EQ(c.GetPixel(7, 5), 0u);
  EXPECT_EQ(c.GetPixel(8, 5), 0xFFFFFFu);
  EXPECT_EQ(c.GetPixel(4, 8), 0u);
  EXPECT_EQ(c.GetPixel(4, 9), 0xFFFFFFu);
  EXPECT_EQ(c.GetPixel(4, 5), 5u);  // the interior in the brush colour
}

TYPED_TEST(Canvas, DashedPenDrawsTheGivenPixelsOnAndOff) {
  struct tCase {
    int dash, gap;
    std::vector<std::pair<bool, int>> runs;  // along a line from x = 5 to x = 95
  };
  const tCase cases[] = {
      {10, 0, {{false, 4}, {true, 92}, {false, 4}}},  // gap 0: solid, square caps
      // The first dash covers exactly the given pixels from the start point.
      {44, 12, {{false, 5}, {true, 44}, {false, 12}, {true, 35}, {false, 4}}},
      {2, 4, {{false, 5}, {true, 2}, {false, 4}, {true, 2}, {false, 4}}},
  };
  // For 44/12 the row is black from 5 to 48, white to 60, black to 95 and white to 99: 100 pixels.
  for (const tCase& c : cases) {
    TypeParam canvas = White<TypeParam>(100, 5);
    SetDashedPen(canvas, c.dash, c.gap, 2, 0);
    canvas.MoveTo(5, 2);
    canvas.LineTo(95, 2);
    const auto runs = Runs(canvas, 2);
    // At least as many, because the 2/4 case lists only its first runs. The ASSERT also keeps the
    // loop below within bounds.
    ASSERT_GE(runs.size(), c.runs.size()) << c.dash << "/" << c.gap;
    for (size_t i = 0; i < c.runs.size(); ++i)
      EXPECT_EQ(runs[i], c.runs[i]) << c.dash << "/" << c.gap << " run " << i;
  }
}

TYPED_TEST(Canvas, OddDashValuesNeitherHangNorCrash) {
  // The last pair adds up to 4000000000, more than a 32-bit int holds.
  for (auto [dash, gap] : {std::pair{0, 0}, {0, 5}, {-3, 4}, {5, -2}, {2000000000, 2000000000}}) {
    TypeParam canvas = White<TypeParam>(50, 50);
    SetDashedPen(canvas, dash, gap, 2, 0);
    canvas.MoveTo(0, 25);
    canvas.LineTo(49, 25);
    canvas.Arc(5, 5, 45, 45, {25, 45}, {25, 45});
    // Above both the line at y = 25 and the arc's box, which starts at y = 5.
    EXPECT_EQ(canvas.GetPixel(25, 0), 0xFFFFFFu);
  }
}

TYPED_TEST(Canvas, HatchBrushesLeaveTheGroundBetweenTheirLines) {
  for (tBrushStyle style : {tBrushStyle::DiagonalCross, tBrushStyle::ForwardDiagonal}) {
    TypeParam c(40, 40);
    c.Brush = {0x00FF00, tBrushStyle::Solid};
    c.FillRect(0, 0, 40, 40);
    c.Pen = {0xFF0000, 1};
    c.Brush = {0x0000FF, style};
    c.Rectangle(0, 0, 40, 40);
    int hatch = 0, ground = 0;
    // Samples 30 x 30 = 900 pixels, clear of the outline. The limits below are loose, so the exact
    // place of the hatch lines is left open.
    for (int x = 5; x < 35; ++x)
      for (int y = 5; y < 35; ++y) {
        hatch += c.GetPixel(x, y) == 0x0000FF;
        ground += c.GetPixel(x, y) == 0x00FF00;
      }
    EXPECT_GT(hatch, 50);
    EXPECT_GT(ground, 300);
    EXPECT_EQ(c.GetPixel(0, 20), 0xFF0000u);  // the outline in the pen colour
  }
}

TYPED_TEST(Canvas, FullArcStartsWhereAskedAndCloses) {
  TypeParam c = White<TypeParam>(60, 60);
  c.Pen = {0, 1};
  // Equal start and end points mean the whole ellipse, not an empty arc.
  c.Arc(10, 10, 50, 50, {30, 50}, {30, 50});
  EXPECT_EQ(c.GetPixel(30, 49), 0u);  // bottom
  EXPECT_EQ(c.GetPixel(30, 10), 0u);  // top
  EXPECT_EQ(c.GetPixel(10, 30), 0u);  // left
  EXPECT_EQ(c.GetPixel(49, 30), 0u);  // right
  EXPECT_EQ(c.GetPixel(30, 30), 0xFFFFFFu);
}
