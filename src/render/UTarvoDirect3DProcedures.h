#pragma once
// The renderer: one frame of the 3D view drawn through the 3D layer — the
// lights, view and projection, then the passes: sky box, tank and
// surroundings, prisms, walls, the water surface and the screens. Every mesh
// is rebuilt from the program's data in every frame.

#include <cstdint>
#include <functional>
#include <memory>

#include "Device3D.h"
#include "ObjectList.h"
#include "TarvoCanvas.h"
#include "UTarvoData.h"
#include "UTarvoRippleTankProcedures.h"

// ---- Vertices and colours ----

// a * 2^24 + r * 2^16 + g * 2^8 + b; each component 0..255.
uint32_t ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b);
// Position, colour and texture coordinates; the normal is left as it was.
void MakeVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv);
// The same with the normal (0, 0, 1): lit surfaces are shaded as facing up.
void MakeLitVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv);

// The colour of the water vertex of cell (x, y) by the scene's colour scheme
// and contrast, alpha WaterAlpha, each component clamped to 0..255. A scheme
// name that matches none of the four leaves the outputs as they were.
void GetWaterColor(const tRippleTank& tank, const tScene& scene, int32_t x, int32_t y, int32_t& r,
                   int32_t& g, int32_t& b, int32_t& a);

// The named material of the surroundings and objects; unknown names give an
// all-zero material. `environmentAlpha` (0..255) sets the alpha components.
tMaterial MeshMaterial(const tString& name, int32_t environmentAlpha);

// The screen graph the screen pass refreshes every frame for the selected screen.
struct tScreenGraphTarget {
  tCanvas* Image = nullptr;  // nothing is drawn without an image
  tScreenGraphColors Colors{};
};

// One group of environment meshes. Nothing loads them, so their material
// count stays 0 and they are skipped; the pass still sets their placement.
struct tMeshGroup {
  uint32_t MaterialCount = 0;
};

class tRenderer {
 public:
  tRenderer(tDevice3D& device, tProgramData& data);
  ~tRenderer();

  // Read every frame.
  bool isDarkMode = false;                 // clear colour: white, or black with alpha 0
  const tObjectList* ObjectList = nullptr;  // the selection, for the screen graph
  tScreenGraphTarget ScreenGraph;

  // Renders and presents one frame for a view of width x height pixels.
  void RenderFrame(int32_t width, int32_t height);
  void SetupLights();
  void DrawScene(int32_t width, int32_t height);

  // The passes.
  void DrawWaterSurface();
  void DrawPrisms();
  void DrawWalls();
  void DrawScreens();
  void DrawSkybox();
  void DrawPool();
  void DrawEnvironment();
  void SetMeshMaterial(const tString& name);
  // Fills the wall texture for the wall `objectNr`; 0 on success.
  int32_t CreateWallTexture(int32_t objectNr);

  // Releases every resource the renderer holds and switches the decorations off.
  void Close();

  tDevice3D& Device() { return device_; }

 private:
  // Creates a vertex buffer for `count` vertices, fills it and makes it the
  // stream source; false when the buffer cannot be made.
  bool SetMeshVertices(const tVertex* vertices, uint32_t count);
  // The world z of the tank floor: (not Speed) / 3.
  float FloorZ() const;
  // Whether the meshes are drawn flat (2D view with the camera at rest).
  bool FlatMode() const;

  tDevice3D& device_;
  tProgramData& data_;
  std::unique_ptr<tBuffer3D> MeshVertexBuffer;
  std::unique_ptr<tBuffer3D> WaterIndexBuffer;
  std::unique_ptr<tTexture3D> WallTexture;
  // Texture slots of the surroundings; nothing loads them.
  tTexture3D* TankWallsTexture = nullptr;
  tTexture3D* TableTexture = nullptr;
  tTexture3D* PaperTexture = nullptr;
  tTexture3D* SkyboxTexture = nullptr;
  tTexture3D* TableMeshTexture = nullptr;
  tTexture3D* GlassTexture = nullptr;
  tTexture3D* BookPaperTexture = nullptr;
  tMeshGroup TableMesh, CandleMesh, InkWellMesh, BooksMesh;
};
