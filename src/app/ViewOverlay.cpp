#include "ViewOverlay.h"

#include "Stopwatch.h"

void FillViewOverlay(const tProgramData& data, tOverlay& overlay) {
  overlay.CornerTexts.push_back(
      {tOverlayCorner::BottomLeft, {StopwatchText(data.RippleTank->StepsSinceRestart)}});
}
