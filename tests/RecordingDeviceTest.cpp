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
