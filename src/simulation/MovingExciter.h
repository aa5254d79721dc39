#pragma once
// A moving point exciter (ObjectKinds.h: MachNumber, MotionDirection) in the
// tank: where it drives the water and how it moves from step to step. It
// starts at Position1 whenever the water restarts (ResetObjectStates), moves
// each step by M times the phase speed of its own wave where it stands, and
// starts again at Position1 when its square would leave the tank.
// Implemented in MovingExciter.cpp.

#include <optional>

#include "ObjectKinds.h"
#include "TarvoRecords.h"

// Where a point exciter drives the water: CurrentPosition while it moves,
// Position1 while it stands (and for every other kind).
tVector2f ActingPosition(const tObjects& exciter);

// Its way in one step, tank units along x and y: M x the phase speed of its
// own wave, by the law of the tank's mode at its frequency and at the speed
// of the water where it stands now (AxisWavelength), in tank units per step
// (wavelength x Frequency / 360). Nothing while it stands: at rest, another
// kind, a direction that is not finite, or no wave there (Frequency outside
// 1..179, still water, the classic law below its lowest frequency, off the grid).
std::optional<tVector2f> MotionPerStep(const tRippleTank& tank, const tObjects& exciter);

// True when the exciter would move (MachNumber) but the law carries no wave
// where it stands, so it stands: the reason its panel gives.
bool StandsForLackOfWave(const tRippleTank& tank, const tObjects& exciter);

// Whether the square of half-width ScaledLength(width) cells around the cell
// of `position` lies in the active area: Round(p (N - 1) / 100) on each axis
// in the classic mode, Round(p N / 100) (where its bump stands) in the faithful one.
bool SquareInsideTank(const tRippleTank& tank, tVector2f position, int32_t width);

// One step of motion, after the exciter drove the water: CurrentPosition
// advances by MotionPerStep and starts again at Position1 when the square
// would leave the tank. A standing exciter keeps CurrentPosition at Position1,
// so that motion switched on while running starts there.
void MoveExciter(const tRippleTank& tank, tObjects& exciter);
