/*
 * Packs colours, fills vertices and hands finished meshes to the device. Upload gets a fresh
 * buffer from Replace, copies the vertices in and binds it, so a draw call can follow directly.
 */
#include "MeshVertices.h"

#include <cstring>

// Unsigned arithmetic keeps an alpha of 128 or more from overflowing; (255, 80, 80, 80) gives
// 0xFF505050.
uint32_t ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b) {
  return static_cast<uint32_t>(a) * (1u << 24) + static_cast<uint32_t>(r) * (1u << 16) +
         static_cast<uint32_t>(g) * (1u << 8) + static_cast<uint32_t>(b);
}

void MakeVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv) {
  vertex.X = x, vertex.Y = y, vertex.Z = z;
  vertex.Color = color;
  vertex.TU = tu, vertex.TV = tv;
}

void MakeLitVertex(tVertex& vertex, uint32_t color, float x, float y, float z, float tu, float tv) {
  MakeVertex(vertex, color, x, y, z, tu, tv);
  vertex.NX = 0.0f, vertex.NY = 0.0f, vertex.NZ = 1.0f;
}

tBuffer3D* tMeshVertices::Replace(tDevice3D& device, uint32_t bytes) {
  // The old buffer goes before the new one is made; if creation fails, none is left.
  buffer_.reset();
  buffer_ = device.CreateVertexBuffer(bytes, UsageWriteOnly, VertexFormat, PoolDefault);
  return buffer_.get();
}

bool tMeshVertices::Upload(tDevice3D& device, const tVertex* vertices, uint32_t count) {
  tBuffer3D* buffer = Replace(device, count * sizeof(tVertex));
  if (!buffer) return false;
  std::memcpy(buffer->Lock(), vertices, count * sizeof(tVertex));
  buffer->Unlock();
  device.SetStreamSource(0, buffer, 0, sizeof(tVertex));
  device.SetFVF(VertexFormat);
  return true;
}
