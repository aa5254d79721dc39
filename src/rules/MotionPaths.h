#pragma once
// What the views draw for the moving point exciters: the start point, the
// straight path from it to the tank's edge and where the exciter is now, all
// in tank coordinates (0..100 on both axes, y down as the top view shows
// it). Implemented in MotionPaths.cpp.

#include <vector>

#include "TarvoMath.h"
#include "TarvoRecords.h"

struct tMotionPath {
  tVector2f Start;  // Position1, where the motion starts again
  tVector2f End;    // where the path from Start meets the tank's edge
  tVector2f Now;    // CurrentPosition

  bool operator==(const tMotionPath&) const = default;
};

// Where a path from `start` in `degrees` (0 = +x, counter-clockwise as the
// top view shows it) meets the edge of the tank 0..100; `start` itself for
// a start outside the tank or a direction that is not a finite number.
tVector2f PathEnd(tVector2f start, float degrees);

// The paths of the switched-on moving point exciters, in table order.
std::vector<tMotionPath> MotionPaths(const tObjectTable& objects);
