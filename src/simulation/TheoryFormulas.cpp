/*
 * Computes periods, angles and lengths of waves from plain numbers, with no shared state. Where a
 * function returns an optional, input outside its formula's range gives an empty one, and callers
 * in the chain pass that on: hertz and beat period rest on PeriodSeconds, which rests on
 * PeriodSteps. The angle functions check their own input, form a sine and leave the range test and
 * the conversion to degrees to AngleOfSine.
 */
#include "TheoryFormulas.h"

#include <cmath>
#include <cstdlib>

#include "TarvoRecords.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degrees = 180.0 / Pi;

}  // namespace

std::optional<double> PeriodSteps(int32_t frequency) {
  if (frequency < 1 || frequency > 359) return std::nullopt;
  return 360.0 / frequency;
}

std::optional<double> PeriodSeconds(int32_t frequency) {
  const std::optional<double> steps = PeriodSteps(frequency);
  if (!steps) return std::nullopt;
  return *steps * MillisecondsPerStep / 1000.0;
}

std::optional<double> FrequencyHertz(int32_t frequency) {
  const std::optional<double> seconds = PeriodSeconds(frequency);
  if (!seconds) return std::nullopt;
  return 1.0 / *seconds;
}

// Equal frequencies differ by 0, which PeriodSteps rejects, so they have no beat; 10 and 12 differ
// by 2 and beat every 180 steps.
std::optional<double> BeatPeriodSeconds(int32_t frequency1, int32_t frequency2) {
  return PeriodSeconds(std::abs(frequency1 - frequency2));
}

std::optional<double> AngleOfSine(double sine) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(std::fabs(sine) <= 1.0)) return std::nullopt;
  return std::asin(sine) * Degrees;
}

std::optional<double> CriticalAngleDegrees(double lambdaSlow, double lambdaFast) {
  if (!(lambdaSlow > 0.0) || !(lambdaFast > lambdaSlow)) return std::nullopt;
  return AngleOfSine(lambdaSlow / lambdaFast);
}

std::optional<double> RefractionAngleDegrees(double incidence, double lambda1, double lambda2) {
  if (!(lambda1 > 0.0) || !(lambda2 > 0.0)) return std::nullopt;
  const double sine = std::sin(incidence / Degrees) * lambda2 / lambda1;
  // Stricter than AngleOfSine: a sine of exactly 1 already counts as no refracted ray.
  if (!(std::fabs(sine) < 1.0)) return std::nullopt;
  return AngleOfSine(sine);
}

std::optional<double> MachAngleDegrees(double mach) {
  if (!(mach > 1.0)) return std::nullopt;
  return AngleOfSine(1.0 / mach);
}

double DopplerWavelengthAhead(double lambda, double mach) { return lambda * (1.0 - mach); }

double DopplerWavelengthBehind(double lambda, double mach) { return lambda * (1.0 + mach); }

std::optional<double> SteeringAngleDegrees(double phaseStep, double lambda, double spacing) {
  if (!(spacing > 0.0)) return std::nullopt;
  return AngleOfSine(phaseStep / 360.0 * lambda / spacing);
}

std::optional<double> LloydDarkDegrees(int32_t k, double lambda, double height,
                                       bool wallHoldsAtRest) {
  if (!(height > 0.0) || k < 1) return std::nullopt;
  // With lambda 4 and height 4, k = 1 gives the sine 0.5 (30 degrees) for a wall at rest,
  // otherwise 0.25.
  const double order = wallHoldsAtRest ? k : k - 0.5;
  return AngleOfSine(order * lambda / (2.0 * height));
}

std::optional<double> EllipseFocalDistance(double a, double b) {
  if (!(b > 0.0) || !(a >= b)) return std::nullopt;
  return std::sqrt(a * a - b * b);
}

std::optional<double> CrossingStripeSpacing(double lambda, double crossing) {
  const double half = std::sin(crossing / 2.0 / Degrees);
  // Near 0 or 360 degrees the sine vanishes and the spacing would grow without bound; at 60
  // degrees it equals lambda.
  if (!(std::fabs(half) > 1e-9)) return std::nullopt;
  return lambda / (2.0 * std::fabs(half));
}
