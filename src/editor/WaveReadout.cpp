#include "WaveReadout.h"

#include <charconv>
#include <cmath>

#include "ObjectKinds.h"

namespace {

// `value` with `decimals` decimals and a decimal comma, whatever the locale.
std::u16string Decimal(double value, int decimals) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return u"–";
  std::u16string text;
  for (const char* c = buffer; c != end; ++c) text += *c == '.' ? u',' : static_cast<char16_t>(*c);
  return text;
}

// Whole steps when within 0.05 of a whole number, else one decimal (as the
// probes read their periods).
std::u16string Steps(double steps) {
  const double whole = std::round(steps);
  const bool nearlyWhole = std::fabs(steps - whole) < 0.05;
  return Decimal(nearlyWhole ? whole : steps, nearlyWhole ? 0 : 1) + u" Schritte";
}

std::u16string WavelengthText(tPhysicsMode mode, int32_t gridSize, const tExciterWave& wave) {
  if (wave.BelowCutoff) return u"unterhalb der Grenzfrequenz: keine Welle";
  if (!wave.Axis || gridSize <= 0) return u"–";
  std::u16string text = Decimal(*wave.Axis * 100.0 / gridSize, 1) + u" Einh.";
  if (mode == tPhysicsMode::Classic && wave.Diagonal &&
      std::fabs(*wave.Diagonal - *wave.Axis) > DirectionalSpread * *wave.Axis)
    text += u" (richtungsabhängig)";
  return text;
}

}  // namespace

std::optional<tWaveReadout> WaveReadoutOf(int32_t frequency, tPhysicsMode mode, int32_t gridSize,
                                          const tExciterWave& wave) {
  if (frequency < 1 || frequency > 179) return std::nullopt;
  const double steps = 360.0 / frequency;
  const double seconds = steps * MillisecondsPerStep / 1000.0;
  return tWaveReadout{u"Wellenlänge: " + WavelengthText(mode, gridSize, wave),
                      u"Periode: " + Steps(steps) + u" = " + Decimal(seconds, 3) + u" s"};
}

std::optional<tWaveReadout> ExciterWaveReadout(const tRippleTank& tank, const tObjects& exciter,
                                               tPhysicsMode mode) {
  const tObjectKind kind = KindOf(exciter);
  if (kind != tObjectKind::SingleExciter && kind != tObjectKind::ParallelExciter)
    return std::nullopt;
  return WaveReadoutOf(exciter.Frequency, mode, tank.SizeX, ExciterWave(tank, exciter, mode));
}
