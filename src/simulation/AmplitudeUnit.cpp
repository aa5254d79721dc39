/*
 * Converts grid values to amplitude units and formats them with the unit's symbol.
 */
#include "AmplitudeUnit.h"

#include <cmath>

#include "UserTexts.h"

double InAmplitudeUnits(double gridValue) { return gridValue / GridValuesPerAmplitudeUnit; }

tString AmplitudeUnitSymbol() { return tText(VELMORA_TEXT("Units", "AE")).Shown(); }

tString AmplitudeUnitExplained() {
  return tText(VELMORA_TEXT("Units",
                            "%1 (Amplitudeneinheit): die Einheit des Reglers „Amplitude“ "
                            "der Erreger"),
               {tText::Verbatim(AmplitudeUnitSymbol())})
      .Shown();
}

tString AmplitudeText(double gridValue) {
  const double units = InAmplitudeUnits(gridValue);
  const double size = std::fabs(units);
  // The limits lie where rounding would add a digit: 9.996 shows as 10.0, not 10.00. The magnitude
  // decides, so negative values get the same decimals.
  const int decimals = size >= 99.95 ? 0 : size >= 9.995 ? 1 : 2;
  return tText::Decimal(units, decimals).Shown() + u" " + AmplitudeUnitSymbol();
}
