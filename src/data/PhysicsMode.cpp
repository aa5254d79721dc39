#include "PhysicsMode.h"

const tString PhysicsModeLabel = u"Ausbreitung";

tString PhysicsModeDisplayName(tPhysicsMode mode) {
  return mode == tPhysicsMode::Faithful ? u"wellengetreu" : u"klassisch";
}

std::string_view PhysicsModeKey(tPhysicsMode mode) {
  return mode == tPhysicsMode::Faithful ? "faithful" : "classic";
}

std::optional<tPhysicsMode> PhysicsModeFromKey(std::string_view key) {
  for (tPhysicsMode mode : PhysicsModes)
    if (PhysicsModeKey(mode) == key) return mode;
  return std::nullopt;
}
