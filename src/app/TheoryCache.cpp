/*
 * Keeps one prediction and compares a key built from the current scene at every request; a match
 * returns the stored result, a mismatch replaces it.
 */
#include "TheoryCache.h"

#include "Portability.h"

namespace {

// FNV-1a over the active area of both maps.
uint64_t MapsFingerprint(const tRippleTank& tank) {
  // Keeps the loops from running over the maps with an invalid size.
  if (!HasValidTankSize(tank)) return 0;
  uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](uint32_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < tank.SizeY; ++y) {
      mix(static_cast<uint32_t>(tank.WallMap[x][y]));
      mix(BitCast<uint32_t>(tank.SpeedMap[x][y]));
    }
  return hash;
}

}  // namespace

tTheoryCache::tKey tTheoryCache::KeyOf(const tRippleTank& tank, const tObjectTable& objects,
                                       tPhysicsMode mode) {
  tKey key{objects,
           tank.Speed,
           tank.SizeX,
           tank.SizeY,
           mode,
           MapsFingerprint(tank),
           CurrentTextLanguage().Translate};
  // Cleared in the copy only; left in, either would force a new prediction whenever it changed.
  for (tObjects& object : key.Objects) {
    object.CurrentAngle = 0;
    object.LastTimer = 0;
  }
  return key;
}

const tTheory& tTheoryCache::For(const tRippleTank& tank, const tObjectTable& objects,
                                 tPhysicsMode mode) {
  tKey key = KeyOf(tank, objects, mode);
  if (!valid_ || !(key == key_)) {
    // Runs before the key is stored: if it throws, the old key stays and the next call tries
    // again.
    theory_ = PredictTheory(tank, objects, mode);
    key_ = std::move(key);
    valid_ = true;
    ++version_;
  }
  return theory_;
}
