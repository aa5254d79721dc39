#pragma once
// The water surface as a frame draws it: the display mesh. Up to
// DisplayMeshSide cells per side it is the tank's surface itself, one vertex
// per cell with the cell's height. A finer tank is drawn with one vertex per
// block of DisplayBlock x DisplayBlock cells (2 x 2 up to 500 cells, so at
// most 250 x 250 vertices): no software renderer draws a vertex per cell of a
// 500-cell tank at the pump's pace, and no screen shows more detail than
// about 256 vertices per side of the tank anyway. A classic wave stays about
// 5.6 cells long at every grid size, so a block of 2 cells holds a good part
// of a wave: sampling one cell of it, or averaging the block, would lose up
// to half (sampling) or a fifth (averaging) of a crest's height. Each vertex
// takes the height of largest magnitude in its block instead, so every crest
// and trough keeps its full height (in the block that holds it) and lands
// within one cell of where it is. The vertices run evenly from the first cell
// to the last, so the mesh covers the same area as the tank's surface.
// The water pass, the overlay's lines, marks and labels and the intensity's
// relief all lie on this mesh. Implemented in DisplaySurface.cpp.

#include <cstdint>
#include <vector>

#include "Intensity.h"
#include "TarvoRecords.h"

// The most vertices per side a display mesh has before it takes blocks.
inline constexpr int32_t DisplayMeshSide = 256;

// Cells per vertex along an axis of `cells` cells: 1 up to DisplayMeshSide,
// then the fewest that keep the vertices within it (2 up to 512 cells).
int32_t DisplayBlock(int32_t cells);

// Vertices along an axis of `cells` cells: one per block, the last block
// taking what is left.
int32_t DisplayVertices(int32_t cells);

struct tDisplaySurface {
  int32_t SizeX = 0, SizeY = 0;  // vertices per side; 0 for a tank of no valid size
  tWaterDisplay Display = tWaterDisplay::Displacement;
  std::vector<float> X;  // world x of each column of vertices, SizeX of them
  std::vector<float> Y;  // world y of each row, SizeY of them
  std::vector<float> Z;  // the heights (world units), vertex (x, y) at y * SizeX + x

  float ZAt(int32_t x, int32_t y) const { return Z[static_cast<size_t>(y) * SizeX + x]; }
};

// Fills `surface` from the tank's surface (Vertices, the heights now) or, for
// the intensity, from its relief (IntensityVertexZ), keeping the memory of
// the last frame while the size stays. The caller has built the tank's
// surface (UpdateSurfaceIfStale).
void BuildDisplaySurface(const tRippleTank& tank, tWaterDisplay display, tDisplaySurface& surface);
