// Screens: sampling the velocity along a line and drawing its graph.

#include <algorithm>
#include <cmath>

#include "CellRounding.h"
#include "Intensity.h"
#include "LineWalk.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// Pixel rows beyond this are far outside any image; clamping keeps a wild
// velocity from reaching the canvas as an absurd coordinate.
constexpr int64_t RowLimit = 100000;

// Which way a curve's positive values go from the zero line: the samples'
// downward, as rows grow; the root mean square upward, so that the bright
// fringes rise.
enum class tCurveSide { Below = 1, Above = -1 };

int32_t RowOf(float sample, float stretchFactor, int32_t middle, tCurveSide side) {
  const int64_t offset = RoundToCell(sample / 100.0 * stretchFactor);
  return static_cast<int32_t>(
      static_cast<int64_t>(side) * std::clamp<int64_t>(offset, -RowLimit, RowLimit) + middle);
}

// One curve across the image with the canvas's pen: the first sample is
// drawn at x = 0 and again at x = q; the last reaches the right edge.
void DrawCurve(tCanvas& image, const std::vector<float>& samples, float stretchFactor,
               int32_t middle, tCurveSide side) {
  if (samples.empty()) return;
  const float q = static_cast<float>(image.Width()) / static_cast<float>(samples.size());
  image.MoveTo(0, RowOf(samples[0], stretchFactor, middle, side));
  for (size_t j = 0; j < samples.size(); ++j) {
    const auto x = static_cast<int32_t>(RoundToCell(static_cast<double>(j + 1) * q));
    image.LineTo(x, RowOf(samples[j], stretchFactor, middle, side));
  }
}

}  // namespace

std::vector<tGridCell> ScreenCells(const tRippleTank& tank, const tObjectTable& objects,
                                   int32_t objectIndex) {
  std::vector<tGridCell> cells;
  if (!HasValidTankSize(tank)) return cells;
  const tObjects& screen = objects[objectIndex];
  const int32_t n = tank.SizeX;  // the grid is square
  WalkLine(LineEndToCell(screen.Position1.x, n), LineEndToCell(screen.Position1.y, n),
           LineEndToCell(screen.Position2.x, n), LineEndToCell(screen.Position2.y, n), tank.SizeX,
           tank.SizeY, [&](int32_t x, int32_t y) {
             cells.push_back({x, y});
           });
  return cells;
}

std::vector<float> SampleScreen(const tRippleTank& tank, const tObjectTable& objects,
                                int32_t objectIndex) {
  std::vector<float> samples;
  for (const tGridCell& cell : ScreenCells(tank, objects, objectIndex))
    samples.push_back(tank.Velocity[cell.x][cell.y]);
  return samples;
}

void DrawScreenGraph(const tRippleTank& tank, const tObjectTable& objects, int32_t objectIndex,
                     tCanvas& image, float stretchFactor, const tScreenGraphColors& colors) {
  const std::vector<float> samples = SampleScreen(tank, objects, objectIndex);
  const int32_t w = image.Width();
  const int32_t h = image.Height();
  const int32_t middle = h / 2;

  image.Brush = tBrush{colors.colorPanelEquation, tBrushStyle::Solid};
  image.FillRect(0, 0, w, h);

  // The root mean square first, so that the zero line drawn over it stays
  // seen while it is still 0; it never falls below the line.
  image.Pen = tPen{colors.colorScreenIntensity, 2};
  DrawCurve(image, ScreenRootMeanSquare(tank, objects, objectIndex), stretchFactor, middle,
            tCurveSide::Above);

  image.Pen = tPen{colors.colorScreenLine, 1};
  image.MoveTo(0, middle);
  image.LineTo(w, middle);

  image.Pen = tPen{colors.colorScreenGraph, 2};
  DrawCurve(image, samples, stretchFactor, middle, tCurveSide::Below);

  image.Pen.Color = colors.colorGridLine;  // the width stays 2
  image.MoveTo(0, 0);
  image.LineTo(w - 1, 0);
  image.LineTo(w - 1, h - 1);
  image.LineTo(0, h - 1);
  image.LineTo(0, 0);
}
