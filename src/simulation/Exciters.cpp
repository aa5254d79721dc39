// The four kinds of exciters, the drop decision and the restart of the
// objects' run-time state.
//
// In the faithful mode the exciters add their value to the source of the
// cells they cover (FaithfulScheme.h), which the step adds to the velocity
// over its substeps, instead of overwriting the velocity: a source term of the
// wave equation. Overwriting would throw away the cell's own motion in every step;
// without the classic step's pull towards rest that leaves the source cell
// ringing and lets the water around it drift away from level. There, too, the
// sources act where their objects stand, at cell x N / 100 as the walls map,
// not at the classic Round(x (N - 1) / 100): point exciters, drops and rain
// drops add a smooth bump (SmoothSource.h) with the water of the classic
// block, a line exciter a smooth band along its exact line. The phase and the
// drop decisions are the same in both modes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "AmplitudeUnit.h"
#include "CellRounding.h"
#include "ExciterSignal.h"
#include "FaithfulScheme.h"
#include "GridScale.h"
#include "LineWalk.h"
#include "MovingExciter.h"
#include "ObjectKinds.h"
#include "PulseSignal.h"
#include "SmoothSource.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// The distinct cells Round(scale * (p + d)) for whole d from -width to +width
// that lie in 0..maxCell, ascending (scale >= 0 keeps the mapping monotonic).
// Only the offsets that can land in the grid are visited, so a width of any
// size costs at most a few hundred iterations.
std::vector<int32_t> CoveredCells(double scale, double p, int32_t width, int32_t maxCell) {
  std::vector<int32_t> cells;
  if (width < 0 || !std::isfinite(p)) return cells;
  double first = -static_cast<double>(width);
  double last = static_cast<double>(width);
  if (scale > 0.0) {
    // Offsets mapping into [-0.5, maxCell + 0.5], with a cell of slack each side.
    first = std::max(first, std::floor(-0.5 / scale - p) - 2.0);
    last = std::min(last, std::ceil((maxCell + 0.5) / scale - p) + 2.0);
  } else {
    last = first;  // scale 0: every offset maps to the same cell
  }
  for (double d = first; d <= last; d += 1.0) {
    const int64_t cell = RoundToCell(scale * (p + d));
    if (cell < 0 || cell > maxCell) continue;
    if (cells.empty() || cells.back() != cell) cells.push_back(static_cast<int32_t>(cell));
  }
  return cells;
}

// Writes `value` into the square of cells around a point: every combination of
// the covered columns and rows.
void FillSquare(tRippleTank& tank, const std::vector<int32_t>& columns,
                const std::vector<int32_t>& rows, float value) {
  for (int32_t cx : columns)
    for (int32_t cy : rows) tank.Velocity[cx][cy] = value;
}

// The columns (or rows) of the square of a point exciter or drop at the tank
// coordinate p on an axis of n cells, up to maxCell. On the 100-cell grid the
// offsets are added in tank coordinates, then scaled by (n - 1) / 100, so a
// wide square may skip a cell where two offsets round alike. On other grids
// the square is filled: the cells within ScaledLength(width) of the centre
// Round(p (n - 1) / 100), so a square keeps its size in the tank.
std::vector<int32_t> SquareCells(bool baseGrid, int32_t n, double p, int32_t width,
                                 int32_t maxCell) {
  const double scale = (n - 1) / 100.0;
  if (baseGrid || width < 0) return CoveredCells(scale, p, width, maxCell);
  const int64_t centre = RoundToCell(scale * p);
  return CoveredCells(1.0, static_cast<double>(centre), ScaledLength(width, n), maxCell);
}

// The square of a point exciter or drop.
void FillScaledSquare(tRippleTank& tank, const tVector2f& position, int32_t width, float value) {
  const bool base = IsBaseGrid(tank);
  FillSquare(tank, SquareCells(base, tank.SizeX, position.x, width, tank.SizeX),
             SquareCells(base, tank.SizeY, position.y, width, tank.SizeY), value);
}

// A faithful source of `value` per cell of a block 2 Width + 1 tank units
// wide (the classic square or drop block at `cellsPerUnit` cells per unit,
// whose side then counts (2 Width + 1) cellsPerUnit cells): a bump of
// `radius` cells around (x, y), in cells, with the block's volume, so that it
// puts the same water into the tank per step. A negative Width covers no cell.
void PlaceBlockAsBump(tRippleTank& tank, double x, double y, int32_t width, double cellsPerUnit,
                      double radius, float value) {
  if (width < 0) return;
  const double side = (2.0 * width + 1.0) * cellsPerUnit;
  PlaceSmoothBump(tank, x, y, radius, value * side * side);
}

// The faithful point exciter: a bump around its tank position (x N / 100
// cells, as the walls map), with the volume of the classic square.
void AddPointSource(tRippleTank& tank, const tVector2f& position, int32_t width, float value) {
  const double cellsPerUnit = CellsPerUnit(tank);
  PlaceBlockAsBump(tank, FaithfulCellOf(position.x, tank.SizeX),
                   FaithfulCellOf(position.y, tank.SizeY), width, cellsPerUnit,
                   PointSourceRadius(width, cellsPerUnit), value);
}

// The faithful line exciter: a band along its exact line (ends at x N / 100
// cells, as the walls map), across it the profile of a point exciter of
// Width 0, carrying `value` per cell of the 100-cell grid along its length:
// value N / 100 per cell of length here, as much water per unit of length as
// a line one cell thick on the 100-cell grid.
void AddAlongLine(tRippleTank& tank, const tObjects& exciter, float value) {
  const double cellsPerUnit = CellsPerUnit(tank);
  PlaceSmoothBand(tank, FaithfulCellOf(exciter.Position1.x, tank.SizeX),
                  FaithfulCellOf(exciter.Position1.y, tank.SizeY),
                  FaithfulCellOf(exciter.Position2.x, tank.SizeX),
                  FaithfulCellOf(exciter.Position2.y, tank.SizeY),
                  PointSourceRadius(0, cellsPerUnit), value * cellsPerUnit);
}

// Phase advance by Frequency degrees (one wrap at 360 at most), then the value
// sin(angle) * Amplitude in grid values (AmplitudeUnit.h). The sum wraps like
// a 32-bit register.
float AdvancePhase(tObjects& exciter) {
  exciter.CurrentAngle = static_cast<int32_t>(static_cast<uint32_t>(exciter.CurrentAngle) +
                                              static_cast<uint32_t>(exciter.Frequency));
  if (exciter.CurrentAngle >= 360) exciter.CurrentAngle -= 360;
  const float angle = static_cast<float>(exciter.CurrentAngle * std::numbers::pi / 180.0);
  return static_cast<float>(std::sin(static_cast<double>(angle)) * exciter.Amplitude *
                            static_cast<double>(GridValuesPerAmplitudeUnit));
}

// The value a point or line exciter drives its cells with in this step: its
// continuous wave, or the step of its pulse or packet (PulseSignal.h);
// nothing while a pulse rests, so that its cells' water moves freely.
std::optional<float> SignalValue(tObjects& exciter) {
  if (!IsPulseExciter(exciter)) return AdvancePhase(exciter);
  const std::optional<double> envelope = NextPulseEnvelope(exciter);
  if (!envelope) return std::nullopt;
  return static_cast<float>(AdvancePhase(exciter) * *envelope);
}

// Whether a drop or rain exciter drops in this step.
bool DropFalls(tObjects& exciter, const tExciterEnvironment& environment) {
  if (DropsByTimer(exciter)) {
    const uint32_t now = environment.Clock.Now();
    const uint32_t elapsed = now - exciter.LastTimer;  // unsigned: survives the wrap
    if (static_cast<int64_t>(elapsed) > static_cast<int64_t>(exciter.Frequency)) {
      exciter.LastTimer = now;
      return true;
    }
    return false;
  }
  if (DropsAtRandom(exciter)) return environment.Random.Random(100) < exciter.DropProbability;
  return false;
}

// Amplitude in grid values as a whole number; 64-bit, so no amplitude overflows.
float DropValue(const tObjects& exciter) {
  return static_cast<float>(static_cast<int64_t>(exciter.Amplitude) * GridValuesPerAmplitudeUnit);
}

// Random(Round(|extent|)) with the extent clamped to the generator's range.
int32_t RandomAlong(tRandomGenerator& random, float extent) {
  const int64_t n = RoundToCell(std::fabs(static_cast<double>(extent)));
  return random.Random(static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX)));
}

// A faithful drop or rain drop of `value` at (x, y), in cells.
void PlaceFaithfulDrop(tRippleTank& tank, double x, double y, int32_t width, float value) {
  const double cellsPerUnit = CellsPerUnit(tank);
  PlaceBlockAsBump(tank, x, y, width, cellsPerUnit, SmoothDropRadius(width, cellsPerUnit), value);
}

// The drop a new drop exciter lets fall (its width and strength), at `at`.
tObjects LooseDrop(tVector2f at) {
  tObjects drop;
  drop.Position1 = {std::clamp(at.x, 0.0f, 100.0f), std::clamp(at.y, 0.0f, 100.0f)};
  drop.Width = LooseDropWidth;
  drop.Amplitude = LooseDropStrength;
  return drop;
}

void ApplyDrop(tRippleTank& tank, const tObjects& drop) {
  if (tank.PhysicsMode != tPhysicsMode::Faithful) {
    FillScaledSquare(tank, drop.Position1, drop.Width, DropValue(drop));
    return;
  }
  PlaceFaithfulDrop(tank, FaithfulCellOf(drop.Position1.x, tank.SizeX),
                    FaithfulCellOf(drop.Position1.y, tank.SizeY), drop.Width, DropValue(drop));
}

void ApplyRain(tRippleTank& tank, const tObjects& rain, tRandomGenerator& random) {
  const tVector2f p = rain.Position1;
  const tVector2f q = rain.Position2;
  const double sx = q.x >= p.x ? 1.0 : -1.0;
  const double sy = q.y >= p.y ? 1.0 : -1.0;
  const int32_t rx = RandomAlong(random, q.x - p.x);  // x is drawn before y
  const int32_t ry = RandomAlong(random, q.y - p.y);
  const int64_t px = RoundToCell(p.x + sx * rx);
  const int64_t py = RoundToCell(p.y + sy * ry);
  if (tank.PhysicsMode == tPhysicsMode::Faithful) {
    // Where the drop point lies in the tank, mapped as the walls map.
    PlaceFaithfulDrop(tank, FaithfulCellOf(static_cast<double>(px), tank.SizeX),
                      FaithfulCellOf(static_cast<double>(py), tank.SizeY), rain.Width,
                      DropValue(rain));
    return;
  }
  // The drop point's tank coordinates serve as cell indices, unscaled on the
  // 100-cell grid; on others they and the square's half-width scale by n / 100.
  const bool base = IsBaseGrid(tank);
  const double cellsPerUnit = base ? 1.0 : CellsPerUnit(tank);
  const double cx =
      base ? static_cast<double>(px) : static_cast<double>(RoundToCell(px * cellsPerUnit));
  const double cy =
      base ? static_cast<double>(py) : static_cast<double>(RoundToCell(py * cellsPerUnit));
  const int32_t width = base ? rain.Width : ScaledLength(rain.Width, tank.SizeX);
  FillSquare(tank, CoveredCells(1.0, cx, width, tank.SizeX),
             CoveredCells(1.0, cy, width, tank.SizeY), DropValue(rain));
}

}  // namespace

void DrawLineExciter(tRippleTank& tank, const tObjectTable& objects, int32_t objectIndex,
                     float value) {
  const tObjects& exciter = objects[objectIndex];
  const int32_t n = tank.SizeX;  // the grid is square
  WalkLine(LineEndToCell(exciter.Position1.x, n), LineEndToCell(exciter.Position1.y, n),
           LineEndToCell(exciter.Position2.x, n), LineEndToCell(exciter.Position2.y, n), tank.SizeX,
           tank.SizeY, [&](int32_t x, int32_t y) { tank.Velocity[x][y] = value; });
}

void ApplyExciters(tRippleTank& tank, tObjectTable& objects,
                   const tExciterEnvironment& environment) {
  if (!HasValidTankSize(tank)) return;
  const bool faithful = tank.PhysicsMode == tPhysicsMode::Faithful;
  for (size_t i = 0; i < objects.size(); ++i) {
    tObjects& object = objects[i];
    if (!TakesPart(object)) continue;
    switch (KindOf(object)) {
      case tObjectKind::SingleExciter: {
        const tVector2f at = ActingPosition(object);
        if (const std::optional<float> value = SignalValue(object)) {
          if (faithful) {
            AddPointSource(tank, at, object.Width, *value);
          } else {
            FillScaledSquare(tank, at, object.Width, *value);
          }
        }
        MoveExciter(tank, object);
        break;
      }
      case tObjectKind::ParallelExciter: {
        const std::optional<float> value = SignalValue(object);
        if (!value) break;
        if (faithful) {
          AddAlongLine(tank, object, *value);
        } else {
          DrawLineExciter(tank, objects, static_cast<int32_t>(i), *value);
        }
        break;
      }
      case tObjectKind::RandomExciter:
        if (DropFalls(object, environment)) ApplyRain(tank, object, environment.Random);
        break;
      case tObjectKind::DropExciter:
        if (DropFalls(object, environment)) ApplyDrop(tank, object);
        break;
      default:
        break;
    }
  }
  // The drops the user let fall, after the objects: a later source wins a
  // shared cell in the classic mode, as among the objects.
  for (const tVector2f& at : tank.LooseDrops) ApplyDrop(tank, LooseDrop(at));
  tank.LooseDrops.clear();
}

namespace {

// The cell of `cells` (not empty) nearest to (x, y), in cells.
tGridCell NearestCell(const std::vector<tGridCell>& cells, double x, double y) {
  return *std::min_element(cells.begin(), cells.end(), [&](const tGridCell& a, const tGridCell& b) {
    return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
  });
}

// Where a faithful point exciter or drop acts: the cells its bump covers and
// the tank position it stands at (a moving exciter where it is now).
tExciterReach FaithfulBumpReach(const tRippleTank& tank, const tObjects& exciter) {
  tExciterReach reach;
  if (exciter.Width < 0) return reach;  // no block, no bump
  const tVector2f at = ActingPosition(exciter);
  const double cellsPerUnit = CellsPerUnit(tank);
  const double radius = KindOf(exciter) == tObjectKind::SingleExciter
                            ? PointSourceRadius(exciter.Width, cellsPerUnit)
                            : SmoothDropRadius(exciter.Width, cellsPerUnit);
  const double x = FaithfulCellOf(at.x, tank.SizeX), y = FaithfulCellOf(at.y, tank.SizeY);
  reach.Cells = SmoothBumpCells(tank, x, y, radius);
  if (reach.Cells.empty()) return reach;
  reach.Centre = at;
  reach.Middle = NearestCell(reach.Cells, x, y);
  return reach;
}

// The part of the segment from a to b inside the tank (0..100 on both axes),
// as the parameters t0 <= t1 along it; t0 > t1 when it misses the tank. Each
// edge keeps the t where p t <= q (Liang and Barsky's clipping).
std::pair<double, double> InsideTank(tVector2f a, tVector2f b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x, 100.0 - a.x, a.y, 100.0 - a.y};
  double t0 = 0.0, t1 = 1.0;
  for (int edge = 0; edge < 4; ++edge) {
    if (p[edge] == 0.0) {
      if (q[edge] < 0.0) return {1.0, 0.0};  // parallel to the edge, outside it
    } else if (p[edge] < 0.0) {
      t0 = std::max(t0, q[edge] / p[edge]);
    } else {
      t1 = std::min(t1, q[edge] / p[edge]);
    }
  }
  return {t0, t1};
}

// Where a faithful line exciter acts: the cells its band covers, and the
// middle of its part inside the tank (of the whole line when none is).
tExciterReach FaithfulBandReach(const tRippleTank& tank, const tObjects& exciter) {
  tExciterReach reach;
  const tVector2f a = exciter.Position1, b = exciter.Position2;
  reach.Cells =
      SmoothBandCells(tank, FaithfulCellOf(a.x, tank.SizeX), FaithfulCellOf(a.y, tank.SizeY),
                      FaithfulCellOf(b.x, tank.SizeX), FaithfulCellOf(b.y, tank.SizeY),
                      PointSourceRadius(0, CellsPerUnit(tank)));
  if (reach.Cells.empty()) return reach;
  auto [t0, t1] = InsideTank(a, b);
  if (t0 > t1) t0 = 0.0, t1 = 1.0;
  const double t = 0.5 * (t0 + t1);
  const double x = a.x + t * (static_cast<double>(b.x) - a.x);
  const double y = a.y + t * (static_cast<double>(b.y) - a.y);
  reach.Centre = {static_cast<float>(x), static_cast<float>(y)};
  reach.Middle =
      NearestCell(reach.Cells, FaithfulCellOf(x, tank.SizeX), FaithfulCellOf(y, tank.SizeY));
  return reach;
}

}  // namespace

tExciterReach ExciterReach(const tRippleTank& tank, const tObjects& exciter) {
  tExciterReach reach;
  if (!HasValidTankSize(tank)) return reach;
  const tObjectKind kind = KindOf(exciter);
  if (tank.PhysicsMode == tPhysicsMode::Faithful) {
    if (kind == tObjectKind::SingleExciter || kind == tObjectKind::DropExciter)
      return FaithfulBumpReach(tank, exciter);
    if (kind == tObjectKind::ParallelExciter) return FaithfulBandReach(tank, exciter);
  }
  if (kind == tObjectKind::SingleExciter || kind == tObjectKind::DropExciter) {
    const bool base = IsBaseGrid(tank);
    const tVector2f at = ActingPosition(exciter);  // a moving exciter where it is now
    const auto rows = SquareCells(base, tank.SizeY, at.y, exciter.Width, tank.SizeY - 1);
    for (int32_t cx : SquareCells(base, tank.SizeX, at.x, exciter.Width, tank.SizeX - 1))
      for (int32_t cy : rows) reach.Cells.push_back({cx, cy});
  } else if (kind == tObjectKind::ParallelExciter) {
    const int32_t n = tank.SizeX;  // the grid is square
    WalkLine(LineEndToCell(exciter.Position1.x, n), LineEndToCell(exciter.Position1.y, n),
             LineEndToCell(exciter.Position2.x, n), LineEndToCell(exciter.Position2.y, n),
             tank.SizeX - 1, tank.SizeY - 1, [&](int32_t x, int32_t y) {
               reach.Cells.push_back({x, y});
             });
  }
  if (reach.Cells.empty()) return reach;
  reach.Middle = reach.Cells[reach.Cells.size() / 2];
  // The middle of the cells' extent: the square's centre, the line's midpoint.
  const auto [minX, maxX] =
      std::minmax_element(reach.Cells.begin(), reach.Cells.end(),
                          [](const tGridCell& a, const tGridCell& b) { return a.x < b.x; });
  const auto [minY, maxY] =
      std::minmax_element(reach.Cells.begin(), reach.Cells.end(),
                          [](const tGridCell& a, const tGridCell& b) { return a.y < b.y; });
  reach.Centre = {static_cast<float>((minX->x + maxX->x) / 2.0 * 100.0 / tank.SizeX),
                  static_cast<float>((minY->y + maxY->y) / 2.0 * 100.0 / tank.SizeY)};
  return reach;
}

void LetDropFall(tRippleTank& tank, tVector2f at) {
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
  tank.LooseDrops.push_back(at);
}

void ResetObjectStates(tObjectTable& objects) {
  for (tObjects& object : objects) {
    object.CurrentAngle = object.InitPhase;
    object.LastTimer = 0;
    object.CurrentPosition = object.Position1;  // a moving exciter starts again
    object.PulseStep = 0;                       // a pulse fires again
  }
}
