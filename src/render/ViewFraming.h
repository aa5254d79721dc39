#pragma once
// Where the picture lies in the view: a transform of clip space applied
// after the camera's projection, so that the lines, labels and marks of the
// overlay (projected with the same matrix) stay on the water.
//   - A top inset (the window's play strip over the 2D view): the picture
//     shrinks about the view's bottom edge until its top edge is below it.
//   - Framing the tank ("Wanne einpassen"): the tank's water square, as the
//     camera sees it, is scaled and moved to fill the view within a margin of
//     FramingMargin of its shorter side (below the inset, where there is one).
// Implemented in ViewFraming.cpp.

#include <cstdint>
#include <optional>

#include "Matrix3D.h"

inline constexpr double FramingMargin = 0.03;

struct tFraming {
  int32_t TopInset = 0;  // picture pixels kept clear at the top
  bool FitTank = false;  // fill the view with the tank
  // The water's corners in world units (the surface spans -10 up to the last
  // cell's 10 - 20 / cells on each axis, see TankWorld.h).
  float Left = -10, Right = 10, Near = -10, Far = 10;
};

// The projection `projection` (after `view`) placed in a view of width x
// height pixels as `framing` asks; `projection` itself without an inset or
// fitting, and also when the tank is not in front of the camera.
tMatrix FramedProjection(const tMatrix& view, const tMatrix& projection, int32_t width,
                         int32_t height, const tFraming& framing);

// The tank point (0..100 on both axes) on the water at rest under pixel
// (px, py) of a view of width x height pixels drawn with `view` and
// `projection` (a frame's own), the water's corners as in `framing`;
// nothing where the pixel shows no water.
std::optional<tVector2f> TankPointAtPixel(const tMatrix& view, const tMatrix& projection,
                                          int32_t width, int32_t height, double px, double py,
                                          const tFraming& framing);
