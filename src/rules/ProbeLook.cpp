/*
 * Turns a probe's number and reading into the colours and localized texts shown for it.
 * ProbeReadingTexts builds on PeriodText for the period, and ProbeOverlayColor derives its colour
 * from ProbeColor, so a changed base colour carries over to the overlay.
 */
#include "ProbeLook.h"

#include <cmath>

#include "AmplitudeUnit.h"
#include "TarvoStrings.h"
#include "UserTexts.h"

std::u16string PeriodText(double steps, uint32_t msPerStep) {
  const double whole = std::round(steps);
  // 23.97 steps show as 24, while 23.9 keeps its decimal.
  const bool nearlyWhole = std::fabs(steps - whole) < 0.05;
  return tText(VELMORA_TEXT("Readouts", "%1 Schritte = %2 s"),
               {tText::Decimal(nearlyWhole ? whole : steps, nearlyWhole ? 0 : 1),
                tText::Decimal(steps * msPerStep / 1000.0, 3)})
      .Shown();
}

tColor ProbeColor(int32_t number) {
  constexpr tColor colors[] = {RGB(232, 89, 12), RGB(28, 126, 214), RGB(174, 62, 201),
                               RGB(47, 158, 68)};
  // Keeps the index below within the four entries; a further colour needs this limit raised too.
  if (number < 1 || number > 4) return RGB(128, 128, 128);
  return colors[number - 1];
}

uint32_t ProbeOverlayColor(int32_t number) {
  const tColor color = ProbeColor(number);
  const auto lighter = [&](int shift) {
    const uint32_t c = (color >> shift) & 0xFFu;
    // Moves the channel two fifths of the way to 255 in whole numbers: 12 becomes 12 + 486 / 5 =
    // 109. The result never exceeds 255, so it cannot spill into the neighbouring channel.
    return (c + (255u - c) * 2u / 5u) << shift;
  };
  return 0xFF000000u | lighter(16) | lighter(8) | lighter(0);
}

tProbeTexts ProbeReadingTexts(const tProbeReading& reading, uint32_t msPerStep) {
  const std::optional<double> seconds = reading.PeriodSeconds(msPerStep);
  const std::optional<double> frequency = reading.Frequency(msPerStep);
  tProbeTexts texts;
  const auto labelled = [](tTextSource label, std::u16string value) {
    return tText(label, {tText::Verbatim(std::move(value))}).Shown();
  };
  // PeriodSteps is tested before it is dereferenced; a missing step count or missing seconds gives
  // the dash.
  texts.Period =
      labelled(VELMORA_TEXT("Readouts", "Periode: %1"),
               reading.PeriodSteps && seconds ? PeriodText(*reading.PeriodSteps, msPerStep) : u"–");
  texts.Frequency = labelled(
      VELMORA_TEXT("Readouts", "Frequenz: %1"),
      frequency ? tText(VELMORA_TEXT("Readouts", "%1 Hz"), {tText::Decimal(*frequency, 2)}).Shown()
                : u"–");
  texts.PeakToPeak =
      labelled(VELMORA_TEXT("Readouts", "Spitze-Spitze: %1"), AmplitudeText(reading.PeakToPeak));
  return texts;
}

std::u16string ProbeTitle(int32_t number) {
  std::u16string digits;
  for (char c : std::to_string(number)) digits += static_cast<char16_t>(c);
  return tText(VELMORA_TEXT("Readouts", "Messpunkt %1"), {tText::Verbatim(digits)}).Shown();
}
