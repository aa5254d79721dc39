#pragma once
// The slit plate ("SLIT PLATE", family "WALL"): one straight barrier from
// Position1 to Position2 with `Custom1Integer` slits (1..10), each
// `Custom1Single` tank units wide, their centres `Custom2Single` tank units
// apart, the row of slits centred on the plate's middle. On a grid the slits
// become whole cells along the plate's line: the plan below says which.
// Implemented in SlitPlate.cpp.

#include <cstdint>
#include <vector>

#include "TarvoRecords.h"

inline constexpr int32_t MinSlits = 1;
inline constexpr int32_t MaxSlits = 10;

// The stated number of slits, read into 1..10 (a file may hold any number).
int32_t StatedSlitCount(const tObjects& plate);

// Where the slits lie among the cells of the plate's line, numbered 0 ..
// cells - 1 from the end at Position1: `Count` slits of `Width` cells, slit i
// from cell First + i * Spacing. No slit touches an end of the plate (at
// least one wall cell closes every slit on both sides) and neighbouring slits
// never merge (Spacing > Width).
struct tSlitPlan {
  int32_t Count = 0;
  int32_t Width = 0;    // cells
  int32_t Spacing = 0;  // cells between the slits' first cells
  int64_t First = 0;
  bool operator==(const tSlitPlan&) const = default;
};

// The plan for `count` slits of `width` cells whose centres lie `spacing`
// cells apart on a line of `cells` cells. The width is Round(width), at
// least 1; the spacing Round(spacing), at least the width plus one cell, so
// that slits stay apart. What does not fit is clamped so: the count shrinks
// to the slits that fit between the two end cells (the middle ones stay), and
// a single slit wider than that narrows to it; a line of fewer than three
// cells has no slit. The row is centred: its first and last slit lie equally
// far from the ends, or one cell nearer the start where the parity differs.
tSlitPlan PlanSlits(int64_t cells, int32_t count, double width, double spacing);

// The plate's plan on a line of `cells` cells with `cellsPerUnit` cells of
// that line per tank unit along the plate.
tSlitPlan PlanPlateSlits(const tObjects& plate, int64_t cells, double cellsPerUnit);

// Whether cell `cell` of the line lies in a slit.
bool InSlit(const tSlitPlan& plan, int64_t cell);

// The parts of the plate that stand between and beside the slits, as
// fractions of the line from Position1 (0) to Position2 (1), in order. The
// ends lie on the middles of the line's first and last cells, so a slit from
// cell a to cell b leaves the line open from (a - 1/2) to (b + 1/2) in cells.
// The top view and the 3D view draw these.
struct tPlatePiece {
  double From = 0, To = 1;
};
std::vector<tPlatePiece> PlatePieces(const tSlitPlan& plan, int64_t cells);
