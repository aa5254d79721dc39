#pragma once
// The vertices every pass builds its meshes from, and the one vertex buffer
// the meshes of a frame take turns in.
// Implemented in MeshVertices.cpp.

#include <cstdint>
#include <memory>

#include "Device3D.h"

// a * 2^24 + r * 2^16 + g * 2^8 + b; each component 0..255.
uint32_t ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b);
// Position, colour and texture coordinates; the normal is left as it was.
void MakeVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv);
// The same with the normal (0, 0, 1): lit surfaces are shaded as facing up.
void MakeLitVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv);

// The vertex buffer of the mesh being drawn. Each mesh releases the previous
// buffer and makes its own, so at most one is alive between draws.
class tMeshVertices {
 public:
  // Makes a buffer for `count` vertices, fills it and makes it stream 0 with
  // the vertex format; false when the device cannot make it.
  bool Upload(tDevice3D& device, const tVertex* vertices, uint32_t count);
  // Releases the previous buffer and makes an empty one of `bytes` for the
  // caller to fill; nullptr when the device cannot make it.
  tBuffer3D* Replace(tDevice3D& device, uint32_t bytes);
  void Release() { buffer_.reset(); }

 private:
  std::unique_ptr<tBuffer3D> buffer_;
};
