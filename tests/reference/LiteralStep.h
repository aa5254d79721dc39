#pragma once
// Literal versions of the field step, the surface update and the line walk:
// loops over y (outer) and x (inner) with a bounds test on every neighbour,
// exactly as the scheme is written. They are slow on purpose.

#include <cstdint>
#include <utility>
#include <vector>

#include "TarvoRecords.h"

// Both passes of the step, then the surface update (no exciters).
void LiteralStepField(tRippleTank& tank);

// The surface update alone.
void LiteralUpdateSurface(tRippleTank& tank);

// The cells of the integer line walk with its error accumulator, unclipped.
std::vector<std::pair<int64_t, int64_t>> LiteralLineWalk(int64_t x1, int64_t y1, int64_t x2,
                                                         int64_t y2);
