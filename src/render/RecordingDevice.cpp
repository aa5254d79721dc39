/*
 * Stands in for a real graphics device in memory: nothing is rasterised, but calls become text
 * lines and draws become self-contained records. Setters store the current state even while
 * KeepLog is off; a draw then copies that state with the bound vertices, indices and texels, so
 * later changes cannot alter an earlier record. Bound buffers and textures are kept as plain
 * pointers, so they must stay alive until the last draw that uses them.
 */
#include "RecordingDevice.h"

#include <cstring>

#include "TexelMemory.h"

namespace {

// Plain memory standing in for a device buffer; an index buffer keeps its
// format (0 for a vertex buffer).
class tMemoryBuffer final : public tBuffer3D {
 public:
  // Storage starts zeroed, so bytes the caller never writes read back as 0 in a recorded draw.
  explicit tMemoryBuffer(uint32_t bytes, uint32_t indexFormat = 0)
      : bytes_(bytes, 0), indexFormat_(indexFormat) {}
  uint32_t Size() const override { return static_cast<uint32_t>(bytes_.size()); }
  uint32_t IndexFormat() const { return indexFormat_; }
  // Hands out the storage itself, so writes count immediately and Unlock has nothing to transfer.
  // The vector is never resized after construction, which keeps the pointer valid for the buffer's
  // lifetime.
  void* Lock() override { return bytes_.data(); }
  void Unlock() override {}
  // Copies `count` bytes from byte `offset` on to `to`; the caller keeps them
  // within Size(). A count of 0 touches nothing: an empty buffer or an empty
  // destination vector has no storage (data() may be null), and memcpy takes
  // no null pointer even for 0 bytes.
  void CopyOut(size_t offset, void* to, size_t count) const {
    if (count == 0) return;
    std::memcpy(to, bytes_.data() + offset, count);
  }
  // `count` indices from index `first` on, widened to 32 bits; the caller
  // keeps them within Size().
  template <typename T>
  void CopyIndices(size_t first, uint32_t* to, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
      T index;
      // Copying through a local T avoids reading the byte storage through a pointer of another
      // type. With 16-bit indices and first = 3, reading begins at byte 6.
      std::memcpy(&index, bytes_.data() + (first + i) * sizeof(T), sizeof(T));
      to[i] = index;
    }
  }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t indexFormat_;
};

// Texels of either format, handed over at once.
class tMemoryTexture final : public tTexelMemory {
 public:
  using tTexelMemory::tTexelMemory;
  int32_t UnlockRect() override { return 0; }
};

std::string Number(uint32_t v) { return std::to_string(v); }

}  // namespace

// Drops the records and counters only. States, transforms, lights and bound resources survive, so
// the next draw still captures what was set before the call.
void tRecordingDevice::ClearLog() {
  Calls.clear();
  Draws.clear();
  Presents = 0;
  BuffersCreated = 0;
}

// Appends unconditionally; callers test KeepLog first, which also spares them building the string.
void tRecordingDevice::Log(std::string call) { Calls.push_back(std::move(call)); }

void tRecordingDevice::BeginScene() {
  if (KeepLog) Log("BeginScene");
}
void tRecordingDevice::EndScene() {
  if (KeepLog) Log("EndScene");
}
void tRecordingDevice::Present() {
  ++Presents;
  if (KeepLog) Log("Present");
}

// The depth and stencil values are neither stored nor logged.
void tRecordingDevice::Clear(uint32_t flags, uint32_t color, float, uint32_t) {
  ClearColor = color;
  if (KeepLog) Log("Clear " + Number(flags) + " " + Number(color));
}

void tRecordingDevice::SetRenderState(tRenderState state, uint32_t value) {
  RenderStates[state] = value;
  if (KeepLog) Log("SetRenderState " + Number(static_cast<uint32_t>(state)) + " " + Number(value));
}

void tRecordingDevice::SetTextureStageState(uint32_t stage, tTextureStageState state,
                                            uint32_t value) {
  // The key is the pair of stage and state, so the same state on two stages holds two separate
  // values.
  StageStates[{stage, state}] = value;
  if (KeepLog)
    Log("SetTextureStageState " + Number(stage) + " " + Number(static_cast<uint32_t>(state)) + " " +
        Number(value));
}

void tRecordingDevice::SetSamplerState(uint32_t sampler, tSamplerState state, uint32_t value) {
  SamplerStates[{sampler, state}] = value;
  if (KeepLog)
    Log("SetSamplerState " + Number(sampler) + " " + Number(static_cast<uint32_t>(state)) + " " +
        Number(value));
}

void tRecordingDevice::SetTransform(tTransformType type, const tMatrix& matrix) {
  Transforms[type] = matrix;
  if (KeepLog) Log("SetTransform " + Number(static_cast<uint32_t>(type)));
}

void tRecordingDevice::SetLight(uint32_t index, const tLight& light) {
  Lights[index] = light;
  if (KeepLog) Log("SetLight " + Number(index));
}

void tRecordingDevice::LightEnable(uint32_t index, bool enable) {
  LightsEnabled[index] = enable;
  if (KeepLog) Log("LightEnable " + Number(index) + " " + Number(enable ? 1 : 0));
}

void tRecordingDevice::SetMaterial(const tMaterial& material) {
  Material = material;
  if (KeepLog) Log("SetMaterial");
}

// The request is logged before it can be refused, so a failed creation still appears in Calls,
// while BuffersCreated counts successes only.
std::unique_ptr<tBuffer3D> tRecordingDevice::CreateVertexBuffer(uint32_t bytes, uint32_t, uint32_t,
                                                                uint32_t) {
  if (KeepLog) Log("CreateVertexBuffer " + Number(bytes));
  if (FailBufferCreation) return nullptr;
  ++BuffersCreated;
  return std::make_unique<tMemoryBuffer>(bytes);
}

// The log names the bytes only, so a call of the 16-bit format reads as it
// always has; the draws record the format. Like the OpenGL device it makes
// no buffer of a format that is no index format.
std::unique_ptr<tBuffer3D> tRecordingDevice::CreateIndexBuffer(uint32_t bytes, uint32_t,
                                                               uint32_t format, uint32_t) {
  if (KeepLog) Log("CreateIndexBuffer " + Number(bytes));
  if (FailBufferCreation || IndexSizeOf(format) == 0) return nullptr;
  ++BuffersCreated;
  return std::make_unique<tMemoryBuffer>(bytes, format);
}

// FailBufferCreation has no effect here, and textures are not included in BuffersCreated.
std::unique_ptr<tTexture3D> tRecordingDevice::CreateTexture(uint32_t width, uint32_t height,
                                                            uint32_t, uint32_t, uint32_t format,
                                                            uint32_t) {
  if (KeepLog) Log("CreateTexture " + Number(width) + " " + Number(height));
  return std::make_unique<tMemoryTexture>(width, height, format);
}

// The stream number and stride are ignored: the latest call wins, and draws read the buffer as
// consecutive tVertex records.
void tRecordingDevice::SetStreamSource(uint32_t, tBuffer3D* buffer, uint32_t offset, uint32_t) {
  stream_ = buffer;
  streamOffset_ = offset;
  if (KeepLog) Log("SetStreamSource");
}

void tRecordingDevice::SetFVF(uint32_t format) {
  if (KeepLog) Log("SetFVF " + Number(format));
}

void tRecordingDevice::SetIndices(tBuffer3D* buffer) {
  indices_ = buffer;
  if (KeepLog) Log("SetIndices");
}

void tRecordingDevice::SetTexture(uint32_t stage, tTexture3D* texture) {
  // Draw records carry the texture of stage 0 only; binding to another stage leaves just a log
  // line.
  if (stage == 0) texture_ = texture;
  if (KeepLog) Log(std::string("SetTexture ") + Number(stage) + (texture ? " texture" : " none"));
}

// Captures everything a draw needs except its geometry, which the callers add. The state maps are
// copied whole, so each record stands on its own at the cost of one copy per draw.
tRecordingDevice::tDraw tRecordingDevice::Snapshot(tPrimitiveType type, uint32_t count,
                                                   bool indexed) const {
  tDraw draw{type,          count, indexed, {}, {},       0,  RenderStates, StageStates,
             SamplerStates, {},    {},      {}, Material, {}, {},           0};
  const auto transform = [&](tTransformType t) {
    // A transform that was never set is recorded as a default tMatrix; find looks it up without
    // inserting an entry.
    const auto found = Transforms.find(t);
    return found == Transforms.end() ? tMatrix{} : found->second;
  };
  draw.World = transform(tTransformType::World);
  draw.View = transform(tTransformType::View);
  draw.Projection = transform(tTransformType::Projection);
  // The cast gives null both for no texture and for one of another class, and the texel fields
  // then keep their initial values.
  if (auto* texture = dynamic_cast<const tMemoryTexture*>(texture_)) {
    draw.Texels = texture->Texels();
    draw.Texels32 = texture->Texels32();
    draw.TextureWidth = texture->Width();
  }
  return draw;
}

tRecordingDevice::tDraw tRecordingDevice::ArrayDraw(tPrimitiveType type, uint32_t startVertex,
                                                    uint32_t primitiveCount) const {
  tDraw draw = Snapshot(type, primitiveCount, false);
  if (auto* buffer = dynamic_cast<const tMemoryBuffer*>(stream_)) {
    const uint32_t count = VerticesOfPrimitives(type, primitiveCount);
    // A stream offset past the buffer's end leaves no vertex to record.
    const size_t bytes = buffer->Size() > streamOffset_ ? buffer->Size() - streamOffset_ : 0;
    // Whole vertices only: the division drops a partial one at the end.
    const size_t available = bytes / sizeof(tVertex);
    // Clamps the draw to what the buffer holds. With 10 vertices available, a start of 8 and 4
    // requested, 2 are recorded. The comparison comes before the subtraction because an unsigned
    // difference would wrap to a huge count when the start lies past the end.
    draw.Vertices.resize(
        std::min<size_t>(count, available > startVertex ? available - startVertex : 0));
    // When nothing is left the count is 0 and CopyOut returns before using the offset, which may
    // then lie beyond the storage.
    buffer->CopyOut(streamOffset_ + size_t{startVertex} * sizeof(tVertex), draw.Vertices.data(),
                    draw.Vertices.size() * sizeof(tVertex));
  }
  return draw;
}

void tRecordingDevice::DrawPrimitive(tPrimitiveType type, uint32_t startVertex,
                                     uint32_t primitiveCount) {
  // With logging off a draw costs nothing: no state or geometry is copied.
  if (!KeepLog) return;
  Log("DrawPrimitive " + Number(static_cast<uint32_t>(type)) + " " + Number(startVertex) + " " +
      Number(primitiveCount));
  Draws.push_back(ArrayDraw(type, startVertex, primitiveCount));
}

// A batch writes one log line but one record per range: three ranges give "DrawPrimitives 3" and
// three entries in Draws.
void tRecordingDevice::DrawPrimitives(std::span<const tDrawRange> ranges) {
  if (!KeepLog) return;
  Log("DrawPrimitives " + Number(static_cast<uint32_t>(ranges.size())));
  for (const tDrawRange& range : ranges)
    Draws.push_back(ArrayDraw(range.Type, range.StartVertex, range.PrimitiveCount));
}

void tRecordingDevice::DrawIndexedPrimitive(tPrimitiveType type, int32_t, uint32_t,
                                            uint32_t vertexCount, uint32_t startIndex,
                                            uint32_t primitiveCount) {
  if (!KeepLog) return;
  Log("DrawIndexedPrimitive " + Number(static_cast<uint32_t>(type)) + " " + Number(vertexCount) +
      " " + Number(primitiveCount));
  tDraw draw = Snapshot(type, primitiveCount, true);
  if (auto* buffer = dynamic_cast<const tMemoryBuffer*>(stream_)) {
    const size_t available = buffer->Size() / sizeof(tVertex);
    draw.Vertices.resize(std::min<size_t>(vertexCount, available));
    buffer->CopyOut(0, draw.Vertices.data(), draw.Vertices.size() * sizeof(tVertex));
  }
  auto* buffer = dynamic_cast<const tMemoryBuffer*>(indices_);
  // A buffer whose format is no index format is skipped, which also keeps the division below from
  // dividing by zero.
  if (buffer && IndexSizeOf(buffer->IndexFormat()) != 0) {
    const uint32_t format = buffer->IndexFormat();
    const size_t count = VerticesOfPrimitives(type, primitiveCount);
    const size_t available = buffer->Size() / IndexSizeOf(format);
    // Same clamp as for vertices: a 16-bit buffer of 12 bytes holds 6 indices, so a start of 4
    // with 3 requested records 2.
    draw.Indices.resize(std::min(count, available > startIndex ? available - startIndex : 0));
    // Kept because the recorded indices are all widened to 32 bits and no longer show their width
    // in the buffer.
    draw.IndexFormat = format;
    if (format == FormatIndex32)
      buffer->CopyIndices<uint32_t>(startIndex, draw.Indices.data(), draw.Indices.size());
    else
      buffer->CopyIndices<uint16_t>(startIndex, draw.Indices.data(), draw.Indices.size());
  }
  Draws.push_back(std::move(draw));
}
