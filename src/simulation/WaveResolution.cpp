// The resolution hint: how short the waves of the current scene are.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FaithfulScheme.h"
#include "ObjectKinds.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

const tString WaveTooShortHint =
    VELMORA_TEXT16("Panels",
                   "Die Welle ist zu kurz für das Gitter (unter 4 Zellen). Frequenz verringern "
                   "oder Geschwindigkeit erhöhen.");

namespace {

constexpr double Pi = std::numbers::pi;

// The slowest moving open cell of the active area as the mode sees it; 0 when none moves.
float SlowestSpeed(const tRippleTank& tank, tPhysicsMode mode) {
  float slowest = 0.0f;
  for (int32_t x = 0; x < tank.SizeX; ++x) {
    for (int32_t y = 0; y < tank.SizeY; ++y) {
      if (tank.WallMap[x][y] != 0) continue;
      const float raw = tank.SpeedMap[x][y];
      const float s = mode == tPhysicsMode::Faithful ? FaithfulCellSpeed(raw) : raw;
      if (s > 0.0f && (slowest == 0.0f || s < slowest)) slowest = s;
    }
  }
  return slowest;
}

// A periodic exciter's angular frequency per step in 0..pi: whole turns and
// the aliasing of a sampled sine (f and 360 - f look the same) taken out.
double FoldedFrequency(int32_t degrees) {
  double f = std::fmod(static_cast<double>(degrees), 360.0);
  if (f < 0.0) f += 360.0;
  if (f > 180.0) f = 360.0 - f;
  return f * Pi / 180.0;
}

// One mode's dispersion law for a cell of speed s: the left side of
// law(kx, ky) = 4 sin^2(w dt / 2), and the dt it goes with.
struct tDispersion {
  tPhysicsMode mode;
  double speed;
  double dt;
  int32_t gridSize;  // cells per side
  double operator()(double kx, double ky) const {
    if (mode == tPhysicsMode::Faithful) {
      const double nu = FaithfulCellSpeedPerSpeed(gridSize) * speed * dt;
      return FaithfulUpdateSymbol(NinePointSymbol(kx, ky), nu);
    }
    // Classic: V += (H - S/25)/7, H -= s V, with S the sum of 4 x edges + corners.
    const double stencil =
        (8.0 * (std::cos(kx) + std::cos(ky)) + 4.0 * std::cos(kx) * std::cos(ky));
    return speed / 7.0 * (1.0 - stencil / 25.0);
  }
};

// The wavelength along the direction (cx, cy) (unit vector) at angular
// frequency w; the laws rise with |k| along the axes and diagonals. Nothing
// below the law's lowest frequency (no travelling wave); the shortest wave of
// that direction above its highest.
std::optional<double> WavelengthAlong(const tDispersion& law, double w, double cx, double cy) {
  const double target = 4.0 * std::sin(w * law.dt / 2.0) * std::sin(w * law.dt / 2.0);
  const double kEnd = Pi / std::max(std::fabs(cx), std::fabs(cy));  // the grid's last wave
  if (target <= law(0.0, 0.0)) return std::nullopt;
  if (target >= law(kEnd * cx, kEnd * cy)) return 2.0 * Pi / kEnd;
  double low = 0.0, high = kEnd;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (low + high);
    (law(mid * cx, mid * cy) < target ? low : high) = mid;
  }
  return 2.0 * Pi / (0.5 * (low + high));
}

}  // namespace

std::optional<double> ShortestWavelength(const tRippleTank& tank, const tObjectTable& objects,
                                         tPhysicsMode mode) {
  if (!HasValidTankSize(tank)) return std::nullopt;
  const float slowest = SlowestSpeed(tank, mode);
  if (slowest <= 0.0f) return std::nullopt;
  const double dt = mode == tPhysicsMode::Faithful ? 1.0 / FaithfulSubsteps(tank) : 1.0;
  const tDispersion law{mode, slowest, dt, tank.SizeX};
  std::optional<double> shortest;
  for (const tObjects& object : objects) {
    const tObjectKind kind = KindOf(object);
    if (!TakesPart(object) || !IsPeriodicExciterKind(kind)) {
      continue;
    }
    const double w = FoldedFrequency(object.Frequency);
    if (w == 0.0) continue;  // a still exciter makes no wave
    const double diagonal = std::numbers::sqrt2 / 2.0;
    for (const auto& length :
         {WavelengthAlong(law, w, 1.0, 0.0), WavelengthAlong(law, w, diagonal, diagonal)}) {
      if (length && (!shortest || *length < *shortest)) shortest = length;
    }
  }
  return shortest;
}

std::optional<double> AxisWavelength(const tRippleTank& tank, tPhysicsMode mode, int32_t frequency,
                                     float speed) {
  if (!HasValidTankSize(tank) || frequency < 1 || frequency > 179) return std::nullopt;
  const float s = mode == tPhysicsMode::Faithful ? FaithfulCellSpeed(speed) : speed;
  if (!(s > 0.0f)) return std::nullopt;
  const double dt = mode == tPhysicsMode::Faithful ? 1.0 / FaithfulSubsteps(tank) : 1.0;
  return WavelengthAlong(tDispersion{mode, s, dt, tank.SizeX}, frequency * Pi / 180.0, 1.0, 0.0);
}

std::optional<double> ExciterWavelength(const tRippleTank& tank, const tObjects& exciter,
                                        tPhysicsMode mode) {
  const tObjectKind kind = KindOf(exciter);
  if (!IsPeriodicExciterKind(kind)) return std::nullopt;
  const tExciterReach reach = ExciterReach(tank, exciter);
  if (reach.Cells.empty()) return std::nullopt;
  return AxisWavelength(tank, mode, exciter.Frequency,
                        tank.SpeedMap[reach.Middle.x][reach.Middle.y]);
}

tExciterWave ExciterWave(const tRippleTank& tank, const tObjects& exciter, tPhysicsMode mode) {
  const tObjectKind kind = KindOf(exciter);
  if (!HasValidTankSize(tank) || exciter.Frequency < 1 || exciter.Frequency > 179 ||
      !IsPeriodicExciterKind(kind))
    return {};
  const tExciterReach reach = ExciterReach(tank, exciter);
  if (reach.Cells.empty()) return {};
  const float raw = tank.SpeedMap[reach.Middle.x][reach.Middle.y];
  const float s = mode == tPhysicsMode::Faithful ? FaithfulCellSpeed(raw) : raw;
  if (!(s > 0.0f)) return {};
  const double dt = mode == tPhysicsMode::Faithful ? 1.0 / FaithfulSubsteps(tank) : 1.0;
  const tDispersion law{mode, s, dt, tank.SizeX};
  const double w = exciter.Frequency * Pi / 180.0;
  const double diagonal = std::numbers::sqrt2 / 2.0;
  tExciterWave wave{WavelengthAlong(law, w, 1.0, 0.0), WavelengthAlong(law, w, diagonal, diagonal)};
  wave.BelowCutoff = !wave.Axis;
  return wave;
}

bool WaveTooShortForGrid(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode) {
  const std::optional<double> shortest = ShortestWavelength(tank, objects, mode);
  return shortest && *shortest < ShortestResolvedWavelength;
}
