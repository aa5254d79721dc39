#include "ColorSchemes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "UserTexts.h"

namespace {

struct tSchemeEntry {
  tColorScheme Scheme;
  std::u16string_view Name;
  std::u16string_view Caption;
};

// clang-format off
constexpr std::array<tSchemeEntry, 6> Schemes{{
    {tColorScheme::Water,      u"WATER",         VELMORA_TEXT16("Panels", "Wasser")},
    {tColorScheme::BlackWhite, u"BLACK & WHITE", VELMORA_TEXT16("Panels", "Graustufen")},
    {tColorScheme::RedGreen,   u"RED & GREEN",   VELMORA_TEXT16("Panels", "Grün-Rot")},
    {tColorScheme::Amplitude,  u"AMPLITUDE",     VELMORA_TEXT16("Panels", "Amplitude")},
    {tColorScheme::BlueOrange, u"BLUE & ORANGE", VELMORA_TEXT16("Panels", "Blau-Orange")},
    {tColorScheme::Viridis,    u"VIRIDIS",       VELMORA_TEXT16("Panels", "Viridis")},
}};
// clang-format on

constexpr bool InListOrder() {
  for (size_t i = 0; i < Schemes.size(); ++i)
    if (Schemes[i].Scheme != ColorSchemes[i]) return false;
  return true;
}
// The lookups search and would work in another order, but this check also proves that no scheme
// lacks a row, which EntryOf relies on.
static_assert(InListOrder(), "one row per scheme, in the order of ColorSchemes");

const tSchemeEntry& EntryOf(tColorScheme scheme) {
  for (const tSchemeEntry& entry : Schemes)
    if (entry.Scheme == scheme) return entry;
  return Schemes.front();  // not reached: every scheme has its row
}

}  // namespace

std::optional<tColorScheme> ColorSchemeOf(const tString& storedName) {
  for (const tSchemeEntry& entry : Schemes)
    if (entry.Name == storedName) return entry.Scheme;
  return std::nullopt;
}

// The view covers a whole literal, so data() is zero-terminated and stays valid for the program's
// run.
const char16_t* ColorSchemeName(tColorScheme scheme) { return EntryOf(scheme).Name.data(); }

const char16_t* ColorSchemeCaption(tColorScheme scheme) { return EntryOf(scheme).Caption.data(); }

namespace {

// The ordered scale of the intensity at nine even steps from 0 to 1 (the
// "viridis" map of perceptually even lightness), 0xRRGGBB: readable on both
// backgrounds, and without the sign colours, which an intensity has none of.
constexpr std::array<uint32_t, 9> IntensityScale = {
    0x440154, 0x482878, 0x3E4989, 0x31688E, 0x26828E, 0x1F9E89, 0x35B779, 0x6ECE58, 0xFDE725};

uint32_t Channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFFu; }

}  // namespace

uint32_t IntensityColor(float z, int32_t contrast, int32_t alpha) {
  double t = std::fabs(static_cast<double>(z)) * 2.0 * contrast / 255.0;
  // clamp lets NaN through, and converting NaN to an index is undefined, so it becomes 0 first.
  t = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
  const double position = t * (IntensityScale.size() - 1);
  // Capped at 7 so that low + 1 stays inside the table: t = 1 gives position 8, low 7 and f = 1,
  // the last colour exactly.
  const auto low = static_cast<size_t>(std::min(position, IntensityScale.size() - 2.0));
  const double f = position - static_cast<double>(low);
  // With z = 0.5 and contrast 100, t is 0.392, position 3.137, low 3 and f 0.137; red goes from 49
  // towards 38 and rounds to 47.
  const auto mix = [&](int shift) {
    const double a = Channel(IntensityScale[low], shift),
                 b = Channel(IntensityScale[low + 1], shift);
    return static_cast<int32_t>(std::lrint(a + (b - a) * f));
  };
  // Without the clamp an alpha of 256 would be shifted out of the word and leave 0.
  return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 |
         static_cast<uint32_t>(mix(16)) << 16 | static_cast<uint32_t>(mix(8)) << 8 |
         static_cast<uint32_t>(mix(0));
}

namespace {

// The diverging scheme's ends and middle, 0xRRGGBB: a blue and an orange of
// the colour-blind-safe diverging maps (they differ in lightness and along
// the blue-yellow axis, which red-green colour blindness keeps), and white.
constexpr uint32_t TroughBlue = 0x2166AC, RestWhite = 0xF7F7F7, CrestOrange = 0xE66101;

}  // namespace

uint32_t BlueOrangeColor(float h, int32_t contrast, int32_t alpha) {
  double t = static_cast<double>(h) * contrast / 85.0;
  t = std::isnan(t) ? 0.0 : std::clamp(t, -1.0, 1.0);
  const uint32_t end = t < 0 ? TroughBlue : CrestOrange;
  const double f = std::fabs(t);
  const auto mix = [&](int shift) {
    const double a = Channel(RestWhite, shift), b = Channel(end, shift);
    return static_cast<uint32_t>(std::lrint(a + (b - a) * f));
  };
  return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | mix(16) << 16 | mix(8) << 8 |
         mix(0);
}
