#pragma once
// The rules of the object property panels, without widgets: which panel an
// object gets, the rows of each panel (label, control, range, ticks), what a
// slider shows for an object and what its position writes back, with which
// scaling, and the order in which filling a panel sets its controls.
// Implemented in PanelRules.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TarvoRecords.h"

enum class tPropertyPanel {
  SingleExciter,
  ParallelExciter,
  RainExciter,
  DropExciter,
  Wall,       // linear and circle walls: gap and barrier
  WallPlain,  // rectangle and ellipse walls: only their edge
  Prism,
  Screen,
  Mirror,    // parabolic mirrors: focal length and aperture
  SlitPlate  // number, width and spacing of the slits
};
inline constexpr int32_t PropertyPanelCount = 10;

// The panel of an object, tested in this order: the four exciter categories;
// family "WALL" with a linear or circle wall, then with a rectangle or ellipse
// wall, then with a parabolic mirror, then with a slit plate; family
// "PRISM"; family "SCREEN". Nothing for an object of no known kind: the
// visible panel then stays as it is.
std::optional<tPropertyPanel> PanelOf(const tObjects& object);

// The field a slider edits. Its handler writes the position into that field
// of the selected object.
enum class tSliderField {
  Amplitude,        // exciter strength; a prism's wave speed
  Frequency,        // degrees per step; for rain and drops ms between drops
  InitPhase,        // degrees
  Width,            // half-width in tank units
  DropProbability,  // percent per step
  Gap,              // Custom2Integer: gap length of a dashed wall
  Barrier,          // Custom1Integer: barrier length of a dashed wall
  Stretch,          // Custom1Single: the screen graph's stretch factor
  Mach,             // Custom2Single: a point exciter's speed, Mach number x MachSteps
  Direction,        // Custom3Single: a point exciter's direction of motion, whole degrees
  FocalLength,      // a mirror's focus to vertex, whole tank units (moves the focus)
  Aperture,         // Custom1Single: a mirror's width across its axis, whole tank units
  Slits,            // Custom1Integer: a slit plate's number of slits
  SlitWidth,        // Custom1Single: a slit plate's slit width, tenths of a tank unit
  SlitSpacing       // Custom2Single: a slit plate's spacing of the slits, tenths of a tank unit
};

// Whether the wall map is drawn from the field: a wall's dashes, a slit
// plate's slits.
bool ShapesTheWalls(tSliderField field);

// Positions of the speed slider per Mach number: one step is M = 0.05.
inline constexpr int32_t MachSteps = 20;

// How a slider shows its field: as it is, ms as whole seconds, x 100, x 10.
enum class tSliderScale { Plain, Seconds, Hundredths, Tenths };

// The rain and drop panels show one of two rows, by the drop mode.
enum class tDropRow { Always, WhileRandom, WhileTimed };

struct tSliderRow {
  std::string Control;  // the control's name, e.g. "TrackBarPropertiesSingleExciterAmplitude"
  std::u16string Label;
  int32_t Min, Max;
  int32_t TickInterval;  // 0: tick marks at the ends only
  tSliderField Field;
  tSliderScale Scale = tSliderScale::Plain;
  tDropRow Row = tDropRow::Always;
  std::string RowName = {};  // the row panel's name where it can hide
  // The exciters' strength: its positions are amplitude units (AmplitudeUnit.h).
  bool InAmplitudeUnits = false;
};

// A pair of radio buttons choosing DropRandom, each with a clickable text.
struct tDropModeRadios {
  std::string RandomControl;  // checked while DropRandom is 1
  std::string TimedControl;   // checked while DropRandom is 0
};

// Two lines of text under the rows of a periodic exciter's panel: the
// length and the period of its wave (WaveReadout.h); hidden while empty.
struct tWaveReadoutRows {
  std::string WavelengthControl;  // e.g. "LabelPropertiesSingleExciterWavelength"
  std::string PeriodControl;
  // A third line where the exciter moves but stands for want of a wave
  // (MotionNote); empty for panels of exciters that never move.
  std::string MotionControl = {};
};

// The field a choice row edits. Its handler writes the chosen item's index.
enum class tChoiceField {
  Signal,  // Custom1Integer of a point or line exciter (ExciterSignal.h)
  Edge     // Custom3Integer of every wall kind: 0 reflecting, 1 swallowing (ObjectKinds.h)
};

// A drop-down list of items, whose index is the value it writes. It stands
// at the right end of its panel's title line, its label its tool tip: so the
// point exciter's panel, the tallest, still fits a window 768 pixels high.
struct tChoiceRow {
  std::string Control;  // e.g. "ComboBoxPropertiesSingleExciterSignal"
  std::u16string Label;
  std::vector<std::u16string> Items;  // German, in the order of their values
  tChoiceField Field;
};

struct tPanelLayout {
  tPropertyPanel Panel;
  std::string Name;                              // e.g. "PanelPropertiesSingleExciter"
  std::u16string Title;                          // the bold title line
  std::vector<tSliderRow> Sliders = {};          // in the order the rows appear
  std::optional<tDropModeRadios> Radios = {};    // after the first two rows
  std::u16string Note = {};                      // a line of text instead of controls
  bool ScreenImage = false;                      // the screen's graph above the rows
  std::optional<tWaveReadoutRows> Readout = {};  // after the rows
  std::vector<tChoiceRow> Choices = {};          // in the title line
  // A line after the rows saying what the grid makes of the stated values
  // (SlitPlateNote.h); hidden while empty. Empty for panels without one.
  std::string GridNoteControl = {};
};

// The layout of every panel, in the order of tPropertyPanel.
const std::vector<tPanelLayout>& PanelLayouts();
const tPanelLayout& LayoutOf(tPropertyPanel panel);

// ---- Values ----

// What the slider shows for the object (before the slider clamps it to its
// range): the field itself, ms as whole seconds truncated for the time rows,
// the stretch factor x 100 rounded half to even, a slit plate's width and
// spacing x 10 rounded half to even. The speed shows M x MachSteps
// rounded half to even for a moving exciter and 0 for one at rest (whatever
// its field holds); the direction its degrees rounded half to even, 0 for
// not-a-number; a mirror's focal length (the distance of focus and vertex)
// and aperture in tank units rounded half to even, 0 for not-a-number.
int32_t SliderValue(const tObjects& object, const tSliderRow& row);

// What a slider position writes into the object. The frequency field takes
// the position x 1000 (seconds to ms) for rain and drop exciters and the
// position itself for the others; the stretch factor position / 100 as the
// nearest single; the speed position / MachSteps
// as the nearest single, the direction the position
// in degrees; a mirror's focal length moves its focus along the axis
// (SetMirrorFocalLength), its aperture is the position in tank units; a slit
// plate's width and spacing are position / 10 as the nearest single. The
// speed, the direction, the focal length, the aperture and the slit width and
// spacing write only a position other than the one the slider shows for the
// object now (SliderValue clamped to the row's range): filling the panel
// never rewrites a value from a file or a drag the slider cannot show (3.5,
// not-a-number, 12.3 degrees, a focus dragged to 20.4 units).
void WriteSlider(tObjects& object, const tSliderRow& row, int32_t position);

// What a slider shows beside itself and in its tip for `position`: the value
// with its unit, in the current language. The exciters' strength in
// amplitude units ("50 AE"); a periodic frequency in degrees per step and
// in hertz of simulated time (26 ms a step: "40° je Schritt = 4,27 Hz"); the
// drops' time in seconds ("3 s"), their chance per step ("20 % je Schritt");
// phase and direction in degrees; widths, gaps and barriers in tank units
// ("2 Einh."), a mirror's focal length and aperture too, a slit plate's width
// and spacing with a decimal ("2,5 Einh."); the number of slits as the plain
// number; the stretch factor ("1,25×"); the speed as a Mach number
// ("Mach 0,50"); a prism's wave speed as the plain number.
std::u16string SliderValueText(const tSliderRow& row, int32_t position);

// The slider position a value typed by the user asks for: the first number
// of `typed` (a decimal comma or point; what follows, such as a unit, is
// ignored) in what the slider shows (seconds, the stretch factor, the Mach
// number, degrees per step for a frequency), rounded half to even to a
// position and clamped to the row's range as the slider clamps; nothing when
// `typed` holds no number.
std::optional<int32_t> TypedSliderPosition(const tSliderRow& row, const std::u16string& typed);

// The first number of a typed value (a decimal comma or point, blanks before
// it; what follows is ignored); nothing when it starts with none.
std::optional<double> TypedNumber(const std::u16string& typed);

// `value` rounded half to even and clamped to min..max: a slider's position.
int32_t SliderPositionOf(double value, int32_t min, int32_t max);

// The name of the setting a control labelled `label` sets, in the current
// language: "     Randbreite:" -> "Randbreite" (blanks and the colon dropped).
std::u16string LabelName(const std::u16string& label);
// The history's name of a change of the control labelled `label`:
// "Amplitude:" -> "Amplitude ändern".
std::u16string EditName(const std::u16string& label);

// The item a choice row shows for the object: the signal's index, 0 (the
// continuous wave) for a value the list does not hold; the edge's (EdgeChoice).
int32_t ChoiceValue(const tObjects& object, const tChoiceRow& row);

// Writes the item `index` into the object's field, but only an index other
// than the one the row shows for it now (ChoiceValue) and within the row's
// items: filling the panel never rewrites a value from a file the list
// cannot show.
void WriteChoice(tObjects& object, const tChoiceRow& row, int32_t index);

// ---- The edge of a wall ----

// The choice the edge row shows for a wall: 1 while it swallows
// (IsSwallowingWall), else 0, also for a value from a file it does not know.
int32_t EdgeChoice(const tObjects& wall);
// Writes the choice (0 reflecting, 1 swallowing) into the wall, only when it
// differs from what the row shows now: filling the panel never rewrites a
// value from a file. True when the wall changed.
bool WriteEdgeChoice(tObjects& wall, int32_t choice);

// ---- Filling a panel ----

// One step of filling a panel, in order. Setting a slider or checking a radio
// button is an ordinary change of that control: its handler runs when the
// value changes.
struct tFillStep {
  // ClearRadios unchecks both radio buttons of the panel; SetSwitch turns a
  // toggle switch on (Value 1) or off (0).
  // SetChoice selects the item Value of a choice row.
  enum class tKind {
    SetSlider,
    CheckRadio,
    ClearRadios,
    ShowRow,
    HideRow,
    SetSwitch,
    SetChoice
  } Kind;
  std::string Control;
  int32_t Value = 0;  // the slider's value (unclamped), or the choice's item

  bool operator==(const tFillStep&) const = default;
};

// The steps that fill `panel` from `object`: the sliders in row order, then
// the choices, except
// that the rain and drop panels set their width last, after the radio button
// matching DropRandom and its row (Häufigkeit while random, Zeit while timed).
// A DropRandom byte other than 0 and 1 checks neither button and hides both
// rows. A wall's panel ends with its edge (EdgeChoice).
std::vector<tFillStep> FillSteps(tPropertyPanel panel, const tObjects& object);
