// The contents of the built-in examples.
//
// Common to all: 100 x 100 cells, damping factor 1.2, no water grid, the fill
// mode not kept, SceneReserved 0.5, empty SceneReservedText, BackgroundMode 1,
// saved running (Paused 0) with the surroundings on (except "Dipol").
// The first further examples' point exciters move (Custom2Single,
// Custom3Single); the slit plates' lessons follow them.
// The menu captions are German table texts, shown translated by the window.

#include "ExampleProjects.h"

#include <initializer_list>

#include "ColorSchemes.h"
#include "ObjectKinds.h"
#include "UserTexts.h"

namespace {

struct tSettings {
  float fluidity;
  bool borderDamping;
  int32_t borderWidth;
  int32_t speed;
  bool mode2D;
  int32_t waterAlpha;
  int32_t contrast;
  tColorScheme colorScheme;
  int32_t background;  // grey level of R, G and B
};

struct tObjectRow {
  const char16_t* category;
  const char16_t* name;
  std::initializer_list<tVector2f> positions;
  int32_t width, amplitude, frequency, initPhase;
  uint8_t dropRandom;
  int32_t dropProbability, barrier, gap;  // barrier: a slit plate's number of slits
  float stretch;                          // a screen's stretch factor; a slit plate's slit width
  float spacing = 0.0f;                   // a slit plate's spacing of the slits
};

tObjects MakeObject(const tObjectRow& row) {
  tObjects o;
  o.Category = row.category;
  o.ObjectModel = FamilyName(FamilyOfKind(KindOfCategory(o.Category)));
  o.Name = row.name;
  tVector2f* slots[] = {&o.Position1, &o.Position2, &o.Position3, &o.Position4, &o.Position5};
  for (tVector2f* slot : slots) *slot = {UnsetPosition, UnsetPosition};
  size_t i = 0;
  for (const tVector2f& p : row.positions) *slots[i++] = p;
  o.Width = row.width;
  o.Amplitude = row.amplitude;
  o.Frequency = row.frequency;
  o.InitPhase = row.initPhase;
  o.CurrentAngle = 0;
  o.DropRandom = row.dropRandom;
  o.DropProbability = row.dropProbability;
  o.Enabled = 1;
  o.Custom1Integer = row.barrier;
  o.Custom2Integer = row.gap;
  o.Custom1Single = row.stretch;
  o.Custom2Single = row.spacing;
  return o;
}

tExampleProject Example(const char* resource, const char16_t* caption, const tSettings& s,
                        std::initializer_list<tObjectRow> objects, bool dipole = false) {
  tProjectData p;
  p.HeaderWord = ProjectHeaderWord;
  p.Tank.Fluidity = s.fluidity;
  p.Tank.Paused = dipole ? 1 : 0;
  p.Tank.BorderDamping = s.borderDamping;
  p.Tank.BorderWidth = s.borderWidth;
  p.Tank.Speed = s.speed;
  p.Tank.Mode2D = s.mode2D ? 1 : 0;
  p.Scene.RenderEnvironment = !dipole;
  p.Scene.WaterGrid = false;
  p.Scene.WaterAlpha = s.waterAlpha;
  p.Scene.Contrast = s.contrast;
  p.Scene.ColorScheme = ColorSchemeName(s.colorScheme);
  p.Scene.KeepWaterFillMode = false;
  p.Scene.SceneReserved = 0.5f;
  p.Scene.BackgroundRed = p.Scene.BackgroundGreen = p.Scene.BackgroundBlue = s.background;
  p.Scene.BackgroundMode = 1;
  for (const tObjectRow& row : objects) p.Objects.push_back(MakeObject(row));
  return {resource, caption, std::move(p)};
}

// An item of the submenu "Weitere Beispiele".
tExampleProject Further(tExampleProject example) {
  example.Further = true;
  return example;
}

// A further example whose first object, a point exciter, moves along +x at
// Mach `mach`.
tExampleProject Further(tExampleProject example, float mach) {
  example = Further(std::move(example));
  example.Project.Objects.front().Custom2Single = mach;
  example.Project.Objects.front().Custom3Single = 0.0f;
  return example;
}

// The table is aligned by hand, one object row per line.
// clang-format off
constexpr tColorScheme RedGreen = tColorScheme::RedGreen;
constexpr tColorScheme Water = tColorScheme::Water;

// Rows: category, name, positions, Width, Amplitude, Frequency, InitPhase,
// DropRandom, DropProbability, barrier, gap, stretch factor (and a slit
// plate's spacing).
const tObjectRow SlowRegion4{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 60}, {0, 100}, {100, 100}, {100, 60}}, 0, 4, 0, 0, 0, 0, 0, 0, 0};
const tObjectRow SlowRegion8{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 60}, {0, 100}, {100, 100}, {100, 60}}, 0, 8, 0, 0, 0, 0, 0, 0, 0};
const tObjectRow WaveAt10{u"PARALLEL EXCITER", u"Parallelerreger", {{0, 10}, {100, 10}}, 0, 20, 40, 0, 0, 0, 0, 0, 0};
const tObjectRow WaveAt0{u"PARALLEL EXCITER", u"Parallelerreger", {{0, 0}, {100, 0}}, 0, 20, 40, 0, 0, 0, 0, 0, 0};
const tObjectRow DoubleSlitLeft{u"LINEAR WALL", u"Wand", {{0, 17}, {38.5f, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow DoubleSlitRight{u"LINEAR WALL", u"Wand (1)", {{100, 17}, {61.5f, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow DoubleSlitMiddle{u"LINEAR WALL", u"Wand (2)", {{45, 17}, {55, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow OpeningLeft{u"LINEAR WALL", u"Wand", {{0, 50}, {30, 50}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow OpeningRight{u"LINEAR WALL", u"Wand (1)", {{70, 50}, {100, 50}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};

std::vector<tExampleProject> MakeExamples() {
  std::vector<tExampleProject> e;
  e.push_back(Example("EXAMPLE_BRECHUNG_1", VELMORA_TEXT16("Examples", "Brechung 1"),
                      {0.96f, false, 10, 12, true, 219, 1000, RedGreen, 255},
                      {SlowRegion4,
                       {u"DROP EXCITER", u"Wassertropfen", {{18, 42.5f}}, 1, 130, 5750, 0, 0, 10, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_BRECHUNG_2", VELMORA_TEXT16("Examples", "Brechung 2"),
                      {0.96f, true, 10, 12, true, 219, 1000, RedGreen, 255},
                      {SlowRegion8,
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger", {{50, 45}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_BRECHUNG_3", VELMORA_TEXT16("Examples", "Brechung 3"),
                      {0.99f, true, 10, 7, true, 219, 1000, RedGreen, 255},
                      {SlowRegion4,
                       {u"PARALLEL EXCITER", u"Parallelerreger", {{2.5f, 50}, {50, 13.5f}}, 0, 20, 40, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_DIPOL", VELMORA_TEXT16("Examples", "Dipol"),
                      {0.99f, true, 9, 7, true, 226, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{47.5f, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{52.5f, 50}}, 0, 50, 40, 180, 0, 0, 0, 0, 0}},
                      /*dipole=*/true));
  e.push_back(Example("EXAMPLE_DOPPELSPALT", VELMORA_TEXT16("Examples", "Doppelspalt"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {DoubleSlitLeft, DoubleSlitRight, DoubleSlitMiddle, WaveAt10}));
  e.push_back(Example("EXAMPLE_DREIECKIGES_PRISMA", VELMORA_TEXT16("Examples", "Dreieckiges Prisma"),
                      {0.99f, false, 10, 7, true, 204, 705, RedGreen, 255},
                      {WaveAt0,
                       {u"LINEAR WALL", u"Wand", {{0.5f, 35}, {20, 35}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"LINEAR WALL", u"Wand (1)", {{70, 35}, {100, 35}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"3-SIDED PRISM", u"3-seitiges Prisma", {{70, 35}, {20, 35}, {70, 85}}, 0, 4, 0, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_EINZELSPALT", VELMORA_TEXT16("Examples", "Einzelspalt"),
                      {0.99f, true, 9, 7, true, 255, 503, RedGreen, 255},
                      {WaveAt10,
                       {u"LINEAR WALL", u"Wand", {{0, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 44, 12, 0}}));
  e.push_back(Example("EXAMPLE_HINDERNIS", VELMORA_TEXT16("Examples", "Hindernis"),
                      {0.99f, true, 9, 7, true, 255, 503, RedGreen, 255},
                      {{u"LINEAR WALL", u"Wand (2)", {{45, 17}, {58.5f, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       WaveAt10,
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 1.12f}}));
  e.push_back(Example("EXAMPLE_VELMORASCHES_PRINZIP", VELMORA_TEXT16("Examples", "Velmora'sches Prinzip"),
                      {0.99f, false, 10, 7, false, 178, 500, Water, 20},
                      {WaveAt0,
                       {u"LINEAR WALL", u"Wand", {{0, 10}, {100, 10}}, 0, 0, 0, 0, 0, 0, 2, 4, 0}}));
  e.push_back(Example("EXAMPLE_KREISFOERMIGES_PRISMA", VELMORA_TEXT16("Examples", "Kreisförmiges Prisma"),
                      {0.99f, false, 9, 7, false, 204, 503, Water, 20},
                      {WaveAt0,
                       {u"ELLIPSE PRISM", u"Ellipsenförmiges Prisma", {{30, 30}, {70, 70}}, 0, 4, 0, 0, 0, 0, 0, 0, 0},
                       OpeningLeft, OpeningRight}));
  e.push_back(Example("EXAMPLE_LINSE", VELMORA_TEXT16("Examples", "Linse"),
                      {0.99f, false, 9, 7, true, 211, 503, RedGreen, 255},
                      {WaveAt0,
                       {u"ELLIPSE PRISM", u"Ellipsenförmiges Prisma", {{30, 40}, {70, 60}}, 0, 4, 0, 0, 0, 0, 0, 0, 0},
                       OpeningLeft, OpeningRight}));
  e.push_back(Example("EXAMPLE_PORROPRISMA", VELMORA_TEXT16("Examples", "Porroprisma"),
                      {1.0f, false, 10, 7, true, 204, 159, RedGreen, 255},
                      {{u"3-SIDED PRISM", u"3-seitiges Prisma", {{50, 85}, {0, 35}, {100, 35}}, 0, 4, 0, 0, 0, 0, 0, 0, 0},
                       {u"LINEAR WALL", u"Wand", {{50, 0}, {50, 35}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"PARALLEL EXCITER", u"Parallelerreger", {{0, 0}, {50, 0}}, 0, 20, 40, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_PUNKTFOERMIGER_ERREGER", VELMORA_TEXT16("Examples", "Punktförmiger Erreger"),
                      {0.99f, true, 10, 7, true, 178, 500, Water, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{50, 10.5f}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_QUADRUPOL", VELMORA_TEXT16("Examples", "Quadrupol"),
                      {0.99f, true, 9, 7, true, 226, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{47, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{53, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (2)", {{50, 47}}, 0, 50, 40, 180, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (3)", {{50, 53}}, 0, 50, 40, 180, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL", VELMORA_TEXT16("Examples", "Reflexion im kreisförmigen Pool"),
                      {0.99f, false, 10, 7, false, 178, 500, Water, 20},
                      {{u"ELLIPSE WALL", u"Ellipsenförmige Wand", {{0, 0}, {100, 100}}, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                       {u"DROP EXCITER", u"Wassertropfen", {{50, 50}}, 1, 200, 20000, 0, 0, 13, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_REGEN", VELMORA_TEXT16("Examples", "Regen"),
                      {0.99f, false, 10, 7, false, 178, 500, Water, 20},
                      {{u"RANDOM EXCITER", u"Regen", {{0, 0}, {100, 100}}, 0, 50, 500, 0, 1, 10, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_UEBERLAGERNDE_WELLENFRONTEN", VELMORA_TEXT16("Examples", "Überlagernde Wellenfronten"),
                      {0.99f, false, 10, 7, false, 178, 500, Water, 20},
                      {WaveAt0,
                       {u"PARALLEL EXCITER", u"Parallelerreger (1)", {{0, 0}, {0, 100}}, 0, 20, 40, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_WAND", VELMORA_TEXT16("Examples", "Wand"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {{u"LINEAR WALL", u"Wand (2)", {{45, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       WaveAt10}));
  e.push_back(Example("EXAMPLE_WELLENFRONT", VELMORA_TEXT16("Examples", "Wellenfront"),
                      {0.99f, true, 9, 10, false, 204, 503, Water, 20},
                      {WaveAt10}));
  e.push_back(Example("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", VELMORA_TEXT16("Examples", "Zwei punktförmige Erreger"),
                      {0.99f, true, 9, 7, true, 255, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{45, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{55, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}));
  e.push_back(Example("EXAMPLE_DOPPELSPALT_MIT_SCHIRM", VELMORA_TEXT16("Examples", ""),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {DoubleSlitLeft, DoubleSlitRight, DoubleSlitMiddle, WaveAt10,
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 2.67f}}));
  // The further examples: one point exciter moving along +x from the left, at
  // a frequency well above the classic law's lowest at speed 12, with waves
  // ahead of it still some 4 cells long. The window runs them in the faithful
  // mode: the classic step's fronts travel at about half its phase speed, so
  // the exciter would outrun them.
  e.push_back(Further(Example("EXAMPLE_DOPPLER", VELMORA_TEXT16("Examples", "Doppler-Effekt"),
                      {0.99f, true, 10, 12, true, 255, 503, RedGreen, 20},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{20, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}),
                      0.5f));
  e.push_back(Further(Example("EXAMPLE_UEBERSCHALL", VELMORA_TEXT16("Examples", "Überschallknall"),
                      {0.99f, true, 10, 12, true, 255, 503, RedGreen, 20},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{12, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}),
                      1.5f));
  // The slit plate's lessons: a plane wave from y = 10 through the plate at
  // y = 17 onto a screen 55 units behind it.
  e.push_back(Further(Example("EXAMPLE_EINZELSPALT_MIT_SCHIRM", VELMORA_TEXT16("Examples", "Einzelspalt mit Schirm"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {WaveAt10,
                       {u"SLIT PLATE", u"Spaltblende", {{0, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 1, 0, 12.0f, 0.0f},
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 2.67f}})));
  e.push_back(Further(Example("EXAMPLE_GITTER", VELMORA_TEXT16("Examples", "Gitter"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {WaveAt10,
                       {u"SLIT PLATE", u"Spaltblende", {{0, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 5, 0, 2.0f, 10.0f},
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 2.67f}})));
  return e;
}
// clang-format on

}  // namespace

const std::vector<tExampleProject>& ExampleProjects() {
  static const std::vector<tExampleProject> examples = MakeExamples();
  return examples;
}

std::string ExampleResourceName(int index) {
  if (index < 0 || index > 19) return {};
  return ExampleProjects()[static_cast<size_t>(index)].ResourceName;
}

std::string FurtherExampleResourceName(int index) {
  int i = 0;
  for (const tExampleProject& example : ExampleProjects()) {
    if (!example.Further) continue;
    if (i++ == index) return example.ResourceName;
  }
  return {};
}

std::optional<tBytes> BuiltExampleBytes(const std::string& resourceName) {
  for (const tExampleProject& example : ExampleProjects())
    if (example.ResourceName == resourceName) return SerializeProject(example.Project);
  return std::nullopt;
}
