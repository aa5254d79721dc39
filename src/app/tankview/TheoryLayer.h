#pragma once
// The theory's predicted lines (Theory.h) drawn thin over the top view's
// picture, in the overlay's theory colour on a dark halo so that they read on
// the light and the dark theme; minima dashed. It lies under the ruler and
// lets the mouse through to the picture. Implemented in TheoryLayer.cpp.

#include <vector>

#include "Theory.h"
#include "TopViewLayer.h"

class tTheoryLayer final : public tTopViewLayer {
 public:
  // Lies over `image`, as large as it.
  explicit tTheoryLayer(QWidget* image);

  // The lines to draw; empty draws nothing.
  void Show(const std::vector<tTheoryLine>& lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<tTheoryLine> lines_;
};
