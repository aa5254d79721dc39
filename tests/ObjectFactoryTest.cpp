// The constructors and the add commands with their defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ObjectPlacement.h"
#include "TarvoStrings.h"
#include "UTarvoObjectProcedures.h"

namespace {

// Checks what the add commands and constructors store in an object table. The parameterized suite
// runs each listed category through AddDefaultObject and compares the appended object with an
// expected one, names and positions apart. Fixed, random and circle positions have tests of their
// own, and so has the numbering of repeated names. Generators get fixed seeds, so a run repeats
// exactly. The last test moves finished default objects with PlaceAtClick. Unset marks a position
// slot that a kind does not use.
const tVector2f Unset{UnsetPosition, UnsetPosition};

// Slots are numbered from 1 as in the field names, so n must be 1 to 5; the array index is n - 1.
// The result refers into o and lives no longer than it.
const tVector2f& Slot(const tObjects& o, int n) {
  const tVector2f* slots[] = {&o.Position1, &o.Position2, &o.Position3, &o.Position4, &o.Position5};
  return *slots[n - 1];
}

// Accepts what a whole-number draw below 100 can give: {0, 99} passes, {100, 5} fails the range
// and {40.5, 7} fails the comparison with its floor.
bool IsWholeCoordinate(const tVector2f& p) {
  return p.x >= 0 && p.x <= 99 && p.y >= 0 && p.y <= 99 && p.x == std::floor(p.x) &&
         p.y == std::floor(p.y);
}

}  // namespace

// One row per category. Slots 1 to usedSlots belong to the kind and the rest must stay unset. With
// randomSlots false the used slots are not checked by the suite, since their places are fixed or,
// for the circle wall, tied to each other.
struct tDefaultsCase {
  const char16_t* category;
  const char16_t* model;
  const char16_t* baseName;
  int usedSlots;
  bool randomSlots;
  tObjects expected;  // the fields other than names and positions
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// tDefaultsCase. A failing case is then shown by its category.
void PrintTo(const tDefaultsCase& c, std::ostream* os) { *os << ToUtf8(c.category); }

// Builds an expected object: what is not a parameter keeps the default of tObjects, except
// Enabled, which is 1. The last two parameters land in the shared fields Custom1Integer and
// Custom1Single, whose meaning depends on the kind.
tObjects Fields(int32_t width, int32_t amplitude, int32_t frequency, tBoolean dropRandom,
                int32_t dropProbability, int32_t barrier, float stretch) {
  tObjects o;
  o.Width = width;
  o.Amplitude = amplitude;
  o.Frequency = frequency;
  o.DropRandom = dropRandom;
  o.DropProbability = dropProbability;
  o.Custom1Integer = barrier;
  o.Custom1Single = stretch;
  o.Enabled = 1;
  return o;
}

// A slit plate's: its number of slits, their width and spacing.
tObjects PlateFields(int32_t slits, float width, float spacing) {
  // The slit count travels in the barrier parameter and the slit width in the stretch parameter,
  // because a plate keeps them in the same two fields.
  tObjects o = Fields(0, 0, 0, 0, 0, slits, width);
  o.Custom2Single = spacing;
  return o;
}

class AddCommandDefaults : public ::testing::TestWithParam<tDefaultsCase> {};

TEST_P(AddCommandDefaults, AppendOneEnabledObjectWithTheKindsDefaults) {
  const tDefaultsCase& c = GetParam();
  tObjectTable objects;
  // An object is already there, so the size of 2 and back() show that the command appends. Its
  // name differs from every base name, so the new object gets no number.
  AddScreen(objects, u"vorher", true, 0, 0, 1, 1, 1);
  tRandomGenerator random(99);
  const tString name = AddDefaultObject(objects, c.category, random);
  ASSERT_EQ(objects.size(), 2u);
  const tObjects& o = objects.back();
  EXPECT_EQ(name, c.baseName);
  EXPECT_EQ(o.Name, c.baseName);
  EXPECT_EQ(o.Category, c.category);
  EXPECT_EQ(o.ObjectModel, c.model);
  for (int n = 1; n <= 5; ++n) {
    // For a 3-sided prism, slots 4 and 5 must be unset, while slots 1 to 3 are left to the test of
    // the fixed places.
    if (n > c.usedSlots) {
      EXPECT_EQ(Slot(o, n), Unset) << "slot " << n;
    } else if (c.randomSlots) {
      EXPECT_TRUE(IsWholeCoordinate(Slot(o, n))) << "slot " << n;
    }
  }
  tObjects rest = o;  // compare everything but names and positions
  // The comparison below takes whole objects, and Fields() leaves names and positions at their
  // defaults. They are blanked here after their own checks, or no case could match.
  rest.ObjectModel = rest.Category = rest.Name = u"";
  rest.Position1 = rest.Position2 = rest.Position3 = rest.Position4 = rest.Position5 = {};
  EXPECT_EQ(rest, c.expected);
}

// Read a row through Fields(): RANDOM EXCITER has amplitude 50, frequency 500, random drops on and
// drop probability 20. The mirror's 60 sits in Custom1Single, the last parameter.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddCommandDefaults,
    ::testing::Values(
        tDefaultsCase{u"SINGLE EXCITER", u"EXCITER", u"Punktförmiger Erreger", 1, true,
                      Fields(0, 50, 40, 0, 0, 0, 0)},
        tDefaultsCase{u"PARALLEL EXCITER", u"EXCITER", u"Parallelerreger", 2, true,
                      Fields(0, 20, 40, 0, 0, 0, 0)},
        tDefaultsCase{u"RANDOM EXCITER", u"EXCITER", u"Regen", 2, true,
                      Fields(0, 50, 500, 1, 20, 0, 0)},
        tDefaultsCase{u"DROP EXCITER", u"EXCITER", u"Wassertropfen", 1, true,
                      Fields(1, 50, 1000, 1, 10, 0, 0)},
        tDefaultsCase{u"LINEAR WALL", u"WALL", u"Wand", 2, true, Fields(0, 0, 0, 0, 0, 10, 0)},
        tDefaultsCase{u"RECTANGLE WALL", u"WALL", u"Rechteckförmige Wand", 2, true,
                      Fields(0, 0, 0, 0, 0, 1, 0)},
        tDefaultsCase{u"CIRCLE WALL", u"WALL", u"Kreisförmige Wand", 2, false,
                      Fields(0, 0, 0, 0, 0, 10, 0)},
        tDefaultsCase{u"ELLIPSE WALL", u"WALL", u"Ellipsenförmige Wand", 2, true,
                      Fields(0, 0, 0, 0, 0, 1, 0)},
        tDefaultsCase{u"3-SIDED PRISM", u"PRISM", u"3-seitiges Prisma", 3, false,
                      Fields(0, 4, 0, 0, 0, 0, 0)},
        tDefaultsCase{u"4-SIDED PRISM", u"PRISM", u"4-seitiges Prisma", 4, false,
                      Fields(0, 4, 0, 0, 0, 0, 0)},
        tDefaultsCase{u"5-SIDED PRISM", u"PRISM", u"5-seitiges Prisma", 5, false,
                      Fields(0, 4, 0, 0, 0, 0, 0)},
        tDefaultsCase{u"ELLIPSE PRISM", u"PRISM", u"Ellipsenförmiges Prisma", 2, false,
                      Fields(0, 4, 0, 0, 0, 0, 0)},
        tDefaultsCase{u"SCREEN", u"SCREEN", u"Schirm", 2, false, Fields(0, 0, 0, 0, 0, 0, 1.0f)},
        tDefaultsCase{u"PARABOLIC MIRROR", u"WALL", u"Parabolspiegel", 2, false,
                      Fields(0, 0, 0, 0, 0, 0, 60.0f)},
        tDefaultsCase{u"SLIT PLATE", u"WALL", u"Spaltblende", 2, false,
                      PlateFields(2, 6.0f, 16.0f)}));

TEST(AddCommands, FixedPlacesOfPrismsAndScreen) {
  tObjectTable objects;
  tRandomGenerator random(1);
  // The order of these calls fixes the indices used below: 0 and 1 are the prisms with 3 and 5
  // sides, 2 the ellipse prism, 3 the screen and 4 the slit plate. The mirror added later becomes
  // 5.
  AddDefault3SidedPrism(objects, random);
  AddDefault5SidedPrism(objects, random);
  AddDefaultEllipsePrism(objects, random);
  AddDefaultScreen(objects, random);
  AddDefaultSlitPlate(objects, random);
  EXPECT_EQ(objects[0].Position1, (tVector2f{50, 20}));
  EXPECT_EQ(objects[0].Position2, (tVector2f{20, 70}));
  EXPECT_EQ(objects[0].Position3, (tVector2f{80, 70}));
  EXPECT_EQ(objects[1].Position4, (tVector2f{70, 30}));
  EXPECT_EQ(objects[1].Position5, (tVector2f{50, 20}));
  EXPECT_EQ(objects[2].Position2, (tVector2f{70, 70}));
  EXPECT_EQ(objects[3].Position1, (tVector2f{0, 50}));
  EXPECT_EQ(objects[3].Position2, (tVector2f{100, 50}));
  EXPECT_EQ(objects[4].Position1, (tVector2f{0, 30}));  // a plate across the tank
  EXPECT_EQ(objects[4].Position2, (tVector2f{100, 30}));
  // The mirror opens to the left: vertex, then the focus 20 units before it.
  AddDefaultParabolicMirror(objects, random);
  EXPECT_EQ(objects[5].Position1, (tVector2f{80, 50}));
  EXPECT_EQ(objects[5].Position2, (tVector2f{60, 50}));
}

TEST(AddCommands, RandomCoordinatesAreDrawnInTheOrderX1Y1X2Y2) {
  // Two generators with the same seed yield the same sequence, so one predicts what the command
  // draws from the other. An extra draw in the command before or between the coordinates would
  // shift the values and fail the test.
  tRandomGenerator draw(5), random(5);
  // Initializers in one declaration run from left to right, so r1 to r4 are the first four draws
  // in order. Passing the draws as arguments of one call would not guarantee that.
  const float r1 = draw.Random(100), r2 = draw.Random(100), r3 = draw.Random(100),
              r4 = draw.Random(100);
  tObjectTable objects;
  AddDefaultParallelExciter(objects, random);
  EXPECT_EQ(objects[0].Position1, (tVector2f{r1, r2}));
  EXPECT_EQ(objects[0].Position2, (tVector2f{r3, r4}));
}

TEST(AddCommands, SecondAndThirdObjectOfAKindAreNumbered) {
  tObjectTable objects;
  tRandomGenerator random(3);
  // The first object takes the bare name, so the second gets (1) and the third (2).
  AddDefaultSingleExciter(objects, random);
  EXPECT_EQ(AddDefaultSingleExciter(objects, random), u"Punktförmiger Erreger (1)");
  EXPECT_EQ(AddDefaultSingleExciter(objects, random), u"Punktförmiger Erreger (2)");
  EXPECT_EQ(objects.back().Name, u"Punktförmiger Erreger (2)");
  EXPECT_EQ(objects.back().InitPhase, 0);
  EXPECT_EQ(objects.back().CurrentAngle, 0);
  EXPECT_EQ(objects.back().LastTimer, 0u);
}

TEST(AddCommands, CircleWallBoxIsASquareInsideTheTank) {
  tRandomGenerator random(11);
  bool sawDegenerate = false;
  // One generator runs through all rounds, so each wall differs by chance. The many rounds are
  // there to meet the rare box of side 0 at least once.
  for (int i = 0; i < 3000; ++i) {
    tObjectTable objects;
    AddDefaultCircleWall(objects, random);
    const tObjects& o = objects.back();
    const float side = o.Position2.x - o.Position1.x;
    ASSERT_EQ(o.Position2.y - o.Position1.y, side);
    ASSERT_GE(side, 0.0f);
    ASSERT_LE(o.Position2.x, 100.0f);
    ASSERT_LE(o.Position2.y, 100.0f);
    sawDegenerate |= side == 0.0f;
  }
  EXPECT_TRUE(sawDegenerate);  // c = 0 is allowed
}

TEST(AddCommands, UnknownCategoryAddsNothing) {
  tObjectTable objects;
  tRandomGenerator random(1);
  // Categories match by exact spelling: in lower case this one is unknown. The empty name reports
  // it, and the table stays as it was.
  EXPECT_EQ(AddDefaultObject(objects, u"single exciter", random), u"");
  EXPECT_TRUE(objects.empty());
}

TEST(Constructors, StoreTheirArgumentsUncheckedAndZeroTheRest) {
  tObjectTable objects;
  AddSingleExciter(objects, u"E", -3, 900, 150, -20, 5000, 400, false);
  // This reference is read only up to the next add, which may move the table's elements. The same
  // holds for m further down.
  const tObjects& e = objects[0];
  EXPECT_EQ(e.Width, -3);
  EXPECT_EQ(e.Amplitude, 900);
  EXPECT_EQ(e.Position1, (tVector2f{150, -20}));
  EXPECT_EQ(e.Frequency, 5000);
  EXPECT_EQ(e.InitPhase, 400);
  // The running angle starts at the initial phase, and neither is wrapped: 400 stays 400 and does
  // not become 40.
  EXPECT_EQ(e.CurrentAngle, 400);
  EXPECT_EQ(e.Enabled, 0);
  EXPECT_EQ(e.Position2, Unset);
  EXPECT_EQ(e.DropProbability, 0);
  EXPECT_EQ(e.Custom3Integer, 0);

  // The drop probability of 55 is kept although random drops are off; one argument does not reset
  // the other.
  AddRandomExciter(objects, u"R", 2, 40, 1, 2, 3, 4, 700, false, 55, true);
  EXPECT_EQ(objects[1].DropRandom, 0);
  EXPECT_EQ(objects[1].DropProbability, 55);
  EXPECT_EQ(objects[1].InitPhase, 0);

  AddRectangleWall(objects, u"W", 3, 4, 1, 2, 3, 4, true);
  EXPECT_EQ(objects[2].Custom1Integer, 3);
  EXPECT_EQ(objects[2].Custom2Integer, 4);
  EXPECT_EQ(objects[2].Category, u"RECTANGLE WALL");

  // Vertex and focus coincide outside the tank and the stretch is negative, yet all of it is
  // stored as given.
  AddParabolicMirror(objects, u"M", 120, -3, 120, -3, -7.5f, false);
  const tObjects& m = objects[3];
  EXPECT_EQ(m.ObjectModel, u"WALL");
  EXPECT_EQ(m.Category, u"PARABOLIC MIRROR");
  EXPECT_EQ(m.Position1, (tVector2f{120, -3}));
  EXPECT_EQ(m.Position2, (tVector2f{120, -3}));
  EXPECT_EQ(m.Position3, Unset);
  EXPECT_EQ(m.Custom1Single, -7.5f);
  EXPECT_EQ(m.Custom1Integer, 0);
  EXPECT_EQ(m.Custom2Integer, 0);
  EXPECT_EQ(m.Custom3Integer, 0);
  EXPECT_EQ(m.Enabled, 0);

  AddSlitPlate(objects, u"S", 40, -2.5f, 0.25f, 1, 2, 3, 4, false);
  EXPECT_EQ(objects[4].Category, u"SLIT PLATE");
  EXPECT_EQ(objects[4].ObjectModel, u"WALL");
  EXPECT_EQ(objects[4].Custom1Integer, 40);
  EXPECT_EQ(objects[4].Custom1Single, -2.5f);
  EXPECT_EQ(objects[4].Custom2Single, 0.25f);
  EXPECT_EQ(objects[4].Custom2Integer, 0);  // no dash pattern
  EXPECT_EQ(objects[4].Custom3Integer, 0);
  EXPECT_EQ(objects[4].Position2, (tVector2f{3, 4}));
  EXPECT_EQ(objects[4].Position3, Unset);
  EXPECT_EQ(objects[4].Enabled, 0);
}

// ---- An object added at a click ----

// Every kind lies at a right click: its first point at the click where there
// is room, about a fifth of the tank across, wholly inside the tank also at
// its edges and corners, a circle's box square.
TEST(PlaceAtClick, EveryKindLiesAtTheClickWithADefaultSizeInsideTheTank) {
  // The slit plate is missing here because it is placed at twice the size; it has its own loop
  // below.
  const tObjectKind kinds[] = {
      tObjectKind::SingleExciter, tObjectKind::ParallelExciter, tObjectKind::RandomExciter,
      tObjectKind::DropExciter,   tObjectKind::LinearWall,      tObjectKind::RectangleWall,
      tObjectKind::CircleWall,    tObjectKind::EllipseWall,     tObjectKind::Prism3,
      tObjectKind::Prism4,        tObjectKind::Prism5,          tObjectKind::EllipsePrism,
      tObjectKind::Screen,        tObjectKind::ParabolicMirror};
  // The first two clicks leave room on all sides. The others lie on corners, close to edges or, as
  // {120, -5}, outside the tank, where the object has to be shifted inside.
  const tVector2f clicks[] = {{30, 70}, {50, 50}, {0, 0}, {100, 100}, {95, 3}, {2, 98}, {120, -5}};
  tRandomGenerator random(7);
  for (const tObjectKind kind : kinds) {
    for (const tVector2f click : clicks) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(kind) << " at " << click.x << "," << click.y);
      tObjectTable objects;
      AddDefaultObject(objects, kind, random);
      tObjects& object = objects.back();
      PlaceAtClick(object, kind, click);
      // The bounds start inverted, so the first used point sets all four.
      float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
      for (int n = 1; n <= 5; ++n) {
        const tVector2f& p = Slot(object, n);
        if (p.x == Unset.x && p.y == Unset.y) continue;  // a slot the kind does not use
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 100.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 100.0f);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      }
      const float size = std::max(right - left, bottom - top);
      // A kind with a single point has extent 0 and therefore no size to compare.
      if (size > 0) {
        EXPECT_NEAR(size, AtClickSize, 0.5f);
      }
      if (kind == tObjectKind::CircleWall) {
        EXPECT_FLOAT_EQ(std::abs(object.Position2.x - object.Position1.x),
                        std::abs(object.Position2.y - object.Position1.y));
      }
      // Only with this much room must the first point be exactly at the click; elsewhere staying
      // inside the tank comes first.
      const bool room = click.x >= 15 && click.x <= 85 && click.y >= 10 && click.y <= 80;
      if (room) {
        EXPECT_FLOAT_EQ(object.Position1.x, click.x);
        EXPECT_FLOAT_EQ(object.Position1.y, click.y);
      }
    }
  }
  // A slit plate lies twice as long, so that the slits it is made with fit.
  for (const tVector2f click : clicks) {
    SCOPED_TRACE(testing::Message() << "slit plate at " << click.x << "," << click.y);
    tObjectTable plates;
    AddDefaultSlitPlate(plates, random);
    PlaceAtClick(plates.back(), tObjectKind::SlitPlate, click);
    const tObjects& plate = plates.back();
    // The full length is required for corner clicks too, so a plate is moved inside and not
    // shortened.
    EXPECT_FLOAT_EQ(std::abs(plate.Position2.x - plate.Position1.x), 2 * AtClickSize);
    EXPECT_EQ(plate.Position1.y, plate.Position2.y);
    for (const float x : {plate.Position1.x, plate.Position2.x}) {
      EXPECT_GE(x, 0.0f);
      EXPECT_LE(x, 100.0f);
    }
  }
  // A moving point exciter starts where it was put.
  tObjectTable objects;
  AddDefaultObject(objects, tObjectKind::SingleExciter, random);
  PlaceAtClick(objects.back(), tObjectKind::SingleExciter, {30, 70});
  // PlaceAtClick has to set the current position along with Position1, or the exciter would start
  // from its old place.
  EXPECT_FLOAT_EQ(objects.back().CurrentPosition.x, 30.0f);
  EXPECT_FLOAT_EQ(objects.back().CurrentPosition.y, 70.0f);
}
