// The OpenGL device and the offscreen context, drawn for real (Mesa's
// llvmpipe under Xvfb in CI) and checked by reading the pixels back.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "GLDevice.h"
#include "OffscreenGL.h"
#include "RecordingDevice.h"

namespace {

constexpr int Side = 64;  // picture width and height in pixels
constexpr uint32_t White = 0xFFFFFFFF, Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF00FF00,
                   Blue = 0xFF0000FF, Grey = 0xFF808080;

// Normals face a viewer at the origin looking along +z.
tVertex Vertex(float x, float y, float z, uint32_t color, float tu = 0, float tv = 0) {
  return {x, y, z, 0, 0, -1, color, tu, tv};
}

// The rectangle (x0, y0)-(x1, y1) at depth z as a strip of two triangles that
// appear clockwise on the screen; u runs from u0 at x0 to u1 at x1.
std::vector<tVertex> Rect(float x0, float y0, float x1, float y1, float z, uint32_t color,
                          float u0 = 0, float u1 = 1) {
  return {Vertex(x0, y1, z, color, u0, 0), Vertex(x1, y1, z, color, u1, 0),
          Vertex(x0, y0, z, color, u0, 1), Vertex(x1, y0, z, color, u1, 1)};
}

// Pixel column and row of a point in normalised device coordinates (y up).
int Column(float x) { return static_cast<int>(std::floor((x + 1) / 2 * Side)); }
int Row(float y) { return static_cast<int>(std::floor((1 - y) / 2 * Side)); }
// The centre of pixel column `column` and row `row` in normalised device coordinates.
float CentreX(int column) { return (column + 0.5f) * 2 / Side - 1; }
float CentreY(int row) { return 1 - (row + 0.5f) * 2 / Side; }

// The primitives of `type` that `vertices` vertices make.
uint32_t PrimitivesOf(tPrimitiveType type, uint32_t vertices) {
  switch (type) {
    case tPrimitiveType::LineList:
      return vertices / 2;
    case tPrimitiveType::LineStrip:
      return vertices - 1;
    case tPrimitiveType::TriangleList:
      return vertices / 3;
    default:
      return vertices - 2;
  }
}

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

// Whether each of a, r, g, b of pixel (x, y) lies within `tolerance` of `expected`.
::testing::AssertionResult PixelIs(const QImage& picture, int x, int y, uint32_t expected,
                                   int tolerance = 1) {
  const uint32_t actual = picture.pixel(x, y);
  for (int shift : {24, 16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF),
              e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance)
      return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(actual)
                                           << ", expected " << Hex(expected);
  }
  return ::testing::AssertionSuccess();
}

int CountNot(const QImage& picture, uint32_t background) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != background;
  return count;
}

// A device on an offscreen picture of Side x Side pixels, drawing unlit,
// without culling and with the pixel alpha from the vertex colour (as a frame
// starts) unless a test says otherwise; every test ends without GL errors.
class GLDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(offscreen_.IsValid()) << offscreen_.ErrorText();
    ASSERT_TRUE(device_.Initialize()) << device_.ErrorText();
    device_.SetViewport(Side, Side);
    device_.SetRenderState(tRenderState::Lighting, False3D);
    device_.SetRenderState(tRenderState::CullMode, CullNone);
    device_.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaDiffuse);
  }
  void TearDown() override { EXPECT_EQ(device_.LastGLError(), 0u); }

  void ClearTo(uint32_t color) { device_.Clear(ClearTarget | ClearZBuffer, color, 1.0f, 0); }

  std::unique_ptr<tBuffer3D> MakeVertexBuffer(const std::vector<tVertex>& vertices) {
    const auto bytes = static_cast<uint32_t>(vertices.size() * sizeof(tVertex));
    auto buffer = device_.CreateVertexBuffer(bytes, UsageWriteOnly, VertexFormat, PoolDefault);
    if (buffer) {
      std::memcpy(buffer->Lock(), vertices.data(), bytes);
      buffer->Unlock();
    }
    return buffer;
  }

  // Draws all of `vertices` as `type` from a buffer of their own.
  void Draw(const std::vector<tVertex>& vertices,
            tPrimitiveType type = tPrimitiveType::TriangleStrip) {
    auto buffer = MakeVertexBuffer(vertices);
    ASSERT_NE(buffer, nullptr);
    const auto n = static_cast<uint32_t>(vertices.size());
    device_.SetStreamSource(0, buffer.get(), 0, sizeof(tVertex));
    device_.SetFVF(VertexFormat);
    device_.DrawPrimitive(type, 0, PrimitivesOf(type, n));
    device_.SetStreamSource(0, nullptr, 0, 0);
  }

  // A 128 x 1 texture: texels [0, 64) `left`, [64, 128) `right` (A4R4G4B4).
  std::unique_ptr<tTexture3D> MakeHalvesTexture(uint16_t left, uint16_t right) {
    auto texture = device_.CreateTexture(128, 1, 0, 0, FormatA4R4G4B4, PoolManaged);
    if (!texture) return nullptr;
    uint32_t pitch = 0;
    uint16_t* texels = texture->LockRect(pitch);
    if (texels == nullptr || pitch != 256) return nullptr;
    for (int k = 0; k < 128; ++k) texels[k] = k < 64 ? left : right;
    return texture->UnlockRect() == 0 ? std::move(texture) : nullptr;
  }

  void SetCamera(const tVector3f& eye, const tVector3f& at) {
    device_.SetTransform(tTransformType::View, MatrixLookAtLH(eye, at, {0, 0, 1}));
    device_.SetTransform(tTransformType::Projection,
                         MatrixPerspectiveFovLH(3.1415927f / 4, 1.0f, 1.0f, 1000.0f));
  }

  QImage Picture() { return offscreen_.Grab(); }

  tOffscreenGL offscreen_{Side, Side};
  tGLDevice device_;
};

}  // namespace

TEST(GLOffscreen, GivesPictureOfRequestedSizeOrSaysWhyNot) {
  tOffscreenGL offscreen(40, 30);
  ASSERT_TRUE(offscreen.IsValid()) << offscreen.ErrorText();
  const QImage picture = offscreen.Grab();
  EXPECT_EQ(picture.size(), QSize(40, 30));
  EXPECT_EQ(picture.format(), QImage::Format_ARGB32);

  tOffscreenGL empty(0, 30);
  EXPECT_FALSE(empty.IsValid());
  EXPECT_FALSE(empty.ErrorText().empty());
  EXPECT_TRUE(empty.Grab().isNull());
}

TEST(GLDeviceSetup, InitializeNeedsACurrentContext) {
  tOffscreenGL offscreen(8, 8);
  ASSERT_TRUE(offscreen.IsValid()) << offscreen.ErrorText();
  offscreen.DoneCurrent();
  tGLDevice device;
  EXPECT_FALSE(device.Initialize());
  EXPECT_EQ(device.ErrorText(), "Es ist kein OpenGL-Kontext aktiv.");
  EXPECT_EQ(device.CreateVertexBuffer(36, UsageWriteOnly, VertexFormat, PoolDefault), nullptr);
  device.Clear(ClearTarget, Black, 1.0f, 0);  // does nothing, does not crash

  ASSERT_TRUE(offscreen.MakeCurrent());
  EXPECT_TRUE(device.Initialize()) << device.ErrorText();
}

TEST_F(GLDevice, ClearSetsEveryPixelToTheColourAndAlpha) {
  for (uint32_t color : {White, 0x00000000u, 0x80336699u}) {
    SCOPED_TRACE(Hex(color));
    ClearTo(color);
    const QImage picture = Picture();
    for (auto [x, y] : {std::pair{0, 0}, {Side - 1, 0}, {Side / 2, Side / 2}, {0, Side - 1}})
      EXPECT_TRUE(PixelIs(picture, x, y, color, 0));
  }
}

TEST_F(GLDevice, DrawsListsStripsAndFansInVertexColourWhereTheyLie) {
  const uint32_t c = 0xFF3366CC;
  struct tCase {
    const char* Name;
    tPrimitiveType Type;
    std::vector<tVertex> Vertices;
    std::pair<float, float> Inside, Outside;  // points in device coordinates
  };
  const auto tl = Vertex(-0.5f, 0.5f, 0.5f, c), tr = Vertex(0.5f, 0.5f, 0.5f, c),
             bl = Vertex(-0.5f, -0.5f, 0.5f, c), br = Vertex(0.5f, -0.5f, 0.5f, c);
  const tCase cases[] = {
      {"list", tPrimitiveType::TriangleList, {tl, tr, bl, tr, br, bl}, {0.4f, -0.4f}, {0.7f, 0}},
      {"strip", tPrimitiveType::TriangleStrip, {tl, tr, bl, br}, {0.4f, -0.4f}, {0, 0.7f}},
      {"fan", tPrimitiveType::TriangleFan, {tl, tr, br, bl}, {-0.4f, -0.4f}, {-0.7f, 0}},
      // One triangle over the lower left half: +y is up on the screen.
      {"lower left triangle",
       tPrimitiveType::TriangleList,
       {Vertex(-1, -1, 0.5f, c), Vertex(-1, 1, 0.5f, c), Vertex(1, -1, 0.5f, c)},
       {-0.8f, -0.8f},
       {0.8f, 0.8f}},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    ClearTo(White);
    Draw(test.Vertices, test.Type);
    const QImage picture = Picture();
    EXPECT_TRUE(PixelIs(picture, Column(test.Inside.first), Row(test.Inside.second), c, 0));
    EXPECT_TRUE(PixelIs(picture, Column(test.Outside.first), Row(test.Outside.second), White, 0));
  }
}

// Lines run through the centres of the pixels they join, one pixel wide, and
// leave the pixels beside them alone.
TEST_F(GLDevice, DrawsLineListsAndStripsOnePixelWideInVertexColour) {
  const uint32_t c = 0xFF3366CC;
  const auto at = [c](int column, int row) {
    return Vertex(CentreX(column), CentreY(row), 0.5f, c);
  };
  struct tCase {
    const char* Name;
    tPrimitiveType Type;
    std::vector<tVertex> Vertices;
    std::vector<std::pair<int, int>> On, Off;  // pixel column, row
  };
  const tCase cases[] = {
      {"list: two separate lines",
       tPrimitiveType::LineList,
       {at(5, 20), at(50, 20), at(30, 40), at(30, 60)},
       {{10, 20}, {45, 20}, {30, 45}, {30, 55}},
       {{10, 19}, {10, 21}, {29, 45}, {31, 45}, {30, 30}}},
      {"strip: an L through three points",
       tPrimitiveType::LineStrip,
       {at(40, 10), at(40, 50), at(60, 50)},
       {{40, 30}, {50, 50}},
       {{41, 30}, {50, 49}, {50, 30}}},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    ClearTo(White);
    Draw(test.Vertices, test.Type);
    const QImage picture = Picture();
    for (const auto& [column, row] : test.On) EXPECT_TRUE(PixelIs(picture, column, row, c, 0));
    for (const auto& [column, row] : test.Off) EXPECT_TRUE(PixelIs(picture, column, row, White, 0));
  }
}

namespace {

// An index buffer of `format` holding `indices`.
std::unique_ptr<tBuffer3D> MakeIndexBuffer(tDevice3D& device, uint32_t format,
                                           const std::vector<uint32_t>& indices) {
  const uint32_t size = IndexSizeOf(format);
  auto buffer = device.CreateIndexBuffer(static_cast<uint32_t>(indices.size()) * size,
                                         UsageWriteOnly, format, PoolDefault);
  if (!buffer) return nullptr;
  auto* bytes = static_cast<uint8_t*>(buffer->Lock());
  for (size_t i = 0; i < indices.size(); ++i) {
    const auto narrow = static_cast<uint16_t>(indices[i]);
    std::memcpy(bytes + i * size, size == 2 ? static_cast<const void*>(&narrow) : &indices[i],
                size);
  }
  buffer->Unlock();
  return buffer;
}

}  // namespace

TEST_F(GLDevice, IndexedDrawsUseStartIndexAndBaseVertexInBothIndexSizes) {
  // Vertices 0 and 1 cover the whole picture in red; 2 to 5 are a green
  // rectangle in the middle; the index buffer starts with two unused entries.
  std::vector<tVertex> vertices = {Vertex(-1, 1, 0.5f, Red), Vertex(3, 1, 0.5f, Red)};
  for (const tVertex& v : Rect(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, Green)) vertices.push_back(v);
  auto vertexBuffer = MakeVertexBuffer(vertices);
  ASSERT_NE(vertexBuffer, nullptr);
  struct tCase {
    std::vector<uint32_t> Indices;
    int32_t BaseVertex;
    uint32_t Centre;
  };
  const tCase cases[] = {
      {{7, 7, 0, 1, 2, 3}, 2, Green},
      {{7, 7, 2, 3, 4, 5}, 0, Green},
      {{7, 7, 2, 3, 4, 9}, 0, White},   // an index beyond the vertices: nothing drawn
      {{7, 7, 0, 1, 2, 3}, -1, White},  // base vertex makes an index negative
  };
  for (const uint32_t format : {FormatIndex16, FormatIndex32}) {
    for (const tCase& test : cases) {
      SCOPED_TRACE("format " + std::to_string(format) + ", base " +
                   std::to_string(test.BaseVertex));
      auto indexBuffer = MakeIndexBuffer(device_, format, test.Indices);
      ASSERT_NE(indexBuffer, nullptr);
      ClearTo(White);
      device_.SetStreamSource(0, vertexBuffer.get(), 0, sizeof(tVertex));
      device_.SetIndices(indexBuffer.get());
      device_.DrawIndexedPrimitive(tPrimitiveType::TriangleStrip, test.BaseVertex, 0, 4, 2, 2);
      const QImage picture = Picture();
      EXPECT_TRUE(PixelIs(picture, Side / 2, Side / 2, test.Centre, 0));
      EXPECT_TRUE(PixelIs(picture, 2, 2, White, 0));
    }
  }
}

// Past vertex 65535 only 32-bit indices reach: the green rectangle lies
// there, a red one at the vertices that indices cut to 16 bits would name.
TEST_F(GLDevice, ThirtyTwoBitIndicesReachVerticesBeyond65535) {
  constexpr uint32_t Far = 65536 + 70;
  std::vector<tVertex> vertices(Far + 4, Vertex(0, 0, 0.5f, Black));  // degenerate elsewhere
  const std::vector<tVertex> red = Rect(-1, -1, 1, 1, 0.5f, Red);
  const std::vector<tVertex> green = Rect(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, Green);
  std::copy(red.begin(), red.end(), vertices.begin() + 70);
  std::copy(green.begin(), green.end(), vertices.begin() + Far);
  auto vertexBuffer = MakeVertexBuffer(vertices);
  ASSERT_NE(vertexBuffer, nullptr);
  auto indexBuffer = MakeIndexBuffer(device_, FormatIndex32, {Far, Far + 1, Far + 2, Far + 3});
  ASSERT_NE(indexBuffer, nullptr);

  ClearTo(White);
  device_.SetStreamSource(0, vertexBuffer.get(), 0, sizeof(tVertex));
  device_.SetIndices(indexBuffer.get());
  device_.DrawIndexedPrimitive(tPrimitiveType::TriangleStrip, 0, 0, Far + 4, 0, 2);
  const QImage picture = Picture();
  EXPECT_TRUE(PixelIs(picture, Side / 2, Side / 2, Green, 0));
  EXPECT_TRUE(PixelIs(picture, 2, 2, White, 0));

  // One vertex fewer in the stream: the last index names none, nothing is drawn.
  vertices.pop_back();
  auto shortBuffer = MakeVertexBuffer(vertices);
  ClearTo(White);
  device_.SetStreamSource(0, shortBuffer.get(), 0, sizeof(tVertex));
  device_.DrawIndexedPrimitive(tPrimitiveType::TriangleStrip, 0, 0, Far + 3, 0, 2);
  EXPECT_EQ(CountNot(Picture(), White), 0);
}

TEST_F(GLDevice, DrawsNothingFromMissingShortOrForeignSources) {
  auto buffer = MakeVertexBuffer(Rect(-1, -1, 1, 1, 0.5f, Red));
  ASSERT_NE(buffer, nullptr);
  tRecordingDevice recorder;
  auto foreign = recorder.CreateVertexBuffer(144, UsageWriteOnly, VertexFormat, PoolDefault);
  std::memcpy(foreign->Lock(), Rect(-1, -1, 1, 1, 0.5f, Red).data(), 144);

  ClearTo(White);
  device_.SetStreamSource(0, nullptr, 0, sizeof(tVertex));
  device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  device_.SetStreamSource(0, foreign.get(), 0, sizeof(tVertex));
  device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  device_.SetStreamSource(0, buffer.get(), 0, sizeof(tVertex));
  device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 3);  // 5 vertices from 4
  device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 1, 2);
  device_.SetStreamSource(0, buffer.get(), 36, sizeof(tVertex));  // offset leaves 3
  device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  device_.SetStreamSource(0, buffer.get(), 0, 0);  // no stride
  device_.DrawPrimitive(tPrimitiveType::TriangleStrip, 0, 2);
  device_.SetStreamSource(0, buffer.get(), 0, sizeof(tVertex));
  device_.SetIndices(nullptr);
  device_.DrawIndexedPrimitive(tPrimitiveType::TriangleStrip, 0, 0, 4, 0, 2);
  EXPECT_EQ(CountNot(Picture(), White), 0);

  for (const uint32_t format : {0u, 100u, 103u, FormatA4R4G4B4})  // no index formats
    EXPECT_EQ(device_.CreateIndexBuffer(12, UsageWriteOnly, format, PoolDefault), nullptr);
  EXPECT_EQ(device_.CreateVertexBuffer(0, UsageWriteOnly, VertexFormat, PoolDefault), nullptr);
  EXPECT_EQ(device_.CreateTexture(128, 1, 0, 0, 22, PoolManaged), nullptr);  // no texture format
}

// Many strips, fans and lists of one buffer in one call, in order (a later
// draw covers an earlier one), each range as DrawPrimitive draws it: the
// picture is the same, pixel for pixel, and a range beyond the buffer or of
// no primitives is left out while the others are drawn.
TEST_F(GLDevice, ManyDrawsInOneCallGiveThePictureOfTheDrawsOneByOne) {
  std::vector<tVertex> vertices = Rect(-1, -1, 0.2f, 0.2f, 0.5f, Red);  // strip 0..3
  const auto tl = Vertex(-0.6f, 0.8f, 0.5f, Green), tr = Vertex(0.8f, 0.9f, 0.5f, Green),
             br = Vertex(0.7f, -0.7f, 0.5f, Blue), bl = Vertex(-0.9f, -0.5f, 0.5f, Grey);
  for (const tVertex& v : {tl, tr, br, bl}) vertices.push_back(v);  // fan 4..7
  for (const tVertex& v : Rect(-0.3f, -0.8f, 0.9f, 0.1f, 0.5f, Blue)) vertices.push_back(v);
  for (const tVertex& v : {bl, tl, br}) vertices.push_back(v);  // list 12..14
  const std::vector<tDrawRange> ranges = {
      {tPrimitiveType::TriangleStrip, 0, 2}, {tPrimitiveType::TriangleFan, 4, 2},
      {tPrimitiveType::TriangleStrip, 8, 2}, {tPrimitiveType::TriangleStrip, 14, 2},  // beyond
      {tPrimitiveType::TriangleList, 12, 1}, {tPrimitiveType::TriangleFan, 0, 0}};
  auto buffer = MakeVertexBuffer(vertices);
  ASSERT_NE(buffer, nullptr);
  device_.SetRenderState(tRenderState::AlphaBlendEnable, True3D);
  device_.SetRenderState(tRenderState::SrcBlend, BlendSrcAlpha);
  device_.SetRenderState(tRenderState::DestBlend, BlendInvSrcAlpha);
  for (tVertex& v : vertices) v.Color = (v.Color & 0x00FFFFFFu) | 0x80000000u;  // translucent
  std::memcpy(buffer->Lock(), vertices.data(), vertices.size() * sizeof(tVertex));
  buffer->Unlock();
  device_.SetStreamSource(0, buffer.get(), 0, sizeof(tVertex));

  ClearTo(White);
  for (const tDrawRange& range : ranges)
    device_.DrawPrimitive(range.Type, range.StartVertex, range.PrimitiveCount);
  const QImage oneByOne = Picture();
  ClearTo(White);
  device_.DrawPrimitives(ranges);
  const QImage together = Picture();
  EXPECT_GT(CountNot(together, White), Side * Side / 2);
  EXPECT_TRUE(together == oneByOne);
}

TEST_F(GLDevice, AlphaTestComparesRoundedAlphaWithTheReference) {
  struct tCase {
    uint32_t Func, Ref, Alpha;
    bool Drawn;
  };
  const tCase cases[] = {
      {CmpGreaterEqual, 2, 0, false},
      {CmpGreaterEqual, 2, 1, false},
      {CmpGreaterEqual, 2, 2, true},
      {CmpGreaterEqual, 10, 229, true},
      {1, 0, 255, false},  // never
      {2, 100, 99, true},
      {2, 100, 100, false},  // less
      {3, 100, 100, true},
      {3, 100, 101, false},  // equal
      {4, 100, 100, true},
      {4, 100, 101, false},  // less or equal
      {5, 100, 100, false},
      {5, 100, 101, true},  // greater
      {6, 100, 100, false},
      {6, 100, 0, true},  // not equal
      {8, 255, 0, true},  // always
  };
  device_.SetRenderState(tRenderState::AlphaTestEnable, True3D);
  for (const tCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.Func) + " ref " + std::to_string(test.Ref) + " alpha " +
                 std::to_string(test.Alpha));
    device_.SetRenderState(tRenderState::AlphaFunc, test.Func);
    device_.SetRenderState(tRenderState::AlphaRef, test.Ref);
    const uint32_t color = (test.Alpha << 24) | 0x0000FF;
    ClearTo(White);
    Draw(Rect(-1, -1, 1, 1, 0.5f, color));
    EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, test.Drawn ? color : White, 0));
  }

  // Switched off, even alpha 0 is drawn.
  device_.SetRenderState(tRenderState::AlphaTestEnable, False3D);
  ClearTo(White);
  Draw(Rect(-1, -1, 1, 1, 0.5f, 0x000000FF));
  EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, 0x000000FF, 0));

  // Alpha running from 90 to 110 across the picture: a pixel passes "at least
  // 100" exactly when its alpha, rounded to 0..255 as stored, is at least 100.
  auto gradient = Rect(-1, -1, 1, 1, 0.5f, 0x5A0000FF);
  gradient[1].Color = gradient[3].Color = 0x6E0000FF;
  ClearTo(White);
  Draw(gradient);
  const QImage stored = Picture();
  device_.SetRenderState(tRenderState::AlphaTestEnable, True3D);
  device_.SetRenderState(tRenderState::AlphaFunc, CmpGreaterEqual);
  device_.SetRenderState(tRenderState::AlphaRef, 100);
  ClearTo(White);
  Draw(gradient);
  const QImage tested = Picture();
  for (int x = 0; x < Side; ++x) {
    const bool passes = qAlpha(stored.pixel(x, Side / 2)) >= 100;
    EXPECT_EQ(tested.pixel(x, Side / 2), passes ? stored.pixel(x, Side / 2) : White) << x;
  }
}

TEST_F(GLDevice, BlendsWithTheChosenFactors) {
  struct tCase {
    const char* Name;
    bool Blend;
    uint32_t Src, Dest, Background, Color, Expected;
  };
  const tCase cases[] = {
      // Alpha is blended with the same factors: 128/255 * 128/255 + 1 * 127/255.
      {"half black over white", true, BlendSrcAlpha, BlendInvSrcAlpha, White, 0x80000000,
       0xBF7F7F7F},
      {"opaque red over white", true, BlendSrcAlpha, BlendInvSrcAlpha, White, Red, Red},
      {"blending off", false, BlendSrcAlpha, BlendInvSrcAlpha, White, 0x80000000, 0x80000000},
      {"one plus one", true, 2, 2, 0xFF102030, 0xFF204060, 0xFF306090},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    device_.SetRenderState(tRenderState::AlphaBlendEnable, test.Blend ? True3D : False3D);
    device_.SetRenderState(tRenderState::SrcBlend, test.Src);
    device_.SetRenderState(tRenderState::DestBlend, test.Dest);
    ClearTo(test.Background);
    Draw(Rect(-1, -1, 1, 1, 0.5f, test.Color));
    EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, test.Expected));
  }
}

TEST_F(GLDevice, WireframeDrawsOnlyTheEdgesUntilSolidAgain) {
  const auto rect = Rect(-0.8f, -0.8f, 0.8f, 0.8f, 0.5f, Blue);
  const int area = (Column(0.8f) - Column(-0.8f)) * (Row(-0.8f) - Row(0.8f));
  for (uint32_t fill : {FillWireframe, FillSolid}) {
    SCOPED_TRACE(fill);
    device_.SetRenderState(tRenderState::FillMode, fill);
    ClearTo(White);
    Draw(rect);
    const QImage picture = Picture();
    const int drawn = CountNot(picture, White);
    if (fill == FillWireframe) {
      EXPECT_TRUE(PixelIs(picture, Side / 4, Side / 2, White, 0));  // inside, off the edges
      EXPECT_GT(drawn, 4 * 40);  // four sides and the diagonal, each about 51 pixels
      EXPECT_LT(drawn, 6 * 55);
    } else {
      EXPECT_TRUE(PixelIs(picture, Side / 4, Side / 2, Blue, 0));
      EXPECT_NEAR(drawn, area, 2 * Side);
    }
  }
}

// A texture of 32-bit texels (0xAARRGGBB, as vertex colours): point sampling
// gives each texel's colour as it is, linear filtering the mean of two halfway
// between their middles; the alpha comes from the texel too.
TEST_F(GLDevice, ThirtyTwoBitTexturesGiveTheirColoursAsTheyAreOrFiltered) {
  auto texture = device_.CreateTexture(2, 1, 1, 0, FormatA8R8G8B8, PoolManaged);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Format(), FormatA8R8G8B8);
  uint32_t pitch = 0;
  EXPECT_EQ(texture->LockRect(pitch), nullptr);  // no 16-bit texels
  uint32_t* texels = texture->LockRect32(pitch);
  ASSERT_NE(texels, nullptr);
  EXPECT_EQ(pitch, 8u);
  texels[0] = 0xFF3366CC;
  texels[1] = 0xFFCC9933;
  ASSERT_EQ(texture->UnlockRect(), 0);
  device_.SetTexture(0, texture.get());
  device_.SetTextureStageState(0, tTextureStageState::AlphaArg1, TaTexture);
  device_.SetSamplerState(0, tSamplerState::AddressU, TaddressClamp);
  for (const uint32_t filter : {TexfPoint, TexfLinear}) {
    SCOPED_TRACE(filter);
    device_.SetSamplerState(0, tSamplerState::MagFilter, filter);
    device_.SetSamplerState(0, tSamplerState::MinFilter, filter);
    ClearTo(Black);
    Draw(Rect(-1, -1, 1, 1, 0.5f, White));
    const QImage picture = Picture();
    EXPECT_TRUE(PixelIs(picture, 2, Side / 2, 0xFF3366CC, 1));
    EXPECT_TRUE(PixelIs(picture, Side - 3, Side / 2, 0xFFCC9933, 1));
    EXPECT_TRUE(PixelIs(picture, Side / 2, Side / 2, filter == TexfLinear ? 0xFF808080 : 0xFFCC9933,
                        filter == TexfLinear ? 3 : 1));
  }
  device_.SetTexture(0, nullptr);
}

TEST_F(GLDevice, TextureAlphaCutsTheQuadAndTheTextureModulatesTheColour) {
  // As a dashed wall: opaque light grey (EEE -> 238) then transparent texels.
  auto texture = MakeHalvesTexture(0xFEEE, 0x0000);
  ASSERT_NE(texture, nullptr);
  constexpr uint32_t Light = 0xFFEEEEEE;
  struct tCase {
    const char* Name;
    bool Textured;
    uint32_t AlphaArg, Address, VertexColor;
    float URange;          // u across the picture's width
    uint32_t Expected[4];  // at columns 8, 24, 40, 56
  };
  const tCase cases[] = {
      {"one period", true, TaTexture, TaddressWrap, White, 1, {Light, Light, White, White}},
      {"wrap", true, TaTexture, TaddressWrap, White, 2, {Light, White, Light, White}},
      {"mirror", true, TaTexture, TaddressMirror, White, 2, {Light, White, White, Light}},
      {"vertex colour modulated",
       true,
       TaTexture,
       TaddressWrap,
       0xFFFF8000,
       1,
       {0xFFEE7700, 0xFFEE7700, White, White}},
      // The colour still comes from the texture: transparent texels are black.
      {"alpha from the vertex",
       true,
       TaDiffuse,
       TaddressWrap,
       White,
       1,
       {Light, Light, Black, Black}},
      {"no texture counts as opaque white",
       false,
       TaTexture,
       TaddressWrap,
       Blue,
       1,
       {Blue, Blue, Blue, Blue}},
  };
  device_.SetRenderState(tRenderState::AlphaBlendEnable, True3D);
  device_.SetRenderState(tRenderState::SrcBlend, BlendSrcAlpha);
  device_.SetRenderState(tRenderState::DestBlend, BlendInvSrcAlpha);
  device_.SetRenderState(tRenderState::AlphaTestEnable, True3D);
  device_.SetRenderState(tRenderState::AlphaRef, 10);
  device_.SetRenderState(tRenderState::AlphaFunc, CmpGreaterEqual);
  device_.SetTextureStageState(0, tTextureStageState::AlphaOp, TopSelectArg1);
  device_.SetSamplerState(0, tSamplerState::MagFilter, TexfPoint);
  device_.SetSamplerState(0, tSamplerState::MinFilter, TexfPoint);
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    device_.SetTexture(0, test.Textured ? texture.get() : nullptr);
    device_.SetTextureStageState(0, tTextureStageState::AlphaArg1, test.AlphaArg);
    device_.SetSamplerState(0, tSamplerState::AddressU, test.Address);
    device_.SetSamplerState(0, tSamplerState::AddressV, test.Address);
    ClearTo(White);
    Draw(Rect(-1, -1, 1, 1, 0.5f, test.VertexColor, 0, test.URange));
    const QImage picture = Picture();
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(PixelIs(picture, 8 + 16 * i, Side / 2, test.Expected[i]));
  }
}

TEST_F(GLDevice, DepthTestKeepsTheNearerSurfaceOnlyWhenEnabled) {
  struct tCase {
    const char* Name;
    bool ZEnable;
    float FirstZ, SecondZ;  // first drawn red, second green
    uint32_t Expected;
  };
  const tCase cases[] = {
      {"near first", true, 0.2f, 0.8f, Red},
      {"far first", true, 0.8f, 0.2f, Green},
      {"equal depth: later wins", true, 0.5f, 0.5f, Green},
      {"depth test off: later wins", false, 0.2f, 0.8f, Green},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    device_.SetRenderState(tRenderState::ZEnable, test.ZEnable ? True3D : False3D);
    ClearTo(White);
    Draw(Rect(-1, -1, 1, 1, test.FirstZ, Red));
    Draw(Rect(-1, -1, 1, 1, test.SecondZ, Green));
    EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, test.Expected, 0));
  }
}

TEST_F(GLDevice, DepthRunsFromZeroAtTheNearPlaneToOneAtTheFar) {
  // With identity transforms z is the depth: outside 0..1 is clipped away.
  for (auto [z, visible] :
       {std::pair{-0.5f, false}, {0.001f, true}, {0.999f, true}, {1.5f, false}}) {
    SCOPED_TRACE(z);
    ClearTo(White);
    Draw(Rect(-1, -1, 1, 1, z, Red));
    EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, visible ? Red : White, 0));
  }
  // A cleared depth of 0.5 hides what lies behind it.
  device_.Clear(ClearTarget | ClearZBuffer, White, 0.5f, 0);
  Draw(Rect(-1, -1, 1, 1, 0.6f, Red));
  Draw(Rect(-1, -1, 0, 1, 0.4f, Green));
  const QImage picture = Picture();
  EXPECT_TRUE(PixelIs(picture, Side / 4, Side / 2, Green, 0));
  EXPECT_TRUE(PixelIs(picture, 3 * Side / 4, Side / 2, White, 0));
}

TEST_F(GLDevice, CullModesNameTheWindingSeenOnTheScreen) {
  // Top left, top right, bottom left: clockwise as seen on the screen.
  const std::vector<tVertex> clockwise = {Vertex(-0.8f, 0.8f, 0.5f, Red),
                                          Vertex(0.8f, 0.8f, 0.5f, Red),
                                          Vertex(-0.8f, -0.8f, 0.5f, Red)};
  const std::vector<tVertex> counterClockwise = {clockwise[0], clockwise[2], clockwise[1]};
  struct tCase {
    uint32_t Cull;
    bool Clockwise, Drawn;
  };
  const tCase cases[] = {{CullNone, true, true},  {CullNone, false, true}, {CullCCW, true, true},
                         {CullCCW, false, false}, {CullCW, true, false},   {CullCW, false, true}};
  for (const tCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.Cull) +
                 (test.Clockwise ? " clockwise" : " counter-clockwise"));
    device_.SetRenderState(tRenderState::CullMode, test.Cull);
    ClearTo(White);
    Draw(test.Clockwise ? clockwise : counterClockwise, tPrimitiveType::TriangleList);
    EXPECT_TRUE(PixelIs(Picture(), Column(-0.4f), Row(0.4f), test.Drawn ? Red : White, 0));
  }
}

TEST_F(GLDevice, LeftHandedCameraLooksDownOnTheTank) {
  // The top view: eye above the origin, up (0, 0, 1), so +x is to the right
  // and +y points down the picture. Default culling, and the quads wound as
  // the tank floor is, must stay visible.
  device_.SetRenderState(tRenderState::CullMode, CullCCW);
  SetCamera({0, 0.001f, 25}, {0, 0, 0});
  auto floorQuad = [](float x0, float y0, float x1, float y1, float z, uint32_t color) {
    return std::vector<tVertex>{Vertex(x1, y0, z, color), Vertex(x1, y1, z, color),
                                Vertex(x0, y0, z, color), Vertex(x0, y1, z, color)};
  };
  ClearTo(White);
  Draw(floorQuad(-5, -5, 5, 5, 0, Grey));
  Draw(floorQuad(0, 0, 5, 5, 0.01f, Red));  // the +x, +y quarter
  const QImage picture = Picture();

  // Half of the quad is 5 / (25 tan(pi/8)) = 0.483 of half the picture:
  // pixel centres 17 to 46 are covered.
  const int middle = Side / 2 - 4;  // a row in the grey, upper half
  for (auto [x, covered] : {std::pair{15, false}, {18, true}, {45, true}, {48, false}})
    EXPECT_TRUE(PixelIs(picture, x, middle, covered ? Grey : White, 0)) << "column " << x;
  for (auto [y, covered] : {std::pair{15, false}, {18, true}})
    EXPECT_TRUE(PixelIs(picture, Side / 2 - 4, y, covered ? Grey : White, 0)) << "row " << y;
  EXPECT_TRUE(PixelIs(picture, 40, 40, Red, 0));   // right and down
  EXPECT_TRUE(PixelIs(picture, 40, 24, Grey, 0));  // right and up: -y
  EXPECT_TRUE(PixelIs(picture, 24, 40, Grey, 0));  // left: -x
}

TEST_F(GLDevice, LightingAddsEmissiveAmbientAndDiffuseAndClamps) {
  // Vertex colour grey 128 is the diffuse colour; global ambient 100 of 255.
  constexpr uint32_t VertexColor = 0xFF808080;
  tLight ambientLight;
  ambientLight.Ambient = {0.2f, 0.2f, 0.2f, 1};
  ambientLight.Range = 1000;
  ambientLight.Attenuation0 = 1;
  tLight farLight;  // so far along -z that every vertex sees it straight ahead
  farLight.Diffuse = {1, 1, 1, 1};
  farLight.Position = {0, 0, -1000};
  farLight.Range = 1e6f;
  farLight.Attenuation0 = 1;
  tLight outOfRange = ambientLight;
  outOfRange.Range = 0.01f;
  struct tCase {
    const char* Name;
    bool Lighting = true;
    bool LightOn = false;
    tLight Light{};
    float NormalZ = -1;
    bool Normalize = false;
    tColorValue MaterialAmbient = {1, 0.5f, 0, 1};
    uint32_t Expected = 0;
  };
  // Without lights: emissive (0, 0, 0.25) + material ambient x 100/255.
  constexpr uint32_t Unlit = 0xFF643240;
  const tCase cases[] = {
      {.Name = "lighting off", .Lighting = false, .Expected = VertexColor},
      {.Name = "no light", .Expected = Unlit},
      {.Name = "light switched off", .Light = ambientLight, .Expected = Unlit},
      {.Name = "light out of range", .LightOn = true, .Light = outOfRange, .Expected = Unlit},
      {.Name = "ambient light", .LightOn = true, .Light = ambientLight, .Expected = 0xFF974C40},
      {.Name = "diffuse light", .LightOn = true, .Light = farLight, .Expected = 0xFFE4B2C0},
      {.Name = "short normal",
       .LightOn = true,
       .Light = farLight,
       .NormalZ = -0.25f,
       .Expected = 0xFF845260},
      {.Name = "short normal normalised",
       .LightOn = true,
       .Light = farLight,
       .NormalZ = -0.25f,
       .Normalize = true,
       .Expected = 0xFFE4B2C0},
      {.Name = "bright material clamps", .MaterialAmbient = {5, 5, 5, 1}, .Expected = White},
  };
  device_.SetRenderState(tRenderState::Ambient, 0xFF646464);
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    device_.SetRenderState(tRenderState::Lighting, test.Lighting ? True3D : False3D);
    device_.SetRenderState(tRenderState::NormalizeNormals, test.Normalize ? True3D : False3D);
    tMaterial material;
    material.Ambient = test.MaterialAmbient;
    material.Emissive = {0, 0, 0.25f, 0};
    device_.SetMaterial(material);
    device_.SetLight(0, test.Light);
    device_.LightEnable(0, test.LightOn);
    auto rect = Rect(-0.9f, -0.9f, 0.9f, 0.9f, 0.5f, VertexColor);
    for (tVertex& v : rect) v.NZ = test.NormalZ;
    ClearTo(Black);
    Draw(rect);
    EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, test.Expected, 2));
  }
}

TEST_F(GLDevice, PointLightIsBrighterNearby) {
  // A yellowish light with attenuation 1/d just in front of the left part of
  // a white band facing it; the band has a vertex every 1/8 so that per-vertex
  // lighting can show the fall-off.
  tLight light;
  light.Diffuse = {1, 1, 0.5f, 1};
  light.Position = {-0.8f, 0, 0};
  light.Range = 1000;
  light.Attenuation1 = 1;
  std::vector<tVertex> band;
  for (int i = 0; i <= 16; ++i) {
    band.push_back(Vertex(-1 + i / 8.0f, 0.1f, 0.5f, White));
    band.push_back(Vertex(-1 + i / 8.0f, -0.1f, 0.5f, White));
  }
  device_.SetRenderState(tRenderState::Lighting, True3D);
  device_.SetRenderState(tRenderState::NormalizeNormals, True3D);
  device_.SetMaterial(tMaterial{});
  device_.SetLight(0, light);
  device_.LightEnable(0, true);
  ClearTo(Black);
  Draw(band);
  const QImage picture = Picture();
  const QRgb nearby = picture.pixel(4, Side / 2), far = picture.pixel(Side - 5, Side / 2);
  EXPECT_GT(qRed(nearby), qRed(far) + 100) << Hex(nearby) << " " << Hex(far);
  EXPECT_NEAR(qRed(far), 42, 4);              // 0.5 / d^2 with d^2 = 3.0
  EXPECT_NEAR(qBlue(far), qRed(far) / 2, 2);  // the light's own colour
  EXPECT_EQ(qAlpha(far), 255);
}

TEST_F(GLDevice, SpecularHighlightIsAddedAfterTheTextureWhenEnabled) {
  // A black quad lit only by a highlight: N.H = 0.827 at every vertex.
  tLight light;
  light.Specular = {1, 1, 1, 1};
  light.Position = {0, 0, -1000};
  light.Range = 1e6f;
  light.Attenuation0 = 1;
  auto blackTexture = MakeHalvesTexture(0xF000, 0xF000);
  ASSERT_NE(blackTexture, nullptr);
  struct tCase {
    const char* Name;
    bool Enabled;
    float Power;
    bool Textured;
    uint32_t Expected;
  };
  const tCase cases[] = {
      {"off", false, 1, false, Black},
      {"power 1", true, 1, false, 0xFFD36935},
      {"power 10", true, 10, false, 0xFF26130A},
      {"over a black texture", true, 1, true, 0xFFD36935},
  };
  device_.SetRenderState(tRenderState::Lighting, True3D);
  device_.SetLight(0, light);
  device_.LightEnable(0, true);
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    device_.SetRenderState(tRenderState::SpecularEnable, test.Enabled ? True3D : False3D);
    tMaterial material;
    material.Specular = {1, 0.5f, 0.25f, 1};
    material.Power = test.Power;
    device_.SetMaterial(material);
    device_.SetTexture(0, test.Textured ? blackTexture.get() : nullptr);
    ClearTo(White);
    Draw(Rect(-0.9f, -0.9f, 0.9f, 0.9f, 0.5f, Black));
    EXPECT_TRUE(PixelIs(Picture(), Side / 2, Side / 2, test.Expected, 2));
  }
}
