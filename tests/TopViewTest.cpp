// The editor's top view, drawn into a QImage canvas and read back pixel by
// pixel, plus a canvas that records the figures where a figure lies outside
// the image. Pixel numbers below are for the 315 x 315 view: tank coordinate
// t lands on column round-half-even(3.15 t), grid lines every 15.75 pixels.
//
// Whole-picture references live in tests/data/topview_*.png. After an
// intended change of the drawing, regenerate them with
//   VELMORA_UPDATE_REFERENCES=1 ./velmora_drawing_tests --gtest_filter='TopViewReference*'
// and look at every picture before committing it.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ImageCanvas.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "support/RecordingCanvas.h"
#include "support/TankFixture.h"

namespace {

// At 3.15 pixels per tank unit the odd tens land exactly on half pixels (10 on 31.5, 30 on 94.5),
// so ordinary coordinates in the tests below exercise the rounding. Another size would shift the
// expected pixels and invalidate the reference pictures.
constexpr int32_t ViewSize = 315;  // pixels, the size of the view in the main window

constexpr tColor White = RGB(255, 255, 255);
constexpr tColor Black = RGB(0, 0, 0);
constexpr tColor Red = RGB(255, 0, 0);
constexpr tColor PaleRed = RGB(255, 160, 160);
constexpr tColor Green = RGB(0, 128, 0);
constexpr tColor Lime = RGB(0, 255, 0);
constexpr tColor Silver = RGB(192, 192, 192);
// Five levels darker than Silver. An enabled prism's area and the dots use this grey, a disabled
// prism's outline uses Silver, so the comparisons must stay exact; a tolerance would blur the two
// states.
constexpr tColor PrismGrey = RGB(187, 187, 187);
constexpr tColor GridOdd = RGB(221, 221, 221);
constexpr tColor GridStrong = RGB(170, 170, 170);
constexpr tColor Band = RGB(255, 239, 204);

using tBuild = std::function<void(tObjectTable&)>;

struct tView {
  bool Dark = false;
  bool Grid = false;
  tTopViewFilters Filters = {};
};

// A complete redraw of a fresh 315 x 315 image.
tImageCanvas Render(const tRippleTank& tank, const tObjectTable& objects, const tView& view = {}) {
  tImageCanvas canvas(ViewSize, ViewSize);
  tTopViewColors colors;
  DrawVirtualTank(canvas, tank, objects, view.Dark, view.Grid, view.Filters, colors);
  return canvas;
}

// Lets a test describe its objects as a function on an empty table. The tank is a temporary that
// lives until Render has returned, long enough for the reference passed in. Its border damping is
// off, which tests that expect white up to the image's edge depend on.
tImageCanvas RenderObjects(const tBuild& build, const tView& view = {}) {
  tObjectTable objects;
  build(objects);
  return Render(*MakeTank(), objects, view);
}

// Runs of equal colour along a row or a column, from the first pixel to the last.
struct tRun {
  tColor Color;
  int32_t Length;
  bool operator==(const tRun&) const = default;
};

// gtest finds this by argument-dependent lookup and prints a run as, for example, {0xffffff x252}.
// Without the switch back to std::dec the length, and later numbers on the same stream, would come
// out in hex.
void PrintTo(const tRun& run, std::ostream* os) {
  *os << "{0x" << std::hex << run.Color << std::dec << " x" << run.Length << "}";
}

// Both ends are inclusive, the lengths add up to last - first + 1, and an empty range gives no
// runs. Neighbouring runs differ in colour, because a pixel of the same colour extends the last
// run. A row with a 10-unit band thus becomes band 32, white 252, band 31.
std::vector<tRun> Runs(int32_t first, int32_t last, const std::function<tColor(int32_t)>& at) {
  std::vector<tRun> runs;
  for (int32_t i = first; i <= last; ++i) {
    const tColor c = at(i);
    if (!runs.empty() && runs.back().Color == c)
      ++runs.back().Length;
    else
      runs.push_back({c, 1});
  }
  return runs;
}

std::vector<tRun> RunsAlongRow(const tCanvas& canvas, int32_t row, int32_t from = 0,
                               int32_t to = ViewSize - 1) {
  return Runs(from, to, [&](int32_t x) { return canvas.GetPixel(x, row); });
}

std::vector<tRun> RunsAlongColumn(const tCanvas& canvas, int32_t column) {
  return Runs(0, canvas.Height() - 1, [&](int32_t y) { return canvas.GetPixel(column, y); });
}

// True when some pixel of the square of side 2r + 1 around (x, y) has `color`.
bool ColorNear(const tCanvas& canvas, int32_t x, int32_t y, int32_t r, tColor color) {
  for (int32_t dy = -r; dy <= r; ++dy)
    for (int32_t dx = -r; dx <= r; ++dx)
      if (canvas.GetPixel(x + dx, y + dy) == color) return true;
  return false;
}

// Counts of each colour in the box x1 <= x < x2, y1 <= y < y2.
std::map<tColor, int32_t> ColorCounts(const tCanvas& canvas, int32_t x1, int32_t y1, int32_t x2,
                                      int32_t y2) {
  // The box is half-open, unlike the ranges of Runs, so the counts add up to (x2 - x1) * (y2 -
  // y1). A colour that does not occur has no entry, which makes size() the number of distinct
  // colours in the box.
  std::map<tColor, int32_t> counts;
  for (int32_t y = y1; y < y2; ++y)
    for (int32_t x = x1; x < x2; ++x) ++counts[canvas.GetPixel(x, y)];
  return counts;
}

using tCorners = std::vector<std::pair<int32_t, int32_t>>;

tCorners CornersOf(const tRecordingCanvas::tFigure& figure) {
  tCorners corners;
  for (const tPoint& p : figure.Points) corners.push_back({p.x, p.y});
  return corners;
}

// The centres of the dots: ellipses with the 9-pixel pen, box (x-2, y-2)..(x+3, y+3).
tCorners DotCentres(const tRecordingCanvas& canvas) {
  tCorners centres;
  for (const auto& f : canvas.Figures) {
    // The pen width is what tells a dot from an object's own ellipse, so a change of either width
    // must be followed here. A dot at (63, 94) has the box (61, 92) to (66, 97), and adding 2 to
    // the first corner gives the centre back. The expectations in the loop check the dot's shape
    // for the tests that ask for centres.
    if (f.Kind != tRecordingCanvas::tKind::Ellipse || f.Pen.Width != 9) continue;
    EXPECT_EQ(f.Points[1].x - f.Points[0].x, 5);
    EXPECT_EQ(f.Points[1].y - f.Points[0].y, 5);
    EXPECT_EQ(f.Pen.Color, f.Brush.Color);
    EXPECT_EQ(f.Brush.Style, tBrushStyle::Solid);
    centres.push_back({f.Points[0].x + 2, f.Points[0].y + 2});
  }
  return centres;
}

// Leaves the dots out when ellipses are asked for, so the result holds the objects' own figures;
// for the other kinds the pen width plays no part. The order of drawing is kept.
std::vector<tRecordingCanvas::tFigure> FiguresOfKind(const tRecordingCanvas& canvas,
                                                     tRecordingCanvas::tKind kind) {
  std::vector<tRecordingCanvas::tFigure> figures;
  for (const auto& f : canvas.Figures)
    if (f.Kind == kind && !(kind == tRecordingCanvas::tKind::Ellipse && f.Pen.Width == 9))
      figures.push_back(f);
  return figures;
}

}  // namespace

// ---- Conversions ----

TEST(TopViewConversion, TankToImageRoundsHalvesToEven) {
  struct tCase {
    float Tank;
    int32_t Extent;
    int32_t Expected;
  };
  // The ties separate the rounding modes: 94.5 must give 94 where rounding half up gives 95, and
  // 51.5 must give 52 where truncation gives 51. Values beyond int32_t saturate and NaN gives 0.
  // The row with -99999 yields -314997, the pixel that a half-set corner shows in the prism tests.
  const tCase cases[] = {
      {0.0f, 315, 0},
      {100.0f, 315, 315},
      {20.0f, 315, 63},
      {10.0f, 315, 32},    // 31.5
      {30.0f, 315, 94},    // 94.5
      {50.0f, 315, 158},   // 157.5
      {70.0f, 315, 220},   // 220.5
      {90.0f, 315, 284},   // 283.5
      {-10.0f, 315, -32},  // -31.5
      {25.25f, 200, 50},   // 50.5
      {25.75f, 200, 52},   // 51.5
      {33.3f, 315, 105},   // 104.895
      {-99999.0f, 315, -314997},
      {1e30f, 315, std::numeric_limits<int32_t>::max()},
      {-1e30f, 315, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 315, 0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank " << c.Tank << " over " << c.Extent << " pixels");
    // Each axis scales by its own extent; the other one must not matter.
    tImageCanvas wide(c.Extent, 7);
    tImageCanvas tall(7, c.Extent);
    EXPECT_EQ(TankToImageX(wide, c.Tank), c.Expected);
    EXPECT_EQ(TankToImageY(tall, c.Tank), c.Expected);
  }
}

TEST(TopViewConversion, ImageToTankScalesPixelsBackToHundred) {
  struct tCase {
    int32_t Pixel;
    int32_t Extent;
    float Expected;
  };
  // The result is pixel * 100 / extent without clamping, so pixels left of the image give negative
  // coordinates and 400 of 315 gives about 127. Going to the image and back is not exact: tank 50
  // lands on pixel 158, which reads back as about 50.16.
  const tCase cases[] = {
      {0, 315, 0.0f},     {315, 315, 100.0f},    {63, 315, 20.0f},
      {-63, 315, -20.0f}, {1, 3, 33.333332f},    {2, 3, 66.66667f},
      {50, 200, 25.0f},   {157, 315, 49.84127f}, {400, 315, 126.98413f},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel " << c.Pixel << " of " << c.Extent);
    tImageCanvas wide(c.Extent, 7);
    tImageCanvas tall(7, c.Extent);
    EXPECT_FLOAT_EQ(ImageToTankX(wide, c.Pixel), c.Expected);
    EXPECT_FLOAT_EQ(ImageToTankY(tall, c.Pixel), c.Expected);
  }
}

// ---- Background, band and grid ----

TEST(TopViewBorder, BandsFollowBorderWidthOnlyWhileDampingIsOn) {
  struct tCase {
    const char* Name;
    bool Damping;
    int32_t BorderWidth;
    std::vector<tRun> Across;  // along the middle row and the middle column
  };
  // The far band begins at round(3.15 * (100 - width)) and runs to the last pixel, so width 10
  // gives 32 pixels on one side but 315 - 284 = 31 on the other. At width 50 both edges round to
  // 158 and no white column is left between the bands. The first row has a width too: without
  // damping it must not paint anything.
  const tCase cases[] = {
      {"damping off", false, 10, {{White, 315}}},
      // round(31.5) = 32 at the near edges, round(283.5) = 284 at the far ones.
      {"width 10", true, 10, {{Band, 32}, {White, 252}, {Band, 31}}},
      {"width 20", true, 20, {{Band, 63}, {White, 189}, {Band, 63}}},
      {"width 50 meets in the middle", true, 50, {{Band, 315}}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto tank = MakeTank();
    tank->BorderDamping = c.Damping;
    tank->BorderWidth = c.BorderWidth;
    const tImageCanvas canvas = Render(*tank, {});
    EXPECT_EQ(RunsAlongRow(canvas, 157), c.Across);
    EXPECT_EQ(RunsAlongColumn(canvas, 157), c.Across);
  }
}

TEST(TopViewGrid, LinesEveryFiveUnitsStrongerEveryTenAndFrame) {
  tImageCanvas canvas = Render(*MakeTank(), {}, {.Grid = true});
  // round(15.75 i) for i = 0..19, halves to even (31.5 -> 32, 94.5 -> 94, 220.5 -> 220).
  const int32_t lines[] = {0,   16,  32,  47,  63,  79,  94,  110, 126, 142,
                           158, 173, 189, 205, 220, 236, 252, 268, 284, 299};
  std::map<int32_t, tColor> expectedAcross;  // also the expected colours down a column
  for (int32_t i = 0; i < 20; ++i) expectedAcross[lines[i]] = i % 2 ? GridOdd : GridStrong;

  std::map<int32_t, tColor> expectedRow = expectedAcross;
  expectedRow[314] = GridStrong;  // the frame's right edge, column width - 1
  std::map<int32_t, tColor> expectedColumn = expectedAcross;
  expectedColumn[313] = GridStrong;  // the frame's lower edge, row height - 2

  for (int32_t i = 0; i < ViewSize; ++i) {
    const auto inRow = expectedRow.find(i);
    const auto inColumn = expectedColumn.find(i);
    EXPECT_EQ(canvas.GetPixel(i, 200), inRow == expectedRow.end() ? White : inRow->second)
        << "column " << i;
    EXPECT_EQ(canvas.GetPixel(200, i), inColumn == expectedColumn.end() ? White : inColumn->second)
        << "row " << i;
  }
}

TEST(TopViewTheme, EveryRedrawTakesTheColoursOfItsTheme) {
  struct tCase {
    bool Dark;
    tColor Background, Odd, Strong, BandColor;
  };
  const tCase cases[] = {
      {false, White, GridOdd, GridStrong, Band},
      {true, Black, RGB(34, 34, 34), RGB(51, 51, 51), RGB(0, 16, 51)},
  };
  // The border width stays as the fixture sets it. The band probe at column 5 needs at least 2
  // units (columns 0 to 5), and the background probe at 197 needs the far band to start beyond it.
  auto tank = MakeTank();
  tank->BorderDamping = true;
  // One image redrawn in turn: nothing of the previous theme may remain.
  tImageCanvas canvas(ViewSize, ViewSize);
  for (const tCase& c : {cases[0], cases[1], cases[0]}) {
    SCOPED_TRACE(c.Dark ? "dark" : "light");
    tTopViewColors colors;
    DrawVirtualTank(canvas, *tank, {}, c.Dark, true, {}, colors);
    EXPECT_EQ(canvas.GetPixel(197, 197), c.Background);
    EXPECT_EQ(canvas.GetPixel(173, 197), c.Odd);     // line 11
    EXPECT_EQ(canvas.GetPixel(158, 197), c.Strong);  // line 10
    EXPECT_EQ(canvas.GetPixel(5, 150), c.BandColor);
    // The screen graph frames itself with the grid colour of the last redraw.
    EXPECT_EQ(colors.colorGridLine, c.Odd);
    EXPECT_EQ(colors.colorTankBackground, c.Background);
  }
}

// WCAG's contrast ratio of two colours (1: alike, 21: black on white).
double Contrast(tColor a, tColor b) {
  const auto luminance = [](tColor c) {
    const auto linear = [](uint32_t v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c >> 16 & 255) + 0.7152 * linear(c >> 8 & 255) +
           0.0722 * linear(c & 255);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An exciter stands out from the dark tank at least as well as from the
// light one, and a disabled one stays faint in both themes.
TEST(TopViewTheme, ExcitersAreAsVisibleInTheDarkThemeAsInTheLightOne) {
  const tTopViewColors light = TopViewColors(false), dark = TopViewColors(true);
  const auto enabled = [](const tTopViewColors& c) {
    return Contrast(c.colorExciterLine, c.colorTankBackground);
  };
  const auto disabled = [](const tTopViewColors& c) {
    return Contrast(c.colorExciterLineDisabled, c.colorTankBackground);
  };
  EXPECT_GE(enabled(dark), enabled(light));
  EXPECT_EQ(dark.colorExciterFill, dark.colorExciterLine);
  for (const tTopViewColors& c : {light, dark}) {
    EXPECT_LT(disabled(c), enabled(c) / 1.5);
    EXPECT_GT(disabled(c), 1.5);
  }
  EXPECT_NEAR(disabled(dark), disabled(light), 0.3);
}

// ---- Objects ----

TEST(TopViewObjects, LinesTellEnabledFromDisabledDotsKeepTheirColour) {
  struct tCase {
    const char* Name;
    tBuild Build;
    int32_t LineX, LineY;  // a pixel of the object's line, outline or area
    tColor Line;
    int32_t DotX, DotY;  // the centre of one of its dots
    tColor Dot;
  };
  const tCase cases[] = {
      {"parallel exciter",
       [](tObjectTable& t) { AddParallelExciter(t, u"p", 2, 5, 20, 30, 80, 30, 10, 0, true); }, 150,
       94, Red, 63, 94, Red},
      {"parallel exciter disabled",
       [](tObjectTable& t) { AddParallelExciter(t, u"p", 2, 5, 20, 30, 80, 30, 10, 0, false); },
       150, 94, PaleRed, 252, 94, Red},
      {"random exciter disabled",
       [](tObjectTable& t) {
         AddRandomExciter(t, u"r", 2, 5, 20, 20, 60, 60, 100, true, 5, false);
       },
       63, 120, PaleRed, 189, 189, Red},
      {"single exciter disabled",
       [](tObjectTable& t) { AddSingleExciter(t, u"s", 2, 5, 40, 40, 10, 0, false); }, 126, 126,
       Red, 126, 126, Red},
      {"drop exciter disabled",
       [](tObjectTable& t) { AddDropExciter(t, u"d", 2, 5, 40, 40, 500, false, 5, false); }, 126,
       126, Red, 126, 126, Red},
      {"screen", [](tObjectTable& t) { AddScreen(t, u"s", true, 20, 70, 80, 70, 1.0f); }, 150, 220,
       Green, 63, 220, Green},
      {"screen disabled", [](tObjectTable& t) { AddScreen(t, u"s", false, 20, 70, 80, 70, 1.0f); },
       150, 220, Lime, 252, 220, Green},
      // Only the byte 1 counts as enabled; a file may bring other values.
      {"screen with Enabled byte 2",
       [](tObjectTable& t) {
         AddScreen(t, u"s", true, 20, 70, 80, 70, 1.0f);
         t.back().Enabled = 2;
       },
       150, 220, Lime, 252, 220, Green},
      {"linear wall", [](tObjectTable& t) { AddLinearWall(t, u"w", 10, 0, 20, 50, 80, 50, true); },
       150, 158, Black, 63, 158, Black},
      {"linear wall disabled",
       [](tObjectTable& t) { AddLinearWall(t, u"w", 10, 0, 20, 50, 80, 50, false); }, 150, 158,
       Silver, 252, 158, Black},
      // The curve's point at s = -20 is (75, 70); the focus's dot at (60, 50).
      {"parabolic mirror",
       [](tObjectTable& t) { AddParabolicMirror(t, u"m", 80, 50, 60, 50, 60, true); }, 236, 220,
       Black, 189, 158, Black},
      {"parabolic mirror disabled",
       [](tObjectTable& t) { AddParabolicMirror(t, u"m", 80, 50, 60, 50, 60, false); }, 236, 220,
       Silver, 189, 158, Black},
      {"rectangle wall disabled",
       [](tObjectTable& t) { AddRectangleWall(t, u"w", 10, 0, 20, 20, 60, 60, false); }, 64, 120,
       Silver, 63, 63, Black},
      {"prism", [](tObjectTable& t) { Add3SidedPrism(t, u"p", 4, true, 20, 80, 80, 80, 50, 20); },
       150, 200, PrismGrey, 63, 252, PrismGrey},
      {"prism disabled: outline",
       [](tObjectTable& t) { Add3SidedPrism(t, u"p", 4, false, 20, 80, 80, 80, 50, 20); }, 150, 252,
       Silver, 158, 63, PrismGrey},
      {"ellipse prism disabled: outline",
       [](tObjectTable& t) { AddEllipsePrism(t, u"p", 4, false, 20, 20, 80, 80); }, 63, 150, Silver,
       252, 252, PrismGrey},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const tImageCanvas canvas = RenderObjects(c.Build);
    EXPECT_EQ(canvas.GetPixel(c.LineX, c.LineY), c.Line);
    EXPECT_EQ(canvas.GetPixel(c.DotX, c.DotY), c.Dot);
  }
}

TEST(TopViewObjects, DisabledAreasAreHatchedOverTheBackground) {
  struct tCase {
    const char* Name;
    tBuild Build;
    tColor Hatch;
  };
  const tCase cases[] = {
      {"random exciter",
       [](tObjectTable& t) {
         AddRandomExciter(t, u"r", 2, 5, 20, 20, 60, 60, 100, true, 5, false);
       },
       PaleRed},
      {"prism",
       [](tObjectTable& t) { Add4SidedPrism(t, u"p", 4, false, 20, 20, 60, 20, 60, 60, 20, 60); },
       Silver},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Inside, away from the dots: hatch lines with the background between them.
    const auto counts = ColorCounts(RenderObjects(c.Build), 90, 90, 160, 160);
    // The box holds 70 * 70 = 4900 pixels. Exactly two colours rule out blended edges, and the two
    // minimums rule out a solid fill as well as an empty area. Asking count() before at() keeps a
    // missing colour from throwing, so the failure is reported as a number.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts.count(c.Hatch) ? counts.at(c.Hatch) : 0, 500);
    EXPECT_GT(counts.count(White) ? counts.at(White) : 0, 2000);
  }
}

TEST(TopViewFilters, EachFilterHidesOnlyItsGroup) {
  // One object of each group, apart from each other, each with a probe pixel
  // off the grid lines.
  tObjectTable objects;
  AddParallelExciter(objects, u"e", 2, 5, 10, 33, 40, 33, 10, 0, true);  // row 104
  AddLinearWall(objects, u"w", 10, 0, 60, 33, 90, 33, true);             // row 104
  Add4SidedPrism(objects, u"p", 4, true, 10, 60, 40, 60, 40, 90, 10, 90);
  AddScreen(objects, u"s", true, 60, 67, 90, 67, 1.0f);  // row 211
  struct tProbe {
    int32_t X, Y;
    tColor Color;
  };
  const tProbe exciter{70, 104, Red}, wall{230, 104, Black}, prism{70, 250, PrismGrey},
      screen{230, 211, Green};

  struct tCase {
    const char* Name;
    tTopViewFilters Filters;
  };
  const tCase cases[] = {
      {"all shown", {}},
      {"no exciters", {.ShowExciters = false}},
      {"no walls", {.ShowWalls = false}},
      {"no prisms", {.ShowPrism = false}},
      {"no screens", {.ShowScreens = false}},
      {"nothing", {false, false, false, false}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const tImageCanvas canvas = Render(*MakeTank(), objects, {.Grid = true, .Filters = c.Filters});
    const auto expect = [&](const tProbe& p, bool shown) {
      EXPECT_EQ(canvas.GetPixel(p.X, p.Y), shown ? p.Color : White);
    };
    expect(exciter, c.Filters.ShowExciters);
    expect(wall, c.Filters.ShowWalls);
    expect(prism, c.Filters.ShowPrism);
    expect(screen, c.Filters.ShowScreens);
    // The grid stays, inside the prism's area too.
    EXPECT_EQ(canvas.GetPixel(79, 250), GridOdd);
    EXPECT_EQ(canvas.GetPixel(200, 126), GridStrong);
  }
}

TEST(TopViewLayers, KindsStackInFixedOrderWhateverTheTableOrder) {
  // A horizontal and a vertical figure crossing at pixel (164, 180), off the
  // grid lines. The upper one comes first in the table.
  const auto horizontalPrism = [](tObjectTable& t) {
    // 55 to 59 tank units are rows 173 to 186, so the prism covers row 180, where the wall at 57
    // runs (179.55). The exciter and the screen at 52 stand on column 164 (163.8).
    Add4SidedPrism(t, u"p", 4, true, 10, 55, 90, 55, 90, 59, 10, 59);
  };
  const auto verticalExciter = [](tObjectTable& t) {
    AddParallelExciter(t, u"e", 2, 5, 52, 10, 52, 90, 10, 0, true);
  };
  const auto horizontalWall = [](tObjectTable& t) {
    AddLinearWall(t, u"w", 10, 0, 10, 57, 90, 57, true);
  };
  const auto verticalScreen = [](tObjectTable& t) {
    AddScreen(t, u"s", true, 52, 10, 52, 90, 1.0f);
  };
  struct tCase {
    const char* Name;
    std::vector<tBuild> Objects;
    int32_t X, Y;
    tColor Expected;
  };
  const tCase cases[] = {
      {"exciter over prism", {verticalExciter, horizontalPrism}, 164, 180, Red},
      {"wall over exciter", {horizontalWall, verticalExciter}, 164, 180, Black},
      {"screen over wall", {verticalScreen, horizontalWall}, 164, 180, Green},
      {"screen over prism", {verticalScreen, horizontalPrism}, 164, 180, Green},
      {"grid over prism", {horizontalPrism}, 158, 180, GridStrong},
      {"exciter over grid", {verticalExciter}, 164, 173, Red},
      {"wall over grid", {horizontalWall}, 158, 180, Black},
      {"screen over grid", {verticalScreen}, 164, 173, Green},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    tObjectTable objects;
    for (const tBuild& build : c.Objects) build(objects);
    const tImageCanvas canvas = Render(*MakeTank(), objects, {.Grid = true});
    EXPECT_EQ(canvas.GetPixel(c.X, c.Y), c.Expected);
  }
}

// ---- Walls ----

TEST(TopViewWalls, DashesAreTwiceTheBarrierAndGapsTwiceTheGapWidth) {
  struct tCase {
    int32_t Barrier, Gap;
    int32_t On, Off;  // pixels; Off 0: solid
  };
  // Barrier 5 and gap 3 mean 10 pixels drawn and 6 left out. With gap 0 the line is solid whatever
  // the barrier width, and On is not looked at.
  const tCase cases[] = {{10, 0, 0, 0}, {2, 0, 0, 0}, {2, 4, 4, 8}, {5, 3, 10, 6}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "barrier " << c.Barrier << ", gap " << c.Gap);
    const tImageCanvas canvas = RenderObjects(
        [&](tObjectTable& t) { AddLinearWall(t, u"w", c.Barrier, c.Gap, 10, 50, 90, 50, true); });
    // Row 158 from column 32 to 284, between the dots' discs.
    std::vector<tRun> runs = RunsAlongRow(canvas, 158, 45, 270);
    if (c.Off == 0) {
      EXPECT_EQ(runs, (std::vector<tRun>{{Black, 226}}));
      continue;
    }
    // After the partial runs are dropped at least three whole ones remain, so the length checks
    // see both a dash and a gap. The longest pattern here, 16 pixels, repeats about 14 times in
    // the 226 pixels read.
    ASSERT_GT(runs.size(), 4u);
    runs.erase(runs.begin());  // partial runs at both ends
    runs.pop_back();
    for (const tRun& run : runs) {
      EXPECT_EQ(run.Length, run.Color == Black ? c.On : c.Off);
      EXPECT_TRUE(run.Color == Black || run.Color == White);
    }
  }
}

TEST(TopViewWalls, EllipticWallsStartTheirDashAtTheMiddleOfTheLowerEdge) {
  struct tCase {
    const char* Name;
    tBuild Build;
    tCorners Arc;  // box corners, start, end
  };
  // The start column is counted from the upper corner toward the lower one by half the width in
  // integer division: from 32 that is 32 + 78 = 110, from 189 it is 189 - 78 = 111. The row is the
  // larger of the two y values. Start and end are the same point.
  const tCase cases[] = {
      {"circle, corners top-left first",
       [](tObjectTable& t) { AddCircleWall(t, u"c", 1, 20, 20, 20, 60, 60, true); },
       {{63, 63}, {189, 189}, {126, 189}, {126, 189}}},
      // Odd widths (157 pixels): the half is truncated toward zero from the
      // first corner of the lower edge's pair.
      {"ellipse, lower corner second, left to right",
       [](tObjectTable& t) { AddEllipseWall(t, u"e", 1, 20, 10, 20, 60, 60, true); },
       {{32, 63}, {189, 189}, {110, 189}, {110, 189}}},  // 32 + 157 / 2
      {"ellipse, lower corner second, right to left",
       [](tObjectTable& t) { AddEllipseWall(t, u"e", 1, 20, 60, 20, 10, 60, true); },
       {{189, 63}, {32, 189}, {111, 189}, {111, 189}}},  // 189 + (-157) / 2
      {"ellipse, lower corner first, right to left",
       [](tObjectTable& t) { AddEllipseWall(t, u"e", 1, 20, 60, 60, 10, 20, true); },
       {{189, 189}, {32, 63}, {110, 189}, {110, 189}}},  // 32 + 157 / 2
      {"ellipse, lower corner first, left to right",
       [](tObjectTable& t) { AddEllipseWall(t, u"e", 1, 20, 10, 60, 60, 20, true); },
       {{32, 189}, {189, 63}, {111, 189}, {111, 189}}},  // 189 + (-157) / 2
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    tObjectTable objects;
    c.Build(objects);
    tRecordingCanvas recording(ViewSize, ViewSize);
    DrawTopViewWalls(recording, objects, TopViewColors(false));
    const auto arcs = FiguresOfKind(recording, tRecordingCanvas::tKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(CornersOf(arcs[0]), c.Arc);
    EXPECT_EQ(arcs[0].Pen.Dash, 2);
    EXPECT_EQ(arcs[0].Pen.Gap, 40);
    EXPECT_EQ(arcs[0].Pen.Width, 4);
    EXPECT_EQ(DotCentres(recording).size(), 2u);

    // On the image: a short dash at the start, so the lower middle is drawn.
    const tImageCanvas canvas = RenderObjects(c.Build);
    // Points holds the two box corners first, so index 2 is the start. The search is centred one
    // row higher because the lower edge is drawn just inside the box; the rectangle wall below is
    // likewise read on row 188 for a corner at 189.
    const tPoint start = arcs[0].Points[2];
    EXPECT_TRUE(ColorNear(canvas, start.x, start.y - 1, 1, Black));
  }
}

TEST(TopViewWalls, RectangleWallsAreOutlinesOnly) {
  // Corners given bottom-right first; the inside stays empty although the
  // dashed pen comes with a solid brush.
  const tImageCanvas canvas = RenderObjects(
      [](tObjectTable& t) { AddRectangleWall(t, u"w", 10, 0, 60, 60, 20, 20, true); });
  // The box keeps at least 17 pixels from the outline at 63 and 189. The whole map is compared, so
  // a single pixel of another colour adds an entry and fails the test.
  EXPECT_EQ(ColorCounts(canvas, 80, 80, 170, 170), (std::map<tColor, int32_t>{{White, 90 * 90}}));
  EXPECT_EQ(canvas.GetPixel(64, 126), Black);   // left edge
  EXPECT_EQ(canvas.GetPixel(126, 188), Black);  // bottom edge
}

// ---- Prisms ----

TEST(TopViewPrisms, PolygonsAreFansFromTheFirstCornerWithDotsAtSetSlots) {
  // Triangles and dots follow different rules, which the cases hold apart. The category decides
  // the number of triangles: a fan of n - 2 from the first corner, so four sides give corners
  // 1-2-3 and 1-3-4. The slots decide the dots: one is drawn where both coordinates are set, even
  // at a slot that the category does not use.
  struct tCase {
    const char* Name;
    tBuild Build;
    std::vector<tCorners> Triangles;
    tCorners Dots;
  };
  // Pixels: 20 -> 63, 40 -> 126, 60 -> 189, 80 -> 252, 50 -> 158, 30 -> 94, 70 -> 220.
  const tCase cases[] = {
      {"3 sides, slots 4 and 5 unset",
       [](tObjectTable& t) { Add3SidedPrism(t, u"p", 4, true, 20, 70, 80, 70, 50, 30); },
       {{{63, 220}, {252, 220}, {158, 94}}},
       {{63, 220}, {252, 220}, {158, 94}}},
      {"3 sides with a stray slot 4",
       [](tObjectTable& t) {
         Add3SidedPrism(t, u"p", 4, true, 20, 70, 80, 70, 50, 30);
         // A corner beyond what the category needs gets its dot at (126, 126) but adds no
         // triangle.
         t.back().Position4 = {40, 40};
       },
       {{{63, 220}, {252, 220}, {158, 94}}},
       {{63, 220}, {252, 220}, {158, 94}, {126, 126}}},
      {"4 sides",
       [](tObjectTable& t) { Add4SidedPrism(t, u"p", 4, true, 20, 20, 20, 60, 60, 60, 60, 20); },
       {{{63, 63}, {63, 189}, {189, 189}}, {{63, 63}, {189, 189}, {189, 63}}},
       {{63, 63}, {63, 189}, {189, 189}, {189, 63}}},
      {"5 sides, slot 5 only half set",
       [](tObjectTable& t) {
         // With y alone unset the corner still enters the third triangle, far outside the image at
         // -314997, but gets no dot.
         Add5SidedPrism(t, u"p", 4, true, 20, 20, 20, 60, 60, 60, 60, 20, 40, UnsetPosition);
       },
       {{{63, 63}, {63, 189}, {189, 189}},
        {{63, 63}, {189, 189}, {189, 63}},
        {{63, 63}, {189, 63}, {126, -314997}}},
       {{63, 63}, {63, 189}, {189, 189}, {189, 63}}},
      {"unknown category: three corners",
       [](tObjectTable& t) {
         Add4SidedPrism(t, u"p", 4, true, 20, 20, 20, 60, 60, 60, 60, 20);
         // Four corners are already set; the changed name reduces the fan to one triangle, while
         // the four dots stay.
         t.back().Category = u"6-SIDED PRISM";
       },
       {{{63, 63}, {63, 189}, {189, 189}}},
       {{63, 63}, {63, 189}, {189, 189}, {189, 63}}},
      {"not a prism model",
       [](tObjectTable& t) {
         Add3SidedPrism(t, u"p", 4, true, 20, 70, 80, 70, 50, 30);
         t.back().ObjectModel = u"WALL";
       },
       {},
       {}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    tObjectTable objects;
    c.Build(objects);
    tRecordingCanvas recording(ViewSize, ViewSize);
    DrawTopViewPrisms(recording, objects, TopViewColors(false));
    std::vector<tCorners> triangles;
    for (const auto& f : FiguresOfKind(recording, tRecordingCanvas::tKind::Polygon)) {
      triangles.push_back(CornersOf(f));
      EXPECT_EQ(f.Brush.Color, PrismGrey);
      EXPECT_EQ(f.Brush.Style, tBrushStyle::Solid);
      EXPECT_EQ(f.Pen.Color, PrismGrey);
    }
    EXPECT_EQ(triangles, c.Triangles);
    EXPECT_EQ(DotCentres(recording), c.Dots);
    EXPECT_TRUE(FiguresOfKind(recording, tRecordingCanvas::tKind::Ellipse).empty());
  }
}

TEST(TopViewPrisms, EllipsePrismIsAFilledEllipseWithTwoDots) {
  tObjectTable objects;
  // Disabled, and with the lower right corner first: the box goes to the canvas as given,
  // unsorted, and the dots follow the same order.
  AddEllipsePrism(objects, u"p", 4, false, 60, 60, 20, 20);
  tRecordingCanvas recording(ViewSize, ViewSize);
  DrawTopViewPrisms(recording, objects, TopViewColors(false));
  const auto ellipses = FiguresOfKind(recording, tRecordingCanvas::tKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(CornersOf(ellipses[0]), (tCorners{{189, 189}, {63, 63}}));
  EXPECT_EQ(ellipses[0].Brush.Color, Silver);
  EXPECT_EQ(ellipses[0].Brush.Style, tBrushStyle::ForwardDiagonal);
  EXPECT_EQ(ellipses[0].Pen.Color, Silver);
  EXPECT_EQ(DotCentres(recording), (tCorners{{189, 189}, {63, 63}}));
}

TEST(TopViewPrisms, OnlyTheFanIsFilled) {
  struct tCase {
    const char* Name;
    tBuild Build;
    int32_t X, Y;
    tColor Expected;
  };
  const tCase cases[] = {
      // Tank (30, 45) lies outside the triangle but inside one reaching to slot 4.
      {"3 sides with slot 4 unset: one triangle",
       [](tObjectTable& t) { Add3SidedPrism(t, u"p", 4, true, 20, 70, 80, 70, 50, 30); }, 94, 142,
       White},
      {"3 sides: inside",
       [](tObjectTable& t) { Add3SidedPrism(t, u"p", 4, true, 20, 70, 80, 70, 50, 30); }, 158, 180,
       PrismGrey},
      // Tank (50, 25) lies in the first two triangles of the fan, and outside
      // the pentagon's own outline by either fill rule.
      {"concave 5 sides: overlapping triangles",
       [](tObjectTable& t) {
         // At y = 25 the first triangle spans x from 17.5 to 82.5 and the second from 37.5 to
         // 82.5; the third starts at y = 30. The point is covered twice, which must fill it and
         // not cancel out.
         Add5SidedPrism(t, u"p", 4, true, 50, 90, 10, 10, 90, 10, 20, 30, 80, 30);
       },
       158, 79, PrismGrey},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RenderObjects(c.Build).GetPixel(c.X, c.Y), c.Expected);
  }
}

// ---- Whole pictures ----

namespace {

// A scene with every kind of object, the band on, the grid on.
tObjectTable MixedScene() {
  // The three reference pictures depend on these coordinates, so a moved, added or removed object
  // calls for new ones.
  tObjectTable t;
  AddSingleExciter(t, u"single", 2, 5, 22, 22, 10, 0, true);
  AddDropExciter(t, u"drop", 2, 5, 38, 14, 500, false, 5, true);
  AddParallelExciter(t, u"parallel", 2, 5, 12, 90, 42, 90, 10, 0, true);
  AddRandomExciter(t, u"rain", 2, 5, 12, 68, 32, 82, 100, true, 5, true);
  AddLinearWall(t, u"dashed line", 3, 2, 10, 40, 46, 40, true);
  AddRectangleWall(t, u"box", 5, 0, 88, 62, 58, 34, true);
  AddEllipseWall(t, u"ellipse", 4, 3, 55, 8, 90, 28, true);
  AddCircleWall(t, u"circle", 2, 1, 60, 66, 80, 86, true);
  Add3SidedPrism(t, u"triangle", 4, true, 64, 56, 82, 56, 73, 40);
  // The notch corner (37, 54) lies just above the diagonal from (28, 48) to (46, 64), which passes
  // x = 37 at y = 56. The fan's first triangle reaches down to that diagonal, so a thin sliver of
  // the notch is filled in the pictures.
  Add5SidedPrism(t, u"pentagon", 4, true, 28, 48, 46, 48, 46, 64, 37, 54, 28, 64);
  AddEllipsePrism(t, u"lens", 4, true, 36, 70, 52, 86);
  AddScreen(t, u"screen", true, 52, 94, 92, 70, 1.0f);
  return t;
}

tObjectTable AllDisabled(tObjectTable objects) {
  for (tObjects& object : objects) object.Enabled = 0;
  return objects;
}

// Exactly "1" switches rewriting on; an unset variable, "0" or "true" leaves the references alone.
// The null check comes first because a std::string must not be built from a null pointer.
bool UpdatingReferences() {
  const char* update = std::getenv("VELMORA_UPDATE_REFERENCES");
  return update != nullptr && std::string(update) == "1";
}

// Exact comparison with tests/data/<name>.png; the reference is rewritten
// first when VELMORA_UPDATE_REFERENCES=1. A differing picture is saved next to
// the test's temporary files for a look.
void ExpectMatchesReference(const tImageCanvas& canvas, const std::string& name) {
  const std::string path = std::string(VELMORA_TEST_DATA_DIR) + "/" + name + ".png";
  // After rewriting, the function goes on to load and compare, so an update run also shows that
  // the picture survives the way through the PNG. A failed ASSERT leaves this function but not its
  // caller, which continues with the next scene.
  if (UpdatingReferences()) {
    ASSERT_TRUE(canvas.Image().save(QString::fromStdString(path)));
  }
  QImage reference;
  ASSERT_TRUE(reference.load(QString::fromStdString(path))) << path;
  reference = reference.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(reference.size(), canvas.Image().size()) << name;
  int32_t differing = 0;
  // QImage::pixel returns 0xAARRGGBB; the mask drops the alpha byte, which the canvas colours do
  // not carry.
  for (int32_t y = 0; y < reference.height(); ++y)
    for (int32_t x = 0; x < reference.width(); ++x)
      if ((reference.pixel(x, y) & 0xFFFFFFu) != canvas.GetPixel(x, y)) ++differing;
  if (differing == 0) return;
  const std::string actual = testing::TempDir() + name + ".actual.png";
  canvas.Image().save(QString::fromStdString(actual));
  // This failure is not fatal, so one run can report differences in several scenes.
  ADD_FAILURE() << name << ": " << differing << " pixels differ; this drawing: " << actual;
}

}  // namespace

TEST(TopViewReference, ScenesMatchTheirPictures) {
  struct tCase {
    const char* Name;
    tObjectTable Objects;
    bool Dark;
  };
  const tCase cases[] = {
      {"topview_mixed_light", MixedScene(), false},
      {"topview_mixed_dark", MixedScene(), true},
      {"topview_disabled_light", AllDisabled(MixedScene()), false},
  };
  auto tank = MakeTank();
  tank->BorderDamping = true;
  tank->BorderWidth = 6;
  // All scenes in turn into one image, as the editor redraws its view.
  tImageCanvas canvas(ViewSize, ViewSize);
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    tTopViewColors colors;
    DrawVirtualTank(canvas, *tank, c.Objects, c.Dark, true, {}, colors);
    ExpectMatchesReference(canvas, c.Name);
  }
}
