#include "ColorSchemes.h"

#include <string_view>

namespace {

struct tSchemeEntry {
  tColorScheme Scheme;
  std::u16string_view Name;
  std::u16string_view Caption;
};

// clang-format off
constexpr std::array<tSchemeEntry, 4> Schemes{{
    {tColorScheme::Water,      u"WATER",         u"Wasser"},
    {tColorScheme::BlackWhite, u"BLACK & WHITE", u"Graustufen"},
    {tColorScheme::RedGreen,   u"RED & GREEN",   u"Grün-Rot"},
    {tColorScheme::Amplitude,  u"AMPLITUDE",     u"Amplitude"},
}};
// clang-format on

constexpr bool InListOrder() {
  for (size_t i = 0; i < Schemes.size(); ++i)
    if (Schemes[i].Scheme != ColorSchemes[i]) return false;
  return true;
}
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

const char16_t* ColorSchemeName(tColorScheme scheme) { return EntryOf(scheme).Name.data(); }

const char16_t* ColorSchemeCaption(tColorScheme scheme) { return EntryOf(scheme).Caption.data(); }
