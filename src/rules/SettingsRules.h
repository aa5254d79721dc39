#pragma once
// The rules of the settings panel, without widgets: what the tank section
// shows for the tank and what its sliders write, and the scalings of the
// display section (colour scheme, contrast, water transparency) both ways.
// Implemented in SettingsRules.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ColorSchemes.h"
#include "Intensity.h"
#include "PanelRules.h"
#include "TarvoRecords.h"

// ---- The tank section "Wellenwanne" ----

// What the five controls show for the tank: Round(Fluidity x 100), Speed,
// BorderDamping, BorderWidth and Round(BorderDampingFactor x 10), halves to even.
struct tTankSectionValues {
  int32_t Speed;
  int32_t Fluidity;
  bool Damping;
  int32_t DampingFactor;
  int32_t BorderWidth;
};
tTankSectionValues TankSectionValues(const tTankSettings& tank);

// The fluidity of slider position p: p / 100 as the nearest single.
float FluidityOf(int32_t position);
// The damping factor of slider position p: p / 10 as the nearest single.
float DampingFactorOf(int32_t position);

// The section's controls as rows, like the object panels' rows: a slider
// (or the damping switch, whose value is 0 or 1) editing one setting.
enum class tTankField { Speed, Fluidity, Damping, DampingFactor, BorderWidth };

struct tTankRow {
  std::string Control;  // e.g. "TrackBarPropertiesRippleTankSpeedValue"
  std::u16string Label;
  tTankField Field;
  bool Switch = false;  // a toggle switch: off 0, on 1
  int32_t Min = 0, Max = 1;
  int32_t TickInterval = 0;
};

// The rows in the order the section shows them: speed, fluidity, damping,
// damping factor, border width.
const std::vector<tTankRow>& TankRows();

// What a tank slider shows beside itself for `position`, in the current
// language: the speed and the fluidity as their numbers, the damping factor
// as the factor ("1,2"), the band's width in cells ("10 Zellen").
std::u16string TankValueText(const tTankRow& row, int32_t position);
// The position a value typed there asks for (the factor for the damping
// factor), clamped to the row's range; nothing without a number.
std::optional<int32_t> TypedTankPosition(const tTankRow& row, const std::u16string& typed);
const tTankRow& TankRowOf(tTankField field);

// What the control shows for the settings (TankSectionValues).
int32_t TankValue(const tTankSettings& tank, const tTankRow& row);
// What a control's value writes into the settings: speed and border width as
// they are, fluidity and damping factor through FluidityOf and
// DampingFactorOf, the damping switch on for any value but 0.
void WriteTank(tTankSettings& tank, const tTankRow& row, int32_t value);

// The steps that fill the section from the settings, in the order fluidity,
// speed, damping, border width, damping factor. A control that changes runs
// its handler, so values the controls cannot show are written back in their
// resolution.
std::vector<tFillStep> TankFillSteps(const tTankSettings& tank);

// ---- What filling the section writes back ----

// A setting that filling the section changed, its value before and after
// (Speed and BorderWidth whole numbers, the factors singles as doubles).
struct tTankChange {
  tTankField Field;
  double Old, New;
};

// What the window's filling of the section after a load writes into `tank`,
// without widgets, so that the headless tool runs the values the window runs.
// Every control takes its setting's value (TankValue) clamped to its row's
// range; a control that thereby leaves the position it showed for `shown`
// writes that position back through WriteTank, one that stays writes nothing.
// The default `shown` is the section of a window just started or after "Neu"
// (the defaults, all inside their ranges), so a value outside a range, an
// infinity or not-a-number always lands in the range (not-a-number at its
// lower end), and a value between two positions of the grid becomes the
// nearer position unless that is the default's. Returns the settings whose
// value changed, in the order of TankRows.
std::vector<tTankChange> WriteBackTank(tTankSettings& tank, const tTankSettings& shown = {});

// The history's name of a change: "Fluidität ändern"; the switch "Dämpfung
// einschalten" or "Dämpfung ausschalten".
std::u16string TankEditName(const tTankRow& row, int32_t value);

// ---- The grid size "Auflösung" and the fast-forward "Zeitraffer" ----

// The grid sizes the control offers, cells per side.
inline constexpr std::array<int32_t, 5> GridSizes = {100, 200, 300, 400, 500};

struct tGridSizeItem {
  int32_t Size;  // cells per side
  std::u16string
      Caption;  // "200"; a size from a file the control does not offer: "137 (aus der Datei)"
};

// The control's items for a tank of `size` cells per side: the offered
// sizes, and a size it does not offer as one more item among them by size.
std::vector<tGridSizeItem> GridSizeItems(int32_t size);
// The index of `size` among `items`; -1 when it is none of them.
int32_t GridSizeIndex(const std::vector<tGridSizeItem>& items, int32_t size);

// The history's name of a change of the grid size: "Auflösung ändern".
std::u16string GridSizeEditName();

// The hint under the control, empty for none: in the classic mode on a grid
// finer than 100 cells the waves stay as many cells long, so they get shorter
// in the tank, and the faithful mode is the one for finer tanks.
std::u16string GridSizeHint(int32_t size, tPhysicsMode mode);

// True while the tank's edges throw the waves back (no damping at the edges)
// and an enabled point or line exciter sends waves against them: then the
// section and, once per project, the 3D view say so (BorderReflectsHint).
bool BorderReflectsWaves(const tTankSettings& tank, const tObjectTable& objects);
// That line, naming the switch that stops it.
std::u16string BorderReflectsHint();

// The fast-forward's choices, as "FastForward" stores them: n > 0 takes n
// steps per pump tick, -n one step every n-th tick (slow motion); 1 is the
// plain pace. Older versions read -4 and -2 as 1.
inline constexpr std::array<int32_t, 7> FastForwardSteps = {-4, -2, 1, 2, 4, 8, 16};
// Simulated per real time of a choice: 0.25 for -4, 16 for 16.
double FastForwardPace(int32_t choice);
// The caption of a choice in the current language: "0,25×", "1×", "16×".
std::u16string FastForwardCaption(int32_t choice);
// A stored value as one of the choices: 1 for anything else.
int32_t ValidFastForward(int32_t choice);

// ---- The display section "Darstellung" ----

// The colour scheme list: the schemes of ColorSchemes.h in their order.
struct tSchemeItem {
  const char16_t* Caption;  // the list's German item
  const char16_t* Scheme;   // the stored name
};
// "Wasser", "Graustufen", "Grün-Rot", "Amplitude", in this order.
const std::array<tSchemeItem, ColorSchemes.size()>& SchemeItems();
// The item of a stored scheme name; -1 for a name that is none of the four,
// which leaves the list without a current item.
int32_t SchemeIndex(const tString& scheme);

// The display list "Anzeige": "Auslenkung" (the heights now) and "Intensität"
// (their root mean square over time), in this order.
struct tWaterDisplayItem {
  tWaterDisplay Display;
  const char16_t* Caption;  // the list's German item
  const char* Key;          // the settings store's word
};
const std::array<tWaterDisplayItem, 2>& WaterDisplayItems();
// The display of a stored word; the displacement for any other.
tWaterDisplay WaterDisplayFromKey(const std::string& key);
const char* WaterDisplayKey(tWaterDisplay display);

// Contrast := position x 10.
int32_t ContrastOf(int32_t position);
// WaterAlpha := (100 - position) x 255 div 100.
int32_t WaterAlphaOf(int32_t position);

// The positions that show the scene's values: Round(Contrast / 10) within
// 0..100, and the transparency position 0..90 whose alpha is nearest to
// WaterAlpha (the lower position on a tie).
int32_t ContrastPosition(int32_t contrast);
int32_t TransparencyPosition(int32_t waterAlpha);

inline constexpr int32_t ContrastMax = 100;
inline constexpr int32_t TransparencyMax = 90;
