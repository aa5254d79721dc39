#pragma once
// The named materials of the lit passes and the surroundings. Their alpha
// components follow the scene's EnvironmentAlpha, so the surroundings fade in
// and out together.
// Implemented in Materials.cpp.

#include <cstdint>

#include "Device3D.h"
#include "TarvoRecords.h"

// The material `name`; unknown names give an all-zero material.
// `environmentAlpha` (0..255) sets the alpha components.
tMaterial MeshMaterial(const tString& name, int32_t environmentAlpha);
