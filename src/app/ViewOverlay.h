#pragma once
// What the window lays over the 3D view in every frame: the stopwatch in the
// lower left corner (the play strip holds the top edge, the settings panel
// the upper left corner) and the measuring marks of the top view (the probes
// with their numbers, the ruler with its reading) and, while shown, the
// theory's predicted lines with their labels and its legend in the upper
// right corner, and a ring where each moving point exciter is now, so that
// they also show in pictures and films.
// Implemented in ViewOverlay.cpp.

#include <optional>

#include "Overlay.h"
#include "RulerRules.h"
#include "Theory.h"
#include "UTarvoData.h"

class tProbes;

// The top view's measuring marks of the moment.
struct tViewMarks {
  std::optional<tRulerLine> Ruler;
  const tProbes* Probes = nullptr;
  const tTheory* Theory = nullptr;  // nullptr while the theory is not shown
};

// Adds the window's marks for the program's state now to `overlay`.
void FillViewOverlay(const tProgramData& data, const tViewMarks& marks, tOverlay& overlay);
