// How probes are shown: the German lines beside a probe's graph.

#include <gtest/gtest.h>

#include "ProbeLook.h"

TEST(ProbeTexts, ShowTheReadingWithADecimalCommaAndADashForWhatIsNotRead) {
  struct tCase {
    tProbeReading reading;
    const char16_t *period, *frequency, *peakToPeak;
  };
  const tCase cases[] = {
      {{24.0, 0.84},
       u"Periode: 24 Schritte = 0,624 s",
       u"Frequenz: 1,60 Hz",
       u"Spitze-Spitze: 0,84"},
      // Within 0.05 of a whole number of steps the period shows whole; the
      // seconds keep the measured value.
      {{23.96, 2}, u"Periode: 24 Schritte = 0,623 s", u"Frequenz: 1,61 Hz", u"Spitze-Spitze: 2,00"},
      {{23.7, 1234.567},
       u"Periode: 23,7 Schritte = 0,616 s",
       u"Frequenz: 1,62 Hz",
       u"Spitze-Spitze: 1235"},
      {{4.0, 0.005},
       u"Periode: 4 Schritte = 0,104 s",
       u"Frequenz: 9,62 Hz",
       u"Spitze-Spitze: 0,01"},
      {{std::nullopt, 0}, u"Periode: –", u"Frequenz: –", u"Spitze-Spitze: 0,00"},
  };
  for (const tCase& c : cases) {
    const tProbeTexts texts = ProbeReadingTexts(c.reading, 26);
    EXPECT_EQ(texts.Period, c.period);
    EXPECT_EQ(texts.Frequency, c.frequency);
    EXPECT_EQ(texts.PeakToPeak, c.peakToPeak);
  }
  EXPECT_EQ(ProbeReadingTexts({24.0, 99.994}, 26).PeakToPeak, u"Spitze-Spitze: 99,99");
  EXPECT_EQ(ProbeReadingTexts({24.0, 563189.6}, 26).PeakToPeak, u"Spitze-Spitze: 563190");
  EXPECT_EQ(ProbeTitle(3), u"Messpunkt 3");
}
