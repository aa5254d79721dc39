// The contents of the built-in examples.
//
// Common to all: 100 x 100 cells, damping factor 1.2, no water grid, the fill
// mode not kept, SceneReserved 0.5, empty SceneReservedText, BackgroundMode 1,
// saved running (Paused 0) with the surroundings on (except "Dipol").
// The further examples sit in the groups of "Weitere Beispiele"; the moving
// exciters' point exciters move (Custom2Single, Custom3Single). The menu
// captions and the notes are German table texts, shown translated; a note's
// %1..%9 are the values after it, computed by the theory (ExampleNotes.h).

#include "ExampleProjects.h"

#include <initializer_list>
#include <utility>

#include "ColorSchemes.h"
#include "ObjectKinds.h"
#include "UserTexts.h"

namespace {

// Rows are filled by position, so the field order is part of each table entry. Four fields are
// int32_t and two are bool, and swapping two values of the same type still compiles but changes
// the scene. Example copies each field into the project's Tank or Scene record; a value that is
// the same for all examples is set there and has no field here.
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

// One line of the object table, filled by position and turned into a tObjects by MakeObject. The
// columns are shared by all kinds of object, so a column's meaning depends on the category: a wall
// uses barrier and gap as lengths, while a slit plate uses barrier as a count and stretch as a
// width.
struct tObjectRow {
  const char16_t* category;
  const char16_t* name;
  // An initializer_list refers to an array it does not own, and copying a row copies that
  // reference, not the points. The named rows below keep their arrays for the whole run; a row
  // written inside a call keeps its array until that full expression ends. Read the points within
  // the call, as MakeObject does, and do not store a row for later.
  std::initializer_list<tVector2f> positions;
  int32_t width, amplitude, frequency, initPhase;
  uint8_t dropRandom;
  int32_t dropProbability, barrier, gap;  // barrier: a slit plate's number of slits
  float stretch;                          // a screen's stretch factor; a slit plate's slit width
  float spacing = 0.0f;                   // a slit plate's spacing of the slits
  // As the last column, this can only be given when spacing is written too. The swallowing wall of
  // the two-wall example therefore ends in 10, 0, 0, 0.0f, 1, where 0.0f is the spacing and 1 the
  // edge. Rows that stop at stretch get 0 for both.
  int32_t edge = 0;                       // a wall's edge: 1 swallows (Custom3Integer)
};

// Converts a table row into the record a project stores. The family name is derived from the
// category by way of its kind, so a row cannot name a family that contradicts its category.
// Members not assigned here stay as tObjects constructs them.
tObjects MakeObject(const tObjectRow& row) {
  tObjects o;
  o.Category = row.category;
  o.ObjectModel = FamilyName(FamilyOfKind(KindOfCategory(o.Category)));
  o.Name = row.name;
  // Gives the five separate position members an order, so that the row's points can be copied by
  // index. A row may list at most five points, because the copy below does not check the count
  // against this array.
  tVector2f* slots[] = {&o.Position1, &o.Position2, &o.Position3, &o.Position4, &o.Position5};
  // All five slots are marked unset first and the row's points then overwrite the leading ones. A
  // point exciter with one point ends up with Position1 set and Position2 to Position5 at
  // UnsetPosition. With the two loops swapped, the row's points would be lost.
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
  // The Custom members are general slots whose meaning depends on the category. Custom1Integer
  // carries a wall's barrier length, a slit plate's number of slits or, in the two pulse examples,
  // the exciter's pulse setting.
  o.Custom1Integer = row.barrier;
  o.Custom2Integer = row.gap;
  o.Custom1Single = row.stretch;
  // For a slit plate this is the spacing of the slits; for a point exciter the same member holds
  // the Mach number. Moving writes it after this function has run, so a spacing given in a moving
  // exciter's row would be overwritten.
  o.Custom2Single = row.spacing;
  o.Custom3Integer = row.edge;
  return o;
}

// Builds one example from its settings and rows and converts the rows before the call returns, so
// temporary rows are enough. Group and Note are not set here and stay as tExampleProject
// constructs them; Moving, InGroup and AddNotes fill them in afterwards. The objects keep the
// order of the rows, and the notes refer to them by that order.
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
  // The project record holds the colour scheme by name, not as the enum value, so it depends on
  // what ColorSchemeName returns.
  p.Scene.ColorScheme = ColorSchemeName(s.colorScheme);
  p.Scene.KeepWaterFillMode = false;
  p.Scene.SceneReserved = 0.5f;
  // One grey level fills all three channels: 20 gives a nearly black background, 255 a white one.
  p.Scene.BackgroundRed = p.Scene.BackgroundGreen = p.Scene.BackgroundBlue = s.background;
  p.Scene.BackgroundMode = 1;
  for (const tObjectRow& row : objects) p.Objects.push_back(MakeObject(row));
  tExampleProject example;
  example.ResourceName = resource;
  example.MenuCaption = caption;
  example.Project = std::move(p);
  return example;
}

// A further example whose first object, a point exciter, moves along +x at
// Mach `mach`.
tExampleProject Moving(tExampleProject example, float mach) {
  example.Group = tExampleGroup::Moving;
  // The mover is by convention the first row, so the example must have at least one object and its
  // exciter must come first. A second object placed before it would receive the Mach number
  // instead.
  example.Project.Objects.front().Custom2Single = mach;
  example.Project.Objects.front().Custom3Single = 0.0f;
  return example;
}

// `example` as a further example of `group`.
tExampleProject InGroup(tExampleGroup group, tExampleProject example) {
  example.Group = group;
  return example;
}

// `example` with its note `text` and the values its %1, %2, ... show.
tExampleProject Noted(tExampleProject example, const char16_t* text,
                      std::vector<tNoteValue> values = {}) {
  // The order of the values is the numbering of the placeholders: the first value fills %1, the
  // second %2. Adding a value in the middle means renumbering the text, and its translations with
  // it.
  example.Note = {text, std::move(values)};
  return example;
}

// The values of the notes.
using Q = tNoteQuantity;
// The object is a zero-based index into the example's object list, in row order. In the double
// slit the three walls are 0 to 2 and the exciter is 3, so its wavelength is asked for with
// Value(Q::Wavelength, 3, 2), where 2 is the number of decimals. Inserting or reordering rows
// shifts these indices without any compile error.
tNoteValue Value(tNoteQuantity quantity, int32_t object, int32_t decimals = 1) {
  return {quantity, object, 0, 0, {}, {}, decimals};
}
// For quantities between two objects, such as a distance or a beat. The order comes before the
// decimals, so a call that wants other than one decimal must spell out the order too:
// Pair(Q::StripeSpacing, 0, 1, 0, 2) is order 0 with two decimals.
tNoteValue Pair(tNoteQuantity quantity, int32_t object, int32_t other, int32_t order = 0,
                int32_t decimals = 1) {
  return {quantity, object, other, order, {}, {}, decimals};
}
// For quantities of the scene as a whole, so both object indices stay 0. What the order selects
// depends on the quantity: the m of a slit's maximum or minimum, 0 or 1 for the two focus heights
// of a lens, and -1 or 1 for the left and right focus of an ellipse.
tNoteValue Order(tNoteQuantity quantity, int32_t order, int32_t decimals = 1) {
  return {quantity, 0, 0, order, {}, {}, decimals};
}
// For quantities that depend on the water at a place, given in scene units. Q::WavelengthAt is
// called with one point; for Q::RefractionAngle and Q::CriticalAngle the first point lies on the
// side the wave comes from and the second beyond the edge. Both points must stay clear of the edge
// and inside the intended water when a region is moved.
tNoteValue Waters(tNoteQuantity quantity, int32_t object, tVector2f at, tVector2f at2 = {},
                  int32_t decimals = 1) {
  return {quantity, object, 0, 0, at, at2, decimals};
}

// The table is aligned by hand, one object row per line.
// clang-format off
constexpr tColorScheme RedGreen = tColorScheme::RedGreen;
constexpr tColorScheme Water = tColorScheme::Water;

// Rows: category, name, positions, Width, Amplitude, Frequency, InitPhase,
// DropRandom, DropProbability, barrier, gap, stretch factor (a mirror's
// aperture: both are Custom1Single), and a slit plate's spacing.
const tObjectRow SlowRegion4{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 60}, {0, 100}, {100, 100}, {100, 60}}, 0, 4, 0, 0, 0, 0, 0, 0, 0};
// The same rectangle as SlowRegion4, over the full width from y = 60 to y = 100, with 8 instead of
// 4 in the Amplitude column. The notes of the examples that use either region name the edge at y =
// 60 in their text, and those with values sample (50, 80) inside it, so moving the corners means
// changing those notes as well.
const tObjectRow SlowRegion8{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 60}, {0, 100}, {100, 100}, {100, 60}}, 0, 8, 0, 0, 0, 0, 0, 0, 0};
// A straight line exciter across the full width, which makes a plane wave running along y. Several
// examples share this row, so a change to its height or frequency alters each of them together
// with the wavelengths and angles their notes quote.
const tObjectRow WaveAt10{u"PARALLEL EXCITER", u"Parallelerreger", {{0, 10}, {100, 10}}, 0, 20, 40, 0, 0, 0, 0, 0, 0};
const tObjectRow WaveAt0{u"PARALLEL EXCITER", u"Parallelerreger", {{0, 0}, {100, 0}}, 0, 20, 40, 0, 0, 0, 0, 0, 0};
// The three pieces leave two openings at y = 17, from x = 38.5 to 45 and from x = 55 to 61.5. Each
// is 6.5 wide, with centres at 41.75 and 58.25, which gives d = 16.5, symmetric about x = 50. The
// angles in the note follow from these ends.
const tObjectRow DoubleSlitLeft{u"LINEAR WALL", u"Wand", {{0, 17}, {38.5f, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow DoubleSlitRight{u"LINEAR WALL", u"Wand (1)", {{100, 17}, {61.5f, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow DoubleSlitMiddle{u"LINEAR WALL", u"Wand (2)", {{45, 17}, {55, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
// Together with OpeningRight this leaves x = 30 to 70 open at y = 50. Both ellipse prisms used
// with the pair span the same x range and are widest at y = 50, so the walls touch their sides and
// the wave gets past through the prism, not beside it.
const tObjectRow OpeningLeft{u"LINEAR WALL", u"Wand", {{0, 50}, {30, 50}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};
const tObjectRow OpeningRight{u"LINEAR WALL", u"Wand (1)", {{70, 50}, {100, 50}}, 0, 0, 0, 0, 0, 0, 10, 0, 0};

// The notes of the examples, by resource name; each note's %1, %2, ... are
// its values in order.
void AddNotes(std::vector<tExampleProject>& examples) {
  const auto note = [&examples](const char* resource, const char16_t* text,
                                std::vector<tNoteValue> values = {}) {
    // A name that matches no example does nothing and gives no error, so a misspelt name leaves
    // its example without a note. A second call for the same name replaces the first note. The
    // loop does not stop at a match, which is why text and values are passed on as copies and not
    // moved.
    for (tExampleProject& example : examples)
      if (example.ResourceName == resource) example = Noted(std::move(example), text, values);
  };
  note("EXAMPLE_BRECHUNG_1", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die Kreiswellen eines Tropfens laufen ab y = 60 in langsameres Wasser; ihre Fronten knicken an der Kante und liegen dahinter dichter.\n"
       "Messen: Mit dem Lineal den Abstand zweier Fronten vor und hinter der Kante."));
  // Object 1 is the exciter, as the slow region is row 0. The first wavelength is taken in the
  // exciter's own water at y = 45, the second at (50, 80), beyond the edge at y = 60.
  note("EXAMPLE_BRECHUNG_2", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die Kreiswellen des Erregers werden an der Kante bei y = 60 gebrochen; im langsameren Wasser ist die Welle kürzer, ihre Frequenz bleibt.\n"
       "Messen: Die Wellenlänge vor und hinter der Kante mit dem Lineal.\n"
       "Erwartet: λ = %1 Einh. vor der Kante, %2 Einh. dahinter."),
       {Value(Q::Wavelength, 1, 2), Waters(Q::WavelengthAt, 1, {50, 80}, {}, 2)});
  // The exciter's line from (2.5, 50) to (50, 13.5) is tilted by atan(36.5 / 47.5), about 37.5°,
  // to the edge, and this is also the angle of incidence. The refraction is computed from the
  // water at (50, 40) into that at (50, 80); swapping the points would reverse its direction.
  note("EXAMPLE_BRECHUNG_3", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Eine schräge ebene Welle wird an der Kante bei y = 60 zum Lot hin gebrochen („Theorie einblenden“ zeigt den Strahl).\n"
       "Messen: Den Winkel der Fronten zur Kante davor und dahinter.\n"
       "Erwartet: λ = %1 Einh. davor, %2 Einh. dahinter; der gebrochene Strahl läuft %3° zum Lot."),
       {Value(Q::Wavelength, 1, 2), Waters(Q::WavelengthAt, 1, {50, 80}, {}, 2),
        Waters(Q::RefractionAngle, 1, {50, 40}, {50, 80})});
  // The exciters stand at x = 47.5 and 52.5, so %1 is 5.0. For exciters in opposite phase the path
  // difference on a nodal line is a whole multiple of λ, and it cannot exceed 5; with λ above 5
  // just the middle line x = 50 remains. Moving the exciters further apart can make the last
  // sentence untrue.
  note("EXAMPLE_DIPOL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Zwei Erreger im Abstand %1 Einh. schwingen gegenphasig; auf der Mittelsenkrechten bleibt das Wasser ruhig.\n"
       "Messen: Einen Messpunkt auf die Mittelsenkrechte, einen auf die Verbindungslinie setzen und die Ausschläge vergleichen.\n"
       "Erwartet: λ = %2 Einh.; der Abstand ist kleiner als λ, so gibt es nur die eine Knotenlinie."),
       {Pair(Q::Distance, 0, 1), Value(Q::Wavelength, 0, 2)});
  // Shared by the double slit with and without the screen. One set of indices fits both because
  // the screen is added as the last row, so the exciter stays object 3. Each call to note copies
  // the text out of this local.
  const tExampleNote doubleSlit{VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Hinter den zwei Spalten überlagern sich zwei Kreiswellen; es entstehen Streifen heller Maxima und ruhiger Minima.\n"
       "Messen: Mit dem Lineal den Winkel der Maxima zur Mittellinie, am besten mit „Theorie einblenden“.\n"
       "Erwartet: λ = %1 Einh.; Maxima d·sin θ = m·λ bei θ = %2° (m = 1) und %3° (m = 2)."),
       {Value(Q::Wavelength, 3, 2), Order(Q::SlitAngle, 1), Order(Q::SlitAngle, 2)}};
  note("EXAMPLE_DOPPELSPALT", doubleSlit.Text.c_str(), doubleSlit.Values);
  note("EXAMPLE_DOPPELSPALT_MIT_SCHIRM", doubleSlit.Text.c_str(), doubleSlit.Values);
  // The point (55, 50) lies inside the triangle, whose long side runs along y = x + 15 from (20,
  // 35) to (70, 85). Object 0, the exciter at y = 0, supplies the wavelength outside.
  note("EXAMPLE_DREIECKIGES_PRISMA", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die ebene Welle läuft durch die Öffnung in ein Prisma langsameren Wassers und wird an seinen Seiten zweimal gebrochen.\n"
       "Messen: Die Wellenlänge außen und im Prisma.\n"
       "Erwartet: λ = %1 Einh. außen, %2 Einh. im Prisma."),
       {Value(Q::Wavelength, 0, 2), Waters(Q::WavelengthAt, 0, {55, 50}, {}, 2)});
  note("EXAMPLE_EINZELSPALT", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Hinter dem Spalt breitet sich die Welle fächerförmig aus; seitlich liegen ruhige Minima.\n"
       "Messen: Den Winkel des ersten Minimums zur Mittellinie.\n"
       "Erwartet: λ = %1 Einh.; erstes Minimum a·sin θ = λ bei θ = %2°."),
       {Value(Q::Wavelength, 0, 2), Order(Q::SlitAngle, 1)});
  // Object 0 is the wall and object 1 the exciter. The wall runs from x = 45 to 58.5, so its
  // length is shown as 13.5.
  note("EXAMPLE_HINDERNIS", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die ebene Welle läuft um die kurze Wand herum; dahinter schließt sich der Schatten nach einigen Wellenlängen.\n"
       "Messen: Den Schirm bei y = 72 auswählen und die Verteilung hinter der Wand ansehen.\n"
       "Erwartet: λ = %1 Einh., die Wand ist %2 Einh. breit."),
       {Value(Q::Wavelength, 1, 2), Value(Q::Length, 0)});
  note("EXAMPLE_VELMORASCHES_PRINZIP", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Jede kleine Lücke der Wand sendet eine Kreiswelle aus; zusammen bilden sie wieder eine ebene Front.\n"
       "Messen: Die Wellenlänge vor und hinter der Wand.\n"
       "Erwartet: λ = %1 Einh. auf beiden Seiten."),
       {Value(Q::Wavelength, 0, 2)});
  note("EXAMPLE_KREISFOERMIGES_PRISMA", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Ein rundes Prisma langsameren Wassers bündelt die ebene Welle wie eine dicke Linse; die äußeren Strahlen treffen sich näher.\n"
       "Messen: Mit „Theorie einblenden“ den Brennpunkt F und die hellste Stelle der Welle suchen.\n"
       "Erwartet: λ = %1 Einh. außen, %2 Einh. im Prisma."),
       {Value(Q::Wavelength, 0, 2), Waters(Q::WavelengthAt, 0, {50, 50}, {}, 2)});
  // Two different heights come from the same quantity: order 0 is the focus F of the rays and
  // order 1 the place where the wave is brightest. The text shows both, so the order of these two
  // values matters.
  note("EXAMPLE_LINSE", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die flache Linse langsameren Wassers sammelt die ebene Welle hinter sich.\n"
       "Messen: Mit „Theorie einblenden“ und einem Messpunkt die hellste Stelle auf der Achse x = 50 suchen.\n"
       "Erwartet: λ = %1 Einh.; Brennpunkt F bei y = %2, hellste Stelle der Welle bei y = %3."),
       {Value(Q::Wavelength, 0, 2), Order(Q::FocusY, 0), Order(Q::FocusY, 1)});
  // The critical angle is asked from slow to fast water: (50, 50) is inside the triangle, and (10,
  // 60) is outside, since its left side is at y = 45 for x = 10. The 45° in the text is the slope
  // of the sides, from (0, 35) to (50, 85), and must stay above the computed angle for the note to
  // hold.
  note("EXAMPLE_PORROPRISMA", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die Welle läuft in das Prisma und wird an seinen schrägen Seiten totalreflektiert; sie kehrt um.\n"
       "Messen: Den Winkel, unter dem die Welle die schrägen Seiten trifft (45°).\n"
       "Erwartet: Grenzwinkel der Totalreflexion %1°, kleiner als 45°."),
       {Waters(Q::CriticalAngle, 2, {50, 50}, {10, 60})});
  note("EXAMPLE_PUNKTFOERMIGER_ERREGER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Ein Erreger sendet Kreiswellen aus; ihre Höhe nimmt nach außen ab.\n"
       "Messen: Mit dem Lineal die Wellenlänge, mit einem Messpunkt die Periode.\n"
       "Erwartet: λ = %1 Einh., T = %2 s, f = %3 Hz (in Sekunden der simulierten Zeit)."),
       {Value(Q::Wavelength, 0, 2), Value(Q::PeriodSeconds, 0, 3), Value(Q::FrequencyHertz, 0, 2)});
  // A point on a diagonal through (50, 50) is equally far from one exciter of phase 0 and its
  // neighbour of phase 180, so the four waves cancel in pairs there. This needs all four to keep
  // the same distance from the centre, here 3, and the same amplitude and frequency.
  note("EXAMPLE_QUADRUPOL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Vier Erreger, die Paare gegenphasig: auf den beiden Diagonalen bleibt das Wasser ruhig.\n"
       "Messen: Messpunkte auf eine Diagonale und auf eine Achse setzen.\n"
       "Erwartet: λ = %1 Einh."),
       {Value(Q::Wavelength, 0, 2)});
  note("EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Ring eines Tropfens in der Mitte wird an der runden Wand reflektiert und läuft wieder in der Mitte zusammen.\n"
       "Messen: Die Zeit, bis der Ring in die Mitte zurückkehrt (unten links in der 3D-Ansicht)."));
  note("EXAMPLE_REGEN", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Zufällige Tropfen; ihre Ringe durchdringen sich, ohne einander zu stören (Überlagerung).\n"
       "Messen: Einen Messpunkt setzen: die Höhe dort ist die Summe aller Ringe."));
  // The lines along y = 0 and x = 0 send waves at right angles, so half the crossing angle is 45°
  // and the stripes are λ / 1.414 apart, about 0.71 λ. The 45° in the formula is fixed text, while
  // the spacing comes from both exciters.
  note("EXAMPLE_UEBERLAGERNDE_WELLENFRONTEN", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Zwei ebene Wellen kreuzen sich rechtwinklig; es entsteht ein Schachbrett aus Bergen und Tälern.\n"
       "Messen: Den Abstand der Streifen entlang der Diagonalen.\n"
       "Erwartet: λ = %1 Einh.; Streifenabstand λ / (2·sin 45°) = %2 Einh."),
       {Value(Q::Wavelength, 0, 2), Pair(Q::StripeSpacing, 0, 1, 0, 2)});
  note("EXAMPLE_WAND", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Am Ende der halben Wand wird die Welle gebeugt und läuft in den Schatten hinein.\n"
       "Messen: Mit Messpunkten die Höhe im Schatten in wachsendem Abstand von der Kante.\n"
       "Erwartet: λ = %1 Einh."),
       {Value(Q::Wavelength, 1, 2)});
  note("EXAMPLE_WELLENFRONT", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Eine ebene Welle läuft durch die Wanne.\n"
       "Messen: Mit dem Lineal die Wellenlänge, mit einem Messpunkt die Periode.\n"
       "Erwartet: λ = %1 Einh., T = %2 s, f = %3 Hz."),
       {Value(Q::Wavelength, 0, 2), Value(Q::PeriodSeconds, 0, 3), Value(Q::FrequencyHertz, 0, 2)});
  // The exciters at x = 45 and 55 are 10 apart. The order is the m of (m + ½)·λ, starting at 0, so
  // the two angles belong to path differences of half a wavelength and one and a half wavelengths.
  note("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Zwei gleichphasige Erreger im Abstand d = %1 Einh.: Knotenlinien, auf denen das Wasser ruht („Theorie einblenden“).\n"
       "Messen: Den Winkel der Knotenlinien zur Mittelsenkrechten, weit weg von den Erregern.\n"
       "Erwartet: λ = %2 Einh.; d·sin θ = (m + ½)·λ gibt θ = %3° (m = 0) und %4° (m = 1)."),
       {Pair(Q::Distance, 0, 1), Value(Q::Wavelength, 0, 2), Pair(Q::NodalAngle, 0, 1, 0),
        Pair(Q::NodalAngle, 0, 1, 1)});
  // At M = 0.5 the waves ahead are 0.5 λ long and those behind 1.5 λ. The Mach number is read from
  // the scene, but the words about half the wave speed are fixed text and go with the 0.5f given
  // to Moving.
  note("EXAMPLE_DOPPLER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Erreger fährt mit halber Wellengeschwindigkeit nach rechts: vor ihm sind die Wellen kürzer, hinter ihm länger.\n"
       "Messen: Die Wellenlänge vor und hinter dem Erreger mit dem Lineal.\n"
       "Erwartet: λ = %1 Einh. in Ruhe, vorn λ·(1 − M) = %2 Einh., hinten λ·(1 + M) = %3 Einh."),
       {Value(Q::Wavelength, 0, 2), Value(Q::DopplerAhead, 0, 2), Value(Q::DopplerBehind, 0, 2)});
  // With M = 1.5 the angle is arcsin(1 / 1.5), about 41.8°. It exists for M of at least 1, as
  // below that the sine would exceed 1.
  note("EXAMPLE_UEBERSCHALL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Erreger ist schneller als seine Wellen (M = 1,5): die Fronten bilden einen Machschen Kegel.\n"
       "Messen: Den halben Öffnungswinkel des Kegels mit dem Lineal.\n"
       "Erwartet: sin μ = 1 / M, μ = %1°."),
       {Value(Q::MachAngle, 0)});
  note("EXAMPLE_HUYGENS", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Neun Erreger in einer Reihe, jeder sendet eine Kreiswelle; zusammen bilden sie eine ebene Front (Huygens).\n"
       "Messen: Die Wellenlänge vor der Reihe; einzelne Erreger ausschalten und die Front ansehen.\n"
       "Erwartet: λ = %1 Einh.; Abstand der Erreger %2 Einh., kleiner als λ: keine Nebenmaxima."),
       {Value(Q::Wavelength, 0, 2), Pair(Q::Distance, 0, 1)});
  // The exciter at y = 28 is 8 above the wall at y = 20. The first dark angle has sin α = λ / 16
  // if the wall reverses the phase, and half of that if it does not, because the condition changes
  // from m·λ to (m − ½)·λ. The text explains both cases since the numbers depend on the
  // propagation mode passed to ExampleNoteText.
  note("EXAMPLE_LLOYDSCHER_SPIEGEL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Erreger und sein Spiegelbild hinter der Wand interferieren; vom Erreger gehen dunkle Streifen schräg nach oben.\n"
       "Messen: Den Winkel der dunklen Streifen zur Wand.\n"
       "Erwartet: λ = %1 Einh., Höhe über der Wand %2 Einh.; die ersten dunklen Richtungen bei α = %3° und %4°. "
       "Klassisch halten Wände das Wasser bei 0 und kehren die Phase der Spiegelwelle um (2·h·sin α = m·λ, dunkel auch an der Wand), "
       "wellengetreu werfen sie sie ohne Umkehr zurück (2·h·sin α = (m − ½)·λ)."),
       {Value(Q::Wavelength, 1, 2), Pair(Q::Height, 1, 0), Pair(Q::LloydMinimum, 1, 0, 1),
        Pair(Q::LloydMinimum, 1, 0, 2)});
  // Neighbouring exciters are 4 apart and 60° apart in phase, so sin θ = (60 / 360)·λ / 4 = λ /
  // 24. The values come from objects 0 and 1 alone, which stand for the whole row as long as
  // spacing and phase step stay uniform.
  note("EXAMPLE_PHASENGESTEUERTE_GRUPPE", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Acht Erreger, die Phase wächst von einem zum nächsten um 60°: der Strahl wird zur Seite geschwenkt.\n"
       "Messen: Den Winkel der Hauptkeule zur Senkrechten; im Feld des Erregers die Phasen ändern.\n"
       "Erwartet: λ = %1 Einh., Abstand d = %2 Einh.; sin θ = (Δφ / 360°)·λ / d gibt θ = %3°."),
       {Value(Q::Wavelength, 0, 2), Pair(Q::Distance, 0, 1), Pair(Q::SteeringAngle, 0, 1)});
  // The frequencies are degrees per step, 40 and 44, so the beat takes 360 / 4 = 90 steps against
  // periods of 9 and about 8.2 steps; the note shows these in seconds. The suggested point (50,
  // 60) is equally far from both exciters, so their waves arrive equally high and nearly cancel at
  // the quiet moments.
  note("EXAMPLE_SCHWEBUNG", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Zwei Erreger mit wenig verschiedenen Frequenzen: an jeder Stelle schwillt die Bewegung an und ab.\n"
       "Messen: Einen Messpunkt bei (50, 60) setzen und die Zeit zwischen zwei leisesten Stellen ablesen.\n"
       "Erwartet: Perioden %1 s und %2 s; Schwebungsperiode 360° / |f1 − f2| = %3 s."),
       {Value(Q::PeriodSeconds, 0, 3), Value(Q::PeriodSeconds, 1, 3), Pair(Q::BeatPeriod, 0, 1, 0, 2)});
  // The lines tilt by atan(10 / 100), about 5.7°, in opposite directions, so the waves cross at
  // about 11.4°. The stripes are then λ / (2·0.0995), about 5 λ, apart, which is why one decimal
  // is enough here.
  note("EXAMPLE_ZWEI_EBENE_WELLEN", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Zwei ebene Wellen kreuzen sich unter einem kleinen Winkel: es entstehen breite Streifen.\n"
       "Messen: Den Abstand zweier Streifen quer zur Laufrichtung.\n"
       "Erwartet: λ = %1 Einh.; Streifenabstand λ / (2·sin(α/2)) = %2 Einh."),
       {Value(Q::Wavelength, 0, 2), Pair(Q::StripeSpacing, 0, 1, 0, 1)});
  note("EXAMPLE_STEHENDE_WELLE", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die Welle wird an der Wand bei y = 60 reflektiert; einfallende und reflektierte Welle bilden eine stehende Welle.\n"
       "Messen: Mit Messpunkten Knoten (ruhig) und Bäuche (stark bewegt) suchen und ihren Abstand messen.\n"
       "Erwartet: λ = %1 Einh.; Knoten im Abstand λ/2 = %2 Einh."),
       {Value(Q::Wavelength, 0, 2), Value(Q::HalfWavelength, 0, 2)});
  note("EXAMPLE_SCHRAEGE_WAND", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die ebene Welle trifft unter 45° auf die schräge Wand und läuft zur Seite weg: Einfallswinkel gleich Reflexionswinkel.\n"
       "Messen: Den Winkel der einfallenden und der reflektierten Fronten zur Wand.\n"
       "Erwartet: λ = %1 Einh., beide Winkel 45°."),
       {Value(Q::Wavelength, 0, 2)});
  // The exciter's line from (5, 45) to (30, 1.7) rises by 43.3 over 25, which is 60° to the edge
  // at y = 50, and this is the angle the text quotes. It lies wholly in the slow water, so the
  // exciter's own wavelength is the lower one. The critical angle is asked from (50, 25) below to
  // (50, 80) above.
  note("EXAMPLE_TOTALREFLEXION", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die schräge Welle im langsamen Wasser (unten) trifft unter 60° zum Lot auf schnelleres Wasser und wird vollständig zurückgeworfen.\n"
       "Messen: Den Winkel der Fronten zur Kante bei y = 50; den Erreger drehen, bis Wasser hinüberläuft.\n"
       "Erwartet: λ = %1 Einh. unten, %2 Einh. oben; Grenzwinkel %3°, kleiner als 60°."),
       {Value(Q::Wavelength, 1, 2), Waters(Q::WavelengthAt, 1, {50, 80}, {}, 2),
        Waters(Q::CriticalAngle, 1, {50, 25}, {50, 80})});
  note("EXAMPLE_LICHTLEITER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Im Streifen langsamen Wassers wird die Welle an beiden Rändern totalreflektiert und so weitergeleitet.\n"
       "Messen: Wie weit die Welle im Streifen und daneben kommt.\n"
       "Erwartet: λ = %1 Einh. im Streifen, %2 Einh. daneben; Grenzwinkel %3°."),
       {Value(Q::Wavelength, 1, 2), Waters(Q::WavelengthAt, 1, {50, 80}, {}, 2),
        Waters(Q::CriticalAngle, 1, {50, 50}, {50, 80})});
  // The point (50, 25) is the centre of the lens, which spans y = 10 to 40. Only the ray focus,
  // order 0, is quoted as a number; the brightest place is left to the theory display, since the
  // text says it may not exist.
  note("EXAMPLE_SAMMELLINSE", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Die Linse langsameren Wassers sammelt die ebene Welle; der Schirm auf der Achse zeigt, wo sie am stärksten ist.\n"
       "Messen: Den Schirm auswählen und die höchste Stelle seiner Kurve ablesen; „Theorie einblenden“ zeigt F und, wo es sie gibt, die hellste Stelle der Welle „F (Welle)“.\n"
       "Erwartet: λ = %1 Einh. außen, %2 Einh. in der Linse; Brennpunkt F bei y = %3."),
       {Value(Q::Wavelength, 0, 2), Waters(Q::WavelengthAt, 0, {50, 25}, {}, 2), Order(Q::FocusY, 0)});
  note("EXAMPLE_ELLIPSENSPIEGEL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Erreger steht in einem Brennpunkt der ellipsenförmigen Wand; ihre Spiegelung sammelt seine Wellen im anderen Brennpunkt.\n"
       "Messen: Mit Messpunkten die Ausschläge im anderen Brennpunkt und daneben vergleichen.\n"
       "Erwartet: λ = %1 Einh.; Brennpunkte bei x = %2 und x = %3 auf y = 50 (Abstand √(a² − b²) von der Mitte)."),
       {Value(Q::Wavelength, 1, 2), Order(Q::EllipseFocusX, -1), Order(Q::EllipseFocusX, 1)});
  // At M = 1 the waves behind are 2 λ long, while ahead the factor 1 − M is 0. The note therefore
  // asks for no value ahead and says in words that there is no wavelength there.
  note("EXAMPLE_SCHALLMAUER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Erreger fährt genau so schnell wie seine Wellen (M = 1): vor ihm türmen sich alle Fronten zu einer Wand auf.\n"
       "Messen: Den Abstand der Fronten hinter dem Erreger.\n"
       "Erwartet: λ = %1 Einh. in Ruhe, hinten λ·(1 + M) = %2 Einh., vorn keine Wellenlänge mehr."),
       {Value(Q::Wavelength, 0, 2), Value(Q::DopplerBehind, 0, 2)});
  // Object 0 is the dividing wall, so the exciters are 1 and 2. At 40° per step a period takes 9
  // steps, at 60° it takes 6. The degrees in the text are fixed and repeat the Frequency column.
  note("EXAMPLE_FREQUENZ_UND_WELLENLAENGE", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Links schwingt der Erreger langsamer als rechts (40° und 60° je Schritt): seine Wellen sind länger.\n"
       "Messen: Beide Wellenlängen mit dem Lineal, beide Perioden mit Messpunkten.\n"
       "Erwartet: links λ = %1 Einh., T = %2 s; rechts λ = %3 Einh., T = %4 s."),
       {Value(Q::Wavelength, 1, 2), Value(Q::PeriodSeconds, 1, 3), Value(Q::Wavelength, 2, 2),
        Value(Q::PeriodSeconds, 2, 3)});
  note("EXAMPLE_FLACHWASSER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Ab y = 55 ist das Wasser flacher und die Welle langsamer: sie wird kürzer, ihre Periode bleibt.\n"
       "Messen: Die Wellenlänge im tiefen und im flachen Teil; die Periode mit Messpunkten in beiden.\n"
       "Erwartet: λ = %1 Einh. im tiefen, %2 Einh. im flachen Wasser; T = %3 s in beiden."),
       {Value(Q::Wavelength, 1, 2), Waters(Q::WavelengthAt, 1, {50, 80}, {}, 2),
        Value(Q::PeriodSeconds, 1, 3)});
  note("EXAMPLE_EINZELSPALT_MIT_SCHIRM", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Eine ebene Welle trifft auf eine Spaltblende mit einem Spalt von a = 12 Einh.; dahinter breitet sie sich aus, und auf dem Schirm 55 Einh. dahinter liegen dunkle Stellen.\n"
       "Messen: Mit dem Lineal den Winkel der ersten Minima zur Mittellinie, am besten mit „Theorie einblenden“.\n"
       "Erwartet: λ = %1 Einh.; erstes Minimum a·sin θ = λ bei θ = %2°."),
       {Value(Q::Wavelength, 0, 2), Order(Q::SlitAngle, 1)});
  // Only the first order is asked for. The statement that there is no second one rests on 2λ being
  // larger than d = 10 and is fixed text, so a higher frequency or a wider spacing may require
  // rewriting it.
  note("EXAMPLE_GITTER", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Eine ebene Welle trifft auf ein Gitter aus 5 Spalten von 2 Einh. Breite im Abstand d = 10 Einh.; auf dem Schirm liegen helle Hauptmaxima, dazwischen schwache Nebenmaxima.\n"
       "Messen: Mit dem Lineal den Winkel der ersten Hauptmaxima zur Mittellinie.\n"
       "Erwartet: λ = %1 Einh.; Hauptmaxima d·sin θ = m·λ bei θ = %2° (m = 1); eine zweite Ordnung gibt es nicht, denn 2λ ist größer als d."),
       {Value(Q::Wavelength, 0, 2), Order(Q::SlitAngle, 1)});
  // Objects 0 and 1 are the walls, object 2 the exciter between them. The percentages for the
  // returning pulse are written into the text, not computed, so a change to the wall's damping or
  // thickness does not update them.
  note("EXAMPLE_PULS_AN_ZWEI_WAENDEN", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Der Erreger in der Mitte sendet einen einzelnen Puls nach beiden Seiten: links auf eine reflektierende Wand, rechts auf eine schluckende („Rand: schluckend“). Mit P oder „Puls auslösen“ startet ein neuer Puls.\n"
       "Messen: Mit zwei Messpunkten vor den beiden Wänden die zurückkehrenden Pulse vergleichen.\n"
       "Erwartet: λ = %1 Einh., der Puls dauert eine Periode, T = %2 s. Von der reflektierenden Wand kommt er ganz zurück, von der schluckenden nur wenig: wellengetreu bei 500 Zellen etwa 2 Prozent, bei 100 Zellen bis 10 Prozent, und dort läuft ein Teil durch die nur 2 Zellen dicke Wand."),
       {Value(Q::Wavelength, 2, 2), Value(Q::PeriodSeconds, 2, 3)});
  note("EXAMPLE_WELLENPAKET", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Ein Wellenpaket aus vier Perioden läuft los; ab y = 60 ist das Wasser langsamer: dort kommt das Paket später an, und seine Wellen liegen dichter. Mit P oder „Puls auslösen“ startet ein neues Paket.\n"
       "Messen: Mit zwei Messpunkten vor und hinter der Kante die Ankunft des Pakets.\n"
       "Erwartet: λ = %1 Einh. vor der Kante, %2 Einh. dahinter; eine Periode dauert T = %3 s, das Paket vier."),
       {Value(Q::Wavelength, 1, 2), Waters(Q::WavelengthAt, 1, {50, 80}, {}, 2),
        Value(Q::PeriodSeconds, 1, 3)});
  // For the mirror, object 1, the length is the distance between its two positions, the vertex
  // (85, 50) and the focus (65, 50), so the focal length is shown as 20.0.
  note("EXAMPLE_HOHLSPIEGEL", VELMORA_TEXT16("ExampleNotes",
       "Zeigen: Eine ebene Welle läuft vom linienförmigen Erreger parallel zur Achse in den Parabolspiegel und wird in seinen Brennpunkt F reflektiert; „Theorie einblenden“ markiert F und zeichnet die reflektierten Strahlen, die sich alle in F treffen. Unter „Anzeige: Intensität“ ist das Wasser vor dem Spiegel bei F am hellsten.\n"
       "Messen: Mit dem Lineal den Abstand vom Scheitel zum hellsten Fleck.\n"
       "Erwartet: Brennweite f = %1 Einh.; der hellste Fleck liegt innerhalb einer Wellenlänge (λ = %2 Einh.) von F."),
       {Value(Q::Length, 1, 1), Value(Q::Wavelength, 0, 2)});
}

// The order of the entries is part of the interface: ExampleResourceName uses the indices 0 to 19
// directly, so the first twenty entries must keep their places and new examples belong after them.
// The later entries can stand in any order across groups, as FurtherExamples collects them by
// group, but their order within a group is the order it returns.
std::vector<tExampleProject> MakeExamples() {
  std::vector<tExampleProject> e;
  // The settings read in the order of tSettings: fluidity 0.96, no border damping, border width
  // 10, speed 12, 2D mode on, water alpha 219, contrast 1000, the red and green scheme, and grey
  // level 255.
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
  // The one example that passes true for dipole, so it is stored paused and without the
  // surroundings. The exciters differ in the InitPhase column alone, 0 against 180.
  e.push_back(Example("EXAMPLE_DIPOL", VELMORA_TEXT16("Examples", "Dipol"),
                      {0.99f, true, 9, 7, true, 226, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{47.5f, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{52.5f, 50}}, 0, 50, 40, 180, 0, 0, 0, 0, 0}},
                      /*dipole=*/true));
  e.push_back(Example("EXAMPLE_DOPPELSPALT", VELMORA_TEXT16("Examples", "Doppelspalt"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {DoubleSlitLeft, DoubleSlitRight, DoubleSlitMiddle, WaveAt10}));
  // The walls at y = 35 end at x = 20 and begin again at x = 70, exactly where the prism's lower
  // side has its corners. What passes the opening therefore enters the prism directly; moving a
  // corner without the wall would let waves pass beside it.
  e.push_back(Example("EXAMPLE_DREIECKIGES_PRISMA", VELMORA_TEXT16("Examples", "Dreieckiges Prisma"),
                      {0.99f, false, 10, 7, true, 204, 705, RedGreen, 255},
                      {WaveAt0,
                       {u"LINEAR WALL", u"Wand", {{0.5f, 35}, {20, 35}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"LINEAR WALL", u"Wand (1)", {{70, 35}, {100, 35}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"3-SIDED PRISM", u"3-seitiges Prisma", {{70, 35}, {20, 35}, {70, 85}}, 0, 4, 0, 0, 0, 0, 0, 0, 0}}));
  // Here the wall's barrier and gap do the work: 44 solid, 12 open and 44 solid add up to the 100
  // units of its length, which leaves one slit from x = 44 to 56, centred on x = 50. Changing one
  // of the two numbers alone would move the slit off centre or add further openings.
  e.push_back(Example("EXAMPLE_EINZELSPALT", VELMORA_TEXT16("Examples", "Einzelspalt"),
                      {0.99f, true, 9, 7, true, 255, 503, RedGreen, 255},
                      {WaveAt10,
                       {u"LINEAR WALL", u"Wand", {{0, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 44, 12, 0}}));
  e.push_back(Example("EXAMPLE_HINDERNIS", VELMORA_TEXT16("Examples", "Hindernis"),
                      {0.99f, true, 9, 7, true, 255, 503, RedGreen, 255},
                      {{u"LINEAR WALL", u"Wand (2)", {{45, 17}, {58.5f, 17}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       WaveAt10,
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 1.12f}}));
  // The same two columns as in the single slit, but with a short pattern: 2 solid and 4 open
  // repeat every 6 units along the 100 units of the wall, which gives a row of narrow gaps.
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
  // The wall at x = 50 runs from the lower edge to the middle of the prism's base at y = 35. The
  // exciter fills the left half alone, so the incoming wave stays on the left and the one turned
  // back by the two sloping sides can be seen separately on the right.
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
  // The wall is an ellipse in the square from (0, 0) to (100, 100), hence a circle of radius 50,
  // and the drop falls at its centre. Every part of the ring has the same way to the wall and
  // back, which is why it meets in the middle again; an off-centre drop would not show this.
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
  // At index 20 this entry lies just past the range of ExampleResourceName, and no group is
  // assigned to it here. FindExample still finds it by its resource name. An entry inserted before
  // it would push it or a menu example to another index.
  e.push_back(Example("EXAMPLE_DOPPELSPALT_MIT_SCHIRM", VELMORA_TEXT16("Examples", ""),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {DoubleSlitLeft, DoubleSlitRight, DoubleSlitMiddle, WaveAt10,
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 2.67f}}));
  // The further examples: one point exciter moving along +x from the left, at
  // a frequency well above the classic law's lowest at speed 12, with waves
  // ahead of it still some 4 cells long. The window runs them in the faithful
  // mode: the classic step's fronts travel at about half its phase speed, so
  // the exciter would outrun them.
  e.push_back(Moving(Example("EXAMPLE_DOPPLER", VELMORA_TEXT16("Examples", "Doppler-Effekt"),
                      {0.99f, true, 10, 12, true, 255, 503, RedGreen, 20},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{20, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}),
                      0.5f));
  // The start at x = 12 leaves the exciter most of the 100 units to build up its cone while it
  // runs along +x.
  e.push_back(Moving(Example("EXAMPLE_UEBERSCHALL", VELMORA_TEXT16("Examples", "Überschallknall"),
                      {0.99f, true, 10, 12, true, 255, 503, RedGreen, 20},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{12, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}),
                      1.5f));
  // ---- Beugung und Interferenz ----
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_HUYGENS", VELMORA_TEXT16("Examples", "Huygens'sches Prinzip"),
                      {0.99f, true, 10, 7, true, 255, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{34, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{38, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (2)", {{42, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (3)", {{46, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (4)", {{50, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (5)", {{54, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (6)", {{58, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (7)", {{62, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (8)", {{66, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}})));
  // The wall is row 0 and the exciter row 1, and the note names them in that order of roles: first
  // the exciter, then the wall. Swapping the rows would exchange the two.
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_LLOYDSCHER_SPIEGEL", VELMORA_TEXT16("Examples", "Lloyd'scher Spiegel"),
                      {0.99f, true, 10, 7, true, 255, 574, RedGreen, 255},
                      {{u"LINEAR WALL", u"Wand", {{0, 20}, {100, 20}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger", {{50, 28}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}})));
  // The phases grow by 60 per exciter and wrap at 360, so the seventh is 0 again and the eighth
  // 60. The step between the sixth and seventh, from 300 to 0, is still 60 when taken around the
  // circle.
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_PHASENGESTEUERTE_GRUPPE", VELMORA_TEXT16("Examples", "Phasengesteuerte Gruppe"),
                      {0.99f, true, 10, 7, true, 255, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{36, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{40, 15}}, 0, 50, 40, 60, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (2)", {{44, 15}}, 0, 50, 40, 120, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (3)", {{48, 15}}, 0, 50, 40, 180, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (4)", {{52, 15}}, 0, 50, 40, 240, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (5)", {{56, 15}}, 0, 50, 40, 300, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (6)", {{60, 15}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (7)", {{64, 15}}, 0, 50, 40, 60, 0, 0, 0, 0, 0}})));
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_SCHWEBUNG", VELMORA_TEXT16("Examples", "Schwebung"),
                      {0.99f, true, 10, 7, true, 255, 574, RedGreen, 255},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{40, 30}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{60, 30}}, 0, 50, 44, 0, 0, 0, 0, 0, 0}})));
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_ZWEI_EBENE_WELLEN", VELMORA_TEXT16("Examples", "Zwei ebene Wellen"),
                      {0.99f, true, 10, 7, false, 255, 503, RedGreen, 20},
                      {{u"PARALLEL EXCITER", u"Parallelerreger", {{0, 0}, {100, 10}}, 0, 20, 40, 0, 0, 0, 0, 0, 0},
                       {u"PARALLEL EXCITER", u"Parallelerreger (1)", {{0, 10}, {100, 0}}, 0, 20, 40, 0, 0, 0, 0, 0, 0}})));
  // ---- Brechung und Reflexion ----
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_STEHENDE_WELLE", VELMORA_TEXT16("Examples", "Stehende Welle vor einer Wand"),
                      {0.99f, true, 10, 7, true, 255, 503, RedGreen, 255},
                      {WaveAt10,
                       {u"LINEAR WALL", u"Wand", {{0, 60}, {100, 60}}, 0, 0, 0, 0, 0, 0, 10, 0, 0}})));
  // The wall rises by 70 over 70, so it stands at 45° to the wave coming up from y = 10. The
  // exciter covers x = 0 to 50 only, which leaves room on one side to see the reflected wave.
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_SCHRAEGE_WAND", VELMORA_TEXT16("Examples", "Reflexion an einer schrägen Wand"),
                      {0.99f, true, 10, 7, true, 255, 503, RedGreen, 255},
                      {{u"PARALLEL EXCITER", u"Parallelerreger", {{0, 10}, {50, 10}}, 0, 20, 40, 0, 0, 0, 0, 0, 0},
                       {u"LINEAR WALL", u"Wand", {{10, 30}, {80, 100}}, 0, 0, 0, 0, 0, 0, 10, 0, 0}})));
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_TOTALREFLEXION", VELMORA_TEXT16("Examples", "Totalreflexion"),
                      {0.99f, true, 10, 12, true, 219, 1000, RedGreen, 255},
                      {{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 0}, {0, 50}, {100, 50}, {100, 0}}, 0, 8, 0, 0, 0, 0, 0, 0, 0},
                       {u"PARALLEL EXCITER", u"Parallelerreger", {{5, 45}, {30, 1.7f}}, 0, 20, 40, 0, 0, 0, 0, 0, 0}})));
  // The slow strip is 16 wide, from y = 42 to 58, and the exciter at (6, 50) sits on its centre
  // line. It has to stay inside the strip, because the wave is held there by total reflection and
  // the note takes its wavelength as that of the strip.
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_LICHTLEITER", VELMORA_TEXT16("Examples", "Lichtleiter"),
                      {0.99f, true, 10, 12, true, 219, 1000, RedGreen, 255},
                      {{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 42}, {0, 58}, {100, 58}, {100, 42}}, 0, 8, 0, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger", {{6, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}})));
  // The screen lies along the axis x = 50 instead of across it, and starts at y = 42, 2 units
  // behind the lens, so its curve shows the wave's strength against the distance from the lens.
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_SAMMELLINSE", VELMORA_TEXT16("Examples", "Sammellinse mit Brennpunkt"),
                      {0.99f, true, 10, 12, true, 211, 503, RedGreen, 255},
                      {WaveAt0,
                       {u"ELLIPSE PRISM", u"Ellipsenförmiges Prisma", {{30, 10}, {70, 40}}, 0, 8, 0, 0, 0, 0, 0, 0, 0},
                       {u"SCREEN", u"Schirm", {{50, 42}, {50, 100}}, 0, 0, 0, 0, 0, 0, 0, 0, 1.5f}})));
  // The ellipse has its centre at (50, 50) and half axes of 40 and 25, so its foci are √(1600 −
  // 625), about 31.2, from the centre, at x = 18.8 and 81.2. The exciter is placed on the left one
  // by hand; after a change to the wall it must be moved to the new focus.
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_ELLIPSENSPIEGEL", VELMORA_TEXT16("Examples", "Ellipsenförmiger Spiegel"),
                      {0.99f, false, 10, 7, true, 255, 574, RedGreen, 255},
                      {{u"ELLIPSE WALL", u"Ellipsenförmige Wand", {{10, 25}, {90, 75}}, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger", {{18.8f, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}})));
  // ---- Bewegte Quellen ----
  e.push_back(Moving(Example("EXAMPLE_SCHALLMAUER", VELMORA_TEXT16("Examples", "Schallmauer"),
                      {0.99f, true, 10, 12, true, 255, 503, RedGreen, 20},
                      {{u"SINGLE EXCITER", u"Punktförmiger Erreger", {{12, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0}}),
                      1.0f));
  // ---- Grundlagen ----
  e.push_back(InGroup(tExampleGroup::Basics, Example("EXAMPLE_FREQUENZ_UND_WELLENLAENGE", VELMORA_TEXT16("Examples", "Frequenz und Wellenlänge"),
                      {0.99f, true, 10, 12, true, 255, 574, RedGreen, 255},
                      {{u"LINEAR WALL", u"Wand", {{50, 0}, {50, 100}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger", {{25, 50}}, 0, 50, 40, 0, 0, 0, 0, 0, 0},
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger (1)", {{75, 50}}, 0, 50, 60, 0, 0, 0, 0, 0, 0}})));
  // Its own region instead of SlowRegion8, because the shallow part begins at y = 55 here. The
  // note's text names that height, and its sample point (50, 80) lies within it.
  e.push_back(InGroup(tExampleGroup::Basics, Example("EXAMPLE_FLACHWASSER", VELMORA_TEXT16("Examples", "Welle im flachen Wasser"),
                      {0.99f, true, 10, 12, true, 219, 1000, RedGreen, 255},
                      {{u"4-SIDED PRISM", u"4-seitiges Prisma", {{0, 55}, {0, 100}, {100, 100}, {100, 55}}, 0, 8, 0, 0, 0, 0, 0, 0, 0},
                       WaveAt10})));
  // A concave mirror: a plane wave from the line exciter on the left meets
  // the mirror's opening and is reflected into its focus, 20 units before
  // the vertex; the row's stretch factor is the mirror's aperture.
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_HOHLSPIEGEL", VELMORA_TEXT16("Examples", "Hohlspiegel"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {{u"PARALLEL EXCITER", u"Parallelerreger", {{12, 8}, {12, 92}}, 0, 20, 40, 0, 0, 0, 0, 0, 0},
                       {u"PARABOLIC MIRROR", u"Parabolspiegel", {{85, 50}, {65, 50}}, 0, 0, 0, 0, 0, 0, 0, 0, 70.0f}})));
  // The slit plate's lessons: a plane wave from y = 10 through the plate at
  // y = 17 onto a screen 55 units behind it.
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_EINZELSPALT_MIT_SCHIRM", VELMORA_TEXT16("Examples", "Einzelspalt mit Schirm"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {WaveAt10,
                       {u"SLIT PLATE", u"Spaltblende", {{0, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 1, 0, 12.0f, 0.0f},
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 2.67f}})));
  e.push_back(InGroup(tExampleGroup::Diffraction, Example("EXAMPLE_GITTER", VELMORA_TEXT16("Examples", "Gitter"),
                      {0.99f, true, 9, 7, false, 255, 503, RedGreen, 20},
                      {WaveAt10,
                       {u"SLIT PLATE", u"Spaltblende", {{0, 17}, {100, 17}}, 0, 0, 0, 0, 0, 0, 5, 0, 2.0f, 10.0f},
                       {u"SCREEN", u"Schirm", {{0, 72}, {100, 72}}, 0, 0, 0, 0, 0, 0, 0, 0, 2.67f}})));
  // Pulses: a single pulse from the middle runs onto a reflecting wall and a
  // swallowing one; a wave packet from a point exciter runs into slower water.
  e.push_back(InGroup(tExampleGroup::Refraction, Example("EXAMPLE_PULS_AN_ZWEI_WAENDEN", VELMORA_TEXT16("Examples", "Puls an reflektierender und schluckender Wand"),
                      {0.99f, true, 10, 7, false, 255, 503, RedGreen, 20},
                      {{u"LINEAR WALL", u"Wand", {{20, 0}, {20, 100}}, 0, 0, 0, 0, 0, 0, 10, 0, 0},
                       {u"LINEAR WALL", u"Wand (1)", {{80, 0}, {80, 100}}, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0.0f, 1},
                       {u"PARALLEL EXCITER", u"Parallelerreger", {{50, 0}, {50, 100}}, 0, 20, 40, 0, 0, 0, 1, 0, 0}})));
  // The 2 in the barrier column goes into Custom1Integer and makes the exciter send a packet,
  // while the two-wall example has 1 there for a single pulse. By the notes these last four
  // periods and one; at 40° per step that is 36 steps against 9. The exciter at y = 25 leaves 35
  // units before the slower water.
  e.push_back(InGroup(tExampleGroup::Basics, Example("EXAMPLE_WELLENPAKET", VELMORA_TEXT16("Examples", "Laufzeit eines Wellenpakets"),
                      {0.99f, true, 10, 12, true, 219, 1000, RedGreen, 255},
                      {SlowRegion8,
                       {u"SINGLE EXCITER", u"Punktförmiger Erreger", {{50, 25}}, 0, 50, 40, 0, 0, 0, 2, 0, 0}})));
  // Must come after the last push_back, since notes are attached by looking up the entries already
  // in the list. An example added below this line would stay without its note.
  AddNotes(e);
  return e;
}
// clang-format on

}  // namespace

// The list is built once, on the first call, and lives until the program ends. It is const and
// never grows afterwards, so the pointers handed out by FindExample and FurtherExamples stay valid
// and callers must not delete them.
const std::vector<tExampleProject>& ExampleProjects() {
  static const std::vector<tExampleProject> examples = MakeExamples();
  return examples;
}

namespace {

// Each group's word in the tool's listing and its submenu's German title.
struct tGroupWords {
  tExampleGroup Group;
  const char* Key;
  const char16_t* Title;
};
// The first entry doubles as the answer for a group that is not listed, so it has to stay first. A
// new group needs a row here, or it will silently get the words of that entry.
const tGroupWords GroupWords[] = {
    {tExampleGroup::Twenty, "menu", u""},
    {tExampleGroup::Diffraction, "diffraction",
     VELMORA_TEXT16("Examples", "Beugung und Interferenz")},
    {tExampleGroup::Refraction, "refraction", VELMORA_TEXT16("Examples", "Brechung und Reflexion")},
    {tExampleGroup::Moving, "moving", VELMORA_TEXT16("Examples", "Bewegte Quellen")},
    {tExampleGroup::Basics, "basics", VELMORA_TEXT16("Examples", "Grundlagen")},
};

// Compares the groups instead of using the enum value as an index, so the order of the table is
// free apart from its first entry. The reference points into a constant table and stays valid.
const tGroupWords& WordsOf(tExampleGroup group) {
  for (const tGroupWords& words : GroupWords)
    if (words.Group == group) return words;
  return GroupWords[0];
}

}  // namespace

// Returns the German table text as it stands; translating it for display is left to the caller.
tString ExampleGroupTitle(tExampleGroup group) { return WordsOf(group).Title; }

const char* ExampleGroupKey(tExampleGroup group) { return WordsOf(group).Key; }

// Lists the examples group by group in the order of FurtherGroups and, within a group, in table
// order. The concave mirror thus follows the elliptical mirror although entries of other groups
// stand between them in MakeExamples. An example whose group is not in FurtherGroups is left out.
std::vector<const tExampleProject*> FurtherExamples() {
  std::vector<const tExampleProject*> further;
  for (const tExampleGroup group : FurtherGroups)
    for (const tExampleProject& example : ExampleProjects())
      if (example.Group == group) further.push_back(&example);
  return further;
}

// Compares the whole name with case, and returns nullptr for an unknown name, so callers have to
// check the result. If two examples shared a name, the first would be found.
const tExampleProject* FindExample(const std::string& resourceName) {
  for (const tExampleProject& example : ExampleProjects())
    if (example.ResourceName == resourceName) return &example;
  return nullptr;
}

// Covers the first twenty entries, 0 to 19, by their place in the table; any other index gives an
// empty string. The limit is fixed, so appending further examples does not widen it.
std::string ExampleResourceName(int index) {
  if (index < 0 || index > 19) return {};
  return ExampleProjects()[static_cast<size_t>(index)].ResourceName;
}

// Here the index counts through the grouped list, not through the table, so index 0 is the first
// example of the first further group. Adding an example can shift the indices of those after it;
// the resource name is the lasting key. The list is rebuilt on each call, and an index outside it
// gives an empty string.
std::string FurtherExampleResourceName(int index) {
  const std::vector<const tExampleProject*> further = FurtherExamples();
  // The negative case is tested first, because the cast would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<size_t>(index) >= further.size()) return {};
  return further[static_cast<size_t>(index)]->ResourceName;
}

// Serializes the example afresh on each call, so the caller gets its own bytes. The project alone
// is written; caption, group and note are not part of it. An unknown name gives nullopt, which
// differs from an empty result.
std::optional<tBytes> BuiltExampleBytes(const std::string& resourceName) {
  if (const tExampleProject* example = FindExample(resourceName))
    return SerializeProject(example->Project);
  return std::nullopt;
}
