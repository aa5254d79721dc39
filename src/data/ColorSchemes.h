#pragma once
// The colour schemes of the water, named once. The scene keeps its scheme as
// the upper-case string a project file stores ("WATER", "RED & GREEN"); code
// asks this header what such a string means instead of comparing it itself.
// Implemented in ColorSchemes.cpp.

#include <array>
#include <optional>

#include "TarvoRecords.h"

enum class tColorScheme { Water, BlackWhite, RedGreen, Amplitude };

// Every scheme, in the order of the settings panel's list.
inline constexpr std::array<tColorScheme, 4> ColorSchemes{
    tColorScheme::Water, tColorScheme::BlackWhite, tColorScheme::RedGreen, tColorScheme::Amplitude};

// The scheme a stored name means, by exact comparison; nothing for any other
// string, which only a project file can bring (the water pass then leaves the
// colours alone and the settings list shows no item).
std::optional<tColorScheme> ColorSchemeOf(const tString& storedName);

// The stored name ("WATER", "BLACK & WHITE", "RED & GREEN", "AMPLITUDE").
const char16_t* ColorSchemeName(tColorScheme scheme);
// The settings list's German item ("Wasser", "Graustufen", "Grün-Rot", "Amplitude").
const char16_t* ColorSchemeCaption(tColorScheme scheme);
