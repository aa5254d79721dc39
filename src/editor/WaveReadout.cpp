/*
 * Builds the German wavelength, period and motion texts for an exciter from the wave that
 * ExciterWave computes. The functions taking a tank fetch that wave and pass it on to those taking
 * a finished tExciterWave, which do the wording.
 */
#include "WaveReadout.h"

#include <cmath>

#include "ObjectKinds.h"
#include "ProbeLook.h"
#include "TarvoStrings.h"

namespace {

std::u16string WavelengthText(tPhysicsMode mode, int32_t gridSize, const tExciterWave& wave) {
  if (wave.BelowCutoff) return u"unterhalb der Grenzfrequenz: keine Welle";
  if (!wave.Axis || gridSize <= 0) return u"–";
  // Axis is in cells and the grid's side counts as 100 units, so 20 cells on a grid of 256 give
  // 7.8 units.
  std::u16string text = GermanDecimal(*wave.Axis * 100.0 / gridSize, 1) + u" Einh.";
  if (mode == tPhysicsMode::Classic && wave.Diagonal &&
      std::fabs(*wave.Diagonal - *wave.Axis) > DirectionalSpread * *wave.Axis)
    text += u" (richtungsabhängig)";
  return text;
}

}  // namespace

std::optional<tWaveReadout> WaveReadoutOf(int32_t frequency, tPhysicsMode mode, int32_t gridSize,
                                          const tExciterWave& wave) {
  // The range check also protects the division below: a frequency of 15 gives a period of 360 / 15
  // = 24 steps, and 0 would divide by zero.
  if (frequency < 1 || frequency > 179) return std::nullopt;
  return tWaveReadout{u"Wellenlänge: " + WavelengthText(mode, gridSize, wave),
                      u"Periode: " + PeriodText(360.0 / frequency, MillisecondsPerStep)};
}

std::u16string MotionNote(const tObjects& exciter, const tExciterWave& wave) {
  // Only an exciter with a Mach number but no wavelength along the axis gets the note.
  if (!MachNumber(exciter) || wave.Axis) return {};
  return u"Bewegung: steht, keine Welle";
}

std::u16string ExciterMotionNote(const tRippleTank& tank, const tObjects& exciter,
                                 tPhysicsMode mode) {
  if (!MachNumber(exciter)) return {};  // no need to ask the law
  return MotionNote(exciter, ExciterWave(tank, exciter, mode));
}

std::optional<tWaveReadout> ExciterWaveReadout(const tRippleTank& tank, const tObjects& exciter,
                                               tPhysicsMode mode) {
  const tObjectKind kind = KindOf(exciter);
  if (!IsPeriodicExciterKind(kind)) return std::nullopt;
  return WaveReadoutOf(exciter.Frequency, mode, tank.SizeX, ExciterWave(tank, exciter, mode));
}
