// The wavelength and period readout of the exciter panels: the texts for
// waves given by hand, and the readout of exciters in real tanks in both
// modes and on two grids.

#include <gtest/gtest.h>

#include <memory>

#include "TarvoStrings.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "WaveReadout.h"

namespace {

std::unique_ptr<tRippleTank> Tank(int32_t n, float speed = 7.0f) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  FillSpeedMap(*tank, speed);
  return tank;
}

}  // namespace

// The texts for waves given in cells: tank units on both grids, the 2 %
// spread between axis and diagonal in the classic mode only, the cutoff,
// still water, and the period's steps and seconds.
TEST(WaveReadout, ReadsTheWaveInTankUnitsAndThePeriodInStepsAndSeconds) {
  using M = tPhysicsMode;
  struct tCase {
    int32_t frequency;
    M mode;
    int32_t n;
    tExciterWave wave;
    std::optional<tWaveReadout> readout;
  };
  const auto readout = [](const char16_t* wavelength, const char16_t* period) {
    return std::optional<tWaveReadout>{{wavelength, period}};
  };
  const tCase cases[] = {
      {40,
       M::Classic,
       100,
       {5.64459, 5.65146},
       readout(u"Wellenlänge: 5,6 Einh.", u"Periode: 9 Schritte = 0,234 s")},
      {40,
       M::Classic,
       200,
       {5.64459, 5.65146},
       readout(u"Wellenlänge: 2,8 Einh.", u"Periode: 9 Schritte = 0,234 s")},
      {60,
       M::Classic,
       100,
       {2.7312, 2.82843},
       readout(u"Wellenlänge: 2,7 Einh. (richtungsabhängig)", u"Periode: 6 Schritte = 0,156 s")},
      // The spread either way, just under and just over 2 %.
      {60,
       M::Classic,
       100,
       {10.0, 10.19},
       readout(u"Wellenlänge: 10,0 Einh.", u"Periode: 6 Schritte = 0,156 s")},
      {60,
       M::Classic,
       100,
       {10.0, 10.21},
       readout(u"Wellenlänge: 10,0 Einh. (richtungsabhängig)", u"Periode: 6 Schritte = 0,156 s")},
      {60,
       M::Classic,
       100,
       {10.0, 9.79},
       readout(u"Wellenlänge: 10,0 Einh. (richtungsabhängig)", u"Periode: 6 Schritte = 0,156 s")},
      // The faithful mode names no direction.
      {60,
       M::Faithful,
       100,
       {3.6349, 3.9},
       readout(u"Wellenlänge: 3,6 Einh.", u"Periode: 6 Schritte = 0,156 s")},
      {10,
       M::Classic,
       100,
       {std::nullopt, std::nullopt, true},
       readout(u"Wellenlänge: unterhalb der Grenzfrequenz: keine Welle",
               u"Periode: 36 Schritte = 0,936 s")},
      {7,
       M::Faithful,
       100,
       {60.0, 60.0},
       readout(u"Wellenlänge: 60,0 Einh.", u"Periode: 51,4 Schritte = 1,337 s")},
      {179,
       M::Classic,
       100,
       {2.0, 1.41421},
       readout(u"Wellenlänge: 2,0 Einh. (richtungsabhängig)", u"Periode: 2 Schritte = 0,052 s")},
      {40, M::Classic, 100, {}, readout(u"Wellenlänge: –", u"Periode: 9 Schritte = 0,234 s")},
      {0, M::Classic, 100, {5.0, 5.0}, std::nullopt},
      {180, M::Faithful, 100, {5.0, 5.0}, std::nullopt},
      {-40, M::Classic, 100, {5.0, 5.0}, std::nullopt},
      {400, M::Classic, 100, {5.0, 5.0}, std::nullopt},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.frequency << " " << static_cast<int>(c.mode) << " " << c.n);
    EXPECT_EQ(WaveReadoutOf(c.frequency, c.mode, c.n, c.wave), c.readout);
  }
}

// Exciters in real tanks of speed 7: the classic cutoff at low frequencies,
// its direction-dependent short waves, the faithful law's waves that keep
// their length in the tank on the finer grid, where the classic ones halve.
TEST(WaveReadout, ExcitersInATankReadTheLawOfTheMode) {
  using M = tPhysicsMode;
  struct tCase {
    bool line;
    int32_t frequency;
    M mode;
    int32_t n;
    const char16_t* wavelength;
  };
  const tCase cases[] = {
      {false, 10, M::Classic, 100, u"Wellenlänge: unterhalb der Grenzfrequenz: keine Welle"},
      {false, 10, M::Faithful, 100, u"Wellenlänge: 21,4 Einh."},
      {false, 40, M::Classic, 100, u"Wellenlänge: 5,6 Einh."},
      {true, 40, M::Classic, 100, u"Wellenlänge: 5,6 Einh."},
      {false, 40, M::Classic, 200, u"Wellenlänge: 2,8 Einh."},
      {false, 40, M::Faithful, 100, u"Wellenlänge: 5,4 Einh."},
      {false, 40, M::Faithful, 200, u"Wellenlänge: 5,3 Einh."},
      {false, 60, M::Classic, 100, u"Wellenlänge: 2,7 Einh. (richtungsabhängig)"},
      {false, 60, M::Faithful, 100, u"Wellenlänge: 3,6 Einh."},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.line << " " << c.frequency << " " << static_cast<int>(c.mode) << " " << c.n);
    const auto tank = Tank(c.n);
    tObjectTable objects;
    if (c.line) {
      AddParallelExciter(objects, u"Linie", 2, 50, 20, 30, 80, 30, c.frequency, 0, true);
    } else {
      AddSingleExciter(objects, u"Punkt", 2, 50, 50, 50, c.frequency, 0, true);
    }
    const std::optional<tWaveReadout> readout = ExciterWaveReadout(*tank, objects[0], c.mode);
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->Wavelength, c.wavelength);
  }

  // No readout for a still exciter, one beyond 179 degrees a step, or rain.
  const auto tank = Tank(100);
  tObjectTable objects;
  AddSingleExciter(objects, u"Still", 2, 50, 50, 50, 0, 0, true);
  AddSingleExciter(objects, u"Schnell", 2, 50, 50, 50, 180, 0, true);
  AddRandomExciter(objects, u"Regen", 1, 50, 0, 0, 100, 100, 500, true, 10, true);
  for (const tObjects& object : objects)
    EXPECT_FALSE(ExciterWaveReadout(*tank, object, M::Classic)) << ToUtf8(object.Name);
}

// A moving point exciter says why it stands where its law gives no wave.
TEST(WaveReadout, AMovingExciterWithoutAWaveSaysItStands) {
  tObjectTable t;
  AddSingleExciter(t, u"P", 0, 50, 50, 50, 20, 0, true);
  AddParallelExciter(t, u"L", 0, 50, 10, 10, 90, 10, 20, 0, true);
  const tExciterWave none{}, below{std::nullopt, std::nullopt, true}, wave{12.0, 12.5, false};
  struct tCase {
    int32_t object;
    float mach;
    const tExciterWave* wave;
    std::u16string note;
  };
  const std::u16string stands = u"Bewegung: steht, keine Welle";
  const tCase cases[] = {
      {0, 0.5f, &none, stands}, {0, 1.5f, &below, stands}, {0, 0.5f, &wave, u""},
      {0, 0.0f, &none, u""},    {0, 3.5f, &below, u""},    {1, 0.5f, &none, u""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " M=" << c.mach);
    tObjects exciter = t[c.object];
    exciter.Custom2Single = c.mach;
    EXPECT_EQ(MotionNote(exciter, *c.wave), c.note);
  }
}

// A pulse or a wave packet is read out by its carrier, the frequency set: as
// the continuous wave of that frequency, also while the pulse rests; and its
// frequency sets how far the probes and the intensity look back.
TEST(WaveReadout, APulseIsReadOutByItsCarrier) {
  for (const tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    auto tank = Tank(100);
    tank->PhysicsMode = mode;
    tObjectTable objects;
    AddSingleExciter(objects, u"P", 0, 50, 50, 50, 30, 0, true);
    AddParallelExciter(objects, u"L", 0, 20, 0, 20, 100, 20, 60, 0, true);
    const tObjectTable continuous = objects;
    objects[0].Custom1Integer = 1;
    objects[1].Custom1Integer = 2;
    objects[0].PulseStep = objects[1].PulseStep = -1;  // both rest
    for (size_t i = 0; i < objects.size(); ++i) {
      ASSERT_TRUE(ExciterWaveReadout(*tank, continuous[i], mode).has_value());
      EXPECT_EQ(ExciterWaveReadout(*tank, objects[i], mode),
                ExciterWaveReadout(*tank, continuous[i], mode));
    }
    EXPECT_EQ(SlowestPeriodicFrequency(objects), 30);
  }
}
