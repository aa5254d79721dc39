#pragma once
// The wave a periodic exciter makes, as its panel reads it out, with the
// decimal comma: its wavelength in tank units (cells x 100 / cells per side)
// and its period in steps and in seconds of simulated time
// (MillisecondsPerStep per step, 360 / frequency steps):
//   "Wellenlänge: 12,3 Einh."          the law of the mode along the axes
//   "Wellenlänge: 4,1 Einh. (richtungsabhängig)"
//                                      classic mode: axis and diagonal differ
//                                      by more than DirectionalSpread
//   "Wellenlänge: unterhalb der Grenzfrequenz: keine Welle"
//                                      classic mode below its lowest frequency
//   "Wellenlänge: –"                   no wave for another reason (still water)
//   "Periode: 24 Schritte = 0,624 s"
// Implemented in WaveReadout.cpp.

#include <cstdint>
#include <optional>
#include <string>

#include "TarvoRecords.h"
#include "UTarvoRippleTankProcedures.h"

// Axis and diagonal wavelengths further apart than this share of the axis
// one make the classic readout "richtungsabhängig".
inline constexpr double DirectionalSpread = 0.02;

struct tWaveReadout {
  std::u16string Wavelength;
  std::u16string Period;

  bool operator==(const tWaveReadout&) const = default;
};

// The readout of an exciter of `frequency` degrees per step whose wave the
// grid of `gridSize` cells per side carries as `wave`; nothing for a
// frequency outside 1..179 (a still exciter, or one from a file).
std::optional<tWaveReadout> WaveReadoutOf(int32_t frequency, tPhysicsMode mode, int32_t gridSize,
                                          const tExciterWave& wave);

// The same for `exciter` in `tank` (ExciterWave); nothing for other kinds.
std::optional<tWaveReadout> ExciterWaveReadout(const tRippleTank& tank, const tObjects& exciter,
                                               tPhysicsMode mode);

// Why a moving point exciter stands: its speed is a share of its wave's, so
// where the law gives no wave (frequency 0, the classic mode below its
// cutoff, no water under it) it does not move:
//   "Bewegung: steht, keine Welle"
// Empty for an exciter at rest, one whose wave exists and other kinds.
std::u16string MotionNote(const tObjects& exciter, const tExciterWave& wave);
std::u16string ExciterMotionNote(const tRippleTank& tank, const tObjects& exciter,
                                 tPhysicsMode mode);
