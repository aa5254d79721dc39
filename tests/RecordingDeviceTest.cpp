// What the recording device keeps of an indexed draw: the indices the draw
// reads, whatever their size, and the buffer's format; a format that is no
// index format gets no buffer, as on the OpenGL device.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordingDevice.h"

namespace {

struct IndexCase {
  const char* Name;
  uint32_t Format;
  std::vector<uint32_t> Stored;  // the buffer's indices, written in the format's size
  std::vector<uint32_t> Drawn;   // a strip of 2 triangles from index 1 on
};

class RecordedIndices : public ::testing::TestWithParam<IndexCase> {};

TEST_P(RecordedIndices, AreTheDrawsOwnReadInTheBuffersFormat) {
  const IndexCase& c = GetParam();
  tRecordingDevice device;
  const uint32_t size = IndexSizeOf(c.Format);
  auto indices = device.CreateIndexBuffer(static_cast<uint32_t>(c.Stored.size()) * size,
                                          UsageWriteOnly, c.Format, PoolDefault);
  ASSERT_NE(indices, nullptr);
  auto* bytes = static_cast<uint8_t*>(indices->Lock());
  for (size_t i = 0; i < c.Stored.size(); ++i) {
    const uint16_t narrow = static_cast<uint16_t>(c.Stored[i]);
    std::memcpy(bytes + i * size, size == 2 ? static_cast<const void*>(&narrow) : &c.Stored[i],
                size);
  }
  indices->Unlock();

  device.SetIndices(indices.get());
  device.DrawIndexedPrimitive(tPrimitiveType::TriangleStrip, 0, 0, 4, 1, 2);
  ASSERT_EQ(device.Draws.size(), 1u);
  EXPECT_EQ(device.Draws[0].IndexFormat, c.Format);
  EXPECT_EQ(device.Draws[0].Indices, c.Drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RecordedIndices,
    ::testing::Values(IndexCase{"Index16", FormatIndex16, {9, 0, 1, 65535, 3}, {0, 1, 65535, 3}},
                      IndexCase{"Index32",
                                FormatIndex32,
                                {9, 65536, 1, 249999, 70000, 5},
                                {65536, 1, 249999, 70000}},
                      // A buffer shorter than the draw gives the indices it has.
                      IndexCase{"Index32Short", FormatIndex32, {9, 65536, 1}, {65536, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RecordingDevice, MakesNoIndexBufferOfAnotherFormat) {
  tRecordingDevice device;
  for (const uint32_t format : {0u, 100u, 103u, FormatA4R4G4B4, VertexFormat}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(device.CreateIndexBuffer(12, UsageWriteOnly, format, PoolDefault), nullptr);
  }
  EXPECT_EQ(device.BuffersCreated, 0);
  EXPECT_NE(device.CreateIndexBuffer(12, UsageWriteOnly, FormatIndex32, PoolDefault), nullptr);
}

}  // namespace

// A draw keeps the vertices its primitives use: two per line of a list, one
// more than the lines of a strip.
TEST(RecordingDevice, LineDrawsKeepTheirVertices) {
  struct tCase {
    tPrimitiveType Type;
    uint32_t Lines;
    std::vector<float> Xs;  // x of the vertices recorded, from vertex 1 on
  };
  const tCase cases[] = {{tPrimitiveType::LineList, 2, {1, 2, 3, 4}},
                         {tPrimitiveType::LineStrip, 3, {1, 2, 3, 4}},
                         {tPrimitiveType::LineStrip, 1, {1, 2}}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.Type));
    tRecordingDevice device;
    std::vector<tVertex> vertices(6);
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i].X = static_cast<float>(i);
    const auto bytes = static_cast<uint32_t>(vertices.size() * sizeof(tVertex));
    auto buffer = device.CreateVertexBuffer(bytes, UsageWriteOnly, VertexFormat, PoolDefault);
    std::memcpy(buffer->Lock(), vertices.data(), bytes);
    buffer->Unlock();
    device.SetStreamSource(0, buffer.get(), 0, sizeof(tVertex));
    device.DrawPrimitive(c.Type, 1, c.Lines);
    ASSERT_EQ(device.Draws.size(), 1u);
    std::vector<float> xs;
    for (const tVertex& v : device.Draws[0].Vertices) xs.push_back(v.X);
    EXPECT_EQ(xs, c.Xs);
  }
}
