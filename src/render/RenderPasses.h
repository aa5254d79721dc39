#pragma once
// The passes of a frame, each a function of what it draws with: the device,
// the shared vertex buffer, the program's data and the facts of this frame.
// The renderer (UTarvoDirect3DProcedures.h) calls them in order.
// Implemented in WaterPass.cpp, ObjectPasses.cpp, Surroundings.cpp and
// OverlayPass.cpp.

#include <cstdint>
#include <memory>

#include "Decorations.h"
#include "Device3D.h"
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
  tMeshVertices& Mesh;       // the vertex buffer the meshes take turns in
  const tProgramData& Data;  // read only: the passes change no data
  bool Flat;                 // 2D view with the camera at rest: meshes lie near z = 0
  float FloorZ;              // world z of the tank floor, (not Speed) / 3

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

// The water mesh's memory, kept from frame to frame so that a frame allocates
// nothing on the processor's side while the tank keeps its size: the vertex
// and index arrays, sized for the tank in use (the indices rebuilt only when
// the tank size changes), and the index buffer.
class tWaterMesh {
 public:
  tWaterMesh();
  ~tWaterMesh();
  struct tArrays;
  tArrays& Arrays() { return *arrays_; }
  std::unique_ptr<tBuffer3D> IndexBuffer;

 private:
  std::unique_ptr<tArrays> arrays_;
};

// `display`: the heights now in the colour scheme's sign colours, or the
// intensity (Intensity.h) as a relief of the root mean square heights on the
// same scale, in the ordered colours of IntensityColor.
void DrawWaterPass(const tPassContext& pass, tWaterMesh& water,
                   tWaterDisplay display = tWaterDisplay::Displacement);

// ---- Objects ----

// The screen graph the screen pass refreshes every frame for the selected screen.
struct tScreenGraphTarget {
  tCanvas* Image = nullptr;  // nothing is drawn without an image
  tScreenGraphColors Colors{};
};

// Fills `texture` (made anew) with the dash pattern of the wall `wall`; 0 on success.
int32_t CreateWallTexture(const tPassContext& pass, std::unique_ptr<tTexture3D>& texture,
                          const tObjects& wall);
void DrawPrismPass(const tPassContext& pass);
void DrawWallPass(const tPassContext& pass, std::unique_ptr<tTexture3D>& wallTexture);
// `selectedObject`: index of the selected object, -1 for none.
void DrawScreenPass(const tPassContext& pass, int32_t selectedObject,
                    const tScreenGraphTarget& graph);

// ---- Surroundings ----

void DrawSkyboxPass(const tPassContext& pass, const tDecorations& decorations);
void DrawPoolPass(const tPassContext& pass, const tDecorations& decorations);
void DrawEnvironmentPass(const tPassContext& pass, const tDecorations& decorations);

// ---- Overlay ----

// The frame's camera and picture: the view and projection its passes drew
// with, and the picture's size in pixels.
struct tOverlayView {
  tMatrix View, Projection;
  int32_t Width = 0, Height = 0;
  // The surface the lines lie on: the heights now or the intensity's relief.
  tWaterDisplay Display = tWaterDisplay::Displacement;
};

// Draws `overlay` over the finished picture: no depth test, lines one pixel
// wide over a near-black halo, texts painted by `painter` (none without one).
// Leaves the depth test on, the world transform the identity and the view
// and projection as they were; an empty overlay sets no state at all.
void DrawOverlayPass(const tPassContext& pass, const tOverlay& overlay, tTextPainter* painter,
                     const tOverlayView& view);
