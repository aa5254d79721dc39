/*
 * Holds the fixed-function state between draws: the setters store values and make no graphics
 * calls, so different states can be set in any order before a draw. What depends on several of
 * them is worked out when asked for: StreamVertices from buffer, offset and stride, PackedLights
 * from the lights and the view matrix. DrawableRanges filters a batch against a vertex count such
 * as StreamVertices returns. Buffers and textures are kept as plain pointers and not owned.
 */
#include "ShaderDeviceStates.h"

std::vector<tVertexRange> DrawableRanges(std::span<const tDrawRange> ranges, uint64_t available) {
  std::vector<tVertexRange> drawable;
  for (const tDrawRange& range : ranges) {
    if (range.PrimitiveCount == 0) continue;
    const uint32_t count = VerticesOfPrimitives(range.Type, range.PrimitiveCount);
    // The sum is made in 64 bits because 32 could wrap: start 4294967295 with 3 vertices would
    // give 2 and pass. With 10 available, start 7 and count 3 just fit; start 8 drops the whole
    // range rather than shortening it.
    if (count == 0 || uint64_t{range.StartVertex} + count > available) continue;
    drawable.push_back({range.Type, range.StartVertex, count});
  }
  return drawable;
}

// Render states not set here start at 0 from the member's initialiser. The virtual call reaches
// this class's own SetRenderState, since a derived device is not constructed yet.
tShaderDeviceStates::tShaderDeviceStates() {
  // The classic fixed-function defaults.
  auto set = [this](tRenderState state, uint32_t value) { SetRenderState(state, value); };
  set(tRenderState::ZEnable, True3D);
  set(tRenderState::FillMode, FillSolid);
  set(tRenderState::SrcBlend, BlendOne);
  set(tRenderState::DestBlend, BlendZero);
  set(tRenderState::CullMode, CullCCW);
  set(tRenderState::AlphaFunc, CmpAlways);
  set(tRenderState::Lighting, True3D);
}

void tShaderDeviceStates::SetRenderState(tRenderState state, uint32_t value) {
  const uint32_t slot = static_cast<uint32_t>(state);
  if (slot < RenderStateSlots) renderStates_[slot] = value;
}

// Unlike the setter this has no range check: the state's number must be below RenderStateSlots.
uint32_t tShaderDeviceStates::RenderState(tRenderState state) const {
  return renderStates_[static_cast<uint32_t>(state)];
}

void tShaderDeviceStates::SetTextureStageState(uint32_t stage, tTextureStageState state,
                                               uint32_t value) {
  if (stage != 0) return;
  switch (state) {
    case tTextureStageState::ColorOp:
      colorOp_ = value;
      break;
    case tTextureStageState::AlphaOp:
      alphaOp_ = value;
      break;
    case tTextureStageState::AlphaArg1:
      alphaArg1_ = value;
      break;
  }
}

void tShaderDeviceStates::SetSamplerState(uint32_t sampler, tSamplerState state, uint32_t value) {
  if (sampler != 0) return;
  switch (state) {
    case tSamplerState::AddressU:
      addressU_ = value;
      break;
    case tSamplerState::AddressV:
      addressV_ = value;
      break;
    case tSamplerState::MagFilter:
      magFilter_ = value;
      break;
    case tSamplerState::MinFilter:
      minFilter_ = value;
      break;
  }
}

void tShaderDeviceStates::SetTransform(tTransformType type, const tMatrix& matrix) {
  switch (type) {
    case tTransformType::World:
      world_ = matrix;
      break;
    case tTransformType::View:
      view_ = matrix;
      break;
    case tTransformType::Projection:
      projection_ = matrix;
      break;
  }
}

void tShaderDeviceStates::SetLight(uint32_t index, const tLight& light) {
  if (index < MaxLights) lights_[index] = light;
}

void tShaderDeviceStates::LightEnable(uint32_t index, bool enable) {
  if (index < MaxLights) lightOn_[index] = enable;
}

void tShaderDeviceStates::SetMaterial(const tMaterial& material) { material_ = material; }

void tShaderDeviceStates::SetStreamSource(uint32_t stream, tBuffer3D* buffer, uint32_t offset,
                                          uint32_t stride) {
  if (stream != 0) return;
  stream_ = buffer;
  streamOffset_ = offset;
  streamStride_ = stride;
}

void tShaderDeviceStates::SetFVF(uint32_t /*format*/) {}

void tShaderDeviceStates::SetIndices(tBuffer3D* buffer) { indices_ = buffer; }

void tShaderDeviceStates::SetTexture(uint32_t stage, tTexture3D* texture) {
  if (stage == 0) texture_ = texture;
}

uint64_t tShaderDeviceStates::StreamVertices() const {
  if (stream_ == nullptr || streamStride_ < sizeof(tVertex)) return 0;
  // The last vertex needs its own bytes but not a full stride after it. If a vertex took 36 bytes,
  // a 76-byte buffer with stride 40 and offset 0 would hold (76 - 36) / 40 + 1 = 2. The comparison
  // below keeps the unsigned subtraction from wrapping.
  const uint64_t size = stream_->Size(), first = uint64_t{streamOffset_} + sizeof(tVertex);
  if (size < first) return 0;
  return (size - first) / streamStride_ + 1;
}

// Light positions go to view space with the view matrix of this draw.
tLightUniforms tShaderDeviceStates::PackedLights() const {
  tLightUniforms u;
  for (uint32_t i = 0; i < MaxLights; ++i) {
    const tLight& light = lights_[i];
    // A light of another type counts as off even when enabled; its values are packed all the same.
    u.On[i] = lightOn_[i] && light.Type == LightPoint ? 1 : 0;
    const tVector4f p = TransformPoint(light.Position, view_);
    const float rgb[4][3] = {{p.x, p.y, p.z},
                             {light.Diffuse.r, light.Diffuse.g, light.Diffuse.b},
                             {light.Specular.r, light.Specular.g, light.Specular.b},
                             {light.Ambient.r, light.Ambient.g, light.Ambient.b}};
    for (int c = 0; c < 3; ++c) {
      // Three floats per light, so light 2 fills elements 6 to 8; the factors take four, 8 to 11.
      u.Position[3 * i + c] = rgb[0][c];
      u.Diffuse[3 * i + c] = rgb[1][c];
      u.Specular[3 * i + c] = rgb[2][c];
      u.Ambient[3 * i + c] = rgb[3][c];
    }
    const float factors[4] = {light.Range, light.Attenuation0, light.Attenuation1,
                              light.Attenuation2};
    for (int c = 0; c < 4; ++c) u.Factors[4 * i + c] = factors[c];
  }
  return u;
}
