#pragma once
// The rules of the settings panel, without widgets: what the tank section
// shows for the tank and what its sliders write, and the scalings of the
// display section (colour scheme, contrast, water transparency) both ways.
// Implemented in SettingsRules.cpp.

#include <array>
#include <cstdint>

#include "TarvoRecords.h"

// ---- The tank section "Wellenwanne" ----

// What the five controls show for the tank: Round(Fluidity x 100), Speed,
// BorderDamping, BorderWidth and Round(BorderDampingFactor x 10), halves to even.
struct tTankSectionValues {
  int32_t Speed;
  int32_t Fluidity;
  bool Damping;
  int32_t DampingFactor;
  int32_t BorderWidth;
};
tTankSectionValues TankSectionValues(const tRippleTank& tank);

// The fluidity of slider position p: p / 100 as the nearest single.
float FluidityOf(int32_t position);
// The damping factor of slider position p: p / 10 as the nearest single.
float DampingFactorOf(int32_t position);

// ---- The display section "Darstellung" ----

// The colour scheme list: the schemes of ColorSchemes.h in their order.
struct tSchemeItem {
  const char16_t* Caption;  // the list's German item
  const char16_t* Scheme;   // the stored name
};
// "Wasser", "Graustufen", "Grün-Rot", "Amplitude", in this order.
const std::array<tSchemeItem, 4>& SchemeItems();
// The item of a stored scheme name; -1 for a name that is none of the four,
// which leaves the list without a current item.
int32_t SchemeIndex(const tString& scheme);

// Contrast := position x 10.
int32_t ContrastOf(int32_t position);
// WaterAlpha := (100 - position) x 255 div 100.
int32_t WaterAlphaOf(int32_t position);

// The positions that show the scene's values: Round(Contrast / 10) within
// 0..100, and the transparency position 0..90 whose alpha is nearest to
// WaterAlpha (the lower position on a tie).
int32_t ContrastPosition(int32_t contrast);
int32_t TransparencyPosition(int32_t waterAlpha);

inline constexpr int32_t ContrastMax = 100;
inline constexpr int32_t TransparencyMax = 90;
