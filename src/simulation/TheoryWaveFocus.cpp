// The brightest point of the wave a bundle of rays carries behind a prism,
// summed after Huygens and Kirchhoff: on a line across the axis each ray's
// tube carries its share of the incident power, so there its amplitude is
// sqrt(spacing / (width cos(theta))), theta the ray's angle to the axis,
// and every piece of the line sends a two-dimensional wave whose amplitude
// falls off as 1 / sqrt(r), weighted by the mean of the cosines of the ray's
// and the receiver's angle to the axis (the obliquity factor). Losses by
// reflection at the outlines are left out: the share of the power a ray
// keeps varies little across the opening except where it grazes.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "TheoryLens.h"

namespace {

constexpr double StepsPerWavelength = 16.0;  // along the axis

// A ray's crossing of the line across the axis.
struct tCrossing {
  double across = 0;  // along the line, from the axis
  tPlanePoint at;
  double phase = 0;   // periods
  double cosine = 0;  // of the ray's angle to the axis
};

}  // namespace

std::optional<tPlanePoint> BrightestOnAxis(const std::vector<tExitRay>& rays, double spacing,
                                           double lambda, tPlanePoint axisFrom, tPlanePoint axis,
                                           double reach) {
  const tPlanePoint across = Perpendicular(axis);
  // The line across the axis lies behind the furthest exit.
  double behind = 0.0;
  for (const tExitRay& ray : rays) behind = std::max(behind, Dot(ray.At - axisFrom, axis));
  std::vector<tCrossing> crossings;
  for (const tExitRay& ray : rays) {
    const double cosine = Dot(ray.Heading, axis);
    if (!(cosine > 0.0)) continue;
    const double t = (behind - Dot(ray.At - axisFrom, axis)) / cosine;
    const tPlanePoint at = ray.At + t * ray.Heading;
    crossings.push_back({Dot(at - axisFrom, across), at, ray.Phase + t / lambda, cosine});
  }
  if (crossings.size() < 3) return std::nullopt;
  // The amplitude times the width of each tube: sqrt(spacing width / cos).
  std::vector<double> weights(crossings.size());
  for (size_t i = 0; i < crossings.size(); ++i) {
    const size_t before = i == 0 ? 0 : i - 1, after = std::min(i + 1, crossings.size() - 1);
    const double width = std::fabs(crossings[after].across - crossings[before].across) /
                         static_cast<double>(after - before);
    weights[i] = std::sqrt(spacing * width / crossings[i].cosine);
  }

  const double step = lambda / StepsPerWavelength;
  const double first = behind + 0.25 * lambda;  // out of the line's nearest field
  const auto count = static_cast<int64_t>(std::floor((reach - first) / step));
  if (count < 3) return std::nullopt;
  std::vector<double> brightness(static_cast<size_t>(count) + 1);
  for (int64_t j = 0; j <= count; ++j) {
    const double s = first + static_cast<double>(j) * step;
    const tPlanePoint p = axisFrom + s * axis;
    std::complex<double> sum = 0.0;
    for (size_t i = 0; i < crossings.size(); ++i) {
      const double r = Length(p - crossings[i].at);
      const double obliquity = 0.5 * (crossings[i].cosine + (s - behind) / r);
      const double phase = 2.0 * std::numbers::pi * (crossings[i].phase + r / lambda);
      sum += (weights[i] * obliquity / std::sqrt(r)) * std::polar(1.0, phase);
    }
    brightness[static_cast<size_t>(j)] = std::norm(sum);
  }
  const auto best = static_cast<size_t>(std::max_element(brightness.begin(), brightness.end()) -
                                        brightness.begin());
  if (best == 0 || best + 1 == brightness.size()) return std::nullopt;
  // The vertex of the parabola through the best sample and its neighbours.
  const double a = brightness[best - 1], b = brightness[best], c = brightness[best + 1];
  const double curvature = a - 2.0 * b + c;
  const double offset = curvature < 0.0 ? 0.5 * (a - c) / curvature : 0.0;
  return axisFrom + (first + (static_cast<double>(best) + offset) * step) * axis;
}
