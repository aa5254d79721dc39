/*
 * Maps the propagation modes to their display names and key words, and keys back to modes.
 */
#include "PhysicsMode.h"

#include "UserTexts.h"

const tString PhysicsModeLabel = VELMORA_TEXT16("Panels", "Ausbreitung");

tString PhysicsModeDisplayName(tPhysicsMode mode) {
  return mode == tPhysicsMode::Faithful ? VELMORA_TEXT16("Panels", "wellengetreu")
                                        : VELMORA_TEXT16("Panels", "klassisch");
}

std::string_view PhysicsModeKey(tPhysicsMode mode) {
  return mode == tPhysicsMode::Faithful ? "faithful" : "classic";
}

// Compares with what PhysicsModeKey returns, so both directions share one spelling; a mode absent
// from PhysicsModes would not be found.
std::optional<tPhysicsMode> PhysicsModeFromKey(std::string_view key) {
  for (tPhysicsMode mode : PhysicsModes)
    if (PhysicsModeKey(mode) == key) return mode;
  return std::nullopt;
}
