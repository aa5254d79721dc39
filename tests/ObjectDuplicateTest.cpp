// Duplicating and deleting objects of the table.

#include <gtest/gtest.h>

#include <string>

#include "UTarvoObjectProcedures.h"
#include "UserTexts.h"

// The sources deliberately hold values that a plain copy of the record would carry over wrongly: a
// disabled drop, a phase on the rain and a running angle on the parallel exciter.
TEST(DuplicateObject, CopiesWhatTheConstructorTakesOntoTheSamePlace) {
  tObjectTable t;
  AddDropExciter(t, u"Wassertropfen", 2, 70, 30, 40, 3000, false, 15, false);
  AddEllipseWall(t, u"Ellipsenförmige Wand", 3, 4, 10, 20, 30, 40, true);
  AddCircleWall(t, u"Kreisförmige Wand", 5, 6, 10, 10, 30, 30, true);
  AddScreen(t, u"Schirm", true, 0, 60, 100, 60, 2.5f);
  Add5SidedPrism(t, u"5-seitiges Prisma", 9, true, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  AddRandomExciter(t, u"Regen", 1, 40, 5, 5, 50, 50, 700, true, 33, true);
  t.back().InitPhase = 90;  // not taken by the rain's constructor
  AddParallelExciter(t, u"Parallelerreger", 0, 20, 0, 10, 100, 10, 30, 45, true);
  t.back().CurrentAngle = 200;  // a running phase starts afresh in the copy

  struct tCase {
    int32_t source;
    const char16_t* name;
  };
  const tCase cases[] = {{0, u"Wassertropfen (1)"},     {1, u"Ellipsenförmige Wand (1)"},
                         {2, u"Kreisförmige Wand (1)"}, {3, u"Schirm (1)"},
                         {4, u"5-seitiges Prisma (1)"}, {5, u"Regen (1)"},
                         {6, u"Parallelerreger (1)"}};
  // Each copy is appended, so sources 0 to 6 keep their indices and their copies land at 7 to 13
  // in the same order.
  for (const tCase& c : cases) {
    const tString name = DuplicateObject(t, c.source);
    SCOPED_TRACE(c.source);
    EXPECT_EQ(name, c.name);
    tObjects copy = t.back();
    tObjects expected = t[c.source];
    EXPECT_EQ(copy.Enabled, 1);
    expected.Name = name;
    // A copy is enabled even when its source is not, as with the drop in row 0.
    expected.Enabled = 1;
    // The parallel exciter's copy starts at its initial phase 45, not at the running 200.
    expected.CurrentAngle = expected.InitPhase;
    // The rain's phase of 90 must not reach the copy, so both angles are 0.
    if (c.source == 5) expected.InitPhase = expected.CurrentAngle = 0;
    EXPECT_EQ(copy, expected);
  }
  EXPECT_EQ(t[7].Frequency, 3000);  // the drop keeps its interval
  EXPECT_EQ(t[8].Category, u"ELLIPSE WALL");

  // A bad index or an unknown category gives an empty name and appends nothing, so the count stays
  // at 7 + 7 = 14.
  EXPECT_TRUE(DuplicateObject(t, -1).empty());
  EXPECT_TRUE(DuplicateObject(t, 99).empty());
  t[0].Category = u"LAMP";
  EXPECT_TRUE(DuplicateObject(t, 0).empty());
  EXPECT_EQ(t.size(), 14u);
}

// The motion of a point exciter is part of what the user made: the copy
// keeps it, and starts from the start point, not where the original is now.
TEST(DuplicateObject, APointExciterKeepsItsMotion) {
  // The original has moved from (20, 30) to (70, 30) and its angle from 10 to 123. The copy must
  // show (20, 30) and 10 again, but keep the speed 1.5 and direction 200.
  tObjectTable t;
  AddSingleExciter(t, u"Punktförmiger Erreger", 3, 60, 20, 30, 50, 10, true);
  t[0].Custom2Single = 1.5f;
  t[0].Custom3Single = 200.0f;
  t[0].CurrentPosition = {70, 30};
  t[0].CurrentAngle = 123;
  ASSERT_EQ(DuplicateObject(t, 0), u"Punktförmiger Erreger (1)");
  tObjects expected = t[0];
  expected.Name = u"Punktförmiger Erreger (1)";
  expected.CurrentAngle = expected.InitPhase;
  expected.CurrentPosition = expected.Position1;
  EXPECT_EQ(t[1], expected);
}

// The signal and a packet's periods are part of what the user made too; the
// copy's pulse is armed, whatever the original's has done.
TEST(DuplicateObject, PointAndLineExcitersKeepTheirSignal) {
  tObjectTable t;
  AddSingleExciter(t, u"Punktförmiger Erreger", 0, 50, 20, 30, 40, 0, true);
  AddParallelExciter(t, u"Parallelerreger", 0, 20, 0, 10, 100, 10, 30, 45, true);
  t[0].Custom1Integer = 1;
  t[1].Custom1Integer = 2;
  t[1].Custom2Integer = 6;
  t[0].PulseStep = t[1].PulseStep = -1;  // both pulses are over
  for (int32_t source : {0, 1}) {
    SCOPED_TRACE(source);
    ASSERT_FALSE(DuplicateObject(t, source).empty());
    EXPECT_EQ(t.back().Custom1Integer, t[source].Custom1Integer);
    EXPECT_EQ(t.back().Custom2Integer, t[source].Custom2Integer);
    EXPECT_EQ(t.back().PulseStep, 0);
  }
}

TEST(DeleteObject, RemovesOneAndKeepsTheOrder) {
  tObjectTable t;
  for (const char16_t* name : {u"A", u"B", u"C", u"D", u"E"})
    AddSingleExciter(t, name, 0, 50, 50, 50, 40, 0, true);
  EXPECT_TRUE(DeleteObject(t, 2));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Name, u"A");
  EXPECT_EQ(t[1].Name, u"B");
  EXPECT_EQ(t[2].Name, u"D");
  EXPECT_EQ(t[3].Name, u"E");
  EXPECT_FALSE(DeleteObject(t, -1));
  // With four objects left the last index is 3, so 4 is the first one past the end.
  EXPECT_FALSE(DeleteObject(t, 4));
  EXPECT_EQ(t.size(), 4u);
}

namespace {

// A language hook as the application installs one, for two base names.
std::string EnglishBases(const char* context, const char* german) {
  if (std::string(context) != "Objects") return {};
  if (std::string(german) == "Wand") return "Wall";
  if (std::string(german) == "Schirm") return "Screen";
  return {};
}

}  // namespace

TEST(DuplicateObject, InEnglishACopyKeepsAGermanBaseAndTakesTheEnglishOneOtherwise) {
  const tTextLanguage german = SetTextLanguage({&EnglishBases, u'.'});
  tObjectTable t;
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"Wand", u"Wand (1)"},       // made in German
      {u"Wand (12)", u"Wand (2)"},  // the first free number of the base
      {u"Wall (1)", u"Wall"},       // made in English
      {u"Wandtafel", u"Wall (2)"},  // a name of its own
      {u"Wand (x)", u"Wall (3)"},   // not a number: a name of its own
      {u"Wand ()", u"Wall (4)"},
  };
  for (const auto& [source, copy] : cases) {
    AddLinearWall(t, source, 10, 0, 10, 10, 90, 90, true);
    const tString name = DuplicateObject(t, static_cast<int32_t>(t.size()) - 1);
    EXPECT_EQ(name, copy);
  }
  tRandomGenerator random(1);
  EXPECT_EQ(AddDefaultScreen(t, random), u"Screen");
  SetTextLanguage(german);
  EXPECT_EQ(AddDefaultScreen(t, random), u"Schirm");
}

// A parabolic mirror's copy lies on it with its vertex, focus and aperture;
// a disabled one's copy is enabled.
TEST(DuplicateObject, AMirrorsCopyHasItsVertexFocusAndAperture) {
  tObjectTable t;
  AddParabolicMirror(t, u"Parabolspiegel", 30, 25, 50.5f, 39.3f, 45.5f, false);
  EXPECT_EQ(DuplicateObject(t, 0), u"Parabolspiegel (1)");
  ASSERT_EQ(t.size(), 2u);
  tObjects expected = t[0];
  expected.Name = u"Parabolspiegel (1)";
  expected.Enabled = 1;
  EXPECT_EQ(t[1], expected);
}

// A slit plate's copy keeps its line and its slits: number, width, spacing.
TEST(DuplicateObject, ASlitPlateKeepsItsSlits) {
  tObjectTable t;
  AddSlitPlate(t, u"Spaltblende", 7, 2.5f, 8.25f, 0, 40, 90, 45, false);
  EXPECT_EQ(DuplicateObject(t, 0), u"Spaltblende (1)");
  tObjects expected = t[0];
  expected.Name = u"Spaltblende (1)";
  expected.Enabled = 1;
  EXPECT_EQ(t[1], expected);
}
