#include "ViewOverlay.h"

#include "Stopwatch.h"

namespace {

// The ruler as on the top view: its line, and its reading beside its middle.
void AddRuler(const tRulerLine& ruler, tOverlay& overlay) {
  overlay.Lines.push_back({ruler.From, ruler.To, OverlayRulerColor});
  const tVector2f middle{(ruler.From.x + ruler.To.x) / 2, (ruler.From.y + ruler.To.y) / 2};
  overlay.Labels.push_back({middle, ruler.Label, OverlayRulerColor});
}

}  // namespace

void FillViewOverlay(const tProgramData& data, const tViewMarks& marks, tOverlay& overlay) {
  overlay.CornerTexts.push_back(
      {tOverlayCorner::BottomLeft, {StopwatchText(data.RippleTank->StepsSinceRestart)}});
  if (marks.Ruler) AddRuler(*marks.Ruler, overlay);
}
