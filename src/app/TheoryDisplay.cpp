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
  if (!shown_) return;
  // Every drawn frame asked Current() for its overlay just before, so the
  // cache is that frame's: no second key (a pass over both maps) per frame.
  // Only before the first frame is it asked here.
  if (cache_.Version() == 0) Current();
  if (cache_.Version() == layerVersion_) return;
  layer_->Show(cache_.Last().Lines);
  layerVersion_ = cache_.Version();
}
