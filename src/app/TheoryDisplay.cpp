#include "TheoryDisplay.h"

#include "TheoryLayer.h"

tTheoryDisplay::tTheoryDisplay(const tProgramData& data, QWidget* image)
    : data_(data), layer_(new tTheoryLayer(image)) {
  layer_->lower();  // under the ruler and the probes' marks
}

void tTheoryDisplay::SetShown(bool on) {
  shown_ = on;
  layerVersion_ = 0;
  if (on) {
    Refresh();
  } else {
    layer_->Show({});
  }
}

const tTheory* tTheoryDisplay::Current() {
  if (!shown_) return nullptr;
  const tRippleTank& tank = *data_.RippleTank;
  return &cache_.For(tank, data_.Objects, tank.PhysicsMode);
}

void tTheoryDisplay::Refresh() {
  const tTheory* theory = Current();
  if (!theory || cache_.Version() == layerVersion_) return;
  layer_->Show(theory->Lines);
  layerVersion_ = cache_.Version();
}
