#pragma once
// The rules of the tank view's five handles, without widgets: which handles an
// object shows and where, what a click picks, and where a drag puts a slot.
// Positions are image pixels (x to the right, y downwards) of a view of
// width x height pixels; slots are tank coordinates 0..100. Handle k (1..5)
// stands for slot k, but for a parabolic mirror's handle 3, which stands on
// its rim and sets its aperture.
// Implemented in HandlePlacement.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "TarvoCanvas.h"
#include "TarvoRecords.h"

inline constexpr int32_t HandleCount = 5;
inline constexpr int32_t HandleSize = 25;         // pixels, a round handle
inline constexpr float PickTolerance = 8.0f;      // tank units each way
inline constexpr int32_t MaxClickedObjects = 50;  // the choice menu offers at most these

// The size of the image the handles lie on.
struct tViewSize {
  int32_t Width;
  int32_t Height;
};

// Top-left corners of the five handles, index 0 = handle 1.
using tHandleCorners = std::array<tPoint, HandleCount>;
using tHandleFlags = std::array<bool, HandleCount>;

// Which handles the object shows: slots 1 (and 2) by its kind; every slot
// that is set for a prism. Nothing (nullopt) for an object of no known kind,
// which leaves the handles as they are.
std::optional<tHandleFlags> HandlesShown(const tObjects& object);

// The tank points the handles stand on, index 0 = handle 1: the slots, and
// a mirror's rim (MirrorRim) for its handle 3.
std::array<tVector2f, HandleCount> HandlePoints(const tObjects& object);

// The top-left corner of a handle centred on `slot`. A slot far outside the
// tank (or not a number, both possible from a file) is pulled to the image's
// edge, so its handle stays where the user can grab it and drag it back.
tPoint HandleCornerOnSlot(tViewSize view, const tVector2f& slot);

// The tank point under image pixel `pixel`, which is clamped to the image
// first: what a drag writes into a slot, and where a click puts a probe.
tVector2f SlotAtPixel(tViewSize view, tPoint pixel);

// The objects with a handle's point (HandlePoints) less than PickTolerance
// away from (x, y) in both axes (tank coordinates), or, for a straight wall,
// a line exciter, a screen and a parabolic mirror, a point of their line or
// curve less than `lineTolerance` tank units away
// (the window passes LinePickPixels; 0: the slots alone), each once, in table
// order, at most MaxClickedObjects. Unset and non-finite slots never match.
std::vector<int32_t> PickObjects(const tObjectTable& objects, float x, float y,
                                 float lineTolerance = 0);

// How near a click must come to a line anywhere along it to pick it, pixels.
inline constexpr int32_t LinePickPixels = 6;

// One step of a drag: handle `handle` (1..5) of object `objectNr` follows the
// mouse at `mouse` (image pixels). Writes the slot(s) into the object and
// moves the handle corner(s) in `corners`. Mouse positions are clamped to
// the image. A circle wall keeps its bounding box square: handle 1 moves the
// whole circle (handle 2 follows and stays inside the image), handle 2
// resizes it along the diagonal through handle 1's corner; its other handles
// do not move. A parabolic mirror's handle 1 (the vertex) moves the whole
// mirror, its handle 2 (the focus) sets focal length and axis, its handle 3
// the aperture (ApertureForRim); every handle then stands where the mirror
// puts it. Dragging a point exciter's start point restarts its motion
// there (CurrentPosition). Nothing happens for an index outside the table.
void DragHandle(tObjectTable& objects, int32_t objectNr, int32_t handle, tPoint mouse,
                tViewSize view, tHandleCorners& corners);
