#include "BandMeasurements.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "TarvoRecords.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr double Pi = std::numbers::pi;

int32_t Scaled(double units, int32_t n) {
  return static_cast<int32_t>(std::lround(units * n / 100.0));
}

std::unique_ptr<tRippleTank> LosslessTank(int32_t n) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  tank->PhysicsMode = tPhysicsMode::Faithful;
  tank->Fluidity = 1.0f;
  return tank;
}

}  // namespace

int32_t tPlaneWave::Cells(double units) const { return Scaled(units, n); }
int32_t tPlaneWave::Row() const {
  return static_cast<int32_t>(std::lround(30.0 * (n - 1) / 100.0));
}
int32_t tPlaneWave::From() const { return Cells(6); }
int32_t tPlaneWave::To() const { return n - Cells(10) - Cells(3) - Row(); }

double tPlaneWave::Reflection() const {
  return RayReflection(field, n / 2, Row(), 0, 1, From(), To(), false);
}

double tPlaneWave::Wavelength() const {
  return 2.0 * Pi / RayWavenumber(field, n / 2, Row(), 0, 1, From(), To()) * 100.0 / n;
}

tPlaneWave PlaneWave(tPhysicsMode mode, int32_t degreesPerStep, int32_t n, int32_t speed,
                     bool channel) {
  auto tank = LosslessTank(n);
  tank->PhysicsMode = mode;
  FillSpeedMap(*tank, speed);
  const int32_t band = Scaled(10, n);
  for (int32_t y = 0; channel && y < n; ++y) {
    SetWallCell(*tank, band, y, 1);
    SetWallCell(*tank, n - 1 - band, y, 1);
  }
  tank->BorderDamping = true;
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 20, 0, 30, 100, 30, degreesPerStep, 0, true);
  return {n, LockIn(*tank, objects, degreesPerStep, 600, 4)};
}

tPulseReflection PulseReflection(int32_t n, int32_t speed) {
  constexpr int32_t scale = 3;
  const int32_t shift = n;  // tank cell (x, y) is the reference's (x + shift, y + shift)
  auto tank = LosslessTank(n);
  auto reference = LosslessTank(scale * n);
  tank->BorderDamping = true;
  FillSpeedMap(*tank, speed);
  for (int32_t x = 0; x < scale * n; ++x)
    for (int32_t y = 0; y < scale * n; ++y)
      reference->SpeedMap[x][y] = static_cast<float>(speed) / scale;
  const double sourceX = Scaled(20, n), sourceY = Scaled(30, n), width = 3.0 * n / 100.0;
  for (int32_t x = 0; x < n; ++x)
    for (int32_t y = 0; y < n; ++y) {
      const double r2 = (x - sourceX) * (x - sourceX) + (y - sourceY) * (y - sourceY);
      tank->Height[x][y] = static_cast<float>(1000.0 * std::exp(-r2 / (2.0 * width * width)));
      reference->Height[x + shift][y + shift] = tank->Height[x][y];
    }
  // The image of (x, y) is (x, -1 - y); at 45 degrees x - sourceX = y + sourceY + 1.
  const int32_t pointY = Scaled(13, n);
  const int32_t pointsX[2] = {static_cast<int32_t>(sourceX),
                              static_cast<int32_t>(sourceX + sourceY) + pointY + 1};
  double reflected[2] = {}, image[2] = {};
  // The reference's edges answer after 235 steps at Speed 12 (the steps are
  // the same on every grid).
  for (int32_t t = 0; t < 210; ++t) {
    StepField(*tank);
    StepField(*reference);
    for (int i = 0; i < 2; ++i) {
      const int32_t x = pointsX[i];
      const double difference =
          tank->Height[x][pointY] - reference->Height[x + shift][pointY + shift];
      reflected[i] = std::max(reflected[i], std::fabs(difference));
      image[i] =
          std::max(image[i], std::fabs(double(reference->Height[x + shift][shift - 1 - pointY])));
    }
  }
  return {reflected[0] / image[0], reflected[1] / image[1]};
}

tPulseReflection PulseReflectionAtTheEdge(int32_t n, int32_t speed) {
  const int32_t shift = Scaled(40, n);  // tank cell (x, y) is the reference's (x, y + shift)
  auto tank = LosslessTank(n);
  auto reference = LosslessTank(n);
  tank->BorderDamping = true;
  FillSpeedMap(*tank, speed);
  FillSpeedMap(*reference, speed);
  const double sourceX = Scaled(40, n), sourceY = Scaled(20, n), width = 3.0 * n / 100.0;
  for (int32_t x = 0; x < n; ++x)
    for (int32_t y = -shift; y < n - shift; ++y) {
      const double r2 = (x - sourceX) * (x - sourceX) + (y - sourceY) * (y - sourceY);
      const float height = static_cast<float>(1000.0 * std::exp(-r2 / (2.0 * width * width)));
      if (y >= 0) tank->Height[x][y] = height;
      reference->Height[x][y + shift] = height;
    }
  // The image of (x, y) is (x, -1 - y); at 45 degrees x - sourceX = y + sourceY + 1.
  const int32_t pointY = Scaled(13, n);
  const int32_t pointsX[2] = {static_cast<int32_t>(sourceX),
                              static_cast<int32_t>(sourceX + sourceY) + pointY + 1};
  // The phase speed is 0.085 units per step per speed value on every grid;
  // the window ends when a path of 65 units has been run: the reflected
  // pulse (33 and 47 units with its width of 3 units to each side) is in, the
  // first other edge's (80 units) is not.
  const int32_t steps = static_cast<int32_t>(std::ceil(65.0 / (0.085 * speed)));
  double reflected[2] = {}, image[2] = {};
  for (int32_t t = 0; t < steps; ++t) {
    StepField(*tank);
    StepField(*reference);
    for (int i = 0; i < 2; ++i) {
      const int32_t x = pointsX[i];
      const double difference = tank->Height[x][pointY] - reference->Height[x][pointY + shift];
      reflected[i] = std::max(reflected[i], std::fabs(difference));
      image[i] = std::max(image[i], std::fabs(double(reference->Height[x][shift - 1 - pointY])));
    }
  }
  return {reflected[0] / image[0], reflected[1] / image[1]};
}
