// The examples' notes and their numbers: every example opens, runs 300
// steps in both modes and its note is whole (every value filled in where the
// example runs); each quoted number is what the theory gives for the scene,
// reached here by another route (the wavelength law, the slit barrier's
// openings, the theory's lines); and the textbook formulas behind them give
// the textbook's values.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

#include "EnglishTexts.h"
#include "ExampleNotes.h"
#include "ExampleProjects.h"
#include "HeadlessProject.h"
#include "Intensity.h"
#include "ObjectKinds.h"
#include "PhysicsModeChoice.h"
#include "StepThreads.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "TarvoStrings.h"
#include "Theory.h"
#include "TheoryFormulas.h"
#include "TheoryOptics.h"
#include "UTarvoRippleTankProcedures.h"
#include "UsableProcessors.h"

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;

// An example opened as the window opens it, in `mode`.
std::unique_ptr<tProgramData> Opened(const std::string& resource, tPhysicsMode mode) {
  auto data = LoadHeadless({resource, ""});
  data->RippleTank->PhysicsMode = mode;
  return data;
}

// The mode the window runs `objects` in while `stored` is the stored one.
tPhysicsMode RunningMode(const tObjectTable& objects, tPhysicsMode stored) {
  tPhysicsModeChoice choice(stored);
  choice.ProjectOpened(objects);
  return choice.Running();
}

double Value(const tProgramData& data, const tNoteValue& value) {
  const auto number =
      NoteValue(value, *data.RippleTank, data.Objects, data.RippleTank->PhysicsMode);
  EXPECT_TRUE(number.has_value());
  return number.value_or(NAN);
}

// The wavelength law in tank units, for `frequency` in water of speed value `speed`.
double Law(const tRippleTank& tank, int32_t frequency, float speed) {
  const auto cells = AxisWavelength(tank, tank.PhysicsMode, frequency, speed);
  EXPECT_TRUE(cells.has_value());
  return cells.value_or(NAN) * 100.0 / tank.SizeX;
}

// The example opened in `mode` after `steps` steps, its intensity kept.
std::unique_ptr<tProgramData> RunWithIntensity(const std::string& resource, tPhysicsMode mode,
                                               int steps) {
  auto data = Opened(resource, mode);
  data->RippleTank->Intensity.Kept = true;
  data->RippleTank->Paused = false;
  tManualClock clock{1000000};
  tRandomGenerator random{1};
  for (int step = 0; step < steps; ++step) {
    clock.Advance(MillisecondsPerStep);
    StepTank(*data->RippleTank, data->Objects, {clock, random});
  }
  return data;
}

}  // namespace

// Every example, in both modes: it runs 300 steps with finite water, where
// the window runs it its note shows every value it quotes, and the further
// examples' waves are resolved by their grid.
TEST(ExampleNotes, EveryExampleRunsAndItsNoteIsWhole) {
  tManualClock clock{1000000};
  tRandomGenerator random{1};
  tStepThreads threads{StepThreadsForThisProcess()};
  for (const tExampleProject& example : ExampleProjects()) {
    SCOPED_TRACE(example.ResourceName);
    EXPECT_FALSE(example.Note.Text.empty());
    int placeholders = 0;
    for (int i = 1; i <= 9; ++i)
      if (example.Note.Text.find(tString{u'%', static_cast<char16_t>(u'0' + i)}) != tString::npos)
        ++placeholders;
    EXPECT_EQ(placeholders, static_cast<int>(example.Note.Values.size()));
    for (const tPhysicsMode stored : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
      auto data = Opened(example.ResourceName, tPhysicsMode::Classic);
      const tPhysicsMode mode = RunningMode(data->Objects, stored);
      data->RippleTank->PhysicsMode = mode;
      const tString note = ExampleNoteText(example, *data->RippleTank, data->Objects, mode);
      EXPECT_EQ(note.find(u'%'), tString::npos) << ToUtf8(note);
      EXPECT_EQ(note.find(u'–'), tString::npos) << ToUtf8(note);
      // The further examples' waves are long enough for their grid everywhere
      // (the tank section would say otherwise).
      if (example.Further()) {
        EXPECT_FALSE(WaveTooShortForGrid(*data->RippleTank, data->Objects, mode));
      }
      data->RippleTank->Paused = false;
      for (int step = 0; step < 300; ++step) {
        clock.Advance(MillisecondsPerStep);
        StepTank(*data->RippleTank, data->Objects, {clock, random}, &threads);
      }
      double largest = 0.0;
      for (int x = 0; x <= data->RippleTank->SizeX; ++x)
        for (int y = 0; y <= data->RippleTank->SizeY; ++y) {
          const float h = data->RippleTank->Height[x][y];
          ASSERT_TRUE(std::isfinite(h)) << x << "," << y;
          largest = std::max(largest, std::fabs(static_cast<double>(h)));
        }
      EXPECT_GT(largest, 0.0);  // the water moves
    }
  }
}

// Each number of a note, by another route to the same theory.
TEST(ExampleNotes, TheNumbersAreTheTheorys) {
  using Q = tNoteQuantity;
  for (const tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    SCOPED_TRACE(mode == tPhysicsMode::Classic ? "classic" : "faithful");
    {
      auto data = Opened("EXAMPLE_STEHENDE_WELLE", mode);
      const double lambda = Law(*data->RippleTank, 40, static_cast<float>(data->RippleTank->Speed));
      EXPECT_NEAR(Value(*data, {Q::Wavelength, 0}), lambda, 1e-9);
      EXPECT_NEAR(Value(*data, {Q::HalfWavelength, 0}), lambda / 2.0, 1e-9);
    }
    {
      // The single slit's first minimum from its opening as the wall map leaves it.
      auto data = Opened("EXAMPLE_EINZELSPALT", mode);
      const std::vector<tSlitBarrier> barriers = FindSlitBarriers(*data->RippleTank, data->Objects);
      ASSERT_EQ(barriers.size(), 1u);
      ASSERT_EQ(barriers[0].Openings.size(), 1u);
      const tSlitOpening& o = barriers[0].Openings[0];
      const double a = std::hypot(o.To.x - o.From.x, o.To.y - o.From.y);
      const double lambda = Law(*data->RippleTank, 40, static_cast<float>(data->RippleTank->Speed));
      // The theory's line holds single-precision points.
      EXPECT_NEAR(Value(*data, {Q::SlitAngle, 0, 0, 1}), std::asin(lambda / a) * Degrees, 1e-4);
    }
    {
      // The lens's foci are the points the theory draws.
      auto data = Opened("EXAMPLE_LINSE", mode);
      const tTheory theory = PredictTheory(*data->RippleTank, data->Objects, mode);
      int foci = 0;
      for (const tTheoryLine& line : theory.Lines) {
        if (line.Kind != tTheoryKind::Focus) continue;
        ++foci;
        EXPECT_EQ(Value(*data, {Q::FocusX, 0, 0, line.M}), line.Points.front().x);
        EXPECT_EQ(Value(*data, {Q::FocusY, 0, 0, line.M}), line.Points.front().y);
      }
      EXPECT_EQ(foci, 2);
    }
    {
      // From the slow water (speed value 8) into the tank's (12).
      auto data = Opened("EXAMPLE_TOTALREFLEXION", mode);
      const double slow = Law(*data->RippleTank, 40, 8.0f);
      const double fast = Law(*data->RippleTank, 40, 12.0f);
      EXPECT_NEAR(Value(*data, {Q::Wavelength, 1}), slow, 1e-9);
      EXPECT_NEAR(Value(*data, {Q::CriticalAngle, 1, 0, 0, {50, 25}, {50, 80}}),
                  std::asin(slow / fast) * Degrees, 1e-9);
      EXPECT_LT(Value(*data, {Q::CriticalAngle, 1, 0, 0, {50, 25}, {50, 80}}), 60.0);
    }
    {
      // Brechung 3: the oblique wave meets the edge at atan(36.5 / 47.5).
      auto data = Opened("EXAMPLE_BRECHUNG_3", mode);
      const double incidence = std::atan(36.5 / 47.5);
      const double l1 = Law(*data->RippleTank, 40, 7.0f), l2 = Law(*data->RippleTank, 40, 4.0f);
      EXPECT_NEAR(Value(*data, {Q::RefractionAngle, 1, 0, 0, {50, 40}, {50, 80}}),
                  std::asin(std::sin(incidence) * l2 / l1) * Degrees, 1e-6);
    }
    {
      auto data = Opened("EXAMPLE_PHASENGESTEUERTE_GRUPPE", mode);
      const double lambda = Law(*data->RippleTank, 40, 7.0f);
      EXPECT_NEAR(Value(*data, {Q::SteeringAngle, 0, 1}), std::asin(lambda / 6.0 / 4.0) * Degrees,
                  1e-9);
    }
    {
      auto data = Opened("EXAMPLE_LLOYDSCHER_SPIEGEL", mode);
      const double lambda = Law(*data->RippleTank, 40, 7.0f);
      EXPECT_NEAR(Value(*data, {Q::Height, 1, 0}), 8.0, 1e-6);
      // The classic walls turn the reflected wave's phase over, the faithful ones do not.
      const double order = mode == tPhysicsMode::Classic ? 2.0 : 1.5;
      EXPECT_NEAR(Value(*data, {Q::LloydMinimum, 1, 0, 2}),
                  std::asin(order * lambda / 16.0) * Degrees, 1e-6);
    }
    {
      auto data = Opened("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", mode);
      const double lambda = Law(*data->RippleTank, 40, 7.0f);
      EXPECT_NEAR(Value(*data, {Q::NodalAngle, 0, 1, 0}), std::asin(lambda / 20.0) * Degrees, 1e-6);
    }
  }
  auto doppler = Opened("EXAMPLE_DOPPLER", tPhysicsMode::Faithful);
  const double lambda = Law(*doppler->RippleTank, 40, 12.0f);
  EXPECT_NEAR(Value(*doppler, {Q::DopplerAhead, 0}), 0.5 * lambda, 1e-9);
  EXPECT_NEAR(Value(*doppler, {Q::DopplerBehind, 0}), 1.5 * lambda, 1e-9);
  auto beat = Opened("EXAMPLE_SCHWEBUNG", tPhysicsMode::Classic);
  EXPECT_NEAR(Value(*beat, {Q::BeatPeriod, 0, 1}), 90 * 0.026, 1e-12);
  // Nothing where the scene has no answer: no such object, a drop.
  auto pool = Opened("EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL", tPhysicsMode::Classic);
  EXPECT_FALSE(
      NoteValue({Q::Wavelength, 1}, *pool->RippleTank, pool->Objects, tPhysicsMode::Classic));
  EXPECT_FALSE(
      NoteValue({Q::Wavelength, 7}, *pool->RippleTank, pool->Objects, tPhysicsMode::Classic));
}

// Lloyd's mirror in the water: the dark directions the note quotes are the
// darkest on an arc about the wall's point under the exciter, within 3.5
// degrees (the arc, 40 units out, lies near the far field's edge: the
// grazing dark direction comes some 3 degrees low), in both modes (the
// classic walls turn the reflected wave's phase over, the faithful ones do
// not).
TEST(ExampleNotes, LloydsDarkDirectionsAreDarkInTheWater) {
  for (const tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    SCOPED_TRACE(mode == tPhysicsMode::Classic ? "classic" : "faithful");
    auto data = RunWithIntensity("EXAMPLE_LLOYDSCHER_SPIEGEL", mode, 700);
    const tRippleTank& tank = *data->RippleTank;
    // The intensity at `degrees` above the wall, 40 units from (50, 20), both sides.
    const auto at = [&tank](double degrees) {
      double sum = 0.0;
      for (const double side : {-1.0, 1.0}) {
        const double x = 50.0 + side * 40.0 * std::cos(degrees / Degrees);
        const double y = 20.0 + 40.0 * std::sin(degrees / Degrees);
        sum += RootMeanSquareHeight(tank, static_cast<int32_t>(std::lround(x)),
                                    static_cast<int32_t>(std::lround(y)));
      }
      return sum / 2.0;
    };
    double brightest = 0.0;
    for (double a = 3.0; a <= 88.0; a += 1.0) brightest = std::max(brightest, at(a));
    for (const int32_t m : {1, 2}) {
      SCOPED_TRACE(m);
      const double expected = Value(*data, {tNoteQuantity::LloydMinimum, 1, 0, m});
      double darkest = expected, least = INFINITY;
      // Clear of the wall's own cells, which are still.
      for (double a = std::max(3.0, expected - 8.0); a <= expected + 8.0; a += 0.5) {
        if (at(a) < least) {
          least = at(a);
          darkest = a;
        }
      }
      EXPECT_NEAR(darkest, expected, 3.5);
      EXPECT_LT(least, 0.3 * brightest);
    }
  }
}

// The ellipse mirror gathers the waves of the exciter in one focus in the
// other one: the brightest water of the far half lies within 3 units of the
// focus the note quotes, in both modes.
TEST(ExampleNotes, TheEllipseGathersTheWavesInItsOtherFocus) {
  for (const tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    SCOPED_TRACE(mode == tPhysicsMode::Classic ? "classic" : "faithful");
    auto data = RunWithIntensity("EXAMPLE_ELLIPSENSPIEGEL", mode, 600);
    const tRippleTank& tank = *data->RippleTank;
    const double focus = Value(*data, {tNoteQuantity::EllipseFocusX, 0, 0, 1});
    float brightest = -1.0f;
    int32_t bx = 0, by = 0;
    for (int32_t x = 60; x < 90; ++x)
      for (int32_t y = 30; y <= 70; ++y)
        if (RootMeanSquareHeight(tank, x, y) > brightest) {
          brightest = RootMeanSquareHeight(tank, x, y);
          bx = x;
          by = y;
        }
    EXPECT_LT(std::hypot(bx - focus, by - 50.0), 3.0) << bx << "," << by;
  }
}

// The text shows each value with its decimals and the language's sign, and
// "–" for one without an answer.
TEST(ExampleNotes, TheTextTakesItsValuesInOrder) {
  tExampleProject example;
  example.ResourceName = "EXAMPLE_TEST";
  example.Note = {u"a %2 b %1 c %3",
                  {{tNoteQuantity::PeriodSeconds, 0, 0, 0, {}, {}, 3},
                   {tNoteQuantity::Distance, 0, 1, 0, {}, {}, 1},
                   {tNoteQuantity::MachAngle, 0, 0, 0, {}, {}, 1}}};
  auto data = Opened("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", tPhysicsMode::Classic);
  EXPECT_EQ(
      ToUtf8(ExampleNoteText(example, *data->RippleTank, data->Objects, tPhysicsMode::Classic)),
      "a 10,0 b 0,234 c –");
  example.Note = {};
  EXPECT_TRUE(
      ExampleNoteText(example, *data->RippleTank, data->Objects, tPhysicsMode::Classic).empty());
}

// The teacher's pages hold every example's note as the window shows it when
// the example opens with the classic mode chosen, in their language
// (scripts/example-notes.sh writes them).
TEST(ExampleNotes, TheTeachersPages) {
  const auto read = [](const char* name) {
    std::ifstream in(std::string(VELMORA_DOCS_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "German");
    const tTextLanguage before = SetTextLanguage(english ? EnglishTextLanguage() : tTextLanguage{});
    const std::string page = read(english ? "examples.en.md" : "examples.md");
    ASSERT_FALSE(page.empty());
    for (const tExampleProject& example : ExampleProjects()) {
      SCOPED_TRACE(example.ResourceName);
      auto data = Opened(example.ResourceName, tPhysicsMode::Classic);
      const tPhysicsMode mode = RunningMode(data->Objects, tPhysicsMode::Classic);
      data->RippleTank->PhysicsMode = mode;
      std::stringstream note(
          ToUtf8(ExampleNoteText(example, *data->RippleTank, data->Objects, mode)));
      for (std::string line; std::getline(note, line);)
        EXPECT_NE(page.find(line), std::string::npos) << line;
      EXPECT_NE(page.find("(`" + example.ResourceName + "`)"), std::string::npos);
    }
    SetTextLanguage(before);
  }
}

// The formulas against the textbook's values.
TEST(TheoryFormulas, TextbookValues) {
  struct tCase {
    const char* what;
    std::optional<double> got;
    std::optional<double> expected;
  };
  const tCase cases[] = {
      {"period of 40 degrees per step", PeriodSeconds(40), 9 * 0.026},
      {"frequency of 40 degrees per step", FrequencyHertz(40), 1.0 / (9 * 0.026)},
      {"no period at rest", PeriodSeconds(0), std::nullopt},
      {"beat of 40 and 44", BeatPeriodSeconds(40, 44), 90 * 0.026},
      {"no beat of equal frequencies", BeatPeriodSeconds(40, 40), std::nullopt},
      {"critical angle, half the wavelength", CriticalAngleDegrees(1.0, 2.0), 30.0},
      {"no critical angle into slower water", CriticalAngleDegrees(2.0, 1.0), std::nullopt},
      {"refraction 30 degrees into half the wavelength", RefractionAngleDegrees(30.0, 2.0, 1.0),
       std::asin(0.25) * Degrees},
      {"refraction beyond the critical angle", RefractionAngleDegrees(60.0, 1.0, 2.0),
       std::nullopt},
      {"Mach 2", MachAngleDegrees(2.0), 30.0},
      {"no cone at Mach 1", MachAngleDegrees(1.0), std::nullopt},
      {"steering half a wavelength's phase", SteeringAngleDegrees(180.0, 1.0, 1.0), 30.0},
      {"steering beyond 90 degrees", SteeringAngleDegrees(360.0, 2.0, 1.0), std::nullopt},
      {"Lloyd's first dark direction, phase turned", LloydDarkDegrees(1, 1.0, 1.0, true), 30.0},
      {"Lloyd's first dark direction, phase kept", LloydDarkDegrees(1, 2.0, 1.0, false), 30.0},
      {"Lloyd's beyond the highest", LloydDarkDegrees(3, 1.0, 1.0, true), std::nullopt},
      {"stripes of waves crossing at 60 degrees", CrossingStripeSpacing(1.0, 60.0), 1.0},
      {"no stripes of parallel waves", CrossingStripeSpacing(1.0, 0.0), std::nullopt},
      {"the foci of a 5 by 3 ellipse", EllipseFocalDistance(5.0, 3.0), 4.0},
      {"a circle's focus in its centre", EllipseFocalDistance(2.0, 2.0), 0.0},
      {"no foci with the axes swapped", EllipseFocalDistance(3.0, 5.0), std::nullopt},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.got.has_value(), c.expected.has_value());
    if (c.expected) {
      EXPECT_NEAR(*c.got, *c.expected, 1e-9);
    }
  }
  EXPECT_DOUBLE_EQ(DopplerWavelengthAhead(10.0, 0.5), 5.0);
  EXPECT_DOUBLE_EQ(DopplerWavelengthBehind(10.0, 0.5), 15.0);
}
