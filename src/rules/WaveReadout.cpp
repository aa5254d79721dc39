/*
 * Turns the wave computed for an exciter into panel texts. ExciterWaveReadout filters by kind and
 * asks ExciterWave, then WaveReadoutOf checks the frequency and builds both lines, with
 * WavelengthText choosing the wording. The motion notes take a separate path and stay empty unless
 * the exciter has a Mach number and its wave lacks an axis wavelength.
 */
#include "WaveReadout.h"

#include <cmath>

#include "ObjectKinds.h"
#include "ProbeLook.h"
#include "TarvoStrings.h"
#include "UserTexts.h"

namespace {

std::u16string WavelengthText(tPhysicsMode mode, int32_t gridSize, const tExciterWave& wave) {
  // Tested before Axis, so that a wave below the cutoff gets its reason instead of the bare dash.
  if (wave.BelowCutoff)
    return tText(VELMORA_TEXT("Readouts", "unterhalb der Grenzfrequenz: keine Welle")).Shown();
  if (!wave.Axis || gridSize <= 0) return u"–";
  // The limit is relative: Axis 10 and Diagonal 10.3 differ by 0.3, more than 0.2, so the note
  // appears.
  const bool directional = mode == tPhysicsMode::Classic && wave.Diagonal &&
                           std::fabs(*wave.Diagonal - *wave.Axis) > DirectionalSpread * *wave.Axis;
  return tText(directional ? VELMORA_TEXT("Readouts", "%1 Einh. (richtungsabhängig)")
                           : VELMORA_TEXT("Readouts", "%1 Einh."),
               {tText::Decimal(*wave.Axis * 100.0 / gridSize, 1)})
      .Shown();
}

}  // namespace

std::optional<tWaveReadout> WaveReadoutOf(int32_t frequency, tPhysicsMode mode, int32_t gridSize,
                                          const tExciterWave& wave) {
  // Also keeps the division 360.0 / frequency below away from zero; frequency 15 gives 24 steps.
  if (frequency < 1 || frequency > 179) return std::nullopt;
  const auto labelled = [](tTextSource label, std::u16string value) {
    return tText(label, {tText::Verbatim(std::move(value))}).Shown();
  };
  return tWaveReadout{
      labelled(VELMORA_TEXT("Readouts", "Wellenlänge: %1"), WavelengthText(mode, gridSize, wave)),
      labelled(VELMORA_TEXT("Readouts", "Periode: %1"),
               PeriodText(360.0 / frequency, MillisecondsPerStep))};
}

std::u16string MotionNote(const tObjects& exciter, const tExciterWave& wave) {
  if (!MachNumber(exciter) || wave.Axis) return {};
  return tText(VELMORA_TEXT("Readouts", "Bewegung: steht, keine Welle")).Shown();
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
