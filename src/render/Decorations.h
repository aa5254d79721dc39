#pragma once
// The decorations of the surroundings that nothing loads: the textures of the
// tank walls, table, paper and sky box and of the decoration meshes, and the
// four decoration meshes themselves (table, candles, ink well, books). The
// passes bind these slots and place the meshes every frame; while the slots
// are empty (no texture, no materials) the surroundings draw untextured and
// the meshes are skipped. A loader of such files would fill them here, and
// nowhere else.
// Header only.

#include <cstdint>

#include "Device3D.h"

// One decoration mesh. Its material count stays 0 while nothing loads it,
// which is what makes the environment pass skip it.
struct tMeshGroup {
  uint32_t MaterialCount = 0;
};

struct tDecorations {
  tTexture3D* TankWallsTexture = nullptr;  // floor and walls of the tank
  tTexture3D* TableTexture = nullptr;      // the table top under the tank
  tTexture3D* PaperTexture = nullptr;      // the sheet of paper on the table
  tTexture3D* SkyboxTexture = nullptr;
  tTexture3D* TableMeshTexture = nullptr;
  tTexture3D* GlassTexture = nullptr;  // ink well glass and book covers
  tTexture3D* BookPaperTexture = nullptr;
  tMeshGroup TableMesh, CandleMesh, InkWellMesh, BooksMesh;
};
