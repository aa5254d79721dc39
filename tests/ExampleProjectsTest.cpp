// The built-in examples: their list, their settings and their resources.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "ObjectKinds.h"
#include "SettingsRules.h"
#include "TarvoStrings.h"

namespace {

// The examples' tank and scene settings, transcribed independently of the
// example table: resource, Fluidity, BorderDamping, BorderWidth, Speed,
// Mode2D, WaterAlpha, Contrast, ColorScheme, background grey, object count.
struct tExpected {
  // The key of each row: it loads the resource, names the source for the parser and labels a
  // failure.
  const char* resource;
  float fluidity;
  int damping, width, speed, mode2D, alpha, contrast;
  const char16_t* scheme;
  // One grey level, compared with both the red and the blue part of the background.
  int background;
  size_t objects;
};

const tExpected Expected[] = {
    {"EXAMPLE_BRECHUNG_1", 0.96f, 0, 10, 12, 1, 219, 1000, u"RED & GREEN", 255, 2},
    {"EXAMPLE_BRECHUNG_2", 0.96f, 1, 10, 12, 1, 219, 1000, u"RED & GREEN", 255, 2},
    {"EXAMPLE_BRECHUNG_3", 0.99f, 1, 10, 7, 1, 219, 1000, u"RED & GREEN", 255, 2},
    {"EXAMPLE_DIPOL", 0.99f, 1, 9, 7, 1, 226, 574, u"RED & GREEN", 255, 2},
    {"EXAMPLE_DOPPELSPALT", 0.99f, 1, 9, 7, 0, 255, 503, u"RED & GREEN", 20, 4},
    {"EXAMPLE_DREIECKIGES_PRISMA", 0.99f, 0, 10, 7, 1, 204, 705, u"RED & GREEN", 255, 4},
    {"EXAMPLE_EINZELSPALT", 0.99f, 1, 9, 7, 1, 255, 503, u"RED & GREEN", 255, 2},
    {"EXAMPLE_HINDERNIS", 0.99f, 1, 9, 7, 1, 255, 503, u"RED & GREEN", 255, 3},
    {"EXAMPLE_VELMORASCHES_PRINZIP", 0.99f, 0, 10, 7, 0, 178, 500, u"WATER", 20, 2},
    {"EXAMPLE_KREISFOERMIGES_PRISMA", 0.99f, 0, 9, 7, 0, 204, 503, u"WATER", 20, 4},
    {"EXAMPLE_LINSE", 0.99f, 0, 9, 7, 1, 211, 503, u"RED & GREEN", 255, 4},
    {"EXAMPLE_PORROPRISMA", 1.0f, 0, 10, 7, 1, 204, 159, u"RED & GREEN", 255, 3},
    {"EXAMPLE_PUNKTFOERMIGER_ERREGER", 0.99f, 1, 10, 7, 1, 178, 500, u"WATER", 255, 1},
    {"EXAMPLE_QUADRUPOL", 0.99f, 1, 9, 7, 1, 226, 574, u"RED & GREEN", 255, 4},
    {"EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL", 0.99f, 0, 10, 7, 0, 178, 500, u"WATER", 20, 2},
    {"EXAMPLE_REGEN", 0.99f, 0, 10, 7, 0, 178, 500, u"WATER", 20, 1},
    {"EXAMPLE_UEBERLAGERNDE_WELLENFRONTEN", 0.99f, 0, 10, 7, 0, 178, 500, u"WATER", 20, 2},
    {"EXAMPLE_WAND", 0.99f, 1, 9, 7, 0, 255, 503, u"RED & GREEN", 20, 2},
    {"EXAMPLE_WELLENFRONT", 0.99f, 1, 9, 10, 0, 204, 503, u"WATER", 20, 1},
    {"EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", 0.99f, 1, 9, 7, 1, 255, 574, u"RED & GREEN", 255, 2},
    {"EXAMPLE_DOPPELSPALT_MIT_SCHIRM", 0.99f, 1, 9, 7, 0, 255, 503, u"RED & GREEN", 20, 5},
    {"EXAMPLE_DOPPLER", 0.99f, 1, 10, 12, 1, 255, 503, u"RED & GREEN", 20, 1},
    {"EXAMPLE_UEBERSCHALL", 0.99f, 1, 10, 12, 1, 255, 503, u"RED & GREEN", 20, 1},
    {"EXAMPLE_HOHLSPIEGEL", 0.99f, 1, 9, 7, 0, 255, 503, u"RED & GREEN", 20, 2},
    {"EXAMPLE_EINZELSPALT_MIT_SCHIRM", 0.99f, 1, 9, 7, 0, 255, 503, u"RED & GREEN", 20, 3},
    {"EXAMPLE_GITTER", 0.99f, 1, 9, 7, 0, 255, 503, u"RED & GREEN", 20, 3},
};

// The twenty of the menu, the one without a menu item and the first two
// further examples keep their indices.
constexpr size_t OldExamples = 23;

}  // namespace

TEST(ExampleProjects, AllInMenuOrderWithTheirSettings) {
  // The examples of the menu and the first further ones at their indices;
  // the newer further examples follow them.
  const auto& examples = ExampleProjects();
  ASSERT_GE(examples.size(), std::size(Expected));
  for (size_t i = 0; i < std::size(Expected); ++i) {
    const tExpected& e = Expected[i];
    SCOPED_TRACE(e.resource);
    // Every resource reads back to its last byte, with the settings of the table.
    const tBytes bytes = *ReadExampleResource(e.resource);
    size_t end = 0;
    const tProjectData p = ParseProject(bytes, e.resource, &end);
    EXPECT_EQ(end, bytes.size());
    if (i < OldExamples) {
      EXPECT_EQ(examples[i].ResourceName, e.resource);
    }
    EXPECT_NE(FindExample(e.resource), nullptr);
    EXPECT_EQ(p.Tank.SizeX, 100);
    EXPECT_EQ(p.Tank.SizeY, 100);
    EXPECT_EQ(p.Tank.Fluidity, e.fluidity);
    EXPECT_EQ(p.Tank.BorderDamping, e.damping);
    EXPECT_EQ(p.Tank.BorderDampingFactor, 1.2f);
    EXPECT_EQ(p.Tank.BorderWidth, e.width);
    EXPECT_EQ(p.Tank.Speed, e.speed);
    EXPECT_EQ(p.Tank.Mode2D, e.mode2D);
    EXPECT_EQ(p.Scene.WaterAlpha, e.alpha);
    EXPECT_EQ(p.Scene.Contrast, e.contrast);
    EXPECT_EQ(p.Scene.ColorScheme, e.scheme);
    EXPECT_EQ(p.Scene.BackgroundRed, e.background);
    EXPECT_EQ(p.Scene.BackgroundBlue, e.background);
    EXPECT_EQ(p.Scene.BackgroundMode, 1);
    EXPECT_EQ(p.Scene.SceneReserved, 0.5f);
    const bool dipole = std::string(e.resource) == "EXAMPLE_DIPOL";
    EXPECT_EQ(p.Tank.Paused, dipole ? 1 : 0);
    EXPECT_EQ(p.Scene.RenderEnvironment, !dipole);
    EXPECT_EQ(p.Objects.size(), e.objects);
    for (const tObjects& o : p.Objects) {
      EXPECT_EQ(o.Enabled, 1);
      EXPECT_EQ(o.Custom3Integer, 0);
      EXPECT_TRUE(o.ObjectModel == u"EXCITER" || o.ObjectModel == u"WALL" ||
                  o.ObjectModel == u"PRISM" || o.ObjectModel == u"SCREEN");
      EXPECT_EQ(FamilyOf(o), FamilyOfKind(KindOf(o)));
      // Every category names its family, but the mirror's and the slit
      // plate's, which are walls.
      if (KindOf(o) != tObjectKind::ParabolicMirror && KindOf(o) != tObjectKind::SlitPlate) {
        EXPECT_NE(o.Category.find(o.ObjectModel), tString::npos);
      }
    }
  }
}

// Every example's tank settings lie on the tank section's positions, so
// the window and the tool run them as stored.
TEST(ExampleProjects, TheTankSectionWritesNothingBackForAnyExample) {
  for (const tExampleProject& example : ExampleProjects()) {
    tTankSettings tank = example.Project.Tank.Settings();
    EXPECT_TRUE(WriteBackTank(tank).empty()) << example.ResourceName;
  }
}

TEST(ExampleProjects, MenuIndexMapsToResourceAndOneExampleHasNoItem) {
  EXPECT_EQ(ExampleResourceName(0), "EXAMPLE_BRECHUNG_1");
  EXPECT_EQ(ExampleResourceName(3), "EXAMPLE_DIPOL");
  EXPECT_EQ(ExampleResourceName(19), "EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  EXPECT_EQ(ExampleResourceName(20), "");
  EXPECT_EQ(ExampleResourceName(-1), "");
  // After the twenty, the one without an item; the further examples follow it.
  EXPECT_TRUE(ExampleProjects()[20].MenuCaption.empty());
  EXPECT_EQ(ExampleProjects()[20].ResourceName, "EXAMPLE_DOPPELSPALT_MIT_SCHIRM");
  EXPECT_EQ(ExampleProjects()[8].MenuCaption, u"Velmora'sches Prinzip");
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(ExampleProjects()[static_cast<size_t>(i)].Further());
}

// The moving sources: the group "Bewegte Quellen" of "Weitere Beispiele",
// each example with one point exciter that moves along +x at its Mach number.
TEST(ExampleProjects, MovingSourcesHoldAMovingPointExciter) {
  struct tCase {
    const char* resource;
    const char16_t* caption;
    float mach;
  };
  const tCase cases[] = {{"EXAMPLE_DOPPLER", u"Doppler-Effekt", 0.5f},
                         {"EXAMPLE_UEBERSCHALL", u"Überschallknall", 1.5f},
                         {"EXAMPLE_SCHALLMAUER", u"Schallmauer", 1.0f}};
  std::vector<std::string> moving;
  for (const tExampleProject* example : FurtherExamples())
    if (example->Group == tExampleGroup::Moving) moving.push_back(example->ResourceName);
  ASSERT_EQ(moving.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const tCase& c = cases[i];
    SCOPED_TRACE(c.resource);
    EXPECT_EQ(moving[i], c.resource);
    const tExampleProject* example = FindExample(c.resource);
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->Further());
    EXPECT_EQ(example->MenuCaption, c.caption);
    const tObjectTable objects = ParseProject(*ReadExampleResource(c.resource), c.resource).Objects;
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(MachNumber(objects[0]), c.mach);
    EXPECT_EQ(MotionDirection(objects[0]), 0.0f);
    EXPECT_LT(objects[0].Position1.x, 25.0f);
    EXPECT_GE(objects[0].Frequency, 40);
  }
  // Only the moving sources move.
  for (const tExampleProject& example : ExampleProjects()) {
    if (example.Group == tExampleGroup::Moving) continue;
    for (const tObjects& object : example.Project.Objects)
      EXPECT_FALSE(MachNumber(object)) << example.ResourceName;
  }
}

// "Weitere Beispiele" lists its examples group by group; an index reaches
// each of them once and nothing outside.
TEST(ExampleProjects, FurtherExamplesComeInTheirGroupsOrder) {
  const std::vector<const tExampleProject*> further = FurtherExamples();
  size_t expected = 0;
  for (const tExampleProject& example : ExampleProjects()) expected += example.Further() ? 1 : 0;
  ASSERT_EQ(further.size(), expected);
  std::set<std::string> seen;
  for (size_t i = 0; i < further.size(); ++i) {
    EXPECT_EQ(FurtherExampleResourceName(static_cast<int>(i)), further[i]->ResourceName);
    EXPECT_TRUE(seen.insert(further[i]->ResourceName).second);
    EXPECT_FALSE(further[i]->MenuCaption.empty());
    if (i > 0) {
      EXPECT_LE(static_cast<int>(further[i - 1]->Group), static_cast<int>(further[i]->Group));
    }
  }
  EXPECT_EQ(FurtherExampleResourceName(static_cast<int>(further.size())), "");
  EXPECT_EQ(FurtherExampleResourceName(-1), "");
  // Every group holds some, and has its title.
  for (const tExampleGroup group : FurtherGroups) {
    EXPECT_FALSE(ExampleGroupTitle(group).empty());
    EXPECT_TRUE(std::any_of(further.begin(), further.end(),
                            [group](const tExampleProject* e) { return e->Group == group; }));
  }
  EXPECT_EQ(FindExample("EXAMPLE_NIRGENDS"), nullptr);
}

// "Hohlspiegel", a further example of reflection: a line exciter across the
// tank whose plane wave runs along the axis of a parabolic mirror into its
// opening; the focus lies in open water between them.
TEST(ExampleProjects, TheConcaveMirrorFacesTheLineExcitersPlaneWave) {
  const tExampleProject* example = FindExample("EXAMPLE_HOHLSPIEGEL");
  ASSERT_NE(example, nullptr);
  EXPECT_EQ(example->Group, tExampleGroup::Refraction);
  EXPECT_EQ(example->MenuCaption, u"Hohlspiegel");
  const tObjectTable objects =
      ParseProject(*ReadExampleResource("EXAMPLE_HOHLSPIEGEL"), "EXAMPLE_HOHLSPIEGEL").Objects;
  ASSERT_EQ(objects.size(), 2u);
  const tObjects& exciter = objects[0];
  const tObjects& mirror = objects[1];
  EXPECT_EQ(KindOf(exciter), tObjectKind::ParallelExciter);
  EXPECT_EQ(KindOf(mirror), tObjectKind::ParabolicMirror);
  EXPECT_EQ(mirror.ObjectModel, u"WALL");
  // The exciter stands across the axis (vertex to focus, pointing at it),
  // wider than the mirror's aperture, on the focus's side.
  const float ax = mirror.Position2.x - mirror.Position1.x;
  const float ay = mirror.Position2.y - mirror.Position1.y;
  const float ex = exciter.Position2.x - exciter.Position1.x;
  const float ey = exciter.Position2.y - exciter.Position1.y;
  EXPECT_EQ(ax * ex + ay * ey, 0.0f);
  EXPECT_GT(std::hypot(ex, ey), mirror.Custom1Single);
  EXPECT_GT(mirror.Custom1Single, 2 * std::hypot(ax, ay));  // opens wider than its focus is deep
  EXPECT_GT(ax * (exciter.Position1.x - mirror.Position1.x) +
                ay * (exciter.Position1.y - mirror.Position1.y),
            std::hypot(ax, ay) * std::hypot(ax, ay));
  EXPECT_EQ(MachNumber(exciter), std::nullopt);
}

TEST(ExampleProjects, KeyScenes) {
  // The name must belong to a built-in resource, as the optional result is dereferenced directly.
  const auto objects = [](const char* name) {
    return ParseProject(*ReadExampleResource(name), name).Objects;
  };
  const tObjectTable dipole = objects("EXAMPLE_DIPOL");
  EXPECT_EQ(dipole[1].Position1.x - dipole[0].Position1.x, 5.0f);
  // Half a turn apart: at equal frequency and amplitude, one exciter's sine is the negative of the
  // other's.
  EXPECT_EQ(dipole[1].InitPhase - dipole[0].InitPhase, 180);

  const tObjectTable pool = objects("EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL");
  EXPECT_EQ(pool[0].Category, u"ELLIPSE WALL");
  EXPECT_EQ(pool[0].Position1, (tVector2f{0, 0}));
  // With the first corner at (0, 0), the ellipse's box fills the whole tank. Equal sides make it a
  // circle, centred on the (50, 50) where the drop falls.
  EXPECT_EQ(pool[0].Position2, (tVector2f{100, 100}));
  EXPECT_EQ(pool[0].Custom1Integer, 1);
  EXPECT_EQ(pool[0].Custom2Integer, 0);
  EXPECT_EQ(pool[1].Category, u"DROP EXCITER");
  // For timed drops Frequency is an interval in milliseconds, so this is 20 seconds.
  EXPECT_EQ(pool[1].Frequency, 20000);
  EXPECT_EQ(pool[1].Position1, (tVector2f{50, 50}));

  const tObjectTable slit = objects("EXAMPLE_EINZELSPALT");
  EXPECT_EQ(slit[1].Custom1Integer, 44);
  // For a wall, Custom2Integer is the gap width, the value that the wall panel's slider writes.
  EXPECT_EQ(slit[1].Custom2Integer, 12);

  const tObjectTable screen = objects("EXAMPLE_DOPPELSPALT_MIT_SCHIRM");
  // For a screen, Custom1Single is the stretch factor, which its slider counts in hundredths, so
  // 1.23 shows as 123.
  EXPECT_EQ(screen[4].Custom1Single, 2.67f);
  EXPECT_EQ(objects("EXAMPLE_BRECHUNG_1")[1].Frequency, 5750);
}

TEST(ExampleResources, OnlyPlainResourceNamesAreFound) {
  EXPECT_FALSE(ReadExampleResource("EXAMPLE_NICHT_DA").has_value());
  // The part after "../" is a real example's name, so it is the path prefix that makes this lookup
  // fail.
  EXPECT_FALSE(ReadExampleResource("../EXAMPLE_DIPOL").has_value());
  EXPECT_FALSE(ReadExampleResource("").has_value());
  // Both optionals are dereferenced, so the contents are compared and two empty results could not
  // pass as equal.
  EXPECT_EQ(*ReadExampleResource("EXAMPLE_REGEN"), *BuiltExampleBytes("EXAMPLE_REGEN"));
}
