#pragma once
// What the 3D view draws on top of the picture: lines on the water surface,
// labels and markers at tank points, and lines of text in the view's
// corners. The window fills it before every frame; the renderer draws it as
// its last pass (OverlayPass.cpp), so it is part of every saved picture and
// film. Header only.
//
// Tank points are tank percent 0..100 on both axes, as the objects'
// positions are. Lines follow the water surface in the 3D view and lie flat
// in the top view.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "TarvoMath.h"
#include "TarvoRecords.h"

// ---- Colours (0xAARRGGBB, opaque) ----
// Every mark is a bright core with a one-pixel near-black halo around it: the
// core stands out on the dark theme's black and on the dark water of every
// scheme, the halo on the light theme's white and on bright crests. The
// bright hues keep clear of each other and of the schemes' own blue, grey,
// red and green.
inline constexpr uint32_t OverlayHaloColor = 0xFF101010;
inline constexpr uint32_t OverlayTextColor = 0xFFFFFFFF;   // corner texts
inline constexpr uint32_t OverlayRulerColor = 0xFFFFD400;  // yellow
// The theory's predicted lines, their labels and legend: a light cyan, clear
// of the ruler's yellow, the probes' hues and every scheme's water.
inline constexpr uint32_t OverlayTheoryColor = 0xFF70F0FF;
// The moving point exciters (their path on the top view, where they are now
// in both views): a bright magenta, clear of the ruler, the theory and the
// water.
inline constexpr uint32_t OverlayMotionColor = 0xFFFF5CE0;

// The height of the overlay's texts (corner texts, legend, labels, the
// ruler's) in the window's view, logical pixels: a fiftieth of the view's
// height, at least 13, so that the back row of a class reads them on a
// projector. Pictures and films keep the painter's own 14.
inline double OverlayTextPixels(int viewHeight) { return std::max(13.0, viewHeight / 50.0); }

// A straight line between two tank points.
struct tOverlayLine {
  tVector2f From, To;
  uint32_t Color = OverlayRulerColor;
  bool Dashed = false;
};

// Text beside a tank point (to its right, centred on it in height).
struct tOverlayLabel {
  tVector2f At;
  tString Text;
  uint32_t Color = OverlayTextColor;
};

// A small ring around a tank point with a short text beside it (a probe's number).
struct tOverlayMarker {
  tVector2f At;
  uint32_t Color = OverlayRulerColor;
  tString Text;
};

enum class tOverlayCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// Lines of text stacked in a corner of the view, aligned to its side.
struct tOverlayCornerText {
  tOverlayCorner Corner = tOverlayCorner::BottomLeft;
  std::vector<tString> Lines;
  uint32_t Color = OverlayTextColor;
};

struct tOverlay {
  std::vector<tOverlayLine> Lines;
  std::vector<tOverlayLabel> Labels;
  std::vector<tOverlayMarker> Markers;
  std::vector<tOverlayCornerText> CornerTexts;

  bool Empty() const {
    return Lines.empty() && Labels.empty() && Markers.empty() && CornerTexts.empty();
  }
  // Empties every list, keeping their memory for the next frame.
  void Clear() {
    Lines.clear();
    Labels.clear();
    Markers.clear();
    CornerTexts.clear();
  }
};
