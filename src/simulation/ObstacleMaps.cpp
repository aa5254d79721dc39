// The wall and prism maps, drawn into a raster and read back.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "CellRounding.h"
#include "GridScale.h"
#include "MirrorShape.h"
#include "ObjectKinds.h"
#include "SlitPlateMap.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr tColor White = 0xFFFFFF;
constexpr tColor Black = 0x000000;
// The colour of a swallowing wall's pixels in the wall raster.
constexpr tColor SwallowingColor = 0x000001;

// The raster has a pixel per cell of the active area.
int32_t RasterWidth(const tRippleTank& tank) { return tank.SizeX; }
int32_t RasterHeight(const tRippleTank& tank) { return tank.SizeY; }

// A wall's pen width and dash pattern in pixels of this raster (GridScale.h).
struct tWallPen {
  int32_t width, barrier, gap;
};

tWallPen WallPenOf(const tRippleTank& tank, const tObjects& wall) {
  const int32_t n = tank.SizeX;
  // A mirror has no dash pattern: its Custom1Integer and Custom2Integer are
  // not a barrier and a gap.
  if (KindOf(wall) == tObjectKind::ParabolicMirror) return {ScaledLength(WallPenWidth, n), 0, 0};
  return {ScaledLength(WallPenWidth, n), ScaledLength(wall.Custom1Integer, n),
          ScaledLength(wall.Custom2Integer, n)};
}

// Rounds a cell coordinate into the canvas's coordinate range; values far
// outside (or not finite) land far outside the raster and are clipped there.
int32_t CellCoordinate(double v) { return static_cast<int32_t>(RoundToCell(v)); }

tPoint CellOf(const tRippleTank& tank, const tVector2f& p) {
  return {TankToCellX(tank, p.x), TankToCellY(tank, p.y)};
}

// ---- The rectangle wall: its outline pixel by pixel, with its own dashes ----

// Whether the pixel number `i` of the outline is drawn: `barrier` drawn, `gap`
// open, repeating from the first pixel. At least one pixel of each barrier is
// drawn; a gap of 0 or less never opens.
bool RectanglePixelDrawn(int64_t i, int32_t barrier, int32_t gap) {
  if (gap <= 0) return true;
  const int64_t drawn = std::max(barrier, 1);
  return i % (drawn + gap) < drawn;
}

// One side of the outline: `length` pixels from `start` in direction (dx, dy),
// numbered from `firstIndex` on the outline. Only pixels inside the raster are
// visited, so a side of any length costs at most the raster's size.
void DrawRectangleSide(tCanvas& raster, int64_t x, int64_t y, int64_t dx, int64_t dy,
                       int64_t length, int64_t firstIndex, int32_t barrier, int32_t gap,
                       tColor color) {
  int64_t kFirst = 0, kLast = length - 1;
  const auto clipAxis = [&](int64_t start, int64_t d, int64_t size) {
    if (d == 0) {
      if (start < 0 || start >= size) kLast = -1;
      return;
    }
    // start + d * k in [0, size - 1]
    const int64_t a = d > 0 ? -start : start - (size - 1);
    const int64_t b = d > 0 ? size - 1 - start : start;
    kFirst = std::max(kFirst, a);
    kLast = std::min(kLast, b);
  };
  clipAxis(x, dx, raster.Width());
  clipAxis(y, dy, raster.Height());
  for (int64_t k = kFirst; k <= kLast; ++k) {
    if (RectanglePixelDrawn(firstIndex + k, barrier, gap))
      raster.SetPixel(static_cast<int32_t>(x + dx * k), static_cast<int32_t>(y + dy * k), color);
  }
}

// The outline starts at (xmax, ymin) and runs along ymin to xmin, down xmin to
// ymax, along ymax to xmax and up xmax to ymin; each side stops before its last
// corner, which starts the next. The dash count runs on around the corners.
// Degenerate boxes end too: a box one column wide is drawn as a line by its two
// vertical sides, a single point as one pixel.
void DrawRectangleWall(tCanvas& raster, const tRippleTank& tank, const tObjects& wall,
                       tColor color) {
  const auto rx = [&](float v) { return TankToCellX(tank, static_cast<float>(RoundToCell(v))); };
  const auto ry = [&](float v) { return TankToCellY(tank, static_cast<float>(RoundToCell(v))); };
  const int64_t x1 = rx(wall.Position1.x), x2 = rx(wall.Position2.x);
  const int64_t y1 = ry(wall.Position1.y), y2 = ry(wall.Position2.y);
  const int64_t xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const int64_t ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  const tWallPen pen = WallPenOf(tank, wall);
  const int32_t barrier = pen.barrier, gap = pen.gap;
  if (xmin == xmax && ymin == ymax) {
    raster.SetPixel(static_cast<int32_t>(xmin), static_cast<int32_t>(ymin), color);
    return;
  }
  const int64_t w = xmax - xmin, h = ymax - ymin;
  DrawRectangleSide(raster, xmax, ymin, -1, 0, w, 0, barrier, gap, color);
  DrawRectangleSide(raster, xmin, ymin, 0, 1, h, w, barrier, gap, color);
  DrawRectangleSide(raster, xmin, ymax, 1, 0, w, w + h, barrier, gap, color);
  DrawRectangleSide(raster, xmax, ymax, 0, -1, h, 2 * w + h, barrier, gap, color);
}

// ---- The parabolic mirror: its curve as a polyline of chords ----

// Chords of at most this many cells: the curve, whose radius is at least 2 f,
// lies within 1 / (4 f) cells of them (f in cells), a twentieth of a cell
// for the 5-cell focal length of a small mirror on 100 cells.
constexpr double MirrorChordCells = 2.0;
constexpr int32_t MinMirrorChords = 8;
constexpr int32_t MaxMirrorChords = 2048;

void DrawMirror(tCanvas& raster, const tRippleTank& tank, const tObjects& mirror) {
  const std::optional<tMirrorShape> shape = MirrorShapeOf(mirror);
  if (!shape) return;
  std::vector<tPoint> cells;
  for (const tVector2f& p :
       MirrorChords(*shape, tank.SizeX, MirrorChordCells, MinMirrorChords, MaxMirrorChords))
    cells.push_back(CellOf(tank, p));
  DrawPolyline(raster, cells);
}

void DrawWall(tCanvas& raster, const tRippleTank& tank, const tObjects& wall, tColor color) {
  const tWallPen pen = WallPenOf(tank, wall);
  SetDashedPen(raster, pen.barrier, pen.gap, pen.width, color);
  raster.Brush.Style = tBrushStyle::Clear;
  const tPoint p1 = CellOf(tank, wall.Position1);
  const tPoint p2 = CellOf(tank, wall.Position2);
  const tObjectKind kind = KindOf(wall);
  if (kind == tObjectKind::LinearWall) {
    raster.MoveTo(p1.x, p1.y);
    raster.LineTo(p2.x, p2.y);
  } else if (kind == tObjectKind::RectangleWall) {
    DrawRectangleWall(raster, tank, wall, color);
  } else if (IsRoundWallKind(kind)) {
    // One closed arc from the middle of the lower side (larger y), counter-clockwise.
    const tPoint start{static_cast<int32_t>((static_cast<int64_t>(p1.x) + p2.x) / 2),
                       std::max(p1.y, p2.y)};
    raster.Arc(p1.x, p1.y, p2.x, p2.y, start, start);
  } else if (kind == tObjectKind::ParabolicMirror) {
    DrawMirror(raster, tank, wall);
  } else if (kind == tObjectKind::SlitPlate) {
    DrawSlitPlate(raster, tank, wall, pen.width, color);
  }
}

void DrawPrism(tCanvas& raster, const tRippleTank& tank, const tObjects& prism) {
  const tColor speed = static_cast<tColor>(RasterSpeed(prism.Amplitude));
  raster.Pen = tPen{speed, 1};
  raster.Brush = tBrush{speed, tBrushStyle::Solid};
  const tObjectKind kind = KindOf(prism);
  const int corners = PrismCorners(kind);
  if (corners > 0) {
    // A fan around the first corner: exactly these triangles, whatever the
    // order of the corners (a crossed outline paints its two fan triangles).
    const tVector2f slots[] = {prism.Position1, prism.Position2, prism.Position3, prism.Position4,
                               prism.Position5};
    // Round(x) on the 100-cell grid, where TankToCell is the same mapping.
    const auto corner = [&](int i) { return CellOf(tank, slots[i]); };
    for (int d = 1; d <= corners - 2; ++d) raster.Polygon({corner(0), corner(d), corner(d + 1)});
  } else if (kind == tObjectKind::EllipsePrism) {
    const tPoint p1 = CellOf(tank, prism.Position1);
    const tPoint p2 = CellOf(tank, prism.Position2);
    raster.Ellipse(p1.x, p1.y, p2.x, p2.y);
  }
}

}  // namespace

int32_t TankToCellX(const tRippleTank& tank, float x) {
  return CellCoordinate(tank.SizeX / 100.0 * x);
}

int32_t TankToCellY(const tRippleTank& tank, float y) {
  return CellCoordinate(tank.SizeY / 100.0 * y);
}

void SetWallCell(tRippleTank& tank, int32_t x, int32_t y, int32_t kind) {
  if (kind == 0 || kind == 1) tank.WallMap[x][y] = kind;
  ++tank.MapWrites;
}

void SetSwallowCell(tRippleTank& tank, int32_t x, int32_t y, bool swallows) {
  tank.SwallowMap[x][y] = swallows ? 1 : 0;
  if (swallows) tank.SwallowRows[x] = 1;
  ++tank.MapWrites;
}

const int32_t* SteppedWallRow(const tRippleTank& tank, int32_t x, int32_t* buffer) {
  if (tank.SwallowRows[x] == 0) return tank.WallMap[x];
  for (int32_t y = 0; y < tank.SizeY; ++y)
    buffer[y] = tank.SwallowMap[x][y] != 0 ? 0 : tank.WallMap[x][y];
  return buffer;
}

void SetSpeedCell(tRippleTank& tank, int32_t x, int32_t y, float value) {
  tank.SpeedMap[x][y] = value;
  ++tank.MapWrites;
}

int32_t RasterSpeed(int32_t speed) { return std::clamp(speed, 1, 12); }

void BuildWallMap(tRippleTank& tank, const tObjectTable& objects, tCanvas& raster) {
  if (!HasValidTankSize(tank)) return;
  raster.SetSize(RasterWidth(tank), RasterHeight(tank));
  raster.Brush = tBrush{White, tBrushStyle::Solid};
  raster.FillRect(0, 0, raster.Width(), raster.Height());
  raster.Pen = tPen{Black, WallPenWidth};
  // The swallowing walls first: where a reflecting wall crosses one, it reflects.
  for (const tObjects& object : objects)
    if (TakesPart(object) && IsSwallowingWall(object))
      DrawWall(raster, tank, object, SwallowingColor);
  for (const tObjects& object : objects)
    if (TakesPart(object) && !IsSwallowingWall(object)) DrawWall(raster, tank, object, Black);

  std::fill(tank.SwallowRows, tank.SwallowRows + raster.Width(), uint8_t{0});
  for (int32_t x = 0; x < raster.Width(); ++x) {
    for (int32_t y = 0; y < raster.Height(); ++y) {
      const tColor pixel = raster.GetPixel(x, y);
      if (pixel == White) {
        SetWallCell(tank, x, y, 0);
        SetSwallowCell(tank, x, y, false);
      }
      if (pixel == Black || pixel == SwallowingColor) {
        SetWallCell(tank, x, y, 1);
        SetSwallowCell(tank, x, y, pixel == SwallowingColor);
        tank.Velocity[x][y] = 0.0f;
        tank.Height[x][y] = 0.0f;
      }
    }
  }
}

void BuildPrismMap(tRippleTank& tank, const tObjectTable& objects, tCanvas& raster) {
  if (!HasValidTankSize(tank)) return;
  raster.SetSize(RasterWidth(tank), RasterHeight(tank));
  raster.Brush = tBrush{static_cast<tColor>(RasterSpeed(tank.Speed)), tBrushStyle::Solid};
  raster.FillRect(0, 0, raster.Width(), raster.Height());
  for (const tObjects& object : objects)
    if (FamilyOf(object) == tObjectFamily::Prism && TakesPart(object))
      DrawPrism(raster, tank, object);

  for (int32_t x = 0; x < raster.Width(); ++x)
    for (int32_t y = 0; y < raster.Height(); ++y)
      SetSpeedCell(tank, x, y, static_cast<float>(raster.GetPixel(x, y)));
}
