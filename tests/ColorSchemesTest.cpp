// The colour schemes named once: the stored names of project files, the
// settings list's captions in its order, and the exact reading of a name.

#include <gtest/gtest.h>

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
