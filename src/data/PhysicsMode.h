#pragma once
// The names of the propagation modes (tPhysicsMode, declared with the tank
// record in TarvoRecords.h): what the user sees and the words of the command
// line and the settings store.
// Implemented in PhysicsMode.cpp.

#include <array>
#include <optional>
#include <string_view>

#include "TarvoRecords.h"

// Both modes in the order a chooser lists them (the default first).
inline constexpr std::array<tPhysicsMode, 2> PhysicsModes = {tPhysicsMode::Classic,
                                                             tPhysicsMode::Faithful};

// The label of the setting in the tank section: "Ausbreitung".
extern const tString PhysicsModeLabel;

// What the user sees: "klassisch" or "wellengetreu".
tString PhysicsModeDisplayName(tPhysicsMode mode);

// The word of the command line and of the settings store: "classic" or
// "faithful".
std::string_view PhysicsModeKey(tPhysicsMode mode);

// The mode of a key; nothing for any other word (case matters).
std::optional<tPhysicsMode> PhysicsModeFromKey(std::string_view key);
