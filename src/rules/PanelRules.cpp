/*
 * Describes the property panels as data and carries values between an object and its panel's
 * controls. PanelOf picks the panel for an object, LayoutOf finds its rows, and FillSteps turns
 * the object's values into a list of steps for the controls. In the other direction WriteSlider
 * and WriteChoice store a position or an index, while TypedSliderPosition turns typed text into a
 * position first. SliderValue and WriteSlider must stay inverse to each other, row by row. Several
 * rows share one object field, such as Custom1Single for stretch, aperture and slit width, so a
 * value has a meaning only together with the object's kind.
 */
#include "PanelRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AmplitudeUnit.h"
#include "ExciterSignal.h"
#include "MirrorShape.h"
#include "ObjectKinds.h"
#include "SlitPlate.h"
#include "TarvoRounding.h"
#include "UserTexts.h"

namespace {

using tKind = tFillStep::tKind;

tSliderRow Row(std::string control, std::u16string label, int32_t min, int32_t max, int32_t tick,
               tSliderField field, tSliderScale scale = tSliderScale::Plain,
               tDropRow row = tDropRow::Always, std::string rowName = {}) {
  // Only the rows that a drop panel shows and hides pass a row name; it is the name that the
  // ShowRow and HideRow steps carry.
  return {std::move(control), std::move(label), min, max, tick, field, scale, row,
          std::move(rowName)};
}

// The strength of an exciter, in amplitude units.
tSliderRow AmplitudeRow(std::string control, int32_t tick) {
  tSliderRow row = Row(std::move(control), VELMORA_TEXT16("Panels", "Amplitude:"), 0, 200, tick,
                       tSliderField::Amplitude);
  // SliderValueText needs this flag because the prism's speed row uses the field Amplitude as
  // well, and its number must appear without the amplitude unit.
  row.InAmplitudeUnits = true;
  return row;
}

// The four rows and two radio buttons of the rain and drop panels. `prefix`
// names their controls ("...RainExciter..." or "...DropExciter..."), the
// ticks differ between the two panels.
tPanelLayout DropPanel(tPropertyPanel panel, const std::string& name, const std::u16string& title,
                       const std::string& amplitude, const std::string& width,
                       const std::string& probability, const std::string& time,
                       const std::string& rowPrefix, const std::string& radioPrefix,
                       int32_t amplitudeTicks, int32_t widthTicks, int32_t probabilityTicks,
                       int32_t timeTicks) {
  tPanelLayout layout{
      panel, name, title, {}, tDropModeRadios{radioPrefix + "Random", radioPrefix + "Time"}};
  // FillDropPanel looks up these four rows by field and drop mode and uses the results without a
  // null check, so each pair must stay in this list.
  layout.Sliders = {
      AmplitudeRow(amplitude, amplitudeTicks),
      Row(width, VELMORA_TEXT16("Panels", "Tropfenbreite:"), 0, 5, widthTicks, tSliderField::Width),
      Row(probability, VELMORA_TEXT16("Panels", "Häufigkeit:"), 0, 100, probabilityTicks,
          tSliderField::DropProbability, tSliderScale::Plain, tDropRow::WhileRandom,
          rowPrefix + "Probability"),
      Row(time, VELMORA_TEXT16("Panels", "Zeit (in s):"), 1, 20, timeTicks, tSliderField::Frequency,
          tSliderScale::Seconds, tDropRow::WhileTimed, rowPrefix + "DropFrequency"),
  };
  return layout;
}

// The signal of a point or line exciter; items in the order of tExciterSignal.
tChoiceRow SignalRow(const std::string& prefix) {
  // WriteChoice stores the item's index itself in Custom1Integer, so reordering the items would
  // change what stored objects mean.
  return {"ComboBoxProperties" + prefix + "Signal",
          VELMORA_TEXT16("Panels", "Signal:"),
          {VELMORA_TEXT16("Panels", "Dauerwelle"), VELMORA_TEXT16("Panels", "Einzelpuls"),
           VELMORA_TEXT16("Panels", "Wellenpaket")},
          tChoiceField::Signal};
}

// Whether the panel is that of a wall kind.
bool ServesWalls(tPropertyPanel panel) {
  // Tries every kind numbered below Unknown, so a new wall kind must be numbered before it to be
  // found. The answer comes from PanelOf, which keeps the edge row in step with the panel choice
  // without a second list of wall panels.
  for (int32_t k = 0; k < static_cast<int32_t>(tObjectKind::Unknown); ++k) {
    const auto kind = static_cast<tObjectKind>(k);
    if (!IsWallKind(kind)) continue;
    // The sample wall carries nothing but its family and category names, so PanelOf must be able
    // to choose a wall's panel from these two alone.
    tObjects wall;
    wall.ObjectModel = FamilyName(tObjectFamily::Wall);
    wall.Category = CategoryName(kind);
    if (PanelOf(wall) == panel) return true;
  }
  return false;
}

// The edge of every wall kind; items in the order of EdgeChoice.
tChoiceRow EdgeRow() {
  return {"ComboBoxPropertiesWallEdge",
          VELMORA_TEXT16("Panels", "Rand:"),
          {VELMORA_TEXT16("Panels", "reflektierend"), VELMORA_TEXT16("Panels", "schluckend")},
          tChoiceField::Edge};
}

// The order of the push_back calls must be the order of the tPropertyPanel enumerators, because
// LayoutOf uses the enumerator as an index. A panel inserted at the wrong place would shift every
// later one to a wrong layout.
std::vector<tPanelLayout> MakeLayouts() {
  std::vector<tPanelLayout> layouts;
  // The rows that point and line exciters have in common; `prefix` keeps their control names
  // apart. The phase ends at 359 because 360° would be the same phase as 0°.
  const auto exciterRows = [](const std::string& prefix) {
    return std::vector<tSliderRow>{
        AmplitudeRow(prefix + "Amplitude", 10),
        Row(prefix + "Frequency", VELMORA_TEXT16("Panels", "Frequenz (1/Zeiteinheit):"), 0, 100, 10,
            tSliderField::Frequency),
        Row(prefix + "Phase", VELMORA_TEXT16("Panels", "Phasenverschiebung (°):"), 0, 359, 45,
            tSliderField::InitPhase),
    };
  };
  tPanelLayout single{tPropertyPanel::SingleExciter, "PanelPropertiesSingleExciter",
                      VELMORA_TEXT16("Panels", "Punktförmiger Erreger"),
                      exciterRows("TrackBarPropertiesSingleExciter")};
  single.Sliders.push_back(Row("TrackBarPropertiesSingleExciterWidth",
                               VELMORA_TEXT16("Panels", "Erregerbreite:"), 0, 5, 1,
                               tSliderField::Width));
  // The slider counts whole steps of 1/MachSteps Mach, so its maximum is the greatest Mach number
  // times MachSteps, rounded to a whole position.
  single.Sliders.push_back(Row(
      "TrackBarPropertiesSingleExciterMach", VELMORA_TEXT16("Panels", "Geschwindigkeit (Mach):"), 0,
      static_cast<int32_t>(std::lround(MaxMachNumber * MachSteps)), 10, tSliderField::Mach));
  single.Sliders.push_back(Row("TrackBarPropertiesSingleExciterDirection",
                               VELMORA_TEXT16("Panels", "Richtung (°):"), 0, 359, 45,
                               tSliderField::Direction));
  single.Choices = {SignalRow("SingleExciter")};
  single.Readout =
      tWaveReadoutRows{"LabelPropertiesSingleExciterWavelength",
                       "LabelPropertiesSingleExciterPeriod", "LabelPropertiesSingleExciterMotion"};
  layouts.push_back(single);
  tPanelLayout parallel{tPropertyPanel::ParallelExciter, "PanelPropertiesParallelExciter",
                        VELMORA_TEXT16("Panels", "Linienförmiger Erreger"),
                        exciterRows("TrackBarPropertiesParallelExciter")};
  parallel.Choices = {SignalRow("ParallelExciter")};
  // A line exciter gets no rows for width, speed and direction, and its readout names no motion
  // label.
  parallel.Readout = tWaveReadoutRows{"LabelPropertiesParallelExciterWavelength",
                                      "LabelPropertiesParallelExciterPeriod"};
  layouts.push_back(parallel);
  layouts.push_back(
      DropPanel(tPropertyPanel::RainExciter, "PanelPropertiesRandomExciter",
                VELMORA_TEXT16("Panels", "Regenfeld"), "TrackBarPropertiesRainAmplitude",
                "TrackBarPropertiesRainWidth", "TrackBarPropertiesRainProbability",
                "TrackbarPropertiesRainExciterFrequency", "PanelPropertiesRainExciter",
                "RadioButtonPropertiesRainExciter", 0, 0, 0, 0));
  layouts.push_back(
      DropPanel(tPropertyPanel::DropExciter, "PanelPropertiesDropExciter",
                VELMORA_TEXT16("Panels", "Wassertropfen"), "TrackbarPropertiesDropExciterAmplitude",
                "TrackbarPropertiesDropExciterWidth", "TrackbarPropertiesDropExciterProbability",
                "TrackbarPropertiesDropExciterFrequency", "PanelPropertiesDropExciter",
                "RadioButtonPropertiesDropExciter", 10, 1, 10, 100));
  layouts.push_back(
      {tPropertyPanel::Wall,
       "PanelPropertiesWall",
       VELMORA_TEXT16("Panels", "Wand"),
       {Row("TrackBarPropertiesWallGapWidth", VELMORA_TEXT16("Panels", "Spaltbreite:"), 0, 50, 5,
            tSliderField::Gap),
        Row("TrackBarPropertiesWallBarrierWidth", VELMORA_TEXT16("Panels", "Barrierenbreite:"), 1,
            50, 5, tSliderField::Barrier)}});
  // Its edge is all a rectangle or an ellipse wall has to set.
  layouts.push_back(
      {tPropertyPanel::WallPlain, "PanelPropertiesWallPlain", VELMORA_TEXT16("Panels", "Wand")});
  // The prism's wave speed is kept in the object's Amplitude. The row is made with Row rather than
  // AmplitudeRow, so its range is 1 to 12 and its text has no unit.
  layouts.push_back({tPropertyPanel::Prism,
                     "PanelPropertiesPrism",
                     VELMORA_TEXT16("Panels", "Prisma"),
                     {Row("TrackBarPropertiesPrismSpeed",
                          VELMORA_TEXT16("Panels", "Ausbreitungsgeschwindigkeit:"), 1, 12, 2,
                          tSliderField::Amplitude)}});
  // Positions are hundredths: 0 to 500 stands for stretch factors from 0 to 5.00, and one tick
  // mark of 25 is 0.25.
  tPanelLayout screen{
      tPropertyPanel::Screen,
      "PanelPropertiesScreen",
      VELMORA_TEXT16("Panels", "Schirm"),
      {Row("TrackBarPropertiesScreenStretchFactor", VELMORA_TEXT16("Panels", "Streckfaktor:"), 0,
           500, 25, tSliderField::Stretch, tSliderScale::Hundredths)}};
  screen.ScreenImage = true;
  layouts.push_back(screen);
  layouts.push_back(
      {tPropertyPanel::Mirror,
       "PanelPropertiesMirror",
       VELMORA_TEXT16("Panels", "Parabolspiegel"),
       {Row("TrackBarPropertiesMirrorFocalLength", VELMORA_TEXT16("Panels", "Brennweite:"), 1, 50,
            5, tSliderField::FocalLength),
        Row("TrackBarPropertiesMirrorAperture", VELMORA_TEXT16("Panels", "Öffnung:"), 1, 100, 10,
            tSliderField::Aperture)}});
  // Width and spacing count tenths of a tank unit, so the sliders reach from 0.5 to 25 and from 1
  // to 50 units. The number of slits is a plain count.
  tPanelLayout plate{
      tPropertyPanel::SlitPlate,
      "PanelPropertiesSlitPlate",
      VELMORA_TEXT16("Panels", "Spaltblende"),
      {Row("TrackBarPropertiesSlitPlateSlits", VELMORA_TEXT16("Panels", "Anzahl der Spalte:"),
           MinSlits, MaxSlits, 1, tSliderField::Slits),
       Row("TrackBarPropertiesSlitPlateWidth", VELMORA_TEXT16("Panels", "Breite der Spalte:"), 5,
           250, 25, tSliderField::SlitWidth, tSliderScale::Tenths),
       Row("TrackBarPropertiesSlitPlateSpacing", VELMORA_TEXT16("Panels", "Spaltabstand:"), 10, 500,
           50, tSliderField::SlitSpacing, tSliderScale::Tenths)}};
  plate.GridNoteControl = "LabelPropertiesSlitPlateGrid";
  layouts.push_back(plate);
  // Every panel of a wall kind gets the edge row, whichever kinds there are.
  for (tPanelLayout& layout : layouts)
    if (ServesWalls(layout.Panel)) layout.Choices.push_back(EdgeRow());
  return layouts;
}

bool IsDropKind(const tObjects& object) {
  const tObjectKind kind = KindOf(object);
  return kind == tObjectKind::RandomExciter || kind == tObjectKind::DropExciter;
}

// The pointer leads into `layout` itself and is valid only as long as that layout lives and its
// rows stay unchanged. It is null when no row has both this field and this drop mode.
const tSliderRow* FindRow(const tPanelLayout& layout, tSliderField field, tDropRow row) {
  for (const tSliderRow& r : layout.Sliders)
    if (r.Field == field && r.Row == row) return &r;
  return nullptr;
}

// `value` rounded half to even, 0 for not-a-number, clamped to int32_t.
int32_t ShownNumber(double value) {
  // Must come before the clamp: every comparison with not-a-number is false, so std::clamp would
  // not bring it into the range. Infinite values need no such test, as they end at one of the
  // limits.
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  return RoundHalfEven(std::clamp(value, low, high));
}

// Whether `position` differs from what the row's slider shows for `object`.
bool MovesTheSlider(const tObjects& object, const tSliderRow& row, int32_t position) {
  // Keeps a value finer or larger than the slider can show from being overwritten by its own
  // display. An aperture of 33.4 shows as 33, so position 33 counts as no move and 33.4 stays. One
  // of 140 shows at the maximum of 100, so position 100 leaves it alone too.
  return position != std::clamp(SliderValue(object, row), row.Min, row.Max);
}

tFillStep SetSlider(const tSliderRow& row, const tObjects& object) {
  // The value goes out as SliderValue gives it, not clamped to the row's range, so a value read
  // from a file can lie outside Min to Max.
  return {tKind::SetSlider, row.Control, SliderValue(object, row)};
}

std::vector<tFillStep> FillDropPanel(const tPanelLayout& layout, const tObjects& object) {
  const tSliderRow& amplitude = *FindRow(layout, tSliderField::Amplitude, tDropRow::Always);
  const tSliderRow& width = *FindRow(layout, tSliderField::Width, tDropRow::Always);
  const tSliderRow& probability =
      *FindRow(layout, tSliderField::DropProbability, tDropRow::WhileRandom);
  const tSliderRow& time = *FindRow(layout, tSliderField::Frequency, tDropRow::WhileTimed);
  // Each branch yields the amplitude first, then the mode with its rows, then the width. Only the
  // row that is shown gets a slider step; the hidden one keeps whatever position it had.
  std::vector<tFillStep> steps{SetSlider(amplitude, object)};
  if (DropsAtRandom(object)) {
    steps.push_back({tKind::CheckRadio, layout.Radios->RandomControl});
    steps.push_back({tKind::ShowRow, probability.RowName});
    steps.push_back({tKind::HideRow, time.RowName});
    steps.push_back(SetSlider(probability, object));
  } else if (DropsByTimer(object)) {
    steps.push_back({tKind::CheckRadio, layout.Radios->TimedControl});
    steps.push_back({tKind::HideRow, probability.RowName});
    steps.push_back({tKind::ShowRow, time.RowName});
    steps.push_back(SetSlider(time, object));
  } else {
    // A byte from a file that is neither mode: no button shows a mode the
    // exciter does not have; choosing one sets it.
    steps.push_back({tKind::ClearRadios, ""});
    steps.push_back({tKind::HideRow, probability.RowName});
    steps.push_back({tKind::HideRow, time.RowName});
  }
  steps.push_back(SetSlider(width, object));
  return steps;
}

}  // namespace

std::optional<tPropertyPanel> PanelOf(const tObjects& object) {
  // These four kinds are settled before the family is looked at. Whatever remains is sorted by
  // family below, where only walls are told apart further by kind.
  switch (KindOf(object)) {
    case tObjectKind::SingleExciter:
      return tPropertyPanel::SingleExciter;
    case tObjectKind::ParallelExciter:
      return tPropertyPanel::ParallelExciter;
    case tObjectKind::RandomExciter:
      return tPropertyPanel::RainExciter;
    case tObjectKind::DropExciter:
      return tPropertyPanel::DropExciter;
    default:
      break;
  }
  const tObjectKind kind = KindOf(object);
  switch (FamilyOf(object)) {
    case tObjectFamily::Wall:
      if (kind == tObjectKind::LinearWall || kind == tObjectKind::CircleWall)
        return tPropertyPanel::Wall;
      if (kind == tObjectKind::RectangleWall || kind == tObjectKind::EllipseWall)
        return tPropertyPanel::WallPlain;
      if (kind == tObjectKind::ParabolicMirror) return tPropertyPanel::Mirror;
      if (kind == tObjectKind::SlitPlate) return tPropertyPanel::SlitPlate;
      // A wall of a kind without a panel gets none, whereas a prism or a screen gets its panel
      // whatever its kind.
      return std::nullopt;
    case tObjectFamily::Prism:
      return tPropertyPanel::Prism;
    case tObjectFamily::Screen:
      return tPropertyPanel::Screen;
    default:
      return std::nullopt;
  }
}

const std::vector<tPanelLayout>& PanelLayouts() {
  // MakeLayouts runs inside this initialisation and reaches PanelOf through ServesWalls. None of
  // them may call PanelLayouts or LayoutOf, because entering the initialisation of a local static
  // again from within itself is undefined behaviour.
  static const std::vector<tPanelLayout> layouts = MakeLayouts();
  return layouts;
}

const tPanelLayout& LayoutOf(tPropertyPanel panel) {
  // The index is not checked: `panel` must be one of the values for which MakeLayouts adds a
  // layout.
  return PanelLayouts()[static_cast<size_t>(panel)];
}

bool ShapesTheWalls(tSliderField field) {
  // Goes by the slider's field, not by the object's member: Stretch writes the same Custom1Single
  // as Aperture and SlitWidth but belongs to a screen. The edge is missing here because it is a
  // choice row and not a slider.
  return field == tSliderField::Gap || field == tSliderField::Barrier ||
         field == tSliderField::FocalLength || field == tSliderField::Aperture ||
         field == tSliderField::Slits || field == tSliderField::SlitWidth ||
         field == tSliderField::SlitSpacing;
}

int32_t SliderValue(const tObjects& object, const tSliderRow& row) {
  // Gives the position in the row's own steps, without clamping it to the row's range. A new field
  // needs a case here and the matching one in WriteSlider.
  switch (row.Field) {
    case tSliderField::Amplitude:
      return object.Amplitude;
    case tSliderField::Frequency:
      // A drop exciter keeps milliseconds, and the whole-number division drops the rest: 5000
      // gives 5, and 1500 gives 1.
      return row.Scale == tSliderScale::Seconds ? object.Frequency / 1000 : object.Frequency;
    case tSliderField::InitPhase:
      return object.InitPhase;
    case tSliderField::Width:
      return object.Width;
    case tSliderField::DropProbability:
      return object.DropProbability;
    case tSliderField::Gap:
      return object.Custom2Integer;
    case tSliderField::Barrier:
      return object.Custom1Integer;
    case tSliderField::Stretch:
      return RoundHalfEven(static_cast<double>(object.Custom1Single) * 100);
    case tSliderField::Mach: {
      const std::optional<float> mach = MachNumber(object);
      // An object without a Mach number shows 0, the same position as one at rest.
      return mach ? ShownNumber(static_cast<double>(*mach) * MachSteps) : 0;
    }
    case tSliderField::Direction:
      return ShownNumber(MotionDirection(object));
    case tSliderField::FocalLength:
      // The focal length has no member of its own; it is the distance from the vertex in Position1
      // to the focus in Position2. A vertex at (10, 20) and a focus at (13, 24) give 5.
      return ShownNumber(std::hypot(static_cast<double>(object.Position2.x) - object.Position1.x,
                                    static_cast<double>(object.Position2.y) - object.Position1.y));
    case tSliderField::Aperture:
      return ShownNumber(object.Custom1Single);
    case tSliderField::Slits:
      return object.Custom1Integer;
    case tSliderField::SlitWidth:
      // Ten positions per tank unit: a width of 2.5 stands at 25.
      return ShownNumber(static_cast<double>(object.Custom1Single) * 10);
    case tSliderField::SlitSpacing:
      return ShownNumber(static_cast<double>(object.Custom2Single) * 10);
  }
  return 0;
}

void WriteSlider(tObjects& object, const tSliderRow& row, int32_t position) {
  switch (row.Field) {
    case tSliderField::Amplitude:
      object.Amplitude = position;
      break;
    case tSliderField::Frequency:
      // Writing goes by the object's kind, while SliderValue goes by the row's scale. The two
      // agree as long as exactly the drop panels use the Seconds scale: position 5 is stored as
      // 5000 and read back as 5.
      object.Frequency = IsDropKind(object) ? position * 1000 : position;
      break;
    case tSliderField::InitPhase:
      object.InitPhase = position;
      break;
    case tSliderField::Width:
      object.Width = position;
      break;
    case tSliderField::DropProbability:
      object.DropProbability = position;
      break;
    case tSliderField::Gap:
      object.Custom2Integer = position;
      break;
    case tSliderField::Barrier:
      object.Custom1Integer = position;
      break;
    case tSliderField::Stretch:
      // Dividing by 100.0 keeps the fraction, so position 125 becomes 1.25; a whole-number
      // division would leave 1.
      object.Custom1Single = static_cast<float>(position / 100.0);
      break;
    case tSliderField::Mach:
      // An object for which MachNumber gives nothing shows 0, so writing position 0 leaves its
      // Custom2Single untouched.
      if (MovesTheSlider(object, row, position))
        object.Custom2Single = static_cast<float>(static_cast<double>(position) / MachSteps);
      break;
    case tSliderField::Direction:
      if (MovesTheSlider(object, row, position))
        object.Custom3Single = static_cast<float>(position);
      break;
    case tSliderField::FocalLength:
      // A focus dragged to a distance of 12.4 shows as 12. Position 12 then leaves the mirror as
      // it is, and only another position sets a new focal length.
      if (MovesTheSlider(object, row, position)) SetMirrorFocalLength(object, position);
      break;
    case tSliderField::Aperture:
      if (MovesTheSlider(object, row, position))
        object.Custom1Single = static_cast<float>(position);
      break;
    case tSliderField::Slits:
      object.Custom1Integer = position;
      break;
    case tSliderField::SlitWidth:
      // A width of 3.14 stands at 31, so writing 31 keeps 3.14, while 32 stores 3.2.
      if (MovesTheSlider(object, row, position))
        object.Custom1Single = static_cast<float>(position / 10.0);
      break;
    case tSliderField::SlitSpacing:
      if (MovesTheSlider(object, row, position))
        object.Custom2Single = static_cast<float>(position / 10.0);
      break;
  }
}

int32_t ChoiceValue(const tObjects& object, const tChoiceRow& row) {
  switch (row.Field) {
    case tChoiceField::Signal:
      return static_cast<int32_t>(SignalOf(object));
    case tChoiceField::Edge:
      return EdgeChoice(object);
  }
  return 0;
}

void WriteChoice(tObjects& object, const tChoiceRow& row, int32_t index) {
  // An index that fits no item is dropped before anything is stored, a negative one included.
  if (index < 0 || index >= static_cast<int32_t>(row.Items.size())) return;
  // Choosing the item that is already shown leaves the stored integer as it is, whatever number it
  // holds.
  if (index == ChoiceValue(object, row)) return;
  switch (row.Field) {
    case tChoiceField::Signal:
      object.Custom1Integer = index;
      break;
    case tChoiceField::Edge:
      WriteEdgeChoice(object, index);
      break;
  }
}

int32_t EdgeChoice(const tObjects& wall) { return IsSwallowingWall(wall) ? 1 : 0; }

bool WriteEdgeChoice(tObjects& wall, int32_t choice) {
  // False means that the wall was not touched, either because it already has this edge or because
  // the choice is neither 0 nor 1. A caller can thus tell from the result whether anything
  // changed.
  if (choice == EdgeChoice(wall) || (choice != 0 && choice != 1)) return false;
  wall.Custom3Integer = choice == 1 ? SwallowingEdge : ReflectingEdge;
  return true;
}

std::vector<tFillStep> FillSteps(tPropertyPanel panel, const tObjects& object) {
  const tPanelLayout& layout = LayoutOf(panel);
  // Only the two drop panels have radio buttons. They need their own order of steps because the
  // mode decides which rows appear; they have no choice rows that would be missed here.
  if (layout.Radios) return FillDropPanel(layout, object);
  std::vector<tFillStep> steps;
  // Sliders come first, then choices, each in layout order. The plain wall panel has no sliders,
  // so its list holds just the step for the edge.
  for (const tSliderRow& row : layout.Sliders) steps.push_back(SetSlider(row, object));
  for (const tChoiceRow& row : layout.Choices)
    steps.push_back({tKind::SetChoice, row.Control, ChoiceValue(object, row)});
  return steps;
}

std::u16string SliderValueText(const tSliderRow& row, int32_t position) {
  const tText number = tText::Verbatim(std::to_string(position));
  const auto with = [](tTextSource pattern, std::vector<tText> values) {
    return tText(pattern, std::move(values)).Shown();
  };
  // Must be asked before the switch, where the field Amplitude stands for a bare number such as
  // the prism's speed.
  if (row.InAmplitudeUnits) return number.Shown() + u" " + AmplitudeUnitSymbol();
  switch (row.Field) {
    case tSliderField::Frequency:
      // The field Frequency means two things: a time in seconds for drops, and degrees of phase
      // per step for waves. With 10° per step a period takes 36 steps of 26 ms, or 936 ms, which
      // reads as 1.07 Hz. Position 0 gives 0 Hz, as the formula never divides by the position.
      if (row.Scale == tSliderScale::Seconds) return with(VELMORA_TEXT("Panels", "%1 s"), {number});
      // 360 / f steps a period of 26 ms each.
      return with(VELMORA_TEXT("Panels", "%1° je Schritt = %2 Hz"),
                  {number, tText::Decimal(position * 1000.0 / (360.0 * MillisecondsPerStep), 2)});
    case tSliderField::InitPhase:
    case tSliderField::Direction:
      return with(VELMORA_TEXT("Panels", "%1°"), {number});
    case tSliderField::Width:
    case tSliderField::Gap:
    case tSliderField::Barrier:
    case tSliderField::FocalLength:
    case tSliderField::Aperture:
      return with(VELMORA_TEXT("Panels", "%1 Einh."), {number});
    case tSliderField::SlitWidth:
    case tSliderField::SlitSpacing:
      // The slider's tenths are turned back into tank units, so position 25 reads as 2.5 with one
      // decimal.
      return with(VELMORA_TEXT("Panels", "%1 Einh."), {tText::Decimal(position / 10.0, 1)});
    case tSliderField::DropProbability:
      return with(VELMORA_TEXT("Panels", "%1 % je Schritt"), {number});
    case tSliderField::Stretch:
      return with(VELMORA_TEXT("Panels", "%1×"), {tText::Decimal(position / 100.0, 2)});
    case tSliderField::Mach:
      return with(VELMORA_TEXT("Panels", "Mach %1"),
                  {tText::Decimal(static_cast<double>(position) / MachSteps, 2)});
    case tSliderField::Amplitude:
    case tSliderField::Slits:
      break;  // a prism's wave speed: a number of the tank's own scale; a count
  }
  return number.Shown();
}

std::optional<int32_t> TypedSliderPosition(const tSliderRow& row, const std::u16string& typed) {
  std::optional<double> value = TypedNumber(typed);
  if (!value) return std::nullopt;
  // Typed numbers are in the unit that the text shows, so they are scaled up to slider steps here:
  // "1,25" becomes 125 for hundredths, "2,5" becomes 25 for tenths. A time in seconds needs no
  // factor, as its slider already counts seconds.
  if (row.Scale == tSliderScale::Hundredths) *value *= 100;
  if (row.Scale == tSliderScale::Tenths) *value *= 10;
  // The Mach row has the Plain scale and is known by its field instead.
  if (row.Field == tSliderField::Mach) *value *= MachSteps;
  return SliderPositionOf(*value, row.Min, row.Max);
}

int32_t SliderPositionOf(double value, int32_t min, int32_t max) {
  // Clamping comes before rounding, so even an enormous typed number never has to fit into an
  // int32_t by itself. Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. `min`
  // must not be greater than `max`.
  return RoundHalfEven(std::clamp(value, static_cast<double>(min), static_cast<double>(max)));
}

std::optional<double> TypedNumber(const std::u16string& typed) {
  // Collects only signs, digits and points, so each cast from char16_t to char keeps the character
  // as it is.
  std::string number;
  size_t i = 0;
  while (i < typed.size() && typed[i] == u' ') ++i;
  if (i < typed.size() && (typed[i] == u'-' || typed[i] == u'+'))
    number += static_cast<char>(typed[i++]);
  // `digits` rejects input such as "-" or ",", which has no number in it. `point` admits a single
  // separator, so "1.000,5" stops at the comma and yields 1.
  bool digits = false, point = false;
  for (; i < typed.size(); ++i) {
    const char16_t c = typed[i];
    if (c >= u'0' && c <= u'9') {
      number += static_cast<char>(c);
      digits = true;
    } else if ((c == u',' || c == u'.') && !point) {
      // Comma and point both count as the decimal separator and are stored as a point; ",5"
      // becomes ".5" and gives 0.5.
      number += '.';
      point = true;
    } else {
      // The first character that does not fit ends the number without making it invalid, so a unit
      // left behind it does no harm: "25 %" gives 25.
      break;
    }
  }
  if (!digits) return std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

std::u16string LabelName(const std::u16string& label) {
  // The label is turned into its shown text before trimming, so blanks and colon are taken from
  // what the user reads.
  const std::u16string shown = ShownText("Panels", label);
  const auto blank = [](char16_t c) { return c == u' '; };
  size_t begin = 0, end = shown.size();
  while (begin < end && blank(shown[begin])) ++begin;
  while (end > begin && blank(shown[end - 1])) --end;
  // Runs after the blanks at the end are gone, so a colon followed by a blank is found as well.
  // One colon at most is removed: "Amplitude:" becomes "Amplitude". A label of blanks alone ends
  // up empty.
  if (end > begin && shown[end - 1] == u':') --end;
  return shown.substr(begin, end - begin);
}

std::u16string EditName(const std::u16string& label) {
  // For the label "Amplitude:" the German name is "Amplitude ändern"; LabelName has to take off
  // the colon first, or it would stand in the middle of the phrase.
  return tText(VELMORA_TEXT("Panels", "%1 ändern"), {tText::Verbatim(LabelName(label))}).Shown();
}
