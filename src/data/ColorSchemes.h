#pragma once
// The colour schemes of the water, named once. The scene keeps its scheme as
// the upper-case string a project file stores ("WATER", "RED & GREEN"); code
// asks this header what such a string means instead of comparing it itself.
// Beside them the one ordered colour scale of the intensity display.
// Implemented in ColorSchemes.cpp.

#include <array>
#include <cstdint>
#include <optional>

#include "TarvoRecords.h"

// BlueOrange and Viridis read alike for red-green colour-blind eyes:
// crests orange and troughs blue about a white rest, and the heights'
// magnitude on the intensity's own perceptually even scale.
enum class tColorScheme { Water, BlackWhite, RedGreen, Amplitude, BlueOrange, Viridis };

// Every scheme, in the order of the settings panel's list.
inline constexpr std::array<tColorScheme, 6> ColorSchemes{
    tColorScheme::Water,     tColorScheme::BlackWhite, tColorScheme::RedGreen,
    tColorScheme::Amplitude, tColorScheme::BlueOrange, tColorScheme::Viridis};

// The scheme a stored name means, by exact comparison; nothing for any other
// string, which only a project file can bring (the water pass then leaves the
// colours alone and the settings list shows no item).
std::optional<tColorScheme> ColorSchemeOf(const tString& storedName);

// The stored name ("WATER", "BLACK & WHITE", "RED & GREEN", "AMPLITUDE",
// "BLUE & ORANGE", "VIRIDIS"). Older versions show no water for the last two.
const char16_t* ColorSchemeName(tColorScheme scheme);
// The settings list's German item ("Wasser", "Graustufen", "Grün-Rot",
// "Amplitude", "Blau-Orange", "Viridis").
const char16_t* ColorSchemeCaption(tColorScheme scheme);

// The colour of a water vertex of height h (world units) in "BLUE & ORANGE",
// 0xAARRGGBB with alpha `alpha`: white at rest, towards orange for crests and
// blue for troughs, full at |h| x contrast = 85 (where "RED & GREEN", the
// scheme it stands in for, is full).
uint32_t BlueOrangeColor(float h, int32_t contrast, int32_t alpha);

// The colour of a water vertex of root mean square height z (world units) in
// the intensity display, 0xAARRGGBB with alpha `alpha`: a perceptually
// ordered scale from dark violet (still) over blue and green to yellow
// (strong). The gain is that of the "AMPLITUDE" scheme, |z| x 2 x contrast
// on 0..255, so the same contrast shows heights and intensities alike.
uint32_t IntensityColor(float z, int32_t contrast, int32_t alpha);
