#pragma once
// The moving point exciters over the top view's picture: each one's path
// from its start point to the tank's edge as a thin dashed line and the
// exciter where it is now as a small filled circle, in the overlay's motion
// colour on a dark halo. It lies under the ruler and lets the mouse through
// to the picture and its handles. Implemented in MotionLayer.cpp.

#include <vector>

#include "MotionPaths.h"
#include "TopViewLayer.h"

class tMotionLayer final : public tTopViewLayer {
 public:
  // Lies over `image`, as large as it.
  explicit tMotionLayer(QWidget* image);

  // The paths to draw; repaints only when they changed. Empty draws nothing.
  void Show(const std::vector<tMotionPath>& paths);
  const std::vector<tMotionPath>& Paths() const { return paths_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<tMotionPath> paths_;
};
