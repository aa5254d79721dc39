#pragma once
// "Theorie einblenden": while shown, the theory's predictions for the scene
// of `data` are what the 3D view's overlay draws (Current, asked once per
// frame) and what the top view's layer draws (Refresh, after each frame).
// Both read one cache, so the predictions are computed again only when the
// scene changed. The choice is the program's, kept by the window's settings
// store. Implemented in TheoryDisplay.cpp.

#include <cstdint>

#include "TheoryCache.h"
#include "UTarvoData.h"

class QWidget;
class tTheoryLayer;

class tTheoryDisplay {
 public:
  // Lays its top view layer over `image` (the top view's picture).
  tTheoryDisplay(const tProgramData& data, QWidget* image);

  void SetShown(bool on);
  bool Shown() const { return shown_; }

  // The predictions for the scene now; nullptr while hidden.
  const tTheory* Current();
  // The top view's layer follows the scene (after a frame; every change asks for one).
  void Refresh();

  tTheoryLayer* Layer() const { return layer_; }

 private:
  const tProgramData& data_;
  tTheoryLayer* layer_ = nullptr;
  tTheoryCache cache_;
  bool shown_ = false;
  uint64_t layerVersion_ = 0;  // the cache's version the layer shows; 0 for none
};
