// The rules of the property panels without widgets: which panel an object
// gets, what a slider shows and writes, and the order of filling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "ExciterSignal.h"
#include "ObjectKinds.h"
#include "PanelRules.h"
#include "TarvoStrings.h"
#include "UTarvoObjectProcedures.h"

namespace {

using tKind = tFillStep::tKind;

// Sets only the two texts that PanelOf is tested with. The other fields keep the defaults of
// tObjects, and the filling test counts on the motion sliders showing 0 for them.
tObjects Object(const char16_t* model, const char16_t* category) {
  tObjects o;
  o.ObjectModel = model;
  o.Category = category;
  return o;
}

// Returns a reference into the layout, not a copy, so LayoutOf must hand out a layout that
// outlives the call; the tests below keep such references and compare their addresses. Control
// names are matched exactly, and some are spelled "Trackbar", others "TrackBar".
const tSliderRow& RowOf(tPropertyPanel panel, const std::string& control) {
  for (const tSliderRow& row : LayoutOf(panel).Sliders)
    if (row.Control == control) return row;
  // A misspelt control ends the test with its name instead of returning a reference to nothing.
  throw std::runtime_error("no such row " + control);
}

}  // namespace

TEST(PanelRules, ChoosesThePanelByCategoryThenByFamily) {
  using P = tPropertyPanel;
  struct tCase {
    const char16_t *model, *category;
    std::optional<P> panel;
  };
  const tCase cases[] = {
      {u"EXCITER", u"SINGLE EXCITER", P::SingleExciter},
      {u"EXCITER", u"PARALLEL EXCITER", P::ParallelExciter},
      {u"EXCITER", u"RANDOM EXCITER", P::RainExciter},
      {u"EXCITER", u"DROP EXCITER", P::DropExciter},
      {u"WALL", u"LINEAR WALL", P::Wall},
      {u"WALL", u"CIRCLE WALL", P::Wall},
      {u"WALL", u"RECTANGLE WALL", P::WallPlain},
      {u"WALL", u"ELLIPSE WALL", P::WallPlain},
      {u"PRISM", u"3-SIDED PRISM", P::Prism},
      {u"PRISM", u"ELLIPSE PRISM", P::Prism},
      {u"SCREEN", u"SCREEN", P::Screen},
      {u"WALL", u"SLIT PLATE", P::SlitPlate},
      {u"EXCITER", u"SLIT PLATE", std::nullopt},
      // Odd records from files: the exciter categories win over the family,
      // the prism and screen families take any category, walls need theirs.
      {u"WALL", u"SINGLE EXCITER", P::SingleExciter},
      {u"PRISM", u"ODD", P::Prism},
      {u"SCREEN", u"LINEAR WALL", P::Screen},
      {u"EXCITER", u"LINEAR WALL", std::nullopt},
      {u"WALL", u"SCREEN", std::nullopt},
      {u"LAMP", u"LAMP", std::nullopt},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.panel.value_or(P(-1))));
    EXPECT_EQ(PanelOf(Object(c.model, c.category)), c.panel);
  }
}

TEST(PanelRules, SlidersShowAndWriteTheirFieldInTheirScale) {
  tObjects drop = Object(u"EXCITER", u"DROP EXCITER");
  drop.Frequency = 1500;
  EXPECT_EQ(SliderValue(
                drop, RowOf(tPropertyPanel::DropExciter, "TrackbarPropertiesDropExciterFrequency")),
            1);  // whole seconds, truncated
  // The write goes the other way by the same factor of 1000: position 3 becomes 3000. The 500 that
  // the display dropped from 1500 is lost once the user moves the slider.
  WriteSlider(drop, RowOf(tPropertyPanel::DropExciter, "TrackbarPropertiesDropExciterFrequency"),
              3);
  EXPECT_EQ(drop.Frequency, 3000);

  // The frequency handler scales by the object's kind: a point exciter takes
  // the position itself.
  tObjects single = Object(u"EXCITER", u"SINGLE EXCITER");
  WriteSlider(single,
              RowOf(tPropertyPanel::SingleExciter, "TrackBarPropertiesSingleExciterFrequency"), 37);
  EXPECT_EQ(single.Frequency, 37);

  const tSliderRow& stretch =
      RowOf(tPropertyPanel::Screen, "TrackBarPropertiesScreenStretchFactor");
  struct tStretch {
    float stored;
    int32_t shown;
  };
  // The slider shows hundredths, rounded to the nearest: 1.234 gives 123. A tie goes to the even
  // number, so 0.125, which is 12.5 hundredths, shows 12, and 0.135 shows 14. NaN shows 0, and a
  // value too large for the integer stops at its maximum instead of overflowing.
  for (const tStretch& c :
       {tStretch{1.234f, 123}, tStretch{1.0f, 100}, tStretch{0.125f, 12}, tStretch{0.135f, 14},
        tStretch{std::numeric_limits<float>::quiet_NaN(), 0},
        tStretch{1e30f, std::numeric_limits<int32_t>::max()}}) {
    tObjects screen = Object(u"SCREEN", u"SCREEN");
    screen.Custom1Single = c.stored;
    EXPECT_EQ(SliderValue(screen, stretch), c.shown) << c.stored;
  }
  tObjects screen = Object(u"SCREEN", u"SCREEN");
  WriteSlider(screen, stretch, 123);
  // Compared exactly: position 123 must give the float nearest to 1.23, with no rounding error
  // left over from the scaling.
  EXPECT_EQ(screen.Custom1Single, 1.23f);
  WriteSlider(screen, stretch, 150);
  EXPECT_EQ(screen.Custom1Single, 1.5f);

  tObjects wall = Object(u"WALL", u"LINEAR WALL");
  // Gap and barrier get different values, so that swapped fields would be noticed. The gap belongs
  // in Custom2Integer, the barrier in Custom1Integer.
  WriteSlider(wall, RowOf(tPropertyPanel::Wall, "TrackBarPropertiesWallGapWidth"), 7);
  WriteSlider(wall, RowOf(tPropertyPanel::Wall, "TrackBarPropertiesWallBarrierWidth"), 9);
  EXPECT_EQ(wall.Custom2Integer, 7);
  EXPECT_EQ(wall.Custom1Integer, 9);

  tObjects prism = Object(u"PRISM", u"3-SIDED PRISM");
  WriteSlider(prism, RowOf(tPropertyPanel::Prism, "TrackBarPropertiesPrismSpeed"), 11);
  EXPECT_EQ(prism.Amplitude, 11);  // a prism keeps its speed in Amplitude
}

// The point exciter's motion: what the speed and direction sliders show for
// what a field holds, and what showing it (the fill's write of the clamped
// position) and a user's move leave in the field.
// The exciters' strength is the amplitude unit's slider: its tip names the
// unit; a prism's speed, on the same field, and every other row show the number.
// Every slider's value shows with its unit; a frequency in simulated hertz
// too (40° a step: 9 steps of 26 ms a period).
TEST(PanelRules, EverySlidersValueNamesItsUnit) {
  using P = tPropertyPanel;
  struct tCase {
    tPropertyPanel panel;
    const char* control;
    int32_t position;
    const char16_t* text;
  };
  const tCase cases[] = {
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", 50, u"50 AE"},
      {P::ParallelExciter, "TrackBarPropertiesParallelExciterAmplitude", 50, u"50 AE"},
      {P::RainExciter, "TrackBarPropertiesRainAmplitude", 50, u"50 AE"},
      {P::DropExciter, "TrackbarPropertiesDropExciterAmplitude", 50, u"50 AE"},
      {P::Prism, "TrackBarPropertiesPrismSpeed", 5, u"5"},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterFrequency", 40,
       u"40° je Schritt = 4,27 Hz"},
      {P::ParallelExciter, "TrackBarPropertiesParallelExciterFrequency", 0,
       u"0° je Schritt = 0,00 Hz"},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterPhase", 90, u"90°"},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterWidth", 2, u"2 Einh."},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterMach", 10, u"Mach 0,50"},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterDirection", 45, u"45°"},
      {P::RainExciter, "TrackbarPropertiesRainExciterFrequency", 3, u"3 s"},
      {P::RainExciter, "TrackBarPropertiesRainProbability", 20, u"20 % je Schritt"},
      {P::Wall, "TrackBarPropertiesWallGapWidth", 5, u"5 Einh."},
      {P::Screen, "TrackBarPropertiesScreenStretchFactor", 125, u"1,25×"},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateSlits", 3, u"3"},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateWidth", 25, u"2,5 Einh."},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateSpacing", 160, u"16,0 Einh."},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(SliderValueText(RowOf(c.panel, c.control), c.position), c.text) << c.control;
}

// A typed value takes the slider's unit, a decimal comma or point and any
// unit after it, and is clamped as the slider clamps; no number, no value.
TEST(PanelRules, ATypedValueBecomesTheSlidersPositionClampedToItsRange) {
  using P = tPropertyPanel;
  struct tCase {
    tPropertyPanel panel;
    const char* control;
    const char16_t* typed;
    std::optional<int32_t> position;
  };
  const tCase cases[] = {
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u"75", 75},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u" 75 AE", 75},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u"500", 200},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u"-5", 0},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u"12,5", 12},  // half to even
      {P::SingleExciter, "TrackBarPropertiesSingleExciterFrequency", u"40° je Schritt", 40},
      {P::Screen, "TrackBarPropertiesScreenStretchFactor", u"1,25", 125},
      {P::Screen, "TrackBarPropertiesScreenStretchFactor", u"0.5×", 50},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterMach", u"0,75", 15},
      {P::RainExciter, "TrackbarPropertiesRainExciterFrequency", u"0", 1},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateWidth", u"2,5 Einh.", 25},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateWidth", u"0,1", 5},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateSpacing", u"16.25", 162},
      {P::SlitPlate, "TrackBarPropertiesSlitPlateSlits", u"12", 10},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u"", std::nullopt},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u"viel", std::nullopt},
      {P::SingleExciter, "TrackBarPropertiesSingleExciterAmplitude", u",", std::nullopt},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(TypedSliderPosition(RowOf(c.panel, c.control), c.typed), c.position)
        << c.control << " " << ToUtf8(c.typed);
}

// The point exciter's motion: what the speed and direction sliders show for
// what a field holds, and what showing it (the fill's write of the clamped
// position) and a user's move leave in the field.
TEST(PanelRules, TheMotionSlidersShowAndWriteSpeedAndDirection) {
  const tSliderRow& mach =
      RowOf(tPropertyPanel::SingleExciter, "TrackBarPropertiesSingleExciterMach");
  const tSliderRow& direction =
      RowOf(tPropertyPanel::SingleExciter, "TrackBarPropertiesSingleExciterDirection");
  EXPECT_EQ(mach.Label, u"Geschwindigkeit (Mach):");
  EXPECT_EQ(std::make_pair(mach.Min, mach.Max), std::make_pair(0, 40));
  EXPECT_EQ(direction.Label, u"Richtung (°):");
  EXPECT_EQ(std::make_pair(direction.Min, direction.Max), std::make_pair(0, 359));
  // The edit name drops the label's colon but keeps the unit in brackets.
  EXPECT_EQ(EditName(mach.Label), u"Geschwindigkeit (Mach) ändern");

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct tCase {
    const tSliderRow* row;
    float stored;
    int32_t shown;  // before the slider clamps it
  };
  // One Mach position is 0.05, so 1.5 shows 30, and ties go to the even number: 0.125 is 2.5 steps
  // and shows 2, 0.375 is 7.5 steps and shows 8. A speed outside 0 to 2 shows 0 and not the
  // nearest end; 2.01 would otherwise round to 40. Directions are not limited here: 400 and -30
  // come out as they are, and minus infinity stops at the smallest integer.
  const tCase cases[] = {
      {&mach, 0.0f, 0},
      {&mach, 0.05f, 1},
      {&mach, 0.5f, 10},
      {&mach, 1.5f, 30},
      {&mach, 2.0f, 40},
      {&mach, 0.52f, 10},
      {&mach, 0.125f, 2},
      {&mach, 0.375f, 8},
      {&mach, 2.01f, 0},
      {&mach, 3.5f, 0},
      {&mach, -1.0f, 0},
      {&mach, nan, 0},
      {&mach, inf, 0},  // at rest, whatever the field holds
      {&direction, 0.0f, 0},
      {&direction, 90.0f, 90},
      {&direction, 12.5f, 12},
      {&direction, 400.0f, 400},
      {&direction, -30.0f, -30},
      {&direction, nan, 0},
      {&direction, -inf, std::numeric_limits<int32_t>::min()},
  };
  // Each case reads the position, then writes it back as the fill does. A stored 0.52 shows 10,
  // which stands for 0.5, yet the field must keep 0.52. Likewise a direction of 400 is clamped to
  // 359 and must stay 400. Otherwise merely opening the panel would change the object.
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row->Control << " " << c.stored);
    tObjects single = Object(u"EXCITER", u"SINGLE EXCITER");
    // The row's address decides the field: speed is kept in Custom2Single, direction in
    // Custom3Single.
    float& field = c.row == &mach ? single.Custom2Single : single.Custom3Single;
    field = c.stored;
    EXPECT_EQ(SliderValue(single, *c.row), c.shown);
    // Showing the panel writes the clamped position back: the field stays.
    WriteSlider(single, *c.row, std::clamp(c.shown, c.row->Min, c.row->Max));
    // NaN is unequal even to itself, so an equality check would fail on an untouched field.
    if (std::isnan(c.stored)) {
      EXPECT_TRUE(std::isnan(field));
    } else {
      EXPECT_EQ(field, c.stored);
    }
  }

  // A user's move writes the position in its unit.
  struct tMove {
    const tSliderRow* row;
    float before;
    int32_t position;
    float after;
  };
  // Each position differs from the one already shown for the value before, since writing the shown
  // one leaves the field alone. That is why 400 is moved to 358: it already shows as 359. From
  // 3.5, shown as 0, position 1 gives 0.05.
  const tMove moves[] = {
      {&mach, 0.0f, 10, 0.5f},         {&mach, 0.0f, 3, 0.15f},
      {&mach, 0.0f, 40, 2.0f},         {&mach, 0.5f, 0, 0.0f},
      {&mach, 3.5f, 1, 0.05f},         {&mach, nan, 30, 1.5f},
      {&direction, 0.0f, 359, 359.0f}, {&direction, 400.0f, 358, 358.0f},
      {&direction, 12.5f, 0, 0.0f},
  };
  for (const tMove& m : moves) {
    SCOPED_TRACE(testing::Message() << m.row->Control << " " << m.before << " -> " << m.position);
    tObjects single = Object(u"EXCITER", u"SINGLE EXCITER");
    float& field = m.row == &mach ? single.Custom2Single : single.Custom3Single;
    field = m.before;
    WriteSlider(single, *m.row, m.position);
    EXPECT_EQ(field, m.after);
  }
}

TEST(PanelRules, FillingSetsTheControlsInTheirOrder) {
  tObjects single = Object(u"EXCITER", u"SINGLE EXCITER");
  single.Amplitude = 250, single.Frequency = 40, single.InitPhase = 90, single.Width = 2;
  EXPECT_EQ(
      FillSteps(tPropertyPanel::SingleExciter, single),
      (std::vector<tFillStep>{{tKind::SetSlider, "TrackBarPropertiesSingleExciterAmplitude", 250},
                              {tKind::SetSlider, "TrackBarPropertiesSingleExciterFrequency", 40},
                              {tKind::SetSlider, "TrackBarPropertiesSingleExciterPhase", 90},
                              {tKind::SetSlider, "TrackBarPropertiesSingleExciterWidth", 2},
                              {tKind::SetSlider, "TrackBarPropertiesSingleExciterMach", 0},
                              {tKind::SetSlider, "TrackBarPropertiesSingleExciterDirection", 0},
                              {tKind::SetChoice, "ComboBoxPropertiesSingleExciterSignal", 0}}));

  tObjects rain = Object(u"EXCITER", u"RANDOM EXCITER");
  rain.Amplitude = 50, rain.Width = 3, rain.DropRandom = 1, rain.DropProbability = 20;
  rain.Frequency = 4999;
  EXPECT_EQ(FillSteps(tPropertyPanel::RainExciter, rain),
            (std::vector<tFillStep>{{tKind::SetSlider, "TrackBarPropertiesRainAmplitude", 50},
                                    {tKind::CheckRadio, "RadioButtonPropertiesRainExciterRandom"},
                                    {tKind::ShowRow, "PanelPropertiesRainExciterProbability"},
                                    {tKind::HideRow, "PanelPropertiesRainExciterDropFrequency"},
                                    {tKind::SetSlider, "TrackBarPropertiesRainProbability", 20},
                                    {tKind::SetSlider, "TrackBarPropertiesRainWidth", 3}}));
  rain.DropRandom = 0;
  EXPECT_EQ(FillSteps(tPropertyPanel::RainExciter, rain),
            (std::vector<tFillStep>{{tKind::SetSlider, "TrackBarPropertiesRainAmplitude", 50},
                                    {tKind::CheckRadio, "RadioButtonPropertiesRainExciterTime"},
                                    {tKind::HideRow, "PanelPropertiesRainExciterProbability"},
                                    {tKind::ShowRow, "PanelPropertiesRainExciterDropFrequency"},
                                    {tKind::SetSlider, "TrackbarPropertiesRainExciterFrequency", 4},
                                    {tKind::SetSlider, "TrackBarPropertiesRainWidth", 3}}));
  rain.DropRandom = 2;  // neither mode
  EXPECT_EQ(FillSteps(tPropertyPanel::RainExciter, rain),
            (std::vector<tFillStep>{{tKind::SetSlider, "TrackBarPropertiesRainAmplitude", 50},
                                    {tKind::ClearRadios, ""},
                                    {tKind::HideRow, "PanelPropertiesRainExciterProbability"},
                                    {tKind::HideRow, "PanelPropertiesRainExciterDropFrequency"},
                                    {tKind::SetSlider, "TrackBarPropertiesRainWidth", 3}}));

  // A rectangle or an ellipse wall has its edge to set, and nothing else.
  tObjects ellipse = Object(u"WALL", u"ELLIPSE WALL");
  ellipse.Custom3Integer = SwallowingEdge;
  EXPECT_EQ(FillSteps(tPropertyPanel::WallPlain, ellipse),
            (std::vector<tFillStep>{{tKind::SetChoice, "ComboBoxPropertiesWallEdge", 1}}));
  EXPECT_TRUE(LayoutOf(tPropertyPanel::WallPlain).Note.empty());
}

// Every wall kind's panel chooses its edge, and no other panel does.
TEST(PanelRules, EveryWallKindsPanelChoosesItsEdge) {
  for (const tPanelLayout& layout : PanelLayouts()) {
    const bool wall =
        layout.Panel == tPropertyPanel::Wall || layout.Panel == tPropertyPanel::WallPlain ||
        layout.Panel == tPropertyPanel::Mirror || layout.Panel == tPropertyPanel::SlitPlate;
    const auto edge =
        std::find_if(layout.Choices.begin(), layout.Choices.end(),
                     [](const tChoiceRow& row) { return row.Field == tChoiceField::Edge; });
    ASSERT_EQ(edge != layout.Choices.end(), wall) << layout.Name;
    if (!wall) continue;
    EXPECT_EQ(edge->Control, "ComboBoxPropertiesWallEdge");
    EXPECT_EQ(edge->Label, u"Rand:");
    EXPECT_EQ(edge->Items, (std::vector<std::u16string>{u"reflektierend", u"schluckend"}));
  }
  tObjects linear = Object(u"WALL", u"LINEAR WALL");
  linear.Custom1Integer = 4, linear.Custom2Integer = 2;
  EXPECT_EQ(FillSteps(tPropertyPanel::Wall, linear),
            (std::vector<tFillStep>{{tKind::SetSlider, "TrackBarPropertiesWallGapWidth", 2},
                                    {tKind::SetSlider, "TrackBarPropertiesWallBarrierWidth", 4},
                                    {tKind::SetChoice, "ComboBoxPropertiesWallEdge", 0}}));
}

// What the edge row shows for a stored value, and what choosing writes: a
// value from a file the row does not know shows "reflektierend" (it reflects)
// and stays until the user chooses "schluckend".
TEST(PanelRules, EdgeChoiceWritesOnlyAChangedChoice) {
  struct tCase {
    const char16_t* category;
    int32_t stored, choice;
    int32_t shown, written;
    bool changed;
  };
  const tCase cases[] = {
      {u"LINEAR WALL", 0, 1, 0, 1, true},     {u"CIRCLE WALL", 1, 0, 1, 0, true},
      {u"RECTANGLE WALL", 1, 1, 1, 1, false}, {u"ELLIPSE WALL", 0, 0, 0, 0, false},
      {u"LINEAR WALL", 7, 0, 0, 7, false},    {u"LINEAR WALL", 7, 1, 0, 1, true},
      {u"LINEAR WALL", 0, 2, 0, 0, false},    {u"LINEAR WALL", -1, 1, 0, 1, true},
  };
  for (const tCase& c : cases) {
    tObjects wall = Object(u"WALL", c.category);
    wall.Custom3Integer = c.stored;
    EXPECT_EQ(EdgeChoice(wall), c.shown) << c.stored;
    EXPECT_EQ(WriteEdgeChoice(wall, c.choice), c.changed) << c.stored << " " << c.choice;
    EXPECT_EQ(wall.Custom3Integer, c.written) << c.stored << " " << c.choice;
  }
  // Only walls swallow: the field means something else elsewhere.
  tObjects exciter = Object(u"EXCITER", u"SINGLE EXCITER");
  exciter.Custom3Integer = 1;
  EXPECT_FALSE(IsSwallowingWall(exciter));
  EXPECT_EQ(EdgeChoice(exciter), 0);
}

// Only the panels of the periodic exciters read out a wave, each under names of its own.
TEST(PanelRules, ThePeriodicExcitersPanelsReadOutTheirWave) {
  for (const tPanelLayout& layout : PanelLayouts()) {
    SCOPED_TRACE(layout.Name);
    const bool periodic = layout.Panel == tPropertyPanel::SingleExciter ||
                          layout.Panel == tPropertyPanel::ParallelExciter;
    // An assertion and not an expectation, because the lines below dereference the readout and
    // must not run without one.
    ASSERT_EQ(layout.Readout.has_value(), periodic);
    if (!periodic) continue;
    EXPECT_NE(layout.Readout->WavelengthControl, layout.Readout->PeriodControl);
    // The readout's controls sit beside the sliders, so their names must not match any slider's in
    // the same panel.
    for (const tSliderRow& row : layout.Sliders) {
      EXPECT_NE(row.Control, layout.Readout->WavelengthControl);
      EXPECT_NE(row.Control, layout.Readout->PeriodControl);
    }
  }
  // The two panels must not share a name either, which the loop cannot see as it looks at one
  // layout at a time.
  EXPECT_NE(LayoutOf(tPropertyPanel::SingleExciter).Readout->WavelengthControl,
            LayoutOf(tPropertyPanel::ParallelExciter).Readout->WavelengthControl);
}

// A parabolic mirror's panel: its focal length and aperture in whole tank
// units. Filling it writes nothing back, also where a drag left values the
// sliders cannot show; a user's move of the focal length moves the focus
// along the axis, of the aperture sets it.
TEST(PanelRules, TheMirrorsSlidersShowAndWriteFocalLengthAndAperture) {
  tObjectTable t;
  AddParabolicMirror(t, u"M", 80, 50, 60, 50, 60, true);
  tObjects& mirror = t[0];
  EXPECT_EQ(PanelOf(mirror), tPropertyPanel::Mirror);
  const tPanelLayout& layout = LayoutOf(tPropertyPanel::Mirror);
  EXPECT_EQ(layout.Title, u"Parabolspiegel");
  const tSliderRow& focal = RowOf(tPropertyPanel::Mirror, "TrackBarPropertiesMirrorFocalLength");
  const tSliderRow& aperture = RowOf(tPropertyPanel::Mirror, "TrackBarPropertiesMirrorAperture");
  EXPECT_EQ(focal.Label, u"Brennweite:");
  EXPECT_EQ(aperture.Label, u"Öffnung:");
  EXPECT_EQ(std::make_pair(focal.Min, focal.Max), std::make_pair(1, 50));
  EXPECT_EQ(std::make_pair(aperture.Min, aperture.Max), std::make_pair(1, 100));
  EXPECT_EQ(SliderValueText(focal, 20), u"20 Einh.");
  EXPECT_EQ(SliderValueText(aperture, 60), u"60 Einh.");
  EXPECT_EQ(FillSteps(tPropertyPanel::Mirror, mirror),
            (std::vector<tFillStep>{{tKind::SetSlider, focal.Control, 20},
                                    {tKind::SetSlider, aperture.Control, 60},
                                    {tKind::SetChoice, "ComboBoxPropertiesWallEdge", 0}}));

  // What a drag leaves: f = 20.4 along an oblique axis, aperture 0.3.
  mirror.Position2 = {80 - 12.24f, 50 - 16.32f};
  mirror.Custom1Single = 0.3f;
  const tObjects dragged = mirror;
  EXPECT_EQ(SliderValue(mirror, focal), 20);
  EXPECT_EQ(SliderValue(mirror, aperture), 0);
  WriteSlider(mirror, focal, 20);
  WriteSlider(mirror, aperture, 1);  // clamped by the slider
  EXPECT_EQ(mirror, dragged);

  WriteSlider(mirror, focal, 10);
  EXPECT_EQ(mirror.Position1, (tVector2f{80, 50}));
  EXPECT_NEAR(mirror.Position2.x, 80 - 6.0f, 1e-4);
  EXPECT_NEAR(mirror.Position2.y, 50 - 8.0f, 1e-4);
  WriteSlider(mirror, aperture, 45);
  EXPECT_EQ(mirror.Custom1Single, 45.0f);
  EXPECT_EQ(TypedSliderPosition(aperture, u"72,6 Einh."), 73);
}

// The point and the line exciter choose their signal in a row of their own;
// the list shows the stored signal and writes the chosen one.
TEST(PanelRules, TheSignalRowShowsAndWritesTheExcitersSignal) {
  for (const tPropertyPanel panel :
       {tPropertyPanel::SingleExciter, tPropertyPanel::ParallelExciter}) {
    const tPanelLayout& layout = LayoutOf(panel);
    SCOPED_TRACE(layout.Name);
    ASSERT_EQ(layout.Choices.size(), 1u);
    const tChoiceRow& row = layout.Choices[0];
    EXPECT_EQ(row.Label, u"Signal:");
    EXPECT_EQ(row.Items,
              (std::vector<std::u16string>{u"Dauerwelle", u"Einzelpuls", u"Wellenpaket"}));
    tObjects exciter =
        Object(u"EXCITER",
               panel == tPropertyPanel::SingleExciter ? u"SINGLE EXCITER" : u"PARALLEL EXCITER");
    const struct {
      int32_t stored, shown, chosen, written;
    } cases[] = {
        {0, 0, 1, 1},
        {1, 1, 2, 2},
        {2, 2, 0, 0},
        // An index outside the list writes nothing.
        {1, 1, 3, 1},
        {1, 1, -1, 1},
        // A value from a file the list cannot show shows the continuous wave
        // and stays as it is until the user chooses another item.
        {7, 0, 0, 7},
        {7, 0, 2, 2},
        {-3, 0, 1, 1},
    };
    for (const auto& c : cases) {
      exciter.Custom1Integer = c.stored;
      EXPECT_EQ(ChoiceValue(exciter, row), c.shown) << c.stored;
      WriteChoice(exciter, row, c.chosen);
      EXPECT_EQ(exciter.Custom1Integer, c.written) << c.stored << " -> " << c.chosen;
    }
    // Filling ends with the list; the packet's periods are not touched.
    exciter.Custom1Integer = 2;
    exciter.Custom2Integer = 6;
    EXPECT_EQ(FillSteps(panel, exciter).back(), (tFillStep{tKind::SetChoice, row.Control, 2}));
    WriteChoice(exciter, row, 1);
    EXPECT_EQ(exciter.Custom2Integer, 6);
  }
  for (const tPanelLayout& layout : PanelLayouts()) {
    const bool periodic = layout.Panel == tPropertyPanel::SingleExciter ||
                          layout.Panel == tPropertyPanel::ParallelExciter;
    const bool signal =
        std::any_of(layout.Choices.begin(), layout.Choices.end(),
                    [](const tChoiceRow& row) { return row.Field == tChoiceField::Signal; });
    EXPECT_EQ(signal, periodic) << layout.Name;
  }
}

// The slit plate's width and spacing in tenths of a tank unit: filling its
// panel never rewrites a value of a file the slider cannot show (3.25), a
// move writes the tenths; the number of slits is written as it stands.
TEST(PanelRules, TheSlitPlatesSlidersShowAndWriteTenthsOfAUnit) {
  tObjectTable t;
  AddSlitPlate(t, u"p", 4, 3.25f, 10.0f, 0, 30, 100, 30, true);
  tObjects& plate = t[0];
  ASSERT_EQ(PanelOf(plate), tPropertyPanel::SlitPlate);
  const tSliderRow& width = RowOf(tPropertyPanel::SlitPlate, "TrackBarPropertiesSlitPlateWidth");
  const tSliderRow& spacing =
      RowOf(tPropertyPanel::SlitPlate, "TrackBarPropertiesSlitPlateSpacing");
  const tSliderRow& slits = RowOf(tPropertyPanel::SlitPlate, "TrackBarPropertiesSlitPlateSlits");
  EXPECT_EQ(SliderValue(plate, width), 32);  // 32.5, half to even
  EXPECT_EQ(SliderValue(plate, spacing), 100);
  EXPECT_EQ(SliderValue(plate, slits), 4);
  EXPECT_EQ(FillSteps(tPropertyPanel::SlitPlate, plate),
            (std::vector<tFillStep>{{tKind::SetSlider, slits.Control, 4},
                                    {tKind::SetSlider, width.Control, 32},
                                    {tKind::SetSlider, spacing.Control, 100},
                                    {tKind::SetChoice, "ComboBoxPropertiesWallEdge", 0}}));
  WriteSlider(plate, width, 32);  // what filling sets
  EXPECT_EQ(plate.Custom1Single, 3.25f);
  WriteSlider(plate, width, 45);
  EXPECT_EQ(plate.Custom1Single, 4.5f);
  WriteSlider(plate, spacing, 123);
  EXPECT_EQ(plate.Custom2Single, 12.3f);
  WriteSlider(plate, slits, 7);
  EXPECT_EQ(plate.Custom1Integer, 7);
  EXPECT_EQ(LayoutOf(tPropertyPanel::SlitPlate).GridNoteControl, "LabelPropertiesSlitPlateGrid");
  for (const tSliderRow& row : {slits, width, spacing}) EXPECT_TRUE(ShapesTheWalls(row.Field));
}
