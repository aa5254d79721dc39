#pragma once
// The textbook's formulas for what an example shows and its note quotes
// (ExampleNotes.h), beside the theory's lines (Theory.h): plain functions of
// wavelengths, frequencies, distances and Mach numbers. Wavelengths and
// distances in tank units, angles in degrees, times in steps or seconds of
// simulated time (MillisecondsPerStep per step), frequencies in degrees of
// phase per step as the exciters hold them. Where the formula has no answer
// (a sine beyond 1, equal frequencies) the result is empty.
// Implemented in TheoryFormulas.cpp.

#include <cstdint>
#include <optional>

// The period of an exciter of `frequency` degrees per step: 360 / frequency
// steps; empty outside 1..359.
std::optional<double> PeriodSteps(int32_t frequency);
// The same in seconds of simulated time.
std::optional<double> PeriodSeconds(int32_t frequency);
// Its frequency in hertz of simulated time, 1 / PeriodSeconds.
std::optional<double> FrequencyHertz(int32_t frequency);

// The beat of two exciters of near frequencies: the loudness swells with
// |f1 - f2|, so one beat lasts 360 / |f1 - f2| steps, in seconds; empty for
// equal frequencies.
std::optional<double> BeatPeriodSeconds(int32_t frequency1, int32_t frequency2);

// The angle of a direction whose sine is `sine`, degrees; empty beyond 1.
std::optional<double> AngleOfSine(double sine);

// Total reflection: from water of wavelength `lambdaSlow` towards water of
// the longer `lambdaFast` every ray steeper than asin(lambdaSlow /
// lambdaFast) to the boundary's normal is reflected; empty when the far
// water is not faster.
std::optional<double> CriticalAngleDegrees(double lambdaSlow, double lambdaFast);

// Snell's law at one frequency: a ray at `incidence` degrees to the normal
// from water of `lambda1` into water of `lambda2` goes on at asin(sin(incidence)
// lambda2 / lambda1); empty where it is totally reflected.
std::optional<double> RefractionAngleDegrees(double incidence, double lambda1, double lambda2);

// The half opening angle of the Mach cone of a source moving at `mach` times
// the wave's speed: asin(1 / mach); empty at and below 1 (no cone).
std::optional<double> MachAngleDegrees(double mach);

// The wavelengths ahead of and behind a source moving at `mach` (< 1) whose
// wave at rest is `lambda` long: lambda (1 - mach) and lambda (1 + mach).
double DopplerWavelengthAhead(double lambda, double mach);
double DopplerWavelengthBehind(double lambda, double mach);

// A row of sources `spacing` apart whose phases grow by `phaseStep` degrees
// from one to the next sends its main beam at asin(phaseStep / 360 * lambda /
// spacing) to the row's normal, turned towards the sources that lag; empty
// where that sine exceeds 1.
std::optional<double> SteeringAngleDegrees(double phaseStep, double lambda, double spacing);

// Lloyd's mirror: a source `height` above a reflecting wall and its image
// behind it interfere. A wall that holds the water at rest (the classic
// step's) turns the reflected wave's phase over: the water along the wall is
// dark and the dark directions lie at 2 height sin(alpha) = k lambda; a wall
// that reflects as a rigid edge of real water (the faithful step's) keeps
// the phase: 2 height sin(alpha) = (k - 1/2) lambda. The k-th dark direction
// above the wall (k >= 1), degrees; empty beyond the highest.
std::optional<double> LloydDarkDegrees(int32_t k, double lambda, double height,
                                       bool wallHoldsAtRest);

// An ellipse of semi-axes `a` and `b` has its foci sqrt(a^2 - b^2) from its
// centre on the longer axis: a wave from one focus, mirrored by the ellipse,
// meets in the other one (a circle's are its centre, 0). Empty unless a >= b > 0.
std::optional<double> EllipseFocalDistance(double a, double b);

// Two plane waves of one wavelength crossing at `crossing` degrees make
// stripes of standing water lambda / (2 sin(crossing / 2)) apart across the
// bisector of their directions; empty for parallel waves.
std::optional<double> CrossingStripeSpacing(double lambda, double crossing);
