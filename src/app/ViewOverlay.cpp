#include "ViewOverlay.h"

#include <string>

#include "MotionPaths.h"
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

// The predicted lines as segments, minima dashed; each label beside the
// point three quarters along its line (the far side of a slit's rays, clear
// of where they meet); each focus as a ring with its label; the legend in the
// upper right corner.
void AddTheory(const tTheory& theory, tOverlay& overlay) {
  for (const tTheoryLine& line : theory.Lines) {
    if (line.Kind == tTheoryKind::Focus) {
      for (const tVector2f& at : line.Points)
        overlay.Markers.push_back({at, OverlayTheoryColor, line.Label});
      continue;
    }
    const bool dashed = line.Kind == tTheoryKind::Minimum;
    for (size_t i = 1; i < line.Points.size(); ++i)
      overlay.Lines.push_back({line.Points[i - 1], line.Points[i], OverlayTheoryColor, dashed});
    if (!line.Label.empty() && !line.Points.empty())
      overlay.Labels.push_back(
          {line.Points[(line.Points.size() - 1) * 3 / 4], line.Label, OverlayTheoryColor});
  }
  if (!theory.Legend.empty())
    overlay.CornerTexts.push_back({tOverlayCorner::TopRight, theory.Legend, OverlayTheoryColor});
}

// Each moving point exciter as a ring where it is now, without text.
void AddMovingExciters(const tObjectTable& objects, tOverlay& overlay) {
  for (const tMotionPath& path : MotionPaths(objects))
    overlay.Markers.push_back({path.Now, OverlayMotionColor, {}});
}

}  // namespace

void FillViewOverlay(const tProgramData& data, const tViewMarks& marks, tOverlay& overlay) {
  overlay.CornerTexts.push_back(
      {tOverlayCorner::BottomLeft, {StopwatchText(data.RippleTank->StepsSinceRestart)}});
  if (marks.Theory) AddTheory(*marks.Theory, overlay);
  AddMovingExciters(data.Objects, overlay);
  if (marks.Probes) AddProbes(*marks.Probes, overlay);
  if (marks.Ruler) AddRuler(*marks.Ruler, overlay);
}
