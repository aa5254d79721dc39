#pragma once
// Where an object added at a click on the top view lies: its first point at
// the click, its other points a default shape about a fifth of the tank
// (AtClickSize tank units) across (a slit plate twice that long, so that
// the two slits it is made with fit), to the right and below the click where
// there is room and mirrored where there is not, and moved in as little as
// needed to lie wholly inside the tank. "+" keeps the add commands' random
// places; only the add menu opened by a right click places at the click.
// Implemented in ObjectPlacement.cpp.

#include "ObjectKinds.h"
#include "TarvoRecords.h"

inline constexpr float AtClickSize = 20.0f;

// Puts `object` (of kind `kind`, as its add command made it) at `click`
// (tank coordinates 0..100, clamped into the tank). Kinds without points of
// their own to place are left as they are.
void PlaceAtClick(tObjects& object, tObjectKind kind, tVector2f click);
