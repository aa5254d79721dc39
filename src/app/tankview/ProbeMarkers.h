#pragma once
// The probes' markers on the tank view: a small disc per probe in its colour
// with its number in white, centred on the probe's point. A marker is a
// handle (tTankHandle): it is dragged with the left button, and a right click
// on it is reported. What these do is the probe control's.
// Implemented in ProbeMarkers.cpp.

#include <QPoint>
#include <array>
#include <functional>

#include "Probes.h"

class tTankView;
class tTankHandle;

class tProbeMarkers {
 public:
  static constexpr int MarkerSize = 19;  // pixels

  explicit tProbeMarkers(tTankView& view);

  // A marker on each probe, the others hidden.
  void Show(const tProbes& probes);
  tTankHandle* Marker(int32_t number) const { return markers_[static_cast<size_t>(number - 1)]; }

  std::function<void(int32_t number, QPoint pixel)> OnDrag;  // picture pixels, button held
  std::function<void(int32_t number)> OnRelease;
  std::function<void(int32_t number, QPoint globalPosition)> OnRightClick;

 private:
  tTankView& view_;
  std::array<tTankHandle*, MaxProbes> markers_{};
};
