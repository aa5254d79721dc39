/*
 * Moves a point exciter by one step at a time, with its speed worked out afresh from the wave at
 * its current place. MoveExciter asks MotionPerStep for the way, then SquareInsideTank whether the
 * new place is allowed, and writes CurrentPosition, which ActingPosition returns while a Mach
 * number is set.
 */
#include "MovingExciter.h"

#include <cmath>
#include <numbers>

#include "CellRounding.h"
#include "GridScale.h"
#include "SmoothSource.h"
#include "UTarvoRippleTankProcedures.h"

tVector2f ActingPosition(const tObjects& exciter) {
  return MachNumber(exciter) ? exciter.CurrentPosition : exciter.Position1;
}

std::optional<tVector2f> MotionPerStep(const tRippleTank& tank, const tObjects& exciter) {
  const std::optional<float> mach = MachNumber(exciter);
  const double direction = MotionDirection(exciter);
  if (!mach || !std::isfinite(direction) || !HasValidTankSize(tank)) return std::nullopt;
  const std::optional<double> cells = ExciterWavelength(tank, exciter, tank.PhysicsMode);
  // Written as a negated comparison so that a NaN wavelength is refused too.
  if (!cells || !(*cells > 0.0)) return std::nullopt;
  // From cells to tank units: 10 cells on a 200-cell grid are 5 units. With Frequency 36 the wave
  // then runs 0.5 units per step, and Mach 2 moves the exciter by 1.
  const double wavelengthUnits = *cells * 100.0 / tank.SizeX;
  const double phaseSpeed = wavelengthUnits * exciter.Frequency / 360.0;  // units per step
  const double way = *mach * phaseSpeed;
  // Counter-clockwise as the top view shows it: its y axis points down.
  const double angle = direction * std::numbers::pi / 180.0;
  return tVector2f{static_cast<float>(way * std::cos(angle)),
                   static_cast<float>(-way * std::sin(angle))};
}

bool StandsForLackOfWave(const tRippleTank& tank, const tObjects& exciter) {
  return MachNumber(exciter) && std::isfinite(MotionDirection(exciter)) &&
         !MotionPerStep(tank, exciter);
}

bool SquareInsideTank(const tRippleTank& tank, tVector2f position, int32_t width) {
  if (!HasValidTankSize(tank)) return false;
  const int64_t half = width > 0 ? ScaledLength(width, tank.SizeX) : 0;
  const bool faithful = tank.PhysicsMode == tPhysicsMode::Faithful;
  const auto inside = [half, faithful](float p, int32_t n) {
    // Its cell as the mode's step maps it.
    const double cell = faithful ? FaithfulCellOf(p, n) : static_cast<double>(p) * (n - 1) / 100.0;
    const int64_t centre = RoundToCell(cell);
    // In the classic mode with N = 100 and half = 3, position 97 maps to cell 96 and just fits, as
    // 96 + 3 = 99; position 98 maps to 97 and is out.
    return centre - half >= 0 && centre + half <= n - 1;
  };
  return inside(position.x, tank.SizeX) && inside(position.y, tank.SizeY);
}

void MoveExciter(const tRippleTank& tank, tObjects& exciter) {
  const std::optional<tVector2f> way = MotionPerStep(tank, exciter);
  if (!MachNumber(exciter)) {
    exciter.CurrentPosition = exciter.Position1;
    return;
  }
  // Unlike an exciter without a Mach number, this one keeps its place and goes on from there once
  // MotionPerStep gives a way again.
  if (!way) return;  // no wave where it stands: it waits there
  const tVector2f next{exciter.CurrentPosition.x + way->x, exciter.CurrentPosition.y + way->y};
  exciter.CurrentPosition = SquareInsideTank(tank, next, exciter.Width) ? next : exciter.Position1;
}
