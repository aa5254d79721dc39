// The editor's top view. Every layer sets only the pen and brush properties it
// needs and leaves the rest as the previous drawing left them, so the canvas
// state flows from one figure to the next in drawing order.

#include "UTarvoCanvasProcedures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "MirrorShape.h"
#include "ObjectKinds.h"
#include "SlitPlate.h"
#include "TarvoRounding.h"
#include "UTarvoObjectProcedures.h"

namespace {

// ---- Colours of the standard 16-colour palette ----

constexpr tColor White = RGB(255, 255, 255);
constexpr tColor Black = RGB(0, 0, 0);
constexpr tColor Red = RGB(255, 0, 0);
constexpr tColor DarkDisabledExciter = RGB(120, 40, 40);
constexpr tColor Green = RGB(0, 128, 0);
constexpr tColor Lime = RGB(0, 255, 0);
constexpr tColor Grey = RGB(128, 128, 128);
constexpr tColor Silver = RGB(192, 192, 192);

// The damping band of the light theme; the dark theme inverts every bit.
constexpr tColor LightBorderZone = RGB(255, 239, 204);

// ---- Numbers ----

constexpr int32_t DotPenWidth = 9;     // pixels; makes a dot a disc of about 14 pixels
constexpr int32_t ThickLineWidth = 4;  // pixels; parallel exciters, walls and screens
constexpr int32_t GridDivisions = 20;  // grid lines every 5 tank units

// v + delta, saturated at the int32 limits (pixels far outside the image).
int32_t Shifted(int32_t v, int64_t delta) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(v) + delta,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// 2 * v, saturated: a wall's dash and gap lengths in pixels from its widths.
int32_t Doubled(int32_t v) { return Shifted(v, v); }

// ---- Objects ----

// The pixel of position slot 1..5 of an object.
tPoint SlotPixel(const tCanvas& image, const tObjectTable& objects, int32_t objectNr,
                 int32_t slot) {
  return {TankToImageX(image, GetObjectPositionX(objects, objectNr, slot)),
          TankToImageY(image, GetObjectPositionY(objects, objectNr, slot))};
}

// True when neither coordinate of the slot holds the unset marker.
bool IsSlotSet(const tObjectTable& objects, int32_t objectNr, int32_t slot) {
  return GetObjectPositionX(objects, objectNr, slot) != UnsetPosition &&
         GetObjectPositionY(objects, objectNr, slot) != UnsetPosition;
}

// ---- Pen and brush ----
// Changing the pen's colour or width gives a plain solid pen: a dashed pen
// lasts only until the next pen change.

void SetPenColor(tCanvas& image, tColor color) { image.Pen = tPen{color, image.Pen.Width}; }
void SetPenWidth(tCanvas& image, int32_t width) { image.Pen = tPen{image.Pen.Color, width}; }
void SetBrush(tCanvas& image, tColor color, tBrushStyle style) {
  image.Brush = tBrush{color, style};
}
void SetBrushStyle(tCanvas& image, tBrushStyle style) { image.Brush.Style = style; }

// ---- Figures ----

void DrawLine(tCanvas& image, tPoint from, tPoint to) {
  image.MoveTo(from.x, from.y);
  image.LineTo(to.x, to.y);
}

// A dot: pen width 9, pen and solid brush in `color`, the ellipse from
// (x - 2, y - 2) to (x + 3, y + 3). The canvas keeps that pen and brush.
void DrawDot(tCanvas& image, tPoint at, tColor color) {
  image.Pen = tPen{color, DotPenWidth};
  SetBrush(image, color, tBrushStyle::Solid);
  image.Ellipse(Shifted(at.x, -2), Shifted(at.y, -2), Shifted(at.x, 3), Shifted(at.y, 3));
}

void DrawDotAtSlot(tCanvas& image, const tObjectTable& objects, int32_t objectNr, int32_t slot,
                   tColor color) {
  DrawDot(image, SlotPixel(image, objects, objectNr, slot), color);
}

// Dots at position slots 1 and 2: the ends of a line, the corners of a box.
void DrawEndDots(tCanvas& image, const tObjectTable& objects, int32_t objectNr, tColor color) {
  DrawDotAtSlot(image, objects, objectNr, 1, color);
  DrawDotAtSlot(image, objects, objectNr, 2, color);
}

// The middle of the box's lower edge (the larger row), halves truncated toward
// zero: where the outline of an elliptic wall starts and ends.
tPoint LowerEdgeMiddle(tPoint a, tPoint b) {
  const auto middle = [](int32_t from, int32_t to) {
    return Shifted(from, (static_cast<int64_t>(to) - from) / 2);
  };
  if (b.y >= a.y) return {middle(a.x, b.x), b.y};
  return {middle(b.x, a.x), a.y};
}

// ---- Exciter layer ----

void DrawExciter(tCanvas& image, const tObjectTable& objects, int32_t objectNr,
                 const tTopViewColors& colors) {
  const tObjectKind kind = KindOf(objects[objectNr]);
  if (kind == tObjectKind::SingleExciter || kind == tObjectKind::DropExciter) {
    DrawDotAtSlot(image, objects, objectNr, 1, colors.colorExciterHandle);
  } else if (kind == tObjectKind::ParallelExciter) {
    SetPenWidth(image, ThickLineWidth);
    DrawLine(image, SlotPixel(image, objects, objectNr, 1), SlotPixel(image, objects, objectNr, 2));
    DrawEndDots(image, objects, objectNr, colors.colorExciterHandle);
  } else if (kind == tObjectKind::RandomExciter) {
    SetBrushStyle(image, tBrushStyle::DiagonalCross);
    SetPenWidth(image, 1);
    const tPoint a = SlotPixel(image, objects, objectNr, 1);
    const tPoint b = SlotPixel(image, objects, objectNr, 2);
    image.Rectangle(a.x, a.y, b.x, b.y);
    DrawEndDots(image, objects, objectNr, colors.colorExciterHandle);
  }
}

// ---- Wall layer ----

// The outline of a wall with the dashed pen already selected; no fill.
void DrawWallOutline(tCanvas& image, tObjectKind kind, tPoint a, tPoint b) {
  if (kind == tObjectKind::LinearWall) {
    DrawLine(image, a, b);
  } else if (kind == tObjectKind::RectangleWall) {
    image.Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  } else {
    const tPoint start = LowerEdgeMiddle(a, b);
    image.Arc(a.x, a.y, b.x, b.y, start, start);
  }
}

// Chords of the mirror's curve in the top view: as many as make each about
// this many pixels long, within limits.
constexpr double MirrorChordPixels = 4.0;
constexpr int32_t MaxMirrorChords = 512;

tPoint ImagePoint(const tCanvas& image, const tVector2f& p) {
  return {TankToImageX(image, p.x), TankToImageY(image, p.y)};
}

// The parabola 4 pixels wide, solid, and dots at its vertex, its focus and
// the rim that sets its aperture.
void DrawMirror(tCanvas& image, const tObjects& mirror, const tTopViewColors& colors) {
  const std::optional<tMirrorShape> shape = MirrorShapeOf(mirror);
  if (!shape) return;
  SetPenWidth(image, ThickLineWidth);
  std::vector<tPoint> pixels;
  for (const tVector2f& p :
       MirrorChords(*shape, image.Width(), MirrorChordPixels, 1, MaxMirrorChords))
    pixels.push_back(ImagePoint(image, p));
  DrawPolyline(image, pixels);
  DrawDot(image, ImagePoint(image, mirror.Position1), colors.colorWallHandle);
  DrawDot(image, ImagePoint(image, mirror.Position2), colors.colorWallHandle);
  DrawDot(image, ImagePoint(image, MirrorRim(*shape)), colors.colorWallHandle);
}

// A slit plate: its pieces between the slits with a solid pen, the slits
// planned on the image's pixels along the line as the wall map plans them on
// its cells, so the top view shows them at their stated size. The pen's
// square caps are kept out of the slits.
void DrawSlitPlate(tCanvas& image, const tObjects& plate, tPoint a, tPoint b) {
  SetPenWidth(image, ThickLineWidth);
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const double pixels = std::hypot(dx, dy);
  const auto steps = static_cast<int64_t>(std::max(std::fabs(dx), std::fabs(dy)));
  const double units = std::hypot(static_cast<double>(plate.Position2.x) - plate.Position1.x,
                                  static_cast<double>(plate.Position2.y) - plate.Position1.y);
  if (!(pixels > 0) || !(units > 0) || !std::isfinite(units)) {
    DrawLine(image, a, b);
    return;
  }
  const tSlitPlan plan = PlanPlateSlits(plate, steps + 1, static_cast<double>(steps) / units);
  const double cap = 0.5 * ThickLineWidth / pixels;  // of the line
  const auto at = [&](double f) {
    return tPoint{RoundHalfEven(a.x + f * dx), RoundHalfEven(a.y + f * dy)};
  };
  for (const tPlatePiece& piece : PlatePieces(plan, steps + 1)) {
    const double from = piece.From > 0 ? piece.From + cap : 0.0;
    const double to = piece.To < 1 ? piece.To - cap : 1.0;
    if (to >= from) DrawLine(image, at(from), at(to));
  }
}

void DrawWall(tCanvas& image, const tObjectTable& objects, int32_t objectNr,
              const tTopViewColors& colors) {
  const tObjectKind kind = KindOf(objects[objectNr]);
  if (!IsWallKind(kind)) return;
  const tObjects& wall = objects[objectNr];
  if (kind == tObjectKind::ParabolicMirror) return DrawMirror(image, wall, colors);
  if (kind == tObjectKind::SlitPlate) {
    DrawSlitPlate(image, wall, SlotPixel(image, objects, objectNr, 1),
                  SlotPixel(image, objects, objectNr, 2));
    DrawEndDots(image, objects, objectNr, colors.colorWallHandle);
    return;
  }
  SetDashedPen(image, Doubled(wall.Custom1Integer), Doubled(wall.Custom2Integer), ThickLineWidth,
               image.Pen.Color);
  SetBrushStyle(image, tBrushStyle::Clear);  // the dashed pen brings a solid brush
  DrawWallOutline(image, kind, SlotPixel(image, objects, objectNr, 1),
                  SlotPixel(image, objects, objectNr, 2));
  DrawEndDots(image, objects, objectNr, colors.colorWallHandle);
}

// ---- Prism layer ----

// The polygon as a fan of triangles from slot 1, each outlined and filled on
// its own, so the triangles of a concave outline overlap; then a dot at every
// set slot.
void DrawPolygonPrism(tCanvas& image, const tObjectTable& objects, int32_t objectNr,
                      int32_t corners, const tTopViewColors& colors) {
  const tPoint apex = SlotPixel(image, objects, objectNr, 1);
  for (int32_t k = 1; k <= corners - 2; ++k) {
    image.Polygon({apex, SlotPixel(image, objects, objectNr, k + 1),
                   SlotPixel(image, objects, objectNr, k + 2)});
  }
  for (int32_t slot = 1; slot <= 5; ++slot) {
    if (IsSlotSet(objects, objectNr, slot))
      DrawDotAtSlot(image, objects, objectNr, slot, colors.colorPrismHandle);
  }
}

void DrawEllipsePrism(tCanvas& image, const tObjectTable& objects, int32_t objectNr,
                      const tTopViewColors& colors) {
  const tPoint a = SlotPixel(image, objects, objectNr, 1);
  const tPoint b = SlotPixel(image, objects, objectNr, 2);
  image.Ellipse(a.x, a.y, b.x, b.y);
  DrawEndDots(image, objects, objectNr, colors.colorPrismHandle);
}

void DrawPrism(tCanvas& image, const tObjectTable& objects, int32_t objectNr,
               const tTopViewColors& colors) {
  if (FamilyOf(objects[objectNr]) != tObjectFamily::Prism) return;
  const tObjectKind kind = KindOf(objects[objectNr]);
  if (kind == tObjectKind::EllipsePrism)
    DrawEllipsePrism(image, objects, objectNr, colors);
  else
    DrawPolygonPrism(image, objects, objectNr, TopViewPrismCorners(kind), colors);
}

// ---- Grid ----

// Pixel of grid line i (0..20) along an axis of `extent` pixels.
int32_t GridLine(int32_t extent, int32_t i) {
  return RoundHalfEven(static_cast<long double>(extent) / GridDivisions * i);
}

tColor GridLineColor(int32_t i, const tTopViewColors& colors) {
  return i % 2 == 1 ? colors.colorGridLine : colors.colorGridLineStrong;
}

// The frame in the current pen colour. Its lower edge lies on row height - 2.
void DrawGridFrame(tCanvas& image) {
  const int32_t right = image.Width() - 1;
  const int32_t bottom = image.Height() - 2;
  image.MoveTo(0, 0);
  image.LineTo(right, 0);
  image.LineTo(right, bottom);
  image.LineTo(0, bottom);
  image.LineTo(0, 0);
}

}  // namespace

// ---- Colours ----

tTopViewColors TopViewColors(bool isDarkMode) {
  if (!isDarkMode) {
    return tTopViewColors{
        .colorTankBackground = White,
        .colorGridLine = RGB(221, 221, 221),
        .colorGridLineStrong = RGB(170, 170, 170),
        .colorBorderZone = LightBorderZone,
        .colorExciterFill = Red,
        .colorExciterLine = Red,
        .colorExciterHandle = Red,
        .colorExciterFillDisabled = RGB(255, 160, 160),
        .colorExciterLineDisabled = RGB(255, 160, 160),
        .colorScreenObjectLine = Green,
        .colorScreenHandle = Green,
        .colorScreenObjectLineDisabled = Lime,
        .colorWallLine = Black,
        .colorWallHandle = Black,
        .colorWallLineDisabled = Silver,
        .colorSwallowingWallLine = RGB(160, 82, 20),
        .colorSwallowingWallLineDisabled = RGB(230, 190, 150),
        .colorPrismLine = RGB(187, 187, 187),
        .colorPrismFill = RGB(187, 187, 187),
        .colorPrismHandle = RGB(187, 187, 187),
        .colorPrismLineDisabled = Silver,
        .colorPrismFillDisabled = Silver,
    };
  }
  return tTopViewColors{
      .colorTankBackground = Black,
      .colorGridLine = RGB(34, 34, 34),
      .colorGridLineStrong = RGB(51, 51, 51),
      .colorBorderZone = ~LightBorderZone & 0xFFFFFFu,
      // Red stands out on black as on white (a contrast of 5.3 against 4.0);
      // a disabled exciter is as faint on black as the pale red on white.
      .colorExciterFill = Red,
      .colorExciterLine = Red,
      .colorExciterHandle = Red,
      .colorExciterFillDisabled = DarkDisabledExciter,
      .colorExciterLineDisabled = DarkDisabledExciter,
      .colorScreenObjectLine = Green,
      .colorScreenHandle = Green,
      .colorScreenObjectLineDisabled = Lime,
      .colorWallLine = Grey,
      .colorWallHandle = Grey,
      .colorWallLineDisabled = Silver,
      .colorSwallowingWallLine = RGB(225, 140, 60),
      .colorSwallowingWallLineDisabled = RGB(110, 75, 45),
      .colorPrismLine = Grey,
      .colorPrismFill = Grey,
      .colorPrismHandle = Grey,
      .colorPrismLineDisabled = Grey,
      .colorPrismFillDisabled = Grey,
  };
}

// ---- Conversions ----

int32_t TankToPixel(float v, int32_t extent) {
  return RoundHalfEven(static_cast<long double>(v) / 100 * extent);
}

// The product is exact (64-bit), the quotient extended before it becomes a float.
float PixelToTank(int32_t pixel, int32_t extent) {
  return static_cast<float>(static_cast<long double>(static_cast<int64_t>(pixel) * 100) / extent);
}

int32_t TankToImageX(const tCanvas& image, float x) { return TankToPixel(x, image.Width()); }
int32_t TankToImageY(const tCanvas& image, float y) { return TankToPixel(y, image.Height()); }
float ImageToTankX(const tCanvas& image, int32_t column) {
  return PixelToTank(column, image.Width());
}
float ImageToTankY(const tCanvas& image, int32_t row) { return PixelToTank(row, image.Height()); }

// ---- The redraw and its layers ----

void DrawVirtualTank(tCanvas& image, const tRippleTank& tank, const tObjectTable& objects,
                     bool isDarkMode, bool showGrid, const tTopViewFilters& filters,
                     tTopViewColors& colors) {
  colors = TopViewColors(isDarkMode);
  ClearImage(image, colors.colorTankBackground);
  if (tank.BorderDamping) DrawBorderZone(image, tank, colors);
  if (filters.ShowPrism) DrawTopViewPrisms(image, objects, colors);
  if (showGrid) DrawTopViewGrid(image, colors);
  if (filters.ShowExciters) DrawTopViewExciters(image, objects, colors);
  if (filters.ShowWalls) DrawTopViewWalls(image, objects, colors);
  if (filters.ShowScreens) DrawTopViewScreens(image, objects, colors);
}

void ClearImage(tCanvas& image, tColor color) {
  SetBrush(image, color, tBrushStyle::Solid);
  image.FillRect(0, 0, image.Width(), image.Height());
}

// Four bands of BorderWidth tank units along the edges, in the band colour with
// a one-pixel pen. Leaves pen width 1 and a solid brush.
void DrawBorderZone(tCanvas& image, const tRippleTank& tank, const tTopViewColors& colors) {
  image.Pen = tPen{colors.colorBorderZone, 0};
  SetBrush(image, colors.colorBorderZone, tBrushStyle::Solid);
  const float band = static_cast<float>(tank.BorderWidth);
  const float inner = static_cast<float>(100 - static_cast<int64_t>(tank.BorderWidth));
  const int32_t right = TankToImageX(image, 100);
  const int32_t bottom = TankToImageY(image, 100);
  image.Rectangle(0, 0, right, TankToImageY(image, band));
  image.Rectangle(0, 0, TankToImageX(image, band), bottom);
  image.Rectangle(TankToImageX(image, inner), 0, right, bottom);
  image.Rectangle(0, TankToImageY(image, inner), right, bottom);
  SetPenWidth(image, 1);
  SetBrushStyle(image, tBrushStyle::Solid);
}

// Lines every 5 tank units across the whole image, the odd ones lighter, then
// the frame. Column and row 20 fall just outside the image.
void DrawTopViewGrid(tCanvas& image, const tTopViewColors& colors) {
  SetPenWidth(image, 1);
  for (int32_t i = 0; i <= GridDivisions; ++i) {
    SetPenColor(image, GridLineColor(i, colors));
    const int32_t column = GridLine(image.Width(), i);
    DrawLine(image, {column, 0}, {column, image.Height()});
  }
  for (int32_t i = 0; i <= GridDivisions; ++i) {
    SetPenColor(image, GridLineColor(i, colors));
    const int32_t row = GridLine(image.Height(), i);
    DrawLine(image, {0, row}, {image.Width(), row});
  }
  DrawGridFrame(image);
}

// Lines and outlines in the enabled or disabled colours; the dots always in
// the one exciter dot colour.
void DrawTopViewExciters(tCanvas& image, const tObjectTable& objects,
                         const tTopViewColors& colors) {
  for (int32_t i = 0; i < static_cast<int32_t>(objects.size()); ++i) {
    const bool enabled = TakesPart(objects[i]);
    SetBrush(image, enabled ? colors.colorExciterFill : colors.colorExciterFillDisabled,
             tBrushStyle::Solid);
    SetPenColor(image, enabled ? colors.colorExciterLine : colors.colorExciterLineDisabled);
    DrawExciter(image, objects, i, colors);
  }
}

// Dashed outlines 4 pixels wide: each dash twice the barrier width, each gap
// twice the gap width, in pixels; a gap width of 0 draws solid.
void DrawTopViewWalls(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors) {
  for (int32_t i = 0; i < static_cast<int32_t>(objects.size()); ++i) {
    const bool on = TakesPart(objects[i]);
    if (IsSwallowingWall(objects[i]))
      SetPenColor(image,
                  on ? colors.colorSwallowingWallLine : colors.colorSwallowingWallLineDisabled);
    else
      SetPenColor(image, on ? colors.colorWallLine : colors.colorWallLineDisabled);
    SetBrushStyle(image, tBrushStyle::Clear);
    DrawWall(image, objects, i, colors);
  }
}

// Enabled prisms are solid areas; disabled ones an outline with a forward
// diagonal hatch. The pen width is set once: a dot leaves its wide pen for the
// prisms that follow.
void DrawTopViewPrisms(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors) {
  for (int32_t i = 0; i < static_cast<int32_t>(objects.size()); ++i) {
    // Every prism gets the thin outline; the dots of the one before leave a wide pen.
    SetPenWidth(image, 1);
    if (TakesPart(objects[i])) {
      SetPenColor(image, colors.colorPrismLine);
      SetBrush(image, colors.colorPrismFill, tBrushStyle::Solid);
    } else {
      SetPenColor(image, colors.colorPrismLineDisabled);
      SetBrush(image, colors.colorPrismFillDisabled, tBrushStyle::ForwardDiagonal);
    }
    DrawPrism(image, objects, i, colors);
  }
}

// A screen is a 4-pixel line, lime while disabled, with green dots at its ends.
void DrawTopViewScreens(tCanvas& image, const tObjectTable& objects, const tTopViewColors& colors) {
  for (int32_t i = 0; i < static_cast<int32_t>(objects.size()); ++i) {
    SetPenColor(image, TakesPart(objects[i]) ? colors.colorScreenObjectLine
                                             : colors.colorScreenObjectLineDisabled);
    if (KindOf(objects[i]) != tObjectKind::Screen) continue;
    SetPenWidth(image, ThickLineWidth);
    DrawLine(image, SlotPixel(image, objects, i, 1), SlotPixel(image, objects, i, 2));
    DrawEndDots(image, objects, i, colors.colorScreenHandle);
  }
}
