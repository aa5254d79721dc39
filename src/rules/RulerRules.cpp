/*
 * Measures a ruler between two tank points and words the result. MeasureRuler drives the rest:
 * RulerWavelength asks RulerExciter for the one exciter to count by, ReadRuler turns the points
 * and that wavelength into numbers, and RulerLabel formats them. A missing wavelength travels the
 * whole way as an empty optional and ends as a label without the λ part. No state is kept between
 * calls.
 */
#include "RulerRules.h"

#include <cmath>
#include <numbers>

#include "ObjectKinds.h"
#include "TarvoStrings.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

std::optional<int32_t> RulerExciter(const tRippleTank& tank, const tObjectTable& objects,
                                    int32_t selected) {
  const auto count = static_cast<int32_t>(objects.size());
  // The bounds come first, so -1 or an index past the end never reaches objects[selected] and the
  // search below decides.
  if (selected >= 0 && selected < count && IsPeriodicExciterKind(KindOf(objects[selected])))
    return selected;
  std::optional<int32_t> first;
  std::optional<double> length;
  for (int32_t i = 0; i < count; ++i) {
    if (!IsPeriodicExciterKind(KindOf(objects[i])) || !TakesPart(objects[i])) continue;
    const std::optional<double> own = ExciterWavelength(tank, objects[i], tank.PhysicsMode);
    // The first exciter sets the reference. Later ones must match it within a relative 1e-9, for
    // 10 cells a gap of 1e-8; two without a wavelength also count as equal.
    if (!first) {
      first = i;
      length = own;
    } else if (own.has_value() != length.has_value() ||
               (own && std::abs(*own - *length) > 1e-9 * *length)) {
      return std::nullopt;  // waves of several lengths: which one is meant is unclear
    }
  }
  return first;
}

std::optional<double> RulerWavelength(const tRippleTank& tank, const tObjectTable& objects,
                                      int32_t selected) {
  const std::optional<int32_t> exciter = RulerExciter(tank, objects, selected);
  if (!exciter) return std::nullopt;
  return ExciterWavelength(tank, objects[*exciter], tank.PhysicsMode);
}

tRulerReading ReadRuler(tVector2f from, tVector2f to, int32_t gridSize,
                        std::optional<double> wavelengthCells) {
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  tRulerReading reading;
  reading.Length = std::hypot(dx, dy);
  // With gridSize 200, a length of 12.5 is 25 cells; a wave of 10 cells then gives 2.5
  // wavelengths.
  reading.Cells = reading.Length * gridSize / 100.0;
  if (wavelengthCells && *wavelengthCells > 0.0)
    reading.Wavelengths = reading.Cells / *wavelengthCells;
  if (reading.Length > 0.0) {
    // The top view's y axis points down: up on the screen is -dy.
    reading.Angle = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
    // A level ruler has dy = 0, so -dy is -0.0, and atan2 of -0.0 with a negative dx yields -180.
    if (reading.Angle <= -180.0) reading.Angle += 360.0;  // straight left reads 180
  }
  return reading;
}

std::u16string RulerLabel(const tRulerReading& reading) {
  // An angle just under 180 that rounds up shows as 180, not as -180.
  double angle = reading.Angle;
  // -179.97 becomes round(-1799.7) = -1800 and shows as 180; -179.94 becomes -1799 and keeps its
  // sign.
  if (std::round(angle * 10.0) <= -1800.0) angle = 180.0;
  if (!reading.Wavelengths)
    return tText(VELMORA_TEXT("Readouts", "%1 Einh. · %2 Zellen · %3°"),
                 {tText::Decimal(reading.Length, 1), tText::Decimal(reading.Cells, 1),
                  tText::Decimal(angle, 1)})
        .Shown();
  return tText(VELMORA_TEXT("Readouts", "%1 Einh. · %2 Zellen · %3 λ · %4°"),
               {tText::Decimal(reading.Length, 1), tText::Decimal(reading.Cells, 1),
                tText::Decimal(*reading.Wavelengths, 2), tText::Decimal(angle, 1)})
      .Shown();
}

tRulerLine MeasureRuler(tVector2f from, tVector2f to, const tRippleTank& tank,
                        const tObjectTable& objects, int32_t selected) {
  const tRulerReading reading =
      ReadRuler(from, to, tank.SizeX, RulerWavelength(tank, objects, selected));
  return {from, to, RulerLabel(reading)};
}
