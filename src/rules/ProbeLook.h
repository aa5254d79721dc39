#pragma once
// How probes are shown: the fixed colour of each probe number (its marker on
// the top view, its graph, its mark in the 3D view), and the German lines
// the probe panel shows beside a probe's graph, with the decimal comma:
// "Periode: 24 Schritte = 0,624 s", "Frequenz: 4,27 Hz", "Spitze-Spitze:
// 98,6 AE". A dash stands for a value there is no reading of.
// Implemented in ProbeLook.cpp.

#include <cstdint>
#include <string>

#include "ProbeReading.h"
#include "TarvoCanvas.h"

// The colour of probe `number` (1..4): orange, blue, violet, green, each dark
// enough for white digits and light enough to stand out on the dark theme
// (markers carry a white ring besides). Grey for other numbers.
tColor ProbeColor(int32_t number);

// The colour of probe `number`'s mark over the water of the 3D view: the
// same hue, lighter, so that it stands out on the dark water of every scheme
// over the overlay's dark halo. 0xAARRGGBB, opaque.
uint32_t ProbeOverlayColor(int32_t number);

// A period in steps and in seconds of simulated time at `msPerStep` ms per
// step: "24 Schritte = 0,624 s". The steps show whole when within 0.05 of a
// whole number, else with one decimal; the seconds with three decimals, so
// that steps and seconds agree.
std::u16string PeriodText(double steps, uint32_t msPerStep);

struct tProbeTexts {
  std::u16string Period;
  std::u16string Frequency;
  std::u16string PeakToPeak;
};

// The texts of `reading` at `msPerStep` ms of simulated time per step. The
// period in steps shows whole when it lies within 0.05 of a whole number,
// else with one decimal; seconds show three decimals (a whole step is 26 ms,
// so that steps and seconds agree), hertz two; the peak-to-peak height in
// amplitude units with its unit (AmplitudeText).
tProbeTexts ProbeReadingTexts(const tProbeReading& reading, uint32_t msPerStep);

// The panel's title of probe `number`: "Messpunkt 1".
std::u16string ProbeTitle(int32_t number);
