// The kinds of objects named once: the stored strings, families, corners and
// the readings of the Boolean bytes that stored files may bring.

#include <gtest/gtest.h>

#include "ObjectKinds.h"
#include "ObjectList.h"
#include "UTarvoObjectProcedures.h"

// Checks the mapping between stored category strings, object kinds, families and prism corners,
// and how odd Boolean bytes are read. A table of cases drives the string lookups in both
// directions, with misspelt and empty strings expected to give Unknown. A second test makes a
// default object of each kind and derives kind and family back from what was stored. The last one
// feeds bytes other than 0 and 1 to the readers, the object list and the accessor.
struct tKindCase {
  const char16_t* category;
  tObjectKind kind;
  const char16_t* model;
  int32_t corners;         // PrismCorners
  int32_t topViewCorners;  // TopViewPrismCorners
};

TEST(ObjectKinds, EveryStoredStringHasItsKindFamilyAndCorners) {
  const tKindCase cases[] = {
      {u"SINGLE EXCITER", tObjectKind::SingleExciter, u"EXCITER", 0, 3},
      {u"PARALLEL EXCITER", tObjectKind::ParallelExciter, u"EXCITER", 0, 3},
      {u"RANDOM EXCITER", tObjectKind::RandomExciter, u"EXCITER", 0, 3},
      {u"DROP EXCITER", tObjectKind::DropExciter, u"EXCITER", 0, 3},
      {u"LINEAR WALL", tObjectKind::LinearWall, u"WALL", 0, 3},
      {u"RECTANGLE WALL", tObjectKind::RectangleWall, u"WALL", 0, 3},
      {u"CIRCLE WALL", tObjectKind::CircleWall, u"WALL", 0, 3},
      {u"ELLIPSE WALL", tObjectKind::EllipseWall, u"WALL", 0, 3},
      {u"3-SIDED PRISM", tObjectKind::Prism3, u"PRISM", 3, 3},
      {u"4-SIDED PRISM", tObjectKind::Prism4, u"PRISM", 4, 4},
      {u"5-SIDED PRISM", tObjectKind::Prism5, u"PRISM", 5, 5},
      {u"ELLIPSE PRISM", tObjectKind::EllipsePrism, u"PRISM", 0, 3},
      {u"SCREEN", tObjectKind::Screen, u"SCREEN", 0, 3},
      {u"PARABOLIC MIRROR", tObjectKind::ParabolicMirror, u"WALL", 0, 3},
      {u"SLIT PLATE", tObjectKind::SlitPlate, u"WALL", 0, 3},
      // Comparisons are exact: other spellings are unknown kinds.
      {u"screen", tObjectKind::Unknown, u"", 0, 3},
      {u"6-SIDED PRISM", tObjectKind::Unknown, u"", 0, 3},
      {u"", tObjectKind::Unknown, u"", 0, 3},
  };
  for (const tKindCase& c : cases) {
    const std::u16string category = c.category;
    SCOPED_TRACE(std::string(category.begin(), category.end()));
    EXPECT_EQ(KindOfCategory(category), c.kind);
    // The family is reached through the kind, so an unknown string must end in an empty family
    // name.
    EXPECT_EQ(tString(FamilyName(FamilyOfKind(c.kind))), tString(c.model));
    EXPECT_EQ(PrismCorners(c.kind), c.corners);
    // The top view count is 3 for whatever is not a prism with 4 or 5 corners, even where
    // PrismCorners gives 0.
    EXPECT_EQ(TopViewPrismCorners(c.kind), c.topViewCorners);
    // Several strings lead to Unknown, so there is no way back from it to the string.
    if (c.kind != tObjectKind::Unknown) {
      EXPECT_EQ(tString(CategoryName(c.kind)), category);
    }
  }
}

TEST(ObjectKinds, ConstructorsStoreTheStringsOfTheirKind) {
  tObjectTable objects;
  tRandomGenerator random(3);
  // Relies on the kinds being numbered from 0 without gaps and Unknown coming last. A kind added
  // before Unknown is covered at once, but the count of 15 below must then grow.
  for (int k = 0; k < static_cast<int>(tObjectKind::Unknown); ++k) {
    const auto kind = static_cast<tObjectKind>(k);
    ASSERT_FALSE(AddDefaultObject(objects, kind, random).empty());
    EXPECT_EQ(KindOf(objects.back()), kind);
    EXPECT_EQ(FamilyOf(objects.back()), FamilyOfKind(kind));
  }
  // Unknown returns an empty name and adds nothing, which the size check confirms.
  EXPECT_TRUE(AddDefaultObject(objects, tObjectKind::Unknown, random).empty());
  EXPECT_EQ(objects.size(), 15u);
}

TEST(ObjectKinds, OddBooleanBytesKeepTheirReadingInEachPlace) {
  struct tByteCase {
    uint8_t byte;
    bool takesPart, showsEnabled, byTimer, atRandom;
  };
  const tByteCase cases[] = {
      {0, false, false, true, false},
      {1, true, true, false, true},
      {2, false, true, false, false},  // listed as on, but not in the tank; never drops
      {255, false, true, false, false},
  };
  // Only 1 takes part and drops at random, only 0 drops by timer, and any nonzero byte shows as
  // enabled. With 2, neither drop reading is true.
  for (const tByteCase& c : cases) {
    SCOPED_TRACE(c.byte);
    tObjects o;
    o.Enabled = c.byte;
    o.DropRandom = c.byte;
    EXPECT_EQ(TakesPart(o), c.takesPart);
    EXPECT_EQ(ShowsEnabled(o), c.showsEnabled);
    EXPECT_EQ(DropsByTimer(o), c.byTimer);
    EXPECT_EQ(DropsAtRandom(o), c.atRandom);
  }
  // The list and the accessor show an odd byte as checked.
  tObjectTable objects;
  AddScreen(objects, u"S", true, 0, 50, 100, 50, 1);
  // Written straight into the field, because the constructor takes a bool and could not bring in a
  // 2.
  objects[0].Enabled = 2;
  tObjectList list;
  UpdateObjectList(list, objects);
  // Row 0 is the tank itself, so the object with index 0 is in row 1.
  EXPECT_TRUE(list.Row(1).Checked);
  EXPECT_TRUE(GetObjectEnabled(objects, 0));
}
