// Lookup, unique names, renaming and the position accessors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Messages.h"
#include "TarvoStrings.h"
#include "UTarvoObjectProcedures.h"

namespace {

// Builds one solid wall per name, in list order, so a name's position in the list is also its
// index in the table. The names go in as given, twins included, which the lookup test needs. The
// walls differ in nothing but the name.
tObjectTable Named(std::initializer_list<const char16_t*> names) {
  tObjectTable objects;
  for (const char16_t* name : names) AddLinearWall(objects, name, 10, 0, 0, 0, 1, 1, true);
  return objects;
}

// Catches what the core shows the user, for the lifetime of the object.
class tMessageCatcher {
 public:
  // The hook holds this object's address, so the catcher must not be copied or moved while
  // installed. messages is declared before previous_ and is therefore ready before the hook can be
  // called.
  tMessageCatcher()
      : previous_(SetMessageHook([this](const tString& text) { messages.push_back(text); })) {}
  // Puts back the hook found at construction, so nested catchers must end in reverse order.
  ~tMessageCatcher() { SetMessageHook(previous_); }
  std::vector<tString> messages;

 private:
  tMessageHook previous_;
};

// Compared letter for letter with the text shown, so a changed wording in the core must be changed
// here too.
const tString Refusal = u"Der Objektname existiert bereits. Bitte wählen Sie einen anderen.";

}  // namespace

TEST(ObjectNames, MakeUniqueObjectNameTakesTheFirstFreeNumber) {
  // The arrays behind these lists live as long as cases itself; a copied tCase that outlives cases
  // would point to dead memory.
  struct tCase {
    std::initializer_list<const char16_t*> table;
    const char16_t* base;
    const char16_t* expected;
  };
  // The number is the lowest free one, not one past the highest: with "Wand" and "Wand (2)" taken,
  // the result is "Wand (1)". A base that is still free gets no number, even if "Wand (1)" exists.
  const tCase cases[] = {
      {{}, u"Wand", u"Wand"},
      {{u"Wand", u"Wand (2)"}, u"Wand", u"Wand (1)"},
      {{u"Wand", u"Wand (1)"}, u"Wand", u"Wand (2)"},
      {{u"Wand (1)"}, u"Wand", u"Wand"},
      {{}, u" Wand ", u"Wand"},               // trimmed when free
      {{u"Wand"}, u" Wand ", u" Wand  (1)"},  // else the untrimmed base is numbered
      {{u"wand"}, u"Wand", u"Wand"},          // case-sensitive
  };
  for (const tCase& c : cases) {
    EXPECT_EQ(MakeUniqueObjectName(Named(c.table), c.base), c.expected) << ToUtf8(c.base);
  }
}

TEST(ObjectNames, IsObjectNameFreeTrimsBlanksAndControlCharacters) {
  const tObjectTable objects = Named({u"Wand"});
  EXPECT_FALSE(IsObjectNameFree(objects, u"Wand"));
  EXPECT_FALSE(IsObjectNameFree(objects, u"\t Wand\r\n"));
  EXPECT_TRUE(IsObjectNameFree(objects, u"Wand\u00a0"));  // U+00A0 is not trimmed
  // Only the ends are trimmed; a blank inside makes a different name.
  EXPECT_TRUE(IsObjectNameFree(objects, u"W and"));
}

TEST(ObjectNames, RenameRefusesTakenNamesWithAMessage) {
  tMessageCatcher catcher;
  tObjectTable objects = Named({u"Wand", u"Schirm"});
  EXPECT_FALSE(RenameObject(objects, 1, u" Wand "));
  EXPECT_FALSE(RenameObject(objects, 1, u"Schirm"));  // its own name counts as taken
  EXPECT_EQ(objects[1].Name, u"Schirm");
  EXPECT_EQ(catcher.messages, (std::vector<tString>{Refusal, Refusal}));

  EXPECT_TRUE(RenameObject(objects, 1, u"  Neu "));  // stored with its blanks
  EXPECT_EQ(objects[1].Name, u"  Neu ");
  // An empty name is accepted too, as no other object bears it.
  EXPECT_TRUE(RenameObject(objects, 0, u""));
  EXPECT_EQ(objects[0].Name, u"");
  // Still the two refusals from above: a successful rename shows nothing.
  EXPECT_EQ(catcher.messages.size(), 2u);
}

TEST(ObjectLookup, LaterOfTwoEqualNamesWins) {
  const tObjectTable objects = Named({u"A", u"B", u"A"});
  EXPECT_EQ(GetObjectIndexByName(objects, u"A"), 2);
  EXPECT_EQ(GetObjectIndexByName(objects, u"B"), 1);
  EXPECT_EQ(GetObjectIndexByName(objects, u"C"), -1);
}

// Loading renames later twins, so that each object can be found by its name.
TEST(ObjectNames, RenameLaterTwinsNumbersEveryLaterBearerOfAName) {
  struct tCase {
    std::vector<const char16_t*> names, renamed;
  };
  const tCase cases[] = {
      {{u"X", u"X"}, {u"X", u"X (1)"}},
      {{u"X", u"X", u"X"}, {u"X", u"X (1)", u"X (2)"}},
      {{u"X", u"X", u"X (1)"}, {u"X", u"X (2)", u"X (1)"}},  // later names count as taken
      {{u"A", u"B", u"A", u"B", u"A"}, {u"A", u"B", u"A (1)", u"B (1)", u"A (2)"}},
      {{u"X", u"X", u"X (1)", u"X (1)"}, {u"X", u"X (2)", u"X (1)", u"X (1) (1)"}},
      {{u" X", u" X"}, {u" X", u"X"}},  // the rule's trimmed name, when free
      {{u"", u""}, {u"", u" (1)"}},
      {{u"X", u"x", u"X "}, {u"X", u"x", u"X "}},  // exact comparison: no twins
  };
  tMessageCatcher catcher;
  for (const tCase& c : cases) {
    // Several cases begin with the same name, so the count is added to tell them apart.
    SCOPED_TRACE(ToUtf8(c.names[0]) + " x " + std::to_string(c.names.size()));
    tObjectTable objects;
    for (size_t i = 0; i < c.names.size(); ++i)
      AddLinearWall(objects, c.names[i], 10, 0, static_cast<float>(i), 0, 1, 1, true);
    // Copied before the renaming, with only the names replaced, so the comparison also notices a
    // moved or altered wall. Each wall has its own coordinate, taken from i.
    tObjectTable expected = objects;
    for (size_t i = 0; i < expected.size(); ++i) expected[i].Name = c.renamed[i];
    RenameLaterTwins(objects);
    EXPECT_EQ(objects, expected);  // the order and every other field stay
    // Lookup returns the later of two equal names, so a remaining twin would give the earlier one
    // a wrong index.
    for (size_t i = 0; i < objects.size(); ++i)
      EXPECT_EQ(GetObjectIndexByName(objects, objects[i].Name), static_cast<int32_t>(i));
  }
  // Many twins of one name: the numbers run on.
  tObjectTable many;
  for (int i = 0; i < 300; ++i) AddScreen(many, u"S", true, 0, 0, 1, 1, 1);
  RenameLaterTwins(many);
  EXPECT_EQ(many[1].Name, u"S (1)");
  EXPECT_EQ(many[299].Name, u"S (299)");
  EXPECT_TRUE(catcher.messages.empty());  // loading shows nothing for it
}

TEST(ObjectAccessors, PositionSlotsOutsideOneToFiveAreIgnored) {
  tObjectTable objects = Named({u"W"});
  EXPECT_EQ(GetObjectPositionX(objects, 0, 0), -1.0f);
  EXPECT_EQ(GetObjectPositionY(objects, 0, 6), -1.0f);
  EXPECT_EQ(GetObjectPositionX(objects, 0, 3), UnsetPosition);  // unused slot
  // Slots 0 and 6 lie just outside the range. The comparison with a fresh wall shows that neither
  // write touched any field.
  SetObjectPositionY(objects, 0, 6, 42.0f);
  SetObjectPositionX(objects, 0, 0, 42.0f);
  EXPECT_EQ(objects[0], Named({u"W"})[0]);
  SetObjectPositionX(objects, 0, 5, 12.5f);
  SetObjectPositionY(objects, 0, 2, 7.0f);
  EXPECT_EQ(objects[0].Position5.x, 12.5f);
  EXPECT_EQ(objects[0].Position2.y, 7.0f);
  EXPECT_EQ(GetObjectPositionY(objects, 0, 2), 7.0f);
}

TEST(ObjectAccessors, EnabledReadsAnyNonZeroByteAsTrueAndWritesOneOrZero) {
  tObjectTable objects = Named({u"W"});
  // Set directly, because the accessor itself stores nothing but 1 or 0.
  objects[0].Enabled = 2;
  EXPECT_TRUE(GetObjectEnabled(objects, 0));
  SetObjectEnabled(objects, 0, true);
  EXPECT_EQ(objects[0].Enabled, 1);
  SetObjectEnabled(objects, 0, false);
  EXPECT_EQ(objects[0].Enabled, 0);
}
