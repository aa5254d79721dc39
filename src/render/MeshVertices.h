#pragma once
// The vertices every pass builds its meshes from, and the vertex buffers the
// small meshes of a frame take turns in.
// Implemented in MeshVertices.cpp.

#include <cstdint>
#include <map>
#include <memory>

#include "Device3D.h"

// a * 2^24 + r * 2^16 + g * 2^8 + b; each component 0..255.
uint32_t ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b);
// Position, colour and texture coordinates; the normal is left as it was.
void MakeVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv);
// The same with the normal (0, 0, 1): lit surfaces are shaded as facing up.
void MakeLitVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv);

// Sampler 0's magnification and minification filter and its addressing in u and v.
void SetSampler(tDevice3D& device, uint32_t filter, uint32_t address);

// The vertex buffers of the meshes being drawn, kept from frame to frame: one
// for each size in bytes that a mesh of this frame or the last one had, so a
// frame that draws what the last one drew makes no buffer. A mesh refills the
// buffer of its size; the device keeps what earlier draws read from it (the
// OpenGL device gives the buffer new storage at every upload).
class tMeshVertices {
 public:
  // Fills the buffer for `count` vertices (made when there is none of that
  // size) and makes it stream 0 with the vertex format; false when the device
  // cannot make it.
  bool Upload(tDevice3D& device, const tVertex* vertices, uint32_t count);
  // A frame begins: the buffers of sizes no mesh of the last frame had go.
  void BeginFrame();
  void Release() { buffers_.clear(); }

 private:
  struct tKept {
    std::unique_ptr<tBuffer3D> Buffer;
    bool Used = false;  // by a mesh since the last BeginFrame
  };
  std::map<uint32_t, tKept> buffers_;  // by size in bytes
};
