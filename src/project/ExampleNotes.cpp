/*
 * Fills the numbers into an example's note from the current tank, objects and physics mode, so
 * that the text follows the user's edits. ExampleNoteText asks NoteValue for each number the note
 * lists. NoteValue finds the objects meant by their table index and combines their positions,
 * frequencies and phases with the theory functions. A number that cannot be had comes back empty
 * and shows as a dash instead of failing the whole note.
 */
#include "ExampleNotes.h"

#include <cmath>
#include <vector>

#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryFormulas.h"
#include "TheoryGeometry.h"
#include "TheoryOptics.h"
#include "UserTexts.h"

namespace {

constexpr double Degrees = 180.0 / 3.14159265358979323846;

const tObjects* ObjectAt(const tObjectTable& objects, int32_t index) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= objects.size()) return nullptr;
  return &objects[static_cast<size_t>(index)];
}

// The wavelength of `exciter`'s frequency in the water at `at`.
std::optional<double> WavelengthAt(const tRippleTank& tank, tPhysicsMode mode,
                                   const tObjects& exciter, tVector2f at) {
  const double lambda = WavelengthIn(tank, mode, exciter.Frequency, SpeedAt(tank, PlanePoint(at)));
  // Written as a negated comparison so that a wavelength that is not a number is refused along
  // with zero and negative ones.
  if (!(lambda > 0.0)) return std::nullopt;
  return lambda;
}

// The angle, 0..90 degrees, between the normal of line exciter `exciter`'s
// line and the direction from `from` to `to` (the normal of a boundary).
std::optional<double> Incidence(const tObjects& exciter, tVector2f from, tVector2f to) {
  const tPlanePoint along = PlanePoint(exciter.Position2) - PlanePoint(exciter.Position1);
  const tPlanePoint across = PlanePoint(to) - PlanePoint(from);
  // Two points that coincide give no direction, hence no angle.
  if (!(Length(along) > 0.0) || !(Length(across) > 0.0)) return std::nullopt;
  // The wave runs along the line's normal: its angle to `across` is the
  // complement of the line's angle to it.
  const double sine = std::fabs(Dot(Unit(along), Unit(across)));
  // Rounding can lift the sine just above 1, where asin gives no number. With the line along (1,
  // 0) and `across` along (1, 1) the sine is 0.707 and the angle 45 degrees.
  return std::asin(std::fmin(1.0, sine)) * Degrees;
}

// The angle from the barrier's normal of the first lit barrier's line of
// kind Maximum or Minimum and order `m`.
std::optional<double> SlitAngle(const tRippleTank& tank, const tObjectTable& objects,
                                tPhysicsMode mode, int32_t m) {
  const std::vector<tSlitBarrier> barriers = FindSlitBarriers(tank, objects);
  for (const tTheoryLine& line : PredictSlits(tank, objects, mode).Lines) {
    // At least two points are needed to tell which way the line runs.
    if (line.M != m || line.Points.size() < 2) continue;
    for (const tSlitBarrier& barrier : barriers) {
      const tPlanePoint u = PlanePoint(barrier.Direction);
      const tPlanePoint d = PlanePoint(line.Points.back()) - PlanePoint(line.Points.front());
      if (!(Length(d) > 0.0)) continue;
      // The product with the barrier's own direction is the sine of the angle from its normal: 0.5
      // gives 30 degrees. The absolute value makes both sides of the normal count alike.
      return std::asin(std::fmin(1.0, std::fabs(Dot(Unit(d), u)))) * Degrees;
    }
  }
  return std::nullopt;
}

std::optional<tVector2f> Focus(const tRippleTank& tank, const tObjectTable& objects,
                               tPhysicsMode mode, int32_t m) {
  // The first focus of that order wins if several are predicted.
  for (const tTheoryLine& line : PredictRays(tank, objects, mode).Lines)
    if (line.Kind == tTheoryKind::Focus && line.M == m && !line.Points.empty())
      return line.Points.front();
  return std::nullopt;
}

// The distance of `p` from the line of wall `wall`.
double DistanceToLine(tVector2f p, const tObjects& wall) {
  const tPlanePoint a = PlanePoint(wall.Position1);
  const tPlanePoint u = Unit(PlanePoint(wall.Position2) - a);
  // Measured to the endless line, not to the wall's ends: for a wall from (0, 0) to (4, 0), the
  // point (10, 3) is 3 away.
  return std::fabs(Cross(u, PlanePoint(p) - a));
}

// The angle between the lines of two line exciters, 0..90 degrees.
double CrossingAngle(const tObjects& a, const tObjects& b) {
  const tPlanePoint u = Unit(PlanePoint(a.Position2) - PlanePoint(a.Position1));
  const tPlanePoint v = Unit(PlanePoint(b.Position2) - PlanePoint(b.Position1));
  // The absolute value folds obtuse angles back, since a line has no sense of direction: 150
  // degrees becomes 30.
  return std::acos(std::fmin(1.0, std::fabs(Dot(u, v)))) * Degrees;
}

}  // namespace

std::optional<double> NoteValue(const tNoteValue& value, const tRippleTank& tank,
                                const tObjectTable& objects, tPhysicsMode mode) {
  const tObjects* object = ObjectAt(objects, value.Object);
  const tObjects* other = ObjectAt(objects, value.Other);
  // Needed for every quantity, even those such as FocusX that use nothing of the object, so a note
  // value must always name an existing one.
  if (!object) return std::nullopt;
  // May be empty without ending the call: cases that need no wavelength, such as Distance or
  // PeriodSeconds, still give a number.
  const std::optional<double> lambda = ExciterWavelengthUnits(tank, *object, mode);
  using Q = tNoteQuantity;
  switch (value.Quantity) {
    case Q::Wavelength:
      return lambda;
    case Q::HalfWavelength:
      if (!lambda) return std::nullopt;
      return *lambda / 2.0;
    case Q::PeriodSeconds:
      return PeriodSeconds(object->Frequency);
    case Q::FrequencyHertz:
      return FrequencyHertz(object->Frequency);
    case Q::WavelengthAt:
      return WavelengthAt(tank, mode, *object, value.At);
    case Q::SlitAngle:
      return SlitAngle(tank, objects, mode, value.Order);
    case Q::FocusX:
    case Q::FocusY: {
      const std::optional<tVector2f> focus = Focus(tank, objects, mode, value.Order);
      if (!focus) return std::nullopt;
      return value.Quantity == Q::FocusX ? focus->x : focus->y;
    }
    case Q::CriticalAngle: {
      // The order of the points matters: At is taken as the slow side, At2 as the fast one.
      const auto slow = WavelengthAt(tank, mode, *object, value.At);
      const auto fast = WavelengthAt(tank, mode, *object, value.At2);
      if (!slow || !fast) return std::nullopt;
      return CriticalAngleDegrees(*slow, *fast);
    }
    case Q::RefractionAngle: {
      const auto lambda1 = WavelengthAt(tank, mode, *object, value.At);
      const auto lambda2 = WavelengthAt(tank, mode, *object, value.At2);
      // The step from At to At2 stands for the boundary's normal, so the two points must lie
      // straight across the boundary from each other, not merely on either side of it.
      const auto incidence = Incidence(*object, value.At, value.At2);
      if (!lambda1 || !lambda2 || !incidence) return std::nullopt;
      return RefractionAngleDegrees(*incidence, *lambda1, *lambda2);
    }
    case Q::BeatPeriod:
      if (!other) return std::nullopt;
      return BeatPeriodSeconds(object->Frequency, other->Frequency);
    case Q::MachAngle: {
      const std::optional<float> mach = MachNumber(*object);
      if (!mach) return std::nullopt;
      return MachAngleDegrees(*mach);
    }
    case Q::DopplerAhead:
    case Q::DopplerBehind: {
      const std::optional<float> mach = MachNumber(*object);
      // Ahead of a source as fast as its wave or faster there is no wave.
      if (!mach || !lambda || (value.Quantity == Q::DopplerAhead && !(*mach < 1.0f)))
        return std::nullopt;
      return value.Quantity == Q::DopplerAhead ? DopplerWavelengthAhead(*lambda, *mach)
                                               : DopplerWavelengthBehind(*lambda, *mach);
    }
    case Q::SteeringAngle: {
      if (!other || !lambda) return std::nullopt;
      // Both the spacing and the phase difference run from Object to Other; swapping the two turns
      // the sign of the phase difference only.
      const double spacing = Length(PlanePoint(other->Position1) - PlanePoint(object->Position1));
      return SteeringAngleDegrees(other->InitPhase - object->InitPhase, *lambda, spacing);
    }
    case Q::LloydMinimum:
      if (!other || !lambda) return std::nullopt;
      // The classic step's walls hold the water at rest, the faithful one's reflect it.
      return LloydDarkDegrees(value.Order, *lambda, DistanceToLine(object->Position1, *other),
                              mode == tPhysicsMode::Classic);
    case Q::StripeSpacing:
      if (!other || !lambda) return std::nullopt;
      return CrossingStripeSpacing(*lambda, CrossingAngle(*object, *other));
    case Q::NodalAngle: {
      if (!other || !lambda) return std::nullopt;
      const double d = Length(PlanePoint(other->Position1) - PlanePoint(object->Position1));
      if (!(d > 0.0)) return std::nullopt;
      // Waves in step cancel where the paths differ by an odd number of half wavelengths. For
      // order 0, a wavelength of 2 and a distance of 4 the sine is 0.5 * 2 / 4 = 0.25.
      return AngleOfSine((value.Order + 0.5) * *lambda / d);
    }
    case Q::Distance:
      if (!other) return std::nullopt;
      return Length(PlanePoint(other->Position1) - PlanePoint(object->Position1));
    case Q::Length:
      return Length(PlanePoint(object->Position2) - PlanePoint(object->Position1));
    case Q::Height:
      if (!other) return std::nullopt;
      // Other is the wall here, and only Position1 of the object counts.
      return DistanceToLine(object->Position1, *other);
    case Q::EllipseFocusX: {
      // Position1 and Position2 are opposite corners of the ellipse's box, in either order, so
      // half their differences are the half-axes.
      const double a = std::fabs(object->Position2.x - object->Position1.x) / 2.0;
      const double b = std::fabs(object->Position2.y - object->Position1.y) / 2.0;
      const std::optional<double> c = EllipseFocalDistance(a, b);
      if (!c) return std::nullopt;
      const double centre = (object->Position1.x + object->Position2.x) / 2.0;
      // The order's sign picks the focus. For x from 0 to 10 the centre is 5, and a focal distance
      // of 4 gives 1 for a negative order, 9 for zero or above.
      return value.Order < 0 ? centre - *c : centre + *c;
    }
  }
  return std::nullopt;
}

tString ExampleNoteText(const tExampleProject& example, const tRippleTank& tank,
                        const tObjectTable& objects, tPhysicsMode mode) {
  // An example without a note skips the predictions altogether.
  if (example.Note.Text.empty()) return {};
  std::vector<tString> numbers;
  for (const tNoteValue& value : example.Note.Values) {
    const std::optional<double> number = NoteValue(value, tank, objects, mode);
    // Every value adds exactly one entry, a dash if need be, so the later numbers keep their
    // places in the pattern.
    numbers.push_back(number ? tText::Decimal(*number, value.Decimals).Shown() : u"–");
  }
  return FillPattern(ShownText("ExampleNotes", example.Note.Text), numbers);
}
