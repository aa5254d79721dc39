#include "WebGLDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "GLStateValues.h"
#include "TexelMemory.h"
#include "UserTexts.h"

namespace {

// ---- Resources ----

// CPU memory and a GL buffer object that receives it at the next bind after
// Unlock. An index buffer knows the size of its indices (2 or 4 bytes).
class tWebGLBuffer final : public tBuffer3D {
 public:
  tWebGLBuffer(uint32_t bytes, uint32_t indexSize) : memory_(bytes, 0), indexSize_(indexSize) {}
  ~tWebGLBuffer() override {
    if (name_ != 0) glDeleteBuffers(1, &name_);
  }
  uint32_t Size() const override { return static_cast<uint32_t>(memory_.size()); }
  void* Lock() override { return memory_.data(); }
  void Unlock() override { pending_ = true; }
  void Bind(GLenum target) {
    if (name_ == 0) glGenBuffers(1, &name_);
    glBindBuffer(target, name_);
    if (pending_) {
      glBufferData(target, static_cast<GLsizeiptr>(memory_.size()), memory_.data(), GL_STREAM_DRAW);
      pending_ = false;
    }
  }
  uint32_t IndexSize() const { return indexSize_; }
  size_t IndexCount() const { return indexSize_ == 0 ? 0 : memory_.size() / indexSize_; }
  uint32_t IndexAt(size_t i) const {
    const uint8_t* at = memory_.data() + i * indexSize_;
    if (indexSize_ == 4) {
      uint32_t index;
      std::memcpy(&index, at, 4);
      return index;
    }
    uint16_t index;
    std::memcpy(&index, at, 2);
    return index;
  }

 private:
  std::vector<uint8_t> memory_;
  uint32_t indexSize_;
  GLuint name_ = 0;
  bool pending_ = true;
};

// A4R4G4B4 or A8R8G8B8 texels in CPU memory, uploaded as RGBA bytes (WebGL2
// has no BGRA formats) at the next bind after UnlockRect.
class tWebGLTexture final : public tTexelMemory {
 public:
  using tTexelMemory::tTexelMemory;
  ~tWebGLTexture() override {
    if (name_ != 0) glDeleteTextures(1, &name_);
  }
  int32_t UnlockRect() override {
    pending_ = true;
    return 0;
  }
  void Bind() {
    if (name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (pending_) Upload();
    pending_ = false;
  }

 private:
  // Every texel 0xAARRGGBB (four bits a channel widened to eight) as the
  // bytes R, G, B, A.
  void Upload() {
    const size_t count = size_t{Width()} * Height();
    std::vector<uint8_t> rgba(count * 4);
    for (size_t i = 0; i < count; ++i) {
      uint32_t argb = 0;
      if (Format() == FormatA8R8G8B8) {
        argb = Texels32()[i];
      } else {
        const uint32_t t = Texels()[i];
        for (int channel = 0; channel < 4; ++channel)
          argb |= ((t >> (4 * channel)) & 0xFu) * 0x11u << (8 * channel);
      }
      rgba[4 * i + 0] = static_cast<uint8_t>(argb >> 16);
      rgba[4 * i + 1] = static_cast<uint8_t>(argb >> 8);
      rgba[4 * i + 2] = static_cast<uint8_t>(argb);
      rgba[4 * i + 3] = static_cast<uint8_t>(argb >> 24);
    }
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(Width()),
                 static_cast<GLsizei>(Height()), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  }

  GLuint name_ = 0;
  bool pending_ = true;
};

// The edges of `type`'s triangles over `vertices` (the vertex of each corner
// in draw order), two indices an edge: a wireframe fill's lines. Each
// triangle gives its three edges, as a polygon mode of lines draws them.
std::vector<uint32_t> TriangleEdges(tPrimitiveType type, const std::vector<uint32_t>& vertices) {
  std::vector<uint32_t> edges;
  const auto triangle = [&edges](uint32_t a, uint32_t b, uint32_t c) {
    edges.insert(edges.end(), {a, b, b, c, c, a});
  };
  const size_t n = vertices.size();
  if (type == tPrimitiveType::TriangleList)
    for (size_t i = 0; i + 2 < n; i += 3) triangle(vertices[i], vertices[i + 1], vertices[i + 2]);
  if (type == tPrimitiveType::TriangleStrip)
    for (size_t i = 0; i + 2 < n; ++i) triangle(vertices[i], vertices[i + 1], vertices[i + 2]);
  if (type == tPrimitiveType::TriangleFan)
    for (size_t i = 1; i + 1 < n; ++i) triangle(vertices[0], vertices[i], vertices[i + 1]);
  return edges;
}

bool IsTriangles(tPrimitiveType type) {
  return type == tPrimitiveType::TriangleList || type == tPrimitiveType::TriangleStrip ||
         type == tPrimitiveType::TriangleFan;
}

}  // namespace

// ---- Programs ----

struct tWebGLDevice::tProgram {
  GLuint Name = 0;
  GLint World, View, Projection, NormalMatrix;
  GLint Lighting, Normalize, SpecularEnable, GlobalAmbient;
  GLint MaterialAmbient, MaterialSpecular, MaterialEmissive, MaterialPower;
  GLint LightOn, LightPosition, LightDiffuse, LightSpecular, LightAmbient, LightFactors;
  GLint Texture, Textured, ColorOp, AlphaOp, AlphaArg1, AlphaTest, AlphaFunc, AlphaRef, Border;

  ~tProgram() {
    if (Name != 0) glDeleteProgram(Name);
  }
  void Locate() {
    auto at = [this](const char* name) { return glGetUniformLocation(Name, name); };
    World = at("uWorld");
    View = at("uView");
    Projection = at("uProjection");
    NormalMatrix = at("uNormalMatrix");
    Lighting = at("uLighting");
    Normalize = at("uNormalize");
    SpecularEnable = at("uSpecularEnable");
    GlobalAmbient = at("uGlobalAmbient");
    MaterialAmbient = at("uMaterialAmbient");
    MaterialSpecular = at("uMaterialSpecular");
    MaterialEmissive = at("uMaterialEmissive");
    MaterialPower = at("uMaterialPower");
    LightOn = at("uLightOn");
    LightPosition = at("uLightPosition");
    LightDiffuse = at("uLightDiffuse");
    LightSpecular = at("uLightSpecular");
    LightAmbient = at("uLightAmbient");
    LightFactors = at("uLightFactors");
    Texture = at("uTexture");
    Textured = at("uTextured");
    ColorOp = at("uColorOp");
    AlphaOp = at("uAlphaOp");
    AlphaArg1 = at("uAlphaArg1");
    AlphaTest = at("uAlphaTest");
    AlphaFunc = at("uAlphaFunc");
    AlphaRef = at("uAlphaRef");
    Border = at("uBorder");
  }
};

namespace {

// A compiled shader of `kind`, or 0 with the compiler's log in `log`.
GLuint CompileShader(GLenum kind, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string text_(static_cast<size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text_.data());
  log = text_;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// ---- The device ----

tWebGLDevice::tWebGLDevice() = default;

tWebGLDevice::~tWebGLDevice() {
  if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
  if (edgeBuffer_ != 0) glDeleteBuffers(1, &edgeBuffer_);
}

bool tWebGLDevice::Fail(std::string message) {
  error_ = std::move(message);
  ready_ = false;
  return false;
}

bool tWebGLDevice::Initialize() {
  const tShaderTexts texts = ShaderTexts();
  const auto vertex = InsertShaderDefines(texts.Vertex);
  const auto fragment = InsertShaderDefines(texts.Fragment);
  if (!vertex || !fragment)
    return Fail(
        tText(VELMORA_TEXT("Render", "Die Shader-Quelle %1 beginnt nicht mit #version."),
              {tText::Verbatim(std::string(vertex ? "Device.frag.glsl" : "Device.vert.glsl"))})
            .ShownUtf8());
  const auto fragmentEs = GlslEsVariant(*fragment);
  lit_ = std::make_unique<tProgram>();
  unlit_ = std::make_unique<tProgram>();
  for (auto [program, source] : {std::pair{lit_.get(), GlslEsVariant(*vertex)},
                                 std::pair{unlit_.get(), GlslEsVariant(UnlitVariant(*vertex))}}) {
    std::string log;
    const GLuint v = CompileShader(GL_VERTEX_SHADER, *source, log);
    const GLuint f = v == 0 ? 0 : CompileShader(GL_FRAGMENT_SHADER, *fragmentEs, log);
    if (v == 0 || f == 0)
      return Fail(tText(VELMORA_TEXT("Render", "Die Shader lassen sich nicht übersetzen: %1"),
                        {tText::Verbatim(log)})
                      .ShownUtf8());
    program->Name = glCreateProgram();
    glAttachShader(program->Name, v);
    glAttachShader(program->Name, f);
    glLinkProgram(program->Name);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint linked = GL_FALSE;
    glGetProgramiv(program->Name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
      return Fail(tText(VELMORA_TEXT("Render", "Die Shader lassen sich nicht übersetzen: %1"),
                        {tText::Verbatim("link")})
                      .ShownUtf8());
    program->Locate();
  }
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &edgeBuffer_);
  ready_ = true;
  return true;
}

void tWebGLDevice::CheckGLError() {
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) lastError_ = error;
}

void tWebGLDevice::SetViewport(int width, int height) {
  viewportWidth_ = width;
  viewportHeight_ = height;
}

// ---- Frame ----

void tWebGLDevice::BeginScene() {
  if (ready_ && viewportWidth_ > 0 && viewportHeight_ > 0)
    glViewport(0, 0, viewportWidth_, viewportHeight_);
}

void tWebGLDevice::EndScene() {
  if (!ready_) return;
  glBindVertexArray(0);
  glUseProgram(0);
}

// The browser shows the canvas when the frame's script returns.
void tWebGLDevice::Present() {}

void tWebGLDevice::Clear(uint32_t flags, uint32_t color, float z, uint32_t /*stencil*/) {
  if (!ready_) return;
  GLbitfield bits = 0;
  if (flags & ClearTarget) {
    const auto c = Channels(color);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(c[0], c[1], c[2], c[3]);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (flags & ClearZBuffer) {
    glDepthMask(GL_TRUE);
    glClearDepthf(z);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (bits != 0) glClear(bits);
  CheckGLError();
}

// ---- Resources ----

std::unique_ptr<tBuffer3D> tWebGLDevice::CreateVertexBuffer(uint32_t bytes, uint32_t, uint32_t,
                                                            uint32_t) {
  if (!ready_ || bytes == 0) return nullptr;
  return std::make_unique<tWebGLBuffer>(bytes, 0);
}

std::unique_ptr<tBuffer3D> tWebGLDevice::CreateIndexBuffer(uint32_t bytes, uint32_t,
                                                           uint32_t format, uint32_t) {
  const uint32_t indexSize = IndexSizeOf(format);
  if (!ready_ || bytes == 0 || indexSize == 0) return nullptr;
  return std::make_unique<tWebGLBuffer>(bytes, indexSize);
}

std::unique_ptr<tTexture3D> tWebGLDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t,
                                                        uint32_t, uint32_t format, uint32_t) {
  const bool known = format == FormatA4R4G4B4 || format == FormatA8R8G8B8;
  // WebGL2 guarantees 2048 texels a side; what is in use is below 1024.
  constexpr uint32_t MaxSide = 2048;
  if (!ready_ || !known || width == 0 || height == 0 || width > MaxSide || height > MaxSide)
    return nullptr;
  return std::make_unique<tWebGLTexture>(width, height, format);
}

// ---- Drawing ----

uint64_t tWebGLDevice::StreamVertices() const {
  return dynamic_cast<tWebGLBuffer*>(stream_) != nullptr ? tShaderDeviceStates::StreamVertices()
                                                         : 0;
}

bool tWebGLDevice::Wireframe() const {
  return RenderState(tRenderState::FillMode) == FillWireframe;
}

void tWebGLDevice::DrawEdges(tPrimitiveType type, const std::vector<uint32_t>& vertices) {
  const std::vector<uint32_t> edges = TriangleEdges(type, vertices);
  if (edges.empty()) return;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, edgeBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(edges.size() * 4), edges.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_LINES, static_cast<GLsizei>(edges.size()), GL_UNSIGNED_INT, nullptr);
}

void tWebGLDevice::DrawPrimitive(tPrimitiveType type, uint32_t startVertex,
                                 uint32_t primitiveCount) {
  const tDrawRange range{type, startVertex, primitiveCount};
  DrawPrimitives(std::span(&range, 1));
}

void tWebGLDevice::DrawPrimitives(std::span<const tDrawRange> ranges) {
  if (!ready_) return;
  const uint64_t available = StreamVertices();
  bool prepared = false;
  for (const tVertexRange& range : DrawableRanges(ranges, available)) {
    if (!prepared && !PrepareDraw()) return;
    prepared = true;
    if (Wireframe() && IsTriangles(range.Type)) {
      std::vector<uint32_t> vertices(range.Count);
      for (uint32_t i = 0; i < range.Count; ++i) vertices[i] = range.First + i;
      DrawEdges(range.Type, vertices);
    } else {
      glDrawArrays(PrimitiveMode(range.Type), static_cast<GLint>(range.First),
                   static_cast<GLsizei>(range.Count));
    }
  }
  if (prepared) CheckGLError();
}

// Every index plus the base vertex must name a vertex of the stream. A
// positive base starts the attribute pointers later; a negative one (no pass
// draws so) is applied to the indices on the CPU.
void tWebGLDevice::DrawIndexedPrimitive(tPrimitiveType type, int32_t baseVertex, uint32_t, uint32_t,
                                        uint32_t startIndex, uint32_t primitiveCount) {
  const GLenum mode = PrimitiveMode(type);
  auto* indices = dynamic_cast<tWebGLBuffer*>(indices_);
  if (!ready_ || mode == 0 || primitiveCount == 0 || indices == nullptr) return;
  const uint32_t count = VerticesOfPrimitives(type, primitiveCount);
  if (uint64_t{startIndex} + count > indices->IndexCount()) return;
  const int64_t vertices = static_cast<int64_t>(StreamVertices());
  std::vector<uint32_t> named(count);
  for (uint32_t i = 0; i < count; ++i) {
    const int64_t vertex = int64_t{indices->IndexAt(size_t{startIndex} + i)} + baseVertex;
    if (vertex < 0 || vertex >= vertices) return;
    named[i] = static_cast<uint32_t>(vertex);
  }
  const bool shifted = baseVertex >= 0;
  if (!PrepareDraw(shifted ? static_cast<uint32_t>(baseVertex) : 0)) return;
  if (Wireframe() && IsTriangles(type)) {
    if (shifted)
      for (uint32_t& vertex : named) vertex -= static_cast<uint32_t>(baseVertex);
    DrawEdges(type, named);
  } else if (shifted) {
    indices->Bind(GL_ELEMENT_ARRAY_BUFFER);
    const uint32_t indexSize = indices->IndexSize();
    glDrawElements(mode, static_cast<GLsizei>(count),
                   indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   ByteOffset(uint64_t{startIndex} * indexSize));
  } else {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, edgeBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(named.size() * 4), named.data(),
                 GL_STREAM_DRAW);
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
  }
  CheckGLError();
}

bool tWebGLDevice::PrepareDraw(uint32_t baseVertex) {
  bound_ = RenderState(tRenderState::Lighting) != False3D ? lit_.get() : unlit_.get();
  glUseProgram(bound_->Name);
  glBindVertexArray(vertexArray_);
  static_cast<tWebGLBuffer*>(stream_)->Bind(GL_ARRAY_BUFFER);
  BindVertexLayout(baseVertex);
  BindTextureStage();
  ApplyRasterStates();
  UploadUniforms();
  return true;
}

// The tVertex fields at the stream offset, `baseVertex` vertices on; the
// colour's bytes as they lie (B, G, R, A), swapped by the vertex stage.
void tWebGLDevice::BindVertexLayout(uint32_t baseVertex) {
  const auto stride = static_cast<GLsizei>(streamStride_);
  const uint64_t base = streamOffset_ + uint64_t{baseVertex} * streamStride_;
  for (GLuint attribute : {AttribPosition, AttribNormal, AttribColor, AttribTexCoord})
    glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(AttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(tVertex, X)));
  glVertexAttribPointer(AttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(tVertex, NX)));
  glVertexAttribPointer(AttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        ByteOffset(base + offsetof(tVertex, Color)));
  glVertexAttribPointer(AttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(base + offsetof(tVertex, TU)));
}

void tWebGLDevice::BindTextureStage() {
  glActiveTexture(GL_TEXTURE0);
  auto* texture = dynamic_cast<tWebGLTexture*>(texture_);
  if (texture != nullptr) {
    texture->Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, TextureFilter(magFilter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, TextureFilter(minFilter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, TextureAddress(addressU_, GL_CLAMP_TO_EDGE));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, TextureAddress(addressV_, GL_CLAMP_TO_EDGE));
  } else {
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glUniform1i(bound_->Texture, 0);
  glUniform1i(bound_->Textured, texture != nullptr ? 1 : 0);
  glUniform2i(bound_->Border, addressU_ == TaddressBorder ? 1 : 0,
              addressV_ == TaddressBorder ? 1 : 0);
}

// As tGLDevice applies them (GLDevice.cpp), without the polygon mode.
void tWebGLDevice::ApplyRasterStates() {
  if (RenderState(tRenderState::ZEnable) != False3D) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  const uint32_t cull = RenderState(tRenderState::CullMode);
  if (cull == CullCW || cull == CullCCW) {
    glEnable(GL_CULL_FACE);
    glFrontFace(cull == CullCCW ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (RenderState(tRenderState::AlphaBlendEnable) != False3D) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(BlendFactor(RenderState(tRenderState::SrcBlend), GL_ONE),
                BlendFactor(RenderState(tRenderState::DestBlend), GL_ZERO));
  } else {
    glDisable(GL_BLEND);
  }
}

void tWebGLDevice::UploadUniforms() {
  const tProgram& u = *bound_;
  glUniformMatrix4fv(u.World, 1, GL_FALSE, &world_.m[0][0]);
  glUniformMatrix4fv(u.View, 1, GL_FALSE, &view_.m[0][0]);
  glUniformMatrix4fv(u.Projection, 1, GL_FALSE, &projection_.m[0][0]);
  const auto normal = NormalMatrix(MatrixMultiply(world_, view_));
  glUniformMatrix3fv(u.NormalMatrix, 1, GL_FALSE, normal.data());

  glUniform1i(u.ColorOp, static_cast<GLint>(colorOp_));
  glUniform1i(u.AlphaOp, static_cast<GLint>(alphaOp_));
  glUniform1i(u.AlphaArg1, static_cast<GLint>(alphaArg1_));
  glUniform1i(u.AlphaTest, RenderState(tRenderState::AlphaTestEnable) != False3D ? 1 : 0);
  glUniform1i(u.AlphaFunc, static_cast<GLint>(RenderState(tRenderState::AlphaFunc)));
  glUniform1i(u.AlphaRef, static_cast<GLint>(RenderState(tRenderState::AlphaRef) & 0xFFu));

  const bool lighting = RenderState(tRenderState::Lighting) != False3D;
  glUniform1i(u.Lighting, lighting ? 1 : 0);
  if (!lighting) return;
  glUniform1i(u.Normalize, RenderState(tRenderState::NormalizeNormals) != False3D ? 1 : 0);
  glUniform1i(u.SpecularEnable, RenderState(tRenderState::SpecularEnable) != False3D ? 1 : 0);
  const auto ambient = Channels(RenderState(tRenderState::Ambient));
  glUniform3f(u.GlobalAmbient, ambient[0], ambient[1], ambient[2]);
  const tMaterial& m = material_;
  glUniform3f(u.MaterialAmbient, m.Ambient.r, m.Ambient.g, m.Ambient.b);
  glUniform3f(u.MaterialSpecular, m.Specular.r, m.Specular.g, m.Specular.b);
  glUniform3f(u.MaterialEmissive, m.Emissive.r, m.Emissive.g, m.Emissive.b);
  glUniform1f(u.MaterialPower, m.Power);

  const tLightUniforms lights = PackedLights();
  glUniform1iv(u.LightOn, MaxLights, lights.On.data());
  glUniform3fv(u.LightPosition, MaxLights, lights.Position.data());
  glUniform3fv(u.LightDiffuse, MaxLights, lights.Diffuse.data());
  glUniform3fv(u.LightSpecular, MaxLights, lights.Specular.data());
  glUniform3fv(u.LightAmbient, MaxLights, lights.Ambient.data());
  glUniform4fv(u.LightFactors, MaxLights, lights.Factors.data());
}
