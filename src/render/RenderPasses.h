#pragma once
// The passes of a frame, each a function of what it draws with: the device,
// the vertex buffers the small meshes share, the program's data, the facts
// of this frame and what the pass keeps from frame to frame.
// The renderer (UTarvoDirect3DProcedures.h) calls them in order.
// Implemented in WaterPass.cpp, ObjectPasses.cpp, Surroundings.cpp and
// OverlayPass.cpp.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Decorations.h"
#include "Device3D.h"
#include "DisplaySurface.h"
#include "Intensity.h"
#include "Materials.h"
#include "MeshVertices.h"
#include "Overlay.h"
#include "TarvoCanvas.h"
#include "TextPainter.h"
#include "UTarvoData.h"
#include "UTarvoRippleTankProcedures.h"

// What every pass of one frame shares.
struct tPassContext {
  tDevice3D& Device;
  tMeshVertices& Mesh;             // the vertex buffers the small meshes take turns in
  const tProgramData& Data;        // read only: the passes change no data
  const tDisplaySurface& Surface;  // the water surface the frame draws, built once for it
  bool Flat;                       // 2D view with the camera at rest: meshes lie near z = 0
  float FloorZ;                    // world z of the tank floor, (not Speed) / 3

  // Sets the named material with the scene's current EnvironmentAlpha.
  void SetMaterial(const tString& name) const {
    Device.SetMaterial(MeshMaterial(name, Data.Scene.EnvironmentAlpha));
  }
};

// The world z of the tank floor for the tank's speed: (not Speed) / 3.
float FloorZOf(const tRippleTank& tank);
// Whether the meshes are drawn flat: the 2D view with the camera at rest.
bool IsFlatMode(const tRippleTank& tank, const tCamera& camera);

// ---- Water ----

// The water mesh's buffers, kept from frame to frame so that a frame makes no
// buffer while their sizes stay: the vertices are written anew into the
// vertex buffer, the indices only for a new size of the display mesh; and
// the texture of the top view of a fine tank, a texel per cell.
struct tWaterMesh {
  std::unique_ptr<tBuffer3D> VertexBuffer, IndexBuffer;
  uint32_t IndexFormat = 0;                // of IndexBuffer
  int32_t IndexSizeX = 0, IndexSizeY = 0;  // the display mesh the indices are for, 0 for none
  std::unique_ptr<tTexture3D> Cells;
};

// The frame's display mesh (pass.Surface): the heights now in the colour
// scheme's sign colours, or the intensity (Intensity.h) as a relief of the
// root mean square heights on the same scale, in the ordered colours of
// IntensityColor. In the flat top view at rest a tank finer than the display
// mesh is drawn solid as one quad whose texture has a texel per cell in the
// colour its vertex would have, filtered linearly: the picture of a vertex
// per cell (within a few levels of colour, where the filter and the
// triangles interpolate differently) for the cost of one quad.
void DrawWaterPass(const tPassContext& pass, tWaterMesh& water);

// ---- Objects ----

// The screen graph the screen pass refreshes every frame for the selected screen.
struct tScreenGraphTarget {
  tCanvas* Image = nullptr;  // nothing is drawn without an image
  tScreenGraphColors Colors{};
};

// The most dash patterns one wall texture holds (rows of a texture: OpenGL
// 3.3 guarantees textures of 1024 x 1024).
inline constexpr size_t MaxWallPatterns = 1024;

// A wall's dash pattern, barrier and gap in tank percent, and whether it
// swallows (its barriers have a colour of their own).
struct tDashPattern {
  int32_t Barrier = 0, Gap = 0;
  bool Swallowing = false;
  auto operator<=>(const tDashPattern&) const = default;
};

// A texture of the walls: one row of 128 texels, one period of barrier and
// gap, for each dash pattern the walls of a frame have, in the order the
// walls first bring them; every wall's v coordinate picks its row. It is made
// only when the number of rows changes and filled only when the patterns
// change, so a frame whose walls stay makes and uploads no texture.
struct tWallTexture {
  std::unique_ptr<tTexture3D> Texture;
  std::vector<tDashPattern> Patterns;  // of each row, as filled
  uint16_t BarrierTexel = 0;           // the reflecting walls' barriers' texel, as filled
};

// What the object passes keep from frame to frame: the walls' textures (one
// for all walls while they have at most MaxWallPatterns patterns, and one
// more for each further MaxWallPatterns) and the arrays the meshes of a kind
// are gathered in before they go to the device in one draw call.
struct tObjectMeshes {
  std::vector<tWallTexture> WallTextures;
  std::vector<tVertex> Vertices;
  std::vector<tDrawRange> Ranges;
};

// Makes `texture` hold the dash pattern of the wall `wall` alone; 0 on success.
int32_t CreateWallTexture(const tPassContext& pass, tWallTexture& texture, const tObjects& wall);
void DrawPrismPass(const tPassContext& pass, tObjectMeshes& meshes);
void DrawWallPass(const tPassContext& pass, tObjectMeshes& meshes);
// `selectedObject`: index of the selected object, -1 for none.
void DrawScreenPass(const tPassContext& pass, tObjectMeshes& meshes, int32_t selectedObject,
                    const tScreenGraphTarget& graph);

// ---- Surroundings ----

// The alpha test's reference of every frame: a fragment with less alpha
// (out of 255) is discarded.
inline constexpr int32_t FrameAlphaRef = 2;

// The sky box has the surroundings' opacity; while that is below
// FrameAlphaRef the alpha test would discard every fragment of its six
// screen-filling quads, so the pass draws nothing (on a software renderer
// those quads cost most of a frame). The picture is the same.
void DrawSkyboxPass(const tPassContext& pass, const tDecorations& decorations);
void DrawPoolPass(const tPassContext& pass, const tDecorations& decorations);
void DrawEnvironmentPass(const tPassContext& pass, const tDecorations& decorations);

// ---- Overlay ----

// The frame's camera and picture: the view and projection its passes drew
// with, and the picture's size in pixels.
struct tOverlayView {
  tMatrix View, Projection;
  int32_t Width = 0, Height = 0;
};

// The textures of the overlay's texts, kept from frame to frame: the i-th text
// of a frame takes the i-th texture while its size stays and uploads its
// texels only when they changed (most texts stay from frame to frame).
struct tTextTextures {
  std::vector<std::unique_ptr<tTexture3D>> Textures;
  std::vector<std::vector<uint16_t>> Texels;  // as each texture holds them
};

// Draws `overlay` over the finished picture: no depth test, lines one pixel
// wide over a near-black halo on the frame's water surface (pass.Surface),
// texts painted by `painter` (none without one). Leaves the depth test on,
// the world transform the identity and the view and projection as they were;
// an empty overlay sets no state at all.
void DrawOverlayPass(const tPassContext& pass, const tOverlay& overlay, tTextPainter* painter,
                     const tOverlayView& view, tTextTextures& textures);
