/*
 * Fills in vertices and hands finished meshes to the device through buffers reused by byte size.
 * Upload finds or creates the buffer, copies the vertices and makes it the current stream. Meshes
 * of equal size share one buffer, so each must be drawn before the next such Upload. BeginFrame,
 * called once per frame, discards sizes that have gone unused.
 */
#include "MeshVertices.h"

#include <cstring>

uint32_t ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b) {
  // Unsigned arithmetic keeps an alpha of 128 or more from overflowing; (255, 0, 0, 128) gives
  // 0xFF000080.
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

void SetSampler(tDevice3D& device, uint32_t filter, uint32_t address) {
  device.SetSamplerState(0, tSamplerState::MagFilter, filter);
  device.SetSamplerState(0, tSamplerState::MinFilter, filter);
  device.SetSamplerState(0, tSamplerState::AddressU, address);
  device.SetSamplerState(0, tSamplerState::AddressV, address);
}

bool tMeshVertices::Upload(tDevice3D& device, const tVertex* vertices, uint32_t count) {
  const uint32_t bytes = count * static_cast<uint32_t>(sizeof(tVertex));
  // Inserts an empty entry for a new size, which is erased again if creation fails.
  tKept& kept = buffers_[bytes];
  if (!kept.Buffer)
    kept.Buffer = device.CreateVertexBuffer(bytes, UsageWriteOnly, VertexFormat, PoolDefault);
  if (!kept.Buffer) {
    buffers_.erase(bytes);
    return false;
  }
  kept.Used = true;
  // An empty mesh may pass a null pointer, which memcpy must not receive.
  if (bytes > 0) std::memcpy(kept.Buffer->Lock(), vertices, bytes);
  kept.Buffer->Unlock();
  device.SetStreamSource(0, kept.Buffer.get(), 0, sizeof(tVertex));
  device.SetFVF(VertexFormat);
  return true;
}

void tMeshVertices::BeginFrame() {
  // Must run before the marks are cleared, or every buffer would go.
  std::erase_if(buffers_, [](const auto& entry) { return !entry.second.Used; });
  for (auto& [bytes, kept] : buffers_) kept.Used = false;
}
