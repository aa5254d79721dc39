#include "TarvoRecords.h"

#include <algorithm>
#include <cstdlib>
#include <new>

// Velocity, Height, Vertices and WallMap are 0 from operator new's calloc.
tRippleTank::tRippleTank() {
  std::fill(&SpeedMap[0][0], &SpeedMap[0][0] + TankCapacity * TankCapacity, 7.0f);
}

void* tRippleTank::operator new(size_t bytes) {
  void* storage = std::calloc(1, bytes);
  if (storage == nullptr) throw std::bad_alloc();
  return storage;
}

void tRippleTank::operator delete(void* storage) noexcept { std::free(storage); }

bool HasValidTankSize(const tRippleTank& tank) {
  return tank.SizeX >= 1 && tank.SizeX < TankCapacity && tank.SizeY >= 1 &&
         tank.SizeY < TankCapacity;
}
