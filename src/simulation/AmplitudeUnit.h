#pragma once
// The unit of the water's heights and velocities as the user sees them: the
// amplitude unit, "AE" ("AU" in English), the unit of the exciters'
// Amplitude slider. An exciter of Amplitude A gives its cells up to A
// amplitude units a step; the grids hold their values in thousandths of it,
// so 1 AE is 1000 of the numbers in Height and Velocity. The probe panel,
// the slider's readout and the tables' headers all use it: one place for the
// unit's name and its conversion.
// Implemented in AmplitudeUnit.cpp.

#include <cstdint>
#include <string>

#include "TarvoRecords.h"

// Grid values per amplitude unit.
inline constexpr int32_t GridValuesPerAmplitudeUnit = 1000;

// The tables (CSV) keep the grids' own numbers, so that scripts reading them
// and --height-csv see the same values: their headers name those numbers'
// unit, the thousandth of an amplitude unit. Exchanged data: the same in
// every language, never translated.
inline constexpr const char* GridValueUnitLabel = "mAE";

// A value of the grids in amplitude units.
double InAmplitudeUnits(double gridValue);

// The unit's symbol in the current language: "AE", "AU".
tString AmplitudeUnitSymbol();

// What the symbol stands for, in one line for a tool tip: "AE
// (Amplitudeneinheit): die Einheit des Reglers „Amplitude“ der Erreger".
tString AmplitudeUnitExplained();

// A value of the grids shown in amplitude units with the unit's symbol, in
// the current language: "98,6 AE". Three significant digits: no decimals
// from 100 on, one from 10, else two ("0,50 AE").
tString AmplitudeText(double gridValue);
