/*
 * Converts between stored tank and scene values and the whole-number positions of the panel's
 * sliders and scheme list. The functions come in pairs, one per direction, and keep no state apart
 * from the scheme list, which is built once. A scaling changed in one direction must change in the
 * other, or a control would show something else than it wrote.
 */
#include "SettingsRules.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "ColorSchemes.h"
#include "TarvoRounding.h"

tTankSectionValues TankSectionValues(const tRippleTank& tank) {
  // Rounding, not truncating, brings the slider back to where it was: 0.7 as a single is slightly
  // less, times 100 about 69.9999988, and still shows as 70.
  return {tank.Speed, RoundHalfEven(static_cast<double>(tank.Fluidity) * 100), tank.BorderDamping,
          RoundHalfEven(static_cast<double>(tank.BorderDampingFactor) * 10), tank.BorderWidth};
}

float FluidityOf(int32_t position) { return static_cast<float>(position / 100.0); }
float DampingFactorOf(int32_t position) { return static_cast<float>(position / 10.0); }

const std::array<tSchemeItem, 4>& SchemeItems() {
  static const std::array<tSchemeItem, 4> items = [] {
    std::array<tSchemeItem, 4> list{};
    for (size_t i = 0; i < list.size(); ++i)
      list[i] = {ColorSchemeCaption(ColorSchemes[i]), ColorSchemeName(ColorSchemes[i])};
    return list;
  }();
  return items;
}

int32_t SchemeIndex(const tString& scheme) {
  const std::optional<tColorScheme> known = ColorSchemeOf(scheme);
  if (!known) return -1;
  const auto at = std::find(ColorSchemes.begin(), ColorSchemes.end(), *known);
  return static_cast<int32_t>(at - ColorSchemes.begin());
}

int32_t ContrastOf(int32_t position) { return position * 10; }
int32_t WaterAlphaOf(int32_t position) { return (100 - position) * 255 / 100; }

int32_t ContrastPosition(int32_t contrast) {
  return std::clamp(RoundHalfEven(contrast / 10.0), 0, ContrastMax);
}

// WaterAlphaOf drops fractions, so the nearest alpha is searched for instead of computed. For 248,
// positions 2 (249) and 3 (247) are equally near, and the strict comparison keeps 2.
int32_t TransparencyPosition(int32_t waterAlpha) {
  int32_t best = 0;
  for (int32_t p = 1; p <= TransparencyMax; ++p) {
    const int64_t distance = std::llabs(static_cast<int64_t>(WaterAlphaOf(p)) - waterAlpha);
    if (distance < std::llabs(static_cast<int64_t>(WaterAlphaOf(best)) - waterAlpha)) best = p;
  }
  return best;
}
