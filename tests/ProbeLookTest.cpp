// How probes are shown: the German lines beside a probe's graph.

#include <gtest/gtest.h>

#include "ProbeLook.h"

TEST(ProbeTexts, ShowTheReadingWithADecimalCommaAndADashForWhatIsNotRead) {
  struct tCase {
    tProbeReading reading;
    const char16_t *period, *frequency, *peakToPeak;
  };
  const tCase cases[] = {
      {{24.0, 840},
       u"Periode: 24 Schritte = 0,624 s",
       u"Frequenz: 1,60 Hz",
       u"Spitze-Spitze: 0,84 AE"},
      // Within 0.05 of a whole number of steps the period shows whole; the
      // seconds keep the measured value.
      {{23.96, 2000},
       u"Periode: 24 Schritte = 0,623 s",
       u"Frequenz: 1,61 Hz",
       u"Spitze-Spitze: 2,00 AE"},
      {{23.7, 98625},
       u"Periode: 23,7 Schritte = 0,616 s",
       u"Frequenz: 1,62 Hz",
       u"Spitze-Spitze: 98,6 AE"},
      {{4.0, 5}, u"Periode: 4 Schritte = 0,104 s", u"Frequenz: 9,62 Hz", u"Spitze-Spitze: 0,01 AE"},
      {{std::nullopt, 0}, u"Periode: –", u"Frequenz: –", u"Spitze-Spitze: 0,00 AE"},
  };
  for (const tCase& c : cases) {
    const tProbeTexts texts = ProbeReadingTexts(c.reading, 26);
    EXPECT_EQ(texts.Period, c.period);
    EXPECT_EQ(texts.Frequency, c.frequency);
    EXPECT_EQ(texts.PeakToPeak, c.peakToPeak);
  }
  // The heights come in the grids' values; the panel shows amplitude units.
  EXPECT_EQ(ProbeReadingTexts({24.0, 563189.6}, 26).PeakToPeak, u"Spitze-Spitze: 563 AE");
  EXPECT_EQ(ProbeTitle(3), u"Messpunkt 3");
}
