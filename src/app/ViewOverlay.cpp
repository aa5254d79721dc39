#include "ViewOverlay.h"

#include <string>

#include "ProbeLook.h"
#include "Probes.h"
#include "Stopwatch.h"
#include "TarvoStrings.h"

namespace {

// The ruler as on the top view: its line, and its reading beside its right
// end (a label starts at its point and runs to the right, so it stays off
// the line).
void AddRuler(const tRulerLine& ruler, tOverlay& overlay) {
  overlay.Lines.push_back({ruler.From, ruler.To, OverlayRulerColor});
  const tVector2f& right = ruler.To.x >= ruler.From.x ? ruler.To : ruler.From;
  overlay.Labels.push_back({right, ruler.Label, OverlayRulerColor});
}

// Each probe as a ring in its colour with its number.
void AddProbes(const tProbes& probes, tOverlay& overlay) {
  for (const int32_t number : probes.Numbers())
    overlay.Markers.push_back(
        {probes.Position(number), ProbeOverlayColor(number), FromUtf8(std::to_string(number))});
}

}  // namespace

void FillViewOverlay(const tProgramData& data, const tViewMarks& marks, tOverlay& overlay) {
  overlay.CornerTexts.push_back(
      {tOverlayCorner::BottomLeft, {StopwatchText(data.RippleTank->StepsSinceRestart)}});
  if (marks.Probes) AddProbes(*marks.Probes, overlay);
  if (marks.Ruler) AddRuler(*marks.Ruler, overlay);
}
