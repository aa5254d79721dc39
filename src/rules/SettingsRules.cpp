/*
 * Translates between stored settings and what the settings panel shows: slider positions, list
 * items, captions and hints. The tank section runs on one table, TankRows: TankValue reads a
 * setting as a position, WriteTank stores a position, and TankFillSteps and WriteBackTank combine
 * the two for a whole section. The display section pairs each scaling with its inverse, ContrastOf
 * with ContrastPosition and WaterAlphaOf with TransparencyPosition. The item tables are built on
 * first use and then only read; nothing else is remembered between calls.
 */
#include "SettingsRules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ColorSchemes.h"
#include "ObjectKinds.h"
#include "TarvoRounding.h"
#include "TarvoStrings.h"
#include "UserTexts.h"

tTankSectionValues TankSectionValues(const tTankSettings& tank) {
  // The rounding removes the error of the stored single: FluidityOf(7) holds about 0.0700000003,
  // which times 100 reads back as 7. Without it a position could change just by being shown.
  return {tank.Speed, RoundHalfEven(static_cast<double>(tank.Fluidity) * 100), tank.BorderDamping,
          RoundHalfEven(static_cast<double>(tank.BorderDampingFactor) * 10), tank.BorderWidth};
}

float FluidityOf(int32_t position) { return static_cast<float>(position / 100.0); }
float DampingFactorOf(int32_t position) { return static_cast<float>(position / 10.0); }

// The rows live as long as the program, so references from TankRowOf stay valid. The switch row
// keeps the default range 0 to 1, which lets TankPosition clamp it like a slider.
const std::vector<tTankRow>& TankRows() {
  using F = tTankField;
  // The indented labels of the damping row begin with five blanks.
  static const std::vector<tTankRow> rows{
      {"TrackBarPropertiesRippleTankSpeedValue",
       VELMORA_TEXT16("Panels", "Ausbreitungsgeschwindigkeit:"), F::Speed, false, 1, 12, 1},
      {"TrackBarPropertiesRippleTankFluidityValue", VELMORA_TEXT16("Panels", "Fluidität:"),
       F::Fluidity, false, 1, 100, 10},
      {"ToggleSwitchDamping", VELMORA_TEXT16("Panels", "Dämpfung an den Rändern:"), F::Damping,
       true},
      {"TrackBarPropertiesRippleTankBorderDampingValue",
       VELMORA_TEXT16("Panels", "     Dämpfungsfaktor:"), F::DampingFactor, false, 10, 20, 1},
      {"TrackBarPropertiesRippleTankBorderWidthValue", VELMORA_TEXT16("Panels", "     Randbreite:"),
       F::BorderWidth, false, 0, 50, 5}};
  return rows;
}

std::u16string TankValueText(const tTankRow& row, int32_t position) {
  switch (row.Field) {
    case tTankField::DampingFactor:
      return tText::Decimal(DampingFactorOf(position), 1).Shown();
    case tTankField::BorderWidth:
      return tText(VELMORA_TEXT("Panels", "%1 Zellen"), {tText::Verbatim(std::to_string(position))})
          .Shown();
    // Fluidity shows its position, 46 for a stored 0.46, and TypedTankPosition reads it in that
    // same unit.
    default:
      return tText::Verbatim(std::to_string(position)).Shown();
  }
}

std::optional<int32_t> TypedTankPosition(const tTankRow& row, const std::u16string& typed) {
  std::optional<double> value = TypedNumber(typed);
  if (!value) return std::nullopt;
  // The row's range counts tenths, 10 to 20, so a typed factor of 1.2 must become 12 before the
  // range is applied.
  if (row.Field == tTankField::DampingFactor) *value *= 10;
  return SliderPositionOf(*value, row.Min, row.Max);
}

// A new tTankField needs a row in TankRows; without one this lookup would hand out the speed row.
const tTankRow& TankRowOf(tTankField field) {
  for (const tTankRow& row : TankRows())
    if (row.Field == field) return row;
  return TankRows().front();  // every field has a row
}

int32_t TankValue(const tTankSettings& tank, const tTankRow& row) {
  const tTankSectionValues v = TankSectionValues(tank);
  switch (row.Field) {
    case tTankField::Speed:
      return v.Speed;
    case tTankField::Fluidity:
      return v.Fluidity;
    case tTankField::Damping:
      return v.Damping ? 1 : 0;
    case tTankField::DampingFactor:
      return v.DampingFactor;
    case tTankField::BorderWidth:
      return v.BorderWidth;
  }
  return 0;
}

// The value is stored without a range check. WriteBackTank therefore passes positions already
// clamped by TankPosition.
void WriteTank(tTankSettings& tank, const tTankRow& row, int32_t value) {
  switch (row.Field) {
    case tTankField::Speed:
      tank.Speed = value;
      break;
    case tTankField::Fluidity:
      tank.Fluidity = FluidityOf(value);
      break;
    case tTankField::Damping:
      tank.BorderDamping = value != 0;
      break;
    case tTankField::DampingFactor:
      tank.BorderDampingFactor = DampingFactorOf(value);
      break;
    case tTankField::BorderWidth:
      tank.BorderWidth = value;
      break;
  }
}

std::vector<tFillStep> TankFillSteps(const tTankSettings& tank) {
  using F = tTankField;
  std::vector<tFillStep> steps;
  // This order differs from that of TankRows, so it is spelled out. Each step takes its value
  // while the list is built; a handler that alters the tank during the fill does not change the
  // later steps.
  for (const F field : {F::Fluidity, F::Speed, F::Damping, F::BorderWidth, F::DampingFactor}) {
    const tTankRow& row = TankRowOf(field);
    steps.push_back({row.Switch ? tFillStep::tKind::SetSwitch : tFillStep::tKind::SetSlider,
                     row.Control, TankValue(tank, row)});
  }
  return steps;
}

namespace {

// The setting a row edits, as it stands in the record.
double TankField(const tTankSettings& tank, tTankField field) {
  // Unlike TankValue this does not round, so WriteBackTank can see a change smaller than one
  // position. An int32 and a single both fit a double exactly.
  switch (field) {
    case tTankField::Speed:
      return tank.Speed;
    case tTankField::Fluidity:
      return tank.Fluidity;
    case tTankField::Damping:
      return tank.BorderDamping ? 1 : 0;
    case tTankField::DampingFactor:
      return tank.BorderDampingFactor;
    case tTankField::BorderWidth:
      return tank.BorderWidth;
  }
  return 0;
}

// The position the row's control takes for the settings: what it shows,
// clamped to its range as a slider clamps it.
int32_t TankPosition(const tTankSettings& tank, const tTankRow& row) {
  return std::clamp(TankValue(tank, row), row.Min, row.Max);
}

// Equal as stored: not-a-number equals itself, 0 and -0 differ.
bool SameValue(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::vector<tTankChange> WriteBackTank(tTankSettings& tank, const tTankSettings& shown) {
  std::vector<tTankChange> changes;
  // The rows are independent of each other, so the order of the fill (which
  // refills the section when the switch turns) gives the same settings.
  for (const tTankRow& row : TankRows()) {
    const int32_t position = TankPosition(tank, row);
    // Positions are compared, not values: a fluidity of 0.456 reads as 46, so it stays 0.456 if
    // `shown` also stands at 46, but becomes 0.46 if `shown` stands at 30.
    if (position == TankPosition(shown, row)) continue;  // the control does not move
    const double old = TankField(tank, row.Field);
    WriteTank(tank, row, position);
    const double now = TankField(tank, row.Field);
    // A moved control need not mean a changed setting: a stored 0.46 is written again as the same
    // single and is not reported.
    if (!SameValue(old, now)) changes.push_back({row.Field, old, now});
  }
  return changes;
}

std::u16string TankEditName(const tTankRow& row, int32_t value) {
  if (row.Switch)
    return ShownText("Panels", value != 0 ? VELMORA_TEXT16("Panels", "Dämpfung einschalten")
                                          : VELMORA_TEXT16("Panels", "Dämpfung ausschalten"));
  return EditName(row.Label);
}

namespace {

std::u16string ToU16(int32_t value) { return FromUtf8(std::to_string(value)); }

}  // namespace

std::vector<tGridSizeItem> GridSizeItems(int32_t size) {
  std::vector<tGridSizeItem> items;
  for (const int32_t offered : GridSizes) items.push_back({offered, ToU16(offered)});
  if (GridSizeIndex(items, size) < 0) {
    // The search for the first larger size relies on GridSizes being ascending. 137 goes in before
    // 200; 600 finds nothing larger and goes to the end.
    const auto place = std::find_if(items.begin(), items.end(),
                                    [size](const tGridSizeItem& item) { return item.Size > size; });
    items.insert(place, {size, tText(VELMORA_TEXT("Panels", "%1 (aus der Datei)"),
                                     {tText::Verbatim(ToU16(size))})
                                   .Shown()});
  }
  return items;
}

int32_t GridSizeIndex(const std::vector<tGridSizeItem>& items, int32_t size) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Size == size) return static_cast<int32_t>(i);
  return -1;
}

std::u16string GridSizeEditName() { return EditName(VELMORA_TEXT16("Panels", "Auflösung")); }

std::u16string GridSizeHint(int32_t size, tPhysicsMode mode) {
  if (mode != tPhysicsMode::Classic || size <= 100) return {};
  return VELMORA_TEXT16("Panels",
                        "Klassisch bleiben Wellen gleich viele Zellen lang, also kürzer. Für "
                        "feinere Wannen „wellengetreu“ wählen.");
}

bool BorderReflectsWaves(const tTankSettings& tank, const tObjectTable& objects) {
  if (tank.BorderDamping) return false;
  for (const tObjects& object : objects)
    if (TakesPart(object) && IsPeriodicExciterKind(KindOf(object))) return true;
  return false;
}

std::u16string BorderReflectsHint() {
  return VELMORA_TEXT16("Panels",
                        "Die Ränder werfen die Wellen zurück; „Dämpfung an den Rändern“ "
                        "schluckt sie.");
}

double FastForwardPace(int32_t choice) {
  // The conversion precedes the minus sign, so even the smallest int32 cannot overflow. -4 gives 1
  // / 4 = 0.25. A choice of 0 would give a pace of 0; ValidFastForward turns it into 1.
  return choice < 0 ? 1.0 / -static_cast<double>(choice) : static_cast<double>(choice);
}

std::u16string FastForwardCaption(int32_t choice) {
  if (choice > 0) return ToU16(choice) + u"×";
  const double pace = FastForwardPace(choice);
  // 0.25 needs two decimals, while 0.5 is exact with one.
  return tText::Decimal(pace, pace < 0.5 ? 2 : 1).Shown() + u"×";
}

int32_t ValidFastForward(int32_t steps) {
  const auto* found = std::find(FastForwardSteps.begin(), FastForwardSteps.end(), steps);
  return found != FastForwardSteps.end() ? steps : 1;
}

const std::array<tSchemeItem, ColorSchemes.size()>& SchemeItems() {
  static const std::array<tSchemeItem, ColorSchemes.size()> items = [] {
    std::array<tSchemeItem, ColorSchemes.size()> list{};
    // Item i comes from ColorSchemes[i], so an index from SchemeIndex picks the matching item
    // here.
    for (size_t i = 0; i < list.size(); ++i)
      list[i] = {ColorSchemeCaption(ColorSchemes[i]), ColorSchemeName(ColorSchemes[i])};
    return list;
  }();
  return items;
}

int32_t SchemeIndex(const tString& scheme) {
  const std::optional<tColorScheme> known = ColorSchemeOf(scheme);
  if (!known) return -1;
  // There is no test for a miss: ColorSchemes must hold every scheme that ColorSchemeOf can
  // return, or the result would be the list's size instead of -1.
  const auto at = std::find(ColorSchemes.begin(), ColorSchemes.end(), *known);
  return static_cast<int32_t>(at - ColorSchemes.begin());
}

int32_t ContrastOf(int32_t position) { return position * 10; }
// The multiplication comes before the truncating division: position 33 gives 67 * 255 / 100 = 170.
// Position 0 gives 255, and the last slider position, 90, gives 25.
int32_t WaterAlphaOf(int32_t position) { return (100 - position) * 255 / 100; }

int32_t ContrastPosition(int32_t contrast) {
  // Halves go to the even position: a contrast of 125 gives 12, 135 gives 14.
  return std::clamp(RoundHalfEven(contrast / 10.0), 0, ContrastMax);
}

// Tries every position, because the truncation in WaterAlphaOf spoils a direct inverse: for alpha
// 170, 100 - 170 * 100 / 255 in whole numbers gives 34, but the position that produces 170 is 33.
int32_t TransparencyPosition(int32_t waterAlpha) {
  int32_t best = 0;
  for (int32_t p = 1; p <= TransparencyMax; ++p) {
    const int64_t distance = std::llabs(static_cast<int64_t>(WaterAlphaOf(p)) - waterAlpha);
    // The strict comparison keeps the lower position on a tie: alpha 169 lies one from both 170
    // (position 33) and 168 (position 34), and 33 stays. The 64-bit difference cannot overflow for
    // extreme alphas.
    if (distance < std::llabs(static_cast<int64_t>(WaterAlphaOf(best)) - waterAlpha)) best = p;
  }
  return best;
}

// Both key lookups search this table, so a key written by WaterDisplayKey reads back as the same
// display. Displacement must stay first: WaterDisplayKey falls back to row 0, while
// WaterDisplayFromKey names Displacement itself.
const std::array<tWaterDisplayItem, 2>& WaterDisplayItems() {
  static const std::array<tWaterDisplayItem, 2> items{{
      {tWaterDisplay::Displacement, VELMORA_TEXT16("Panels", "Auslenkung"), "displacement"},
      {tWaterDisplay::Intensity, VELMORA_TEXT16("Panels", "Intensität"), "intensity"},
  }};
  return items;
}

tWaterDisplay WaterDisplayFromKey(const std::string& key) {
  for (const tWaterDisplayItem& item : WaterDisplayItems())
    if (key == item.Key) return item.Display;
  return tWaterDisplay::Displacement;
}

const char* WaterDisplayKey(tWaterDisplay display) {
  for (const tWaterDisplayItem& item : WaterDisplayItems())
    if (item.Display == display) return item.Key;
  return WaterDisplayItems()[0].Key;
}
