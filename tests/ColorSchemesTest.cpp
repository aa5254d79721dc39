// The colour schemes named once: the stored names of project files, the
// settings list's captions in its order, and the exact reading of a name.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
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
      {tColorScheme::BlueOrange, u"BLUE & ORANGE", u"Blau-Orange"},
      {tColorScheme::Viridis, u"VIRIDIS", u"Viridis"},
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

namespace {

// ---- Colour as eyes see it: CIE L*a*b*, and red-green colour blindness
// simulated by the matrices of Machado, Oliveira and Fernandes (2009,
// severity 1) on linear sRGB.
struct tLab {
  double L, a, b;
};

double Linear(uint32_t channel) {
  const double s = channel / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

using tVision = std::array<std::array<double, 3>, 3>;
constexpr tVision NormalVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr tVision Deuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr tVision Protanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

tLab Seen(uint32_t argb, const tVision& vision) {
  const double in[3] = {Linear(argb >> 16 & 255), Linear(argb >> 8 & 255), Linear(argb & 255)};
  double rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] =
        std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0, 1.0);
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const tLab& p, const tLab& q) {
  return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b);
}

// The difference of two colours' hues, degrees (0..180): what tells "above"
// from "below" apart beside lightness.
double HueDifference(const tLab& p, const tLab& q) {
  const double d = std::fabs(std::atan2(p.b, p.a) - std::atan2(q.b, q.a)) * 180 / std::numbers::pi;
  return d > 180 ? 360 - d : d;
}

}  // namespace

// "BLUE & ORANGE": white at rest, lightness falling evenly towards both
// ends, and crests and troughs told apart by their colour also by red-green
// colour-blind eyes, unlike "RED & GREEN", whose ends those eyes see in one
// hue (told apart only by lightness).
TEST(ColorBlindSchemes, BlueOrangeTellsCrestsFromTroughsForEveryEye) {
  const int contrast = 500;
  const float full = 85.0f / contrast;
  EXPECT_EQ(BlueOrangeColor(0, contrast, 255), 0xFFF7F7F7u);
  EXPECT_EQ(BlueOrangeColor(full, contrast, 200), 0xC8E66101u);
  EXPECT_EQ(BlueOrangeColor(-9.0f, contrast, 255), 0xFF2166ACu);
  EXPECT_EQ(BlueOrangeColor(std::nanf(""), contrast, 255), 0xFFF7F7F7u);
  for (const float sign : {-1.0f, 1.0f}) {
    double last = 101;
    for (int step = 0; step <= 32; ++step) {
      const double l =
          Seen(BlueOrangeColor(sign * full * step / 32, contrast, 255), NormalVision).L;
      EXPECT_LT(l, last + 0.3) << sign << " " << step;
      last = l;
    }
  }
  const auto ends = [](auto color, const tVision& vision) {
    return HueDifference(Seen(color(true), vision), Seen(color(false), vision));
  };
  const auto blueOrange = [&](bool crest) {
    return BlueOrangeColor(crest ? full : -full, contrast, 255);
  };
  // RED & GREEN's ends as the water pass draws them: (v, 0, 50) and (0, v, 50).
  const auto redGreen = [](bool crest) { return crest ? 0xFF00FF32u : 0xFFFF0032u; };
  for (const tVision* vision : {&Deuteranopia, &Protanopia}) {
    EXPECT_GT(ends(blueOrange, *vision), 90);  // 173 degrees apart
    EXPECT_LT(ends(redGreen, *vision), 30);    // 0.2: one hue
    EXPECT_GT(Difference(Seen(blueOrange(true), *vision), Seen(blueOrange(false), *vision)), 40);
  }
}

// "VIRIDIS" draws |height| on the intensity's scale: its lightness rises all
// the way for every eye, so a stronger wave always looks brighter.
TEST(ColorBlindSchemes, ViridisLightnessRisesForEveryEye) {
  for (const tVision* vision : {&NormalVision, &Deuteranopia, &Protanopia}) {
    double last = -1;
    for (int step = 0; step <= 64; ++step) {
      const double l = Seen(IntensityColor(0.255f * step / 64, 500, 255), *vision).L;
      EXPECT_GT(l, last - 0.3) << step;
      last = l;
    }
    EXPECT_GT(last, 80);  // from dark violet to bright yellow
  }
}
