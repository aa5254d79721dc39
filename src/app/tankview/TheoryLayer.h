#pragma once
// The theory's predicted lines (Theory.h) drawn thin over the top view's
// picture, in the overlay's theory colour on a dark halo so that they read on
// the light and the dark theme; minima dashed; each focus a ring with its
// label. It lies under the ruler and lets the mouse through to the picture.
// Implemented in TheoryLayer.cpp.

#include <string>
#include <vector>

#include "Theory.h"
#include "TopViewLayer.h"

class QPainter;

class tTheoryLayer final : public tTopViewLayer {
 public:
  // Lies over `image`, as large as it.
  explicit tTheoryLayer(QWidget* image);

  // The lines to draw; empty draws nothing.
  void Show(const std::vector<tTheoryLine>& lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawFocus(QPainter& painter, QPointF at, const std::u16string& label, const QColor& core);

  std::vector<tTheoryLine> lines_;
};
