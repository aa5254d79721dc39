#include "TarvoRecords.h"

#include <algorithm>

tRippleTank::tRippleTank() {
  std::fill(&Velocity[0][0], &Velocity[0][0] + TankCapacity * TankCapacity, 0.0f);
  std::fill(&Height[0][0], &Height[0][0] + TankCapacity * TankCapacity, 0.0f);
  std::fill(&Vertices[0][0], &Vertices[0][0] + TankCapacity * TankCapacity, tVector3f{});
  std::fill(&SpeedMap[0][0], &SpeedMap[0][0] + TankCapacity * TankCapacity, 7.0f);
  std::fill(&WallMap[0][0], &WallMap[0][0] + TankCapacity * TankCapacity, 0);
}

bool HasValidTankSize(const tRippleTank& tank) {
  return tank.SizeX >= 1 && tank.SizeX < TankCapacity && tank.SizeY >= 1 &&
         tank.SizeY < TankCapacity;
}
