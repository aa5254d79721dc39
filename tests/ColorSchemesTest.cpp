// The colour schemes named once: the stored names of project files, the
// settings list's captions in its order, and the exact reading of a name.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>

#include "ColorSchemes.h"
#include "TarvoStrings.h"

TEST(ColorSchemes, EveryStoredNameReadsBackAsItsSchemeInListOrder) {
  struct tRow {
    tColorScheme scheme;
    const char16_t* name;
    const char16_t* caption;
  };
  const tRow rows[] = {
      {tColorScheme::Water, u"WATER", u"Wasser"},
      {tColorScheme::BlackWhite, u"BLACK & WHITE", u"Graustufen"},
      {tColorScheme::RedGreen, u"RED & GREEN", u"Grün-Rot"},
      {tColorScheme::Amplitude, u"AMPLITUDE", u"Amplitude"},
  };
  ASSERT_EQ(ColorSchemes.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(ToUtf8(rows[i].name));
    EXPECT_EQ(ColorSchemes[i], rows[i].scheme);
    EXPECT_EQ(tString(ColorSchemeName(rows[i].scheme)), tString(rows[i].name));
    EXPECT_EQ(tString(ColorSchemeCaption(rows[i].scheme)), tString(rows[i].caption));
    EXPECT_EQ(ColorSchemeOf(rows[i].name), rows[i].scheme);
  }
}

TEST(ColorSchemes, OtherSpellingsAreNoScheme) {
  for (const char16_t* name : {u"water", u"", u"WATER ", u" WATER", u"RED&GREEN", u"Wasser"}) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_EQ(ColorSchemeOf(name), std::nullopt);
  }
}

// The intensity's colours: the scale's ends at still and at full water, the
// gain of the "AMPLITUDE" scheme (|z| x 2 x contrast on 0..255), both signs
// alike, lightness rising all the way, and no trouble with NaN.
TEST(IntensityColors, RunFromDarkStillToBrightStrongWaterAtTheSchemesGain) {
  EXPECT_EQ(IntensityColor(0.0f, 500, 229), 0xE5440154u);
  EXPECT_EQ(IntensityColor(0.255f, 500, 255), 0xFFFDE725u);  // 0.255 x 2 x 500 = 255
  EXPECT_EQ(IntensityColor(9.0f, 500, 255), 0xFFFDE725u);
  EXPECT_EQ(IntensityColor(-0.1f, 500, 255), IntensityColor(0.1f, 500, 255));
  EXPECT_EQ(IntensityColor(0.1f, 0, 255), IntensityColor(0.0f, 0, 255));
  EXPECT_EQ(IntensityColor(std::nanf(""), 500, 255), IntensityColor(0.0f, 500, 255));
  const auto lightness = [](uint32_t argb) {
    return 0.2126 * ((argb >> 16) & 0xFF) + 0.7152 * ((argb >> 8) & 0xFF) + 0.0722 * (argb & 0xFF);
  };
  double last = -1;
  for (int step = 0; step <= 64; ++step) {
    const double l = lightness(IntensityColor(0.255f * step / 64, 500, 255));
    EXPECT_GE(l, last - 0.5) << step;  // rounding may hold a step level
    last = l;
  }
}
