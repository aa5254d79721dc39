// The settings panel's scalings without widgets: the tank section's values
// and writes, the display section both ways.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "PhysicsModeChoice.h"
#include "SettingsRules.h"
#include "UTarvoObjectProcedures.h"

// Checks the arithmetic between stored settings and control positions, then the rules that pick
// list entries, hints and the running physics mode. Tank values go out through TankSectionValues
// and come back through rows: TankRowOf finds the row of a field, and WriteTank and TankValue work
// through it. Filling the section can itself alter a tank, so WriteBackTank is fed values the
// controls cannot hold and its report is compared with the tank. The physics mode tests depend on
// call order, since what runs follows from the projects opened, the objects changed and the user's
// choice before.
TEST(SettingsRules, TankSectionShowsTheTankRoundedHalfToEven) {
  auto tank = std::make_unique<tRippleTank>();
  tank->Speed = 9, tank->Fluidity = 0.995f, tank->BorderDamping = true;
  // Fluidity is shown times 100 and the damping factor times 10. Both values land on a half, where
  // rounding to even goes up in one case, 99.5 to 100, and down in the other, 12.5 to 12.
  tank->BorderDampingFactor = 1.25f, tank->BorderWidth = 17;
  const tTankSectionValues v = TankSectionValues(*tank);
  EXPECT_EQ(v.Speed, 9);
  EXPECT_EQ(v.Fluidity, 100);  // 99.5 -> 100 (and writes back as 1.0)
  EXPECT_TRUE(v.Damping);
  EXPECT_EQ(v.DampingFactor, 12);  // 12.5 -> 12
  EXPECT_EQ(v.BorderWidth, 17);
  // Converting not-a-number to an integer is undefined in C++, so the display needs a defined
  // result for it, which is 0.
  tank->Fluidity = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(TankSectionValues(*tank).Fluidity, 0);

  // The way back only divides, so what rounding dropped is lost: a factor of 1.25 is shown as 12
  // and returns as 1.2.
  EXPECT_EQ(FluidityOf(99), 0.99f);
  EXPECT_EQ(FluidityOf(100), 1.0f);
  EXPECT_EQ(DampingFactorOf(12), 1.2f);
}

TEST(SettingsRules, DisplayScalingsBothWays) {
  struct tTransparency {
    int32_t position, alpha;
  };
  // Transparency runs against opacity: alpha is 255 * (100 - position) / 100 with the fraction cut
  // off. Position 10 gives 229.5 and so 229, position 90 gives 25.5 and so 25.
  for (const tTransparency c : {tTransparency{0, 255}, {10, 229}, {90, 25}, {50, 127}}) {
    EXPECT_EQ(WaterAlphaOf(c.position), c.alpha) << c.position;
    EXPECT_EQ(TransparencyPosition(c.alpha), c.position) << c.alpha;
  }
  EXPECT_EQ(TransparencyPosition(1000), 0);  // clamped to the range
  // The range ends at position 90, not 100, so even an alpha below zero leaves the slider there.
  EXPECT_EQ(TransparencyPosition(-5), 90);
  EXPECT_EQ(TransparencyPosition(230), 10);  // nearest: 229

  EXPECT_EQ(ContrastOf(0), 0);
  EXPECT_EQ(ContrastOf(100), 1000);
  struct tContrast {
    int32_t contrast, position;
  };
  // Contrast divided by ten, halves to even, then limited to 0 to 100: 505 is 50.5 and gives 50,
  // 515 is 51.5 and gives 52, and 5000 stops at 100.
  for (const tContrast c :
       {tContrast{500, 50}, {574, 57}, {505, 50}, {515, 52}, {5000, 100}, {-30, 0}}) {
    EXPECT_EQ(ContrastPosition(c.contrast), c.position) << c.contrast;
  }

  // Both arrays follow the order of the list, because the index is the link between a scheme's
  // name and its caption. Reordering the items means reordering both.
  const tString names[] = {u"WATER",     u"BLACK & WHITE", u"RED & GREEN",
                           u"AMPLITUDE", u"BLUE & ORANGE", u"VIRIDIS"};
  const tString captions[] = {u"Wasser",    u"Graustufen",  u"Grün-Rot",
                              u"Amplitude", u"Blau-Orange", u"Viridis"};
  // Has to stop the test on failure, since the loop indexes all six items.
  ASSERT_EQ(SchemeItems().size(), std::size(names));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(SchemeIndex(names[i]), i);
    EXPECT_EQ(tString(SchemeItems()[i].Scheme), names[i]);
    EXPECT_EQ(tString(SchemeItems()[i].Caption), captions[i]);
  }
  // Names are matched with their case, and an unknown one gives -1 instead of some default scheme.
  EXPECT_EQ(SchemeIndex(u"water"), -1);
}

TEST(SettingsRules, TankRowsWriteWhatTheyShowAndNameTheirSteps) {
  using F = tTankField;
  struct tCase {
    F field;
    int32_t value;
    // The name can depend on the value: the damping switch has one name for turning on and another
    // for turning off, while a slider's row has one name for its field.
    std::u16string name;
  };
  for (const tCase& c : {tCase{F::Speed, 9, u"Ausbreitungsgeschwindigkeit ändern"},
                         {F::Fluidity, 95, u"Fluidität ändern"},
                         {F::Damping, 1, u"Dämpfung einschalten"},
                         {F::Damping, 0, u"Dämpfung ausschalten"},
                         {F::DampingFactor, 15, u"Dämpfungsfaktor ändern"},
                         {F::BorderWidth, 0, u"Randbreite ändern"}}) {
    const tTankRow& row = TankRowOf(c.field);
    EXPECT_EQ(row.Field, c.field);
    tTankSettings tank;
    // Values pass through the row in control units: 95 is stored as 0.95 and must read back as 95.
    WriteTank(tank, row, c.value);
    EXPECT_EQ(TankValue(tank, row), c.value) << row.Control;
    EXPECT_EQ(TankEditName(row, c.value), c.name) << row.Control;
  }
  tTankSettings tank;
  // The stored numbers are checked on their own, because a round trip would also succeed with the
  // same wrong scale in both directions.
  WriteTank(tank, TankRowOf(F::Fluidity), 95);
  EXPECT_EQ(tank.Fluidity, 0.95f);
  WriteTank(tank, TankRowOf(F::DampingFactor), 15);
  EXPECT_EQ(tank.BorderDampingFactor, 1.5f);
}

TEST(SettingsRules, TheTankSectionFillsFluidityFirstAndTheDampingFactorLast) {
  tTankSettings tank;
  tank.Fluidity = 0.995f;  // not on the slider's grid: filling writes 1.0 back
  tank.BorderDamping = true;
  using K = tFillStep::tKind;
  // The order is part of the expected result, as comparing the vectors fails on swapped steps.
  // Speed 7, border width 10 and damping factor 12 are the defaults of tTankSettings, which this
  // test leaves alone.
  EXPECT_EQ(TankFillSteps(tank),
            (std::vector<tFillStep>{
                {K::SetSlider, "TrackBarPropertiesRippleTankFluidityValue", 100},
                {K::SetSlider, "TrackBarPropertiesRippleTankSpeedValue", 7},
                {K::SetSwitch, "ToggleSwitchDamping", 1},
                {K::SetSlider, "TrackBarPropertiesRippleTankBorderWidthValue", 10},
                {K::SetSlider, "TrackBarPropertiesRippleTankBorderDampingValue", 12}}));
}

namespace {

// Equal as stored: not-a-number equals itself, 0 and -0 differ.
bool SameNumber(double a, double b) {
  // A plain == would reject two not-a-numbers and accept 0 for -0, and the cases below contain
  // both kinds of value.
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Compares the grid size and the damping switch too, so that a write-back touching a setting it
// was not meant to change is caught.
bool SameSettings(const tTankSettings& a, const tTankSettings& b) {
  return a.SizeX == b.SizeX && a.SizeY == b.SizeY && SameNumber(a.Fluidity, b.Fluidity) &&
         a.BorderDamping == b.BorderDamping &&
         SameNumber(a.BorderDampingFactor, b.BorderDampingFactor) &&
         a.BorderWidth == b.BorderWidth && a.Speed == b.Speed;
}

}  // namespace

// What filling the section after a load writes back, for every setting the
// section writes: out of range, infinite, not-a-number, between two
// positions, and values it keeps.
TEST(SettingsRules, FillingWritesBackWhatTheControlsCannotShow) {
  using F = tTankField;
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr int32_t low = std::numeric_limits<int32_t>::min();
  constexpr int32_t high = std::numeric_limits<int32_t>::max();
  struct tCase {
    F field;
    // A double holds each float and each int32_t exactly, so one column serves both kinds of field
    // without rounding.
    double value;               // in the file
    std::optional<double> run;  // what runs; nothing: the value as stored
  };
  // The expected values follow from the sliders' ends: fluidity 0.01 to 1, damping factor 1 to 2,
  // speed 1 to 12, border width 0 to 50. Between positions the nearest one wins: 1.57 is 15.7 on
  // the slider, becomes 16 and is written back as 1.6.
  const std::vector<tCase> cases = {
      {F::Fluidity, -1, 0.01f},
      {F::Fluidity, 0, 0.01f},
      {F::Fluidity, -0.0, 0.01f},
      {F::Fluidity, 3e38f, 1},
      {F::Fluidity, inf, 1},
      {F::Fluidity, -inf, 0.01f},
      {F::Fluidity, nan, 0.01f},  // shown as 0, the slider's lower end
      {F::Fluidity, 1.5, 1},
      {F::Fluidity, 0.974f, 0.97f},  // 97.4: between two positions
      {F::Fluidity, 0.995f, 1},      // 99.5 to even: 100
      {F::Fluidity, 0.9901f, {}},    // shown as the default's 99: the slider stays
      {F::Fluidity, 0.5f, {}},       // on the grid
      {F::Fluidity, 1, {}},
      {F::DampingFactor, nan, 1},
      {F::DampingFactor, inf, 2},
      {F::DampingFactor, -inf, 1},
      {F::DampingFactor, -1, 1},
      {F::DampingFactor, 3e38f, 2},
      {F::DampingFactor, 0.5f, 1},
      {F::DampingFactor, 1.57f, 1.6f},
      {F::DampingFactor, 1.21f, {}},  // shown as the default's 12
      {F::DampingFactor, 2, {}},
      {F::Speed, -3, 1},
      {F::Speed, 0, 1},
      {F::Speed, 13, 12},
      {F::Speed, low, 1},
      {F::Speed, high, 12},
      {F::Speed, 12, {}},
      {F::BorderWidth, -5, 0},
      {F::BorderWidth, 60, 50},
      {F::BorderWidth, low, 0},
      {F::BorderWidth, high, 50},
      {F::BorderWidth, 0, {}},
      {F::BorderWidth, 37, {}},
  };
  // Writes the field directly instead of through WriteTank, which works in slider positions and
  // could not store values such as 0.974 or infinity.
  const auto set = [](tTankSettings& tank, F field, double value) {
    switch (field) {
      case F::Fluidity:
        tank.Fluidity = static_cast<float>(value);
        break;
      case F::DampingFactor:
        tank.BorderDampingFactor = static_cast<float>(value);
        break;
      case F::Speed:
        tank.Speed = static_cast<int32_t>(value);
        break;
      case F::BorderWidth:
        tank.BorderWidth = static_cast<int32_t>(value);
        break;
      case F::Damping:
        tank.BorderDamping = value != 0;
        break;
    }
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << TankRowOf(c.field).Control << " " << c.value);
    // The damping switch must not influence what the sliders write back, so each case has to give
    // the same result with it off and on.
    for (const bool damping : {false, true}) {
      tTankSettings tank, expected;
      // Both tanks start out equal and differ only in the field under test, so the comparison
      // below covers the remaining defaults as well.
      tank.BorderDamping = expected.BorderDamping = damping;
      set(tank, c.field, c.value);
      set(expected, c.field, c.run.value_or(c.value));
      // Changes the tank in place and returns what it changed. Without a second argument the
      // controls start from the defaults, which is why 0.9901 survives: it is shown as 99, where
      // the slider already stands.
      const std::vector<tTankChange> changes = WriteBackTank(tank);
      // Every other setting stays; the one changed is reported with both values.
      EXPECT_TRUE(SameSettings(tank, expected));
      if (!c.run) {
        EXPECT_TRUE(changes.empty());
        continue;
      }
      ASSERT_EQ(changes.size(), 1u);
      EXPECT_EQ(changes[0].Field, c.field);
      // Needs SameNumber because the old value may be not-a-number or -0. The new value is always
      // a finite one, so the plain comparison below is enough.
      EXPECT_TRUE(SameNumber(changes[0].Old, c.value)) << changes[0].Old;
      EXPECT_EQ(changes[0].New, *c.run);
    }
  }
}

// The controls write back only where they move: a section that already
// shows a value's position leaves it as it is, even out of range; several
// changes come in the section's order.
TEST(SettingsRules, FillingWritesBackOnlyWhereAControlMoves) {
  // Stands for what the section showed before. The tank's 3e38 and 40 are shown as 100 and 12,
  // exactly the positions of these values, so no control moves and nothing is written.
  tTankSettings shown;
  shown.Fluidity = 1, shown.Speed = 12;
  tTankSettings tank;
  tank.Fluidity = 3e38f, tank.Speed = 40;
  EXPECT_TRUE(WriteBackTank(tank, shown).empty());
  EXPECT_EQ(tank.Fluidity, 3e38f);
  EXPECT_EQ(tank.Speed, 40);

  tank.BorderWidth = -1, tank.BorderDampingFactor = 9;
  // Measured against the defaults this time, so fluidity and speed move as well and join the two
  // fields just set: four changes in all.
  const std::vector<tTankChange> changes = WriteBackTank(tank);
  ASSERT_EQ(changes.size(), 4u);
  using F = tTankField;
  // The report keeps the section's order, not the order of filling, where fluidity comes first and
  // the damping factor last.
  EXPECT_EQ(changes[0].Field, F::Speed);
  EXPECT_EQ(changes[1].Field, F::Fluidity);
  EXPECT_EQ(changes[2].Field, F::DampingFactor);
  EXPECT_EQ(changes[3].Field, F::BorderWidth);
  EXPECT_EQ(changes[3].Old, -1);
  EXPECT_EQ(changes[3].New, 0);
  // A second pass finds each value on a position its control can show, so write-back settles after
  // one run.
  EXPECT_TRUE(WriteBackTank(tank).empty());  // what was written back stays
}

TEST(SettingsRules, GridSizeOffersFiveSizesAndShowsAnyOtherFromTheFile) {
  const auto captions = [](int32_t size) {
    std::vector<std::u16string> list;
    for (const tGridSizeItem& item : GridSizeItems(size)) list.push_back(item.Caption);
    return list;
  };
  using tList = std::vector<std::u16string>;
  EXPECT_EQ(captions(100), (tList{u"100", u"200", u"300", u"400", u"500"}));
  // The foreign size is placed by its value, between 100 and 200, and marked as coming from the
  // file; 1 goes in front of 100 in the same way.
  EXPECT_EQ(captions(137), (tList{u"100", u"137 (aus der Datei)", u"200", u"300", u"400", u"500"}));
  EXPECT_EQ(captions(1), (tList{u"1 (aus der Datei)", u"100", u"200", u"300", u"400", u"500"}));
  EXPECT_EQ(GridSizeIndex(GridSizeItems(137), 137), 1);
  // The inserted entry shifts those behind it: 300 has index 2 in the plain list and 3 here, so an
  // index is valid only for the list it was looked up in.
  EXPECT_EQ(GridSizeIndex(GridSizeItems(137), 300), 3);
  EXPECT_EQ(GridSizeIndex(GridSizeItems(100), 137), -1);
  EXPECT_EQ(GridSizeEditName(), u"Auflösung ändern");
}

TEST(SettingsRules, GridHintOnlyForFinerClassicTanksAndFastForwardChoices) {
  struct tCase {
    int32_t size;
    tPhysicsMode mode;
    bool hint;
  };
  // Two conditions have to meet: a grid finer than 100 and the classic mode. 100 itself, a coarser
  // 50 and a faithful 500 each fail one of them.
  for (const tCase& c :
       {tCase{100, tPhysicsMode::Classic, false}, tCase{137, tPhysicsMode::Classic, true},
        tCase{500, tPhysicsMode::Classic, true}, tCase{500, tPhysicsMode::Faithful, false},
        tCase{50, tPhysicsMode::Classic, false}}) {
    EXPECT_EQ(!GridSizeHint(c.size, c.mode).empty(), c.hint) << c.size;
  }
  // Looks for a single word, so the sentence around it can change without breaking the test.
  EXPECT_NE(GridSizeHint(200, tPhysicsMode::Classic).find(u"wellengetreu"), std::u16string::npos);

  EXPECT_EQ(FastForwardCaption(16), u"16×");
  // A negative step is a divisor: -2 means half speed and -4 a quarter, while a positive one
  // multiplies. The caption has a decimal comma.
  EXPECT_EQ(FastForwardCaption(-2), u"0,5×");
  EXPECT_EQ(FastForwardCaption(-4), u"0,25×");
  EXPECT_EQ(FastForwardPace(-4), 0.25);
  EXPECT_EQ(FastForwardPace(8), 8.0);
  for (const int32_t steps : FastForwardSteps) EXPECT_EQ(ValidFastForward(steps), steps);
  // A step that is not offered falls back to normal speed, whether it is zero, between two steps
  // or beyond either end.
  for (const int32_t odd : {0, 3, -1, -3, -8, 17, 1000}) EXPECT_EQ(ValidFastForward(odd), 1) << odd;
}

// "Anzeige": the two items in order, and the store's words read back; any
// other word gives the displacement.
TEST(SettingsRules, WaterDisplayItemsAndTheirStoredWords) {
  ASSERT_EQ(WaterDisplayItems().size(), 2u);
  EXPECT_EQ(std::u16string(WaterDisplayItems()[0].Caption), u"Auslenkung");
  EXPECT_EQ(std::u16string(WaterDisplayItems()[1].Caption), u"Intensität");
  for (const tWaterDisplay display : {tWaterDisplay::Displacement, tWaterDisplay::Intensity})
    EXPECT_EQ(WaterDisplayFromKey(WaterDisplayKey(display)), display);
  // Keys are compared exactly: neither the enumerator's spelling nor the caption in lower case is
  // accepted as a stored word.
  for (const char* other : {"", "Intensity", "intensität", "1"})
    EXPECT_EQ(WaterDisplayFromKey(other), tWaterDisplay::Displacement) << other;
}

namespace {

// A table with one point exciter, moving at Mach `mach` (0: standing) and
// enabled or not, and a wall.
tObjectTable Scene(float mach, bool enabled) {
  tObjectTable objects;
  AddLinearWall(objects, u"W", 1, 0, 10, 10, 90, 10, true);
  AddSingleExciter(objects, u"E", 0, 50, 50, 50, 40, 0, enabled);
  // The exciter has to be added last, because back() is how its Mach number gets set; with the
  // wall after it the value would land in the wall.
  objects.back().Custom2Single = mach;
  return objects;
}

}  // namespace

TEST(SettingsRules, AProjectWithAMovingExciterRunsFaithfullyWhileClassicIsStored) {
  // One table for each reason not to count as moving: standing still, switched off, or a Mach
  // number out of range.
  const tObjectTable moving = Scene(0.5f, true), standing = Scene(0, true),
                     off = Scene(0.5f, false), odd = Scene(7.0f, true);
  EXPECT_TRUE(HasMovingExciter(moving));
  EXPECT_FALSE(HasMovingExciter(standing));
  EXPECT_FALSE(HasMovingExciter(off));
  EXPECT_FALSE(HasMovingExciter(odd));  // beyond Mach 2 it stands

  using M = tPhysicsMode;
  struct tCase {
    M Stored;
    const tObjectTable* Opened;
    M Runs;
    bool Overridden;
  };
  // Only the classic mode meeting a moving exciter is overridden. With the faithful mode stored
  // there is nothing to override, whatever the project holds.
  const tCase opened[] = {
      {M::Classic, &moving, M::Faithful, true},     {M::Classic, &standing, M::Classic, false},
      {M::Classic, &off, M::Classic, false},        {M::Faithful, &moving, M::Faithful, false},
      {M::Faithful, &standing, M::Faithful, false},
  };
  for (const tCase& c : opened) {
    tPhysicsModeChoice choice(c.Stored);
    choice.ProjectOpened(*c.Opened);
    EXPECT_EQ(choice.Running(), c.Runs);
    EXPECT_EQ(choice.Overridden(), c.Overridden);
    // The override affects only what runs; the stored mode stays as it was, so a project cannot
    // change the user's setting.
    EXPECT_EQ(choice.Stored(), c.Stored);
  }

  // Built by hand: starts when the exciter moves, stays when it stops, ends
  // with the next project without one.
  tPhysicsModeChoice choice(M::Classic);
  choice.ProjectOpened(standing);
  choice.ObjectsChanged(moving);
  EXPECT_EQ(choice.Running(), M::Faithful);
  choice.ObjectsChanged(standing);
  EXPECT_EQ(choice.Running(), M::Faithful);
  // Opening a project decides afresh, whereas ObjectsChanged can start the override but does not
  // end it.
  choice.ProjectOpened(standing);
  EXPECT_EQ(choice.Running(), M::Classic);

  // Chosen by the user: stored and run, also against the override.
  choice.ProjectOpened(moving);
  choice.Chosen(M::Classic);
  EXPECT_EQ(choice.Running(), M::Classic);
  // A moving exciter no longer starts the override once the user has chosen, until the next
  // project is opened.
  choice.ObjectsChanged(moving);
  EXPECT_EQ(choice.Running(), M::Classic);
  choice.ProjectOpened(moving);  // the next project: the override again
  EXPECT_EQ(choice.Running(), M::Faithful);
  choice.Chosen(M::Faithful);
  EXPECT_EQ(choice.Stored(), M::Faithful);
  // The exciter still moves, but stored and running mode now agree, so nothing counts as
  // overridden.
  EXPECT_FALSE(choice.Overridden());
}

TEST(SettingsRules, TheEdgesReflectWhileUndampedAndAPeriodicExciterRuns) {
  auto tank = std::make_unique<tRippleTank>();
  tObjectTable objects;
  AddDropExciter(objects, u"D", 1, 50, 50, 50, 2, true, 50, true);
  EXPECT_FALSE(BorderReflectsWaves(*tank, objects));  // drops only
  // Added last, so that back() below switches on this exciter and not the drop exciter.
  AddParallelExciter(objects, u"L", 1, 50, 10, 10, 90, 10, 40, 0, false);
  EXPECT_FALSE(BorderReflectsWaves(*tank, objects));  // switched off
  objects.back().Enabled = 1;
  EXPECT_TRUE(BorderReflectsWaves(*tank, objects));
  // With the exciter still running, damping alone turns the answer to false: both conditions are
  // needed.
  tank->BorderDamping = true;
  EXPECT_FALSE(BorderReflectsWaves(*tank, objects));
  EXPECT_NE(BorderReflectsHint().find(u"„Dämpfung an den Rändern“"), std::u16string::npos);
}
