#pragma once
// A 3D device that draws nothing and remembers everything: every call in
// order, the current states, and for every draw the vertices it used (and the
// indices, with their format) with the states in force. Tests check what a pass drew without a GPU;
// the benchmark measures the processor's side of a frame with it. Implemented in
// RecordingDevice.cpp.

#include <map>
#include <string>
#include <vector>

#include "Device3D.h"

class tRecordingDevice final : public tDevice3D {
 public:
  // Everything a draw call saw.
  struct tDraw {
    tPrimitiveType Type;
    uint32_t PrimitiveCount;
    bool Indexed;
    std::vector<tVertex> Vertices;  // the vertices the draw used, in buffer order
    std::vector<uint32_t> Indices;  // indexed draws: the indices used, whatever their size
    uint32_t IndexFormat = 0;       // indexed draws: FormatIndex16 or FormatIndex32
    std::map<tRenderState, uint32_t> RenderStates;
    std::map<std::pair<uint32_t, tTextureStageState>, uint32_t> StageStates;
    std::map<std::pair<uint32_t, tSamplerState>, uint32_t> SamplerStates;
    tMatrix World, View, Projection;
    tMaterial Material;
    std::vector<uint16_t> Texels;    // stage 0 texture, level 0; empty without a texture
    std::vector<uint32_t> Texels32;  // the same of an A8R8G8B8 texture
    uint32_t TextureWidth = 0;
  };

  // ---- What was recorded ----
  std::vector<std::string> Calls;  // e.g. "SetRenderState 7 1", "DrawPrimitive 5 0 2"
  std::vector<tDraw> Draws;
  std::map<tRenderState, uint32_t> RenderStates;
  std::map<std::pair<uint32_t, tTextureStageState>, uint32_t> StageStates;
  std::map<std::pair<uint32_t, tSamplerState>, uint32_t> SamplerStates;
  std::map<tTransformType, tMatrix> Transforms;
  std::map<uint32_t, tLight> Lights;
  std::map<uint32_t, bool> LightsEnabled;
  tMaterial Material;
  uint32_t ClearColor = 0;
  int Presents = 0;
  int BuffersCreated = 0;

  // Makes the next buffer creations fail (nullptr), to test the passes' handling.
  bool FailBufferCreation = false;
  // When false only the states are kept: no call log and no draw snapshots,
  // so a benchmark measures the passes rather than the recording.
  bool KeepLog = true;

  // Forgets the calls and draws, keeps the states (as a device does between frames).
  void ClearLog();

  void BeginScene() override;
  void EndScene() override;
  void Present() override;
  void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) override;
  void SetRenderState(tRenderState state, uint32_t value) override;
  void SetTextureStageState(uint32_t stage, tTextureStageState state, uint32_t value) override;
  void SetSamplerState(uint32_t sampler, tSamplerState state, uint32_t value) override;
  void SetTransform(tTransformType type, const tMatrix& matrix) override;
  void SetLight(uint32_t index, const tLight& light) override;
  void LightEnable(uint32_t index, bool enable) override;
  void SetMaterial(const tMaterial& material) override;
  std::unique_ptr<tBuffer3D> CreateVertexBuffer(uint32_t bytes, uint32_t usage, uint32_t format,
                                                uint32_t pool) override;
  std::unique_ptr<tBuffer3D> CreateIndexBuffer(uint32_t bytes, uint32_t usage, uint32_t format,
                                               uint32_t pool) override;
  std::unique_ptr<tTexture3D> CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                            uint32_t usage, uint32_t format,
                                            uint32_t pool) override;
  void SetStreamSource(uint32_t stream, tBuffer3D* buffer, uint32_t offset,
                       uint32_t stride) override;
  void SetFVF(uint32_t format) override;
  void SetIndices(tBuffer3D* buffer) override;
  void SetTexture(uint32_t stage, tTexture3D* texture) override;
  void DrawPrimitive(tPrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) override;
  // Logs "DrawPrimitives N" and keeps a draw for each range, as DrawPrimitive keeps it.
  void DrawPrimitives(std::span<const tDrawRange> ranges) override;
  void DrawIndexedPrimitive(tPrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                            uint32_t vertexCount, uint32_t startIndex,
                            uint32_t primitiveCount) override;

 private:
  tDraw Snapshot(tPrimitiveType type, uint32_t count, bool indexed) const;
  // A draw of the stream's vertices from `startVertex` on.
  tDraw ArrayDraw(tPrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) const;
  void Log(std::string call);

  tBuffer3D* stream_ = nullptr;
  uint32_t streamOffset_ = 0;
  tBuffer3D* indices_ = nullptr;
  tTexture3D* texture_ = nullptr;
};
