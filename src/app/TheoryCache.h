#pragma once
// The theory's predictions for the scene (Theory.h), computed again only
// when what they depend on changed: the objects (not their running phases
// and timers), the tank's speed, the grid, the mode, and the wall and speed
// maps (a drag moves an object before its walls are redrawn). Asking every
// frame costs a comparison of the small object table and one pass over the
// maps. Implemented in TheoryCache.cpp.

#include <cstdint>

#include "TarvoRecords.h"
#include "Theory.h"
#include "UserTexts.h"

class tTheoryCache {
 public:
  // The predictions for this scene.
  const tTheory& For(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);
  // Counts the computations: a new value means new predictions.
  uint64_t Version() const { return version_; }
  // The predictions last computed (empty before the first For).
  const tTheory& Last() const { return theory_; }

 private:
  struct tKey {
    tObjectTable Objects;  // with CurrentAngle and LastTimer at 0
    int32_t Speed = 0;
    int32_t SizeX = 0, SizeY = 0;
    tPhysicsMode Mode = tPhysicsMode::Classic;
    uint64_t Maps = 0;  // a fingerprint of the wall and speed maps
    // The language of the legend and the labels: another one predicts anew.
    tTranslateFunction Language = nullptr;
    bool operator==(const tKey&) const = default;
  };
  static tKey KeyOf(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);

  bool valid_ = false;
  tKey key_;
  tTheory theory_;
  uint64_t version_ = 0;
};
