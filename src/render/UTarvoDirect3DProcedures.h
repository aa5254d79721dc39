#pragma once
// The renderer: one frame of the 3D view drawn through the 3D layer — the
// lights, view and projection, then the passes: sky box, tank and
// surroundings, prisms, walls, the water surface, the screens and the
// overlay on top. Every mesh is rebuilt from the program's data in every
// frame, into buffers and textures kept from frame to frame. A frame first
// builds the tank's surface when a step has left it stale
// (UpdateSurfaceIfStale) and from it the display mesh (DisplaySurface.h)
// that the water and the overlay are drawn on.
// Implemented in Frame.cpp (the frame and the order of the passes); the
// passes are in RenderPasses.h, the shared pieces in MeshVertices.h and
// Materials.h, the unloaded decorations in Decorations.h.

#include <cstdint>
#include <memory>

#include "Decorations.h"
#include "Device3D.h"
#include "Materials.h"
#include "MeshVertices.h"
#include "RenderPasses.h"
#include "UTarvoData.h"
#include "ViewFraming.h"

// The colour of the water vertex of cell (x, y) by the scene's colour scheme
// and contrast, alpha WaterAlpha, each component clamped to 0..255, from the
// surface as last built (UpdateSurfaceIfStale). A scheme
// name that matches none of the four leaves the outputs as they were.
void GetWaterColor(const tRippleTank& tank, const tScene& scene, int32_t x, int32_t y, int32_t& r,
                   int32_t& g, int32_t& b, int32_t& a);

class tRenderer {
 public:
  tRenderer(tDevice3D& device, tProgramData& data);
  ~tRenderer();

  // Set by the window; read every frame.
  bool isDarkMode = false;      // clear colour: white, or black with alpha 0
  int32_t SelectedObject = -1;  // index of the selected object, for the screen graph
  tWaterDisplay WaterDisplay = tWaterDisplay::Displacement;
  tScreenGraphTarget ScreenGraph;
  // Drawn over every frame (lines, labels, markers, corner texts); the
  // window fills it before each frame.
  tOverlay Overlay;
  // Paints the overlay's texts; without one the overlay draws no text. Not owned.
  tTextPainter* Text = nullptr;
  // Pixels at the top of the view that the 2D view leaves free for what lies
  // over it (the window's play strip): the picture shrinks about its bottom
  // edge to fit below them. 0 (pictures, films): the whole view.
  int32_t TopInset2D = 0;
  // Fills the view with the tank (ViewFraming.h); the window's setting
  // "Wanne einpassen" asks for it in the presentation, pictures and films.
  bool FitTank = false;
  // The view and projection of the last frame drawn, and where its water
  // lies: what a click on the view is measured against.
  const tOverlayView& LastView() const { return lastView_; }
  const tFraming& LastFraming() const { return lastFraming_; }

  // Renders and presents one frame for a view of width x height pixels.
  void RenderFrame(int32_t width, int32_t height);
  void SetupLights();
  void DrawScene(int32_t width, int32_t height);

  // The passes, with this frame's facts. The water and the overlay draw on
  // the surface of the tank now (built first; DrawScene builds it once for
  // all of its passes).
  void DrawWaterSurface() {
    PrepareSurface();
    DrawWaterPass(Pass(), water_);
  }
  void DrawPrisms() { DrawPrismPass(Pass(), objects_); }
  void DrawWalls() { DrawWallPass(Pass(), objects_); }
  void DrawScreens() { DrawScreenPass(Pass(), objects_, SelectedObject, ScreenGraph); }
  void DrawOverlay(const tOverlayView& view) {
    PrepareSurface();
    DrawOverlayPass(Pass(), Overlay, Text, view, texts_);
  }
  void DrawSkybox() { DrawSkyboxPass(Pass(), decorations_); }
  void DrawPool() { DrawPoolPass(Pass(), decorations_); }
  void DrawEnvironment() { DrawEnvironmentPass(Pass(), decorations_); }
  void SetMeshMaterial(const tString& name) { Pass().SetMaterial(name); }
  // Makes the (first) walls' texture hold the pattern of the wall `objectNr`
  // alone; 0 on success, -1 for an index outside the table.
  int32_t CreateWallTexture(int32_t objectNr);

  // The display mesh of the last frame (or pass) drawn.
  const tDisplaySurface& Surface() const { return surface_; }

  // Releases every resource the renderer holds and switches the decorations off.
  void Close();

  tDevice3D& Device() { return device_; }

 private:
  tPassContext Pass();
  // The tank's surface when stale, then the display mesh from it.
  void PrepareSurface();

  tDevice3D& device_;
  tProgramData& data_;
  tMeshVertices mesh_;
  tDisplaySurface surface_;
  tWaterMesh water_;
  tObjectMeshes objects_;
  tTextTextures texts_;
  tOverlayView lastView_;
  tFraming lastFraming_;
  tDecorations decorations_;
};
