/*
 * Carries out Direct3D-style drawing calls on an OpenGL 3.3 core context. Render states,
 * transforms, material, lights and texture stage settings are held as plain values and reach GL
 * only when something is drawn. Initialize has to succeed first, with a context current; until
 * then the drawing calls return without touching GL. A draw first checks its range against the
 * buffers in use, then PrepareDraw picks the lit or unlit program, binds vertices and texture and
 * uploads the held values, and only then is the GL draw issued. Clear and the draws collect GL's
 * errors at their end.
 */
#include "GLDevice.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QPointer>
#include <QSurfaceFormat>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "GLResources.h"
#include "GLShaders.h"
#include "GLStateValues.h"
#include "UserTexts.h"

namespace {

// ---- Shader interface ----

// The uniform locations of the linked program.
struct tUniforms {
  int World, View, Projection, NormalMatrix;
  int Lighting, Normalize, SpecularEnable, GlobalAmbient;
  int MaterialAmbient, MaterialSpecular, MaterialEmissive, MaterialPower;
  int LightOn, LightPosition, LightDiffuse, LightSpecular, LightAmbient, LightFactors;
  int Texture, Textured, ColorOp, AlphaOp, AlphaArg1, AlphaTest, AlphaFunc, AlphaRef;
};

// A name the linked program does not use gives location -1, and GL ignores uploads to -1. So both
// programs can share this list although the unlit one lacks the lighting code; a misspelt name is
// ignored just as quietly.
tUniforms LocateUniforms(QOpenGLShaderProgram& p) {
  auto at = [&p](const char* name) { return p.uniformLocation(name); };
  // Designated initializers must follow the order in which tUniforms declares its fields, so a new
  // uniform goes into the same place in both.
  return {.World = at("uWorld"),
          .View = at("uView"),
          .Projection = at("uProjection"),
          .NormalMatrix = at("uNormalMatrix"),
          .Lighting = at("uLighting"),
          .Normalize = at("uNormalize"),
          .SpecularEnable = at("uSpecularEnable"),
          .GlobalAmbient = at("uGlobalAmbient"),
          .MaterialAmbient = at("uMaterialAmbient"),
          .MaterialSpecular = at("uMaterialSpecular"),
          .MaterialEmissive = at("uMaterialEmissive"),
          .MaterialPower = at("uMaterialPower"),
          .LightOn = at("uLightOn"),
          .LightPosition = at("uLightPosition"),
          .LightDiffuse = at("uLightDiffuse"),
          .LightSpecular = at("uLightSpecular"),
          .LightAmbient = at("uLightAmbient"),
          .LightFactors = at("uLightFactors"),
          .Texture = at("uTexture"),
          .Textured = at("uTextured"),
          .ColorOp = at("uColorOp"),
          .AlphaOp = at("uAlphaOp"),
          .AlphaArg1 = at("uAlphaArg1"),
          .AlphaTest = at("uAlphaTest"),
          .AlphaFunc = at("uAlphaFunc"),
          .AlphaRef = at("uAlphaRef")};
}

// ---- State values to GL (the rest in GLStateValues.h) ----

// Fill point, wireframe and solid; an unknown value fills.
GLenum PolygonMode(uint32_t value) {
  switch (value) {
    case FillPoint:
      return GL_POINT;
    case FillWireframe:
      return GL_LINE;
    default:
      return GL_FILL;
  }
}

}  // namespace

// ---- The device ----

// A linked program and its uniforms.
struct tProgram {
  QOpenGLShaderProgram Program;
  tUniforms U{};
};

// Two programs of one source: Lit for draws with lighting on, Unlit (without
// the lighting code, UnlitVariant) for the others; both give an unlit draw
// the same pixels.
struct tGLDevice::tGL {
  // Turns null when the context is destroyed, so no dangling pointer is left behind.
  QPointer<QOpenGLContext> Context;
  QOpenGLFunctions_3_3_Core F;
  tProgram Lit, Unlit;
  // Points into this same struct, which stays put on the heap while the owning pointer is moved.
  // It starts at Lit so that EndScene has a program to release even if nothing was drawn.
  tProgram* Bound = &Lit;  // by the last PrepareDraw
  // A core profile draws only with a vertex array bound; this one serves all draws and is filled
  // anew for each.
  QOpenGLVertexArrayObject VertexArray;
};

tGLDevice::tGLDevice() = default;

// Defined here, where tGL is a complete type, since destroying the pointer to it needs its
// definition.
tGLDevice::~tGLDevice() = default;

namespace {

// What the driver gave instead of an OpenGL 3.3 core context.
std::string ContextDescription(QOpenGLContext& context) {
  const QSurfaceFormat format = context.format();
  const std::string version =
      std::to_string(format.majorVersion()) + "." + std::to_string(format.minorVersion());
  // A context without the core profile is named as such even if its version is high enough, as the
  // version alone would not explain the refusal.
  std::string offered =
      format.profile() != QSurfaceFormat::CoreProfile
          ? tText(VELMORA_TEXT("Render", "%1 ohne Core Profile"), {tText::Verbatim(version)})
                .ShownUtf8()
          : version;
  // Asks through the context's basic functions, because the 3.3 functions have just failed to
  // load. The driver may return null, in which case its name is left out.
  if (const auto* renderer =
          reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)))
    offered += std::string(" (") + renderer + ")";
  return tText(VELMORA_TEXT("Render",
                            "Der Grafiktreiber bietet kein OpenGL 3.3 (Core Profile), sondern "
                            "OpenGL %1."),
               {tText::Verbatim(offered)})
      .ShownUtf8();
}

}  // namespace

// Returns false so that a failing step of Initialize can store its message and leave in one
// statement.
bool tGLDevice::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool tGLDevice::Initialize() {
  // Dropping the old state first means that a failed second call leaves the device unusable
  // instead of running on the earlier programs.
  gl_.reset();
  error_.clear();
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr)
    return Fail(tText(VELMORA_TEXT("Render", "Es ist kein OpenGL-Kontext aktiv.")).ShownUtf8());
  // Everything is built in a local object and moved to gl_ only when complete, so a failure
  // halfway leaves gl_ null and frees what was made.
  auto gl = std::make_unique<tGL>();
  gl->Context = context;
  if (!gl->F.initializeOpenGLFunctions()) return Fail(ContextDescription(*context));
  std::string sourceError;
  const auto vertexSource = LoadShaderSource(VertexShaderResource, sourceError);
  if (!vertexSource) return Fail(sourceError);
  const auto fragmentSource = LoadShaderSource(FragmentShaderResource, sourceError);
  if (!fragmentSource) return Fail(sourceError);
  // Both programs share the fragment shader and differ only in the vertex source.
  for (auto [program, vertex] :
       {std::pair{&gl->Lit, *vertexSource}, std::pair{&gl->Unlit, UnlitVariant(*vertexSource)}}) {
    QOpenGLShaderProgram& p = program->Program;
    // The steps stop at the first failure, so linking is tried only with both shaders compiled and
    // the log tells of the step that failed.
    if (!p.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex.c_str()) ||
        !p.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource->c_str()) || !p.link())
      return Fail(tText(VELMORA_TEXT("Render", "Die Shader lassen sich nicht übersetzen: %1"),
                        {tText::Verbatim(p.log().toStdString())})
                      .ShownUtf8());
    // Locations are fixed by linking, so they can be looked up only now, and separately for each
    // program.
    program->U = LocateUniforms(p);
  }
  if (!gl->VertexArray.create())
    return Fail(
        tText(VELMORA_TEXT("Render", "Das Vertex-Array-Objekt konnte nicht angelegt werden."))
            .ShownUtf8());
  gl_ = std::move(gl);
  return true;
}

bool tGLDevice::Usable() const { return gl_ != nullptr && CurrentIn(gl_->Context); }

// GL may hold several error flags and hands out one per call, so they are read until none is left;
// lastError_ keeps the last one read. Callers have checked Usable, as gl_ is used without a test
// here.
void tGLDevice::CheckGLError() {
  for (GLenum error = gl_->F.glGetError(); error != GL_NO_ERROR; error = gl_->F.glGetError())
    lastError_ = error;
}

void tGLDevice::SetViewport(int width, int height) {
  // The size is stored even if no context is usable now; BeginScene then applies it.
  viewportWidth_ = width;
  viewportHeight_ = height;
  if (Usable() && width > 0 && height > 0) gl_->F.glViewport(0, 0, width, height);
}

// ---- Frame ----

void tGLDevice::BeginScene() {
  // The viewport belongs to the context, where other GL users can change it, so each scene sets it
  // again.
  if (Usable() && viewportWidth_ > 0 && viewportHeight_ > 0)
    gl_->F.glViewport(0, 0, viewportWidth_, viewportHeight_);
}

// Leaves the context as other GL users expect it: solid fill, nothing bound.
void tGLDevice::EndScene() {
  if (!Usable()) return;
  gl_->F.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  gl_->VertexArray.release();
  gl_->Bound->Program.release();
}

// The caller (widget or offscreen grab) shows the picture; this only hands
// the commands to the GPU.
void tGLDevice::Present() {
  if (Usable()) gl_->F.glFlush();
}

void tGLDevice::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) {
  if (!Usable()) return;
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  GLbitfield bits = 0;
  if (flags & ClearTarget) {
    const auto c = Channels(color);
    // glClear obeys the write masks: with a colour channel masked off, its old contents would
    // stay.
    f.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    f.glClearColor(c[0], c[1], c[2], c[3]);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (flags & ClearZBuffer) {
    // The depth mask, too, must be open, or the clear would leave the old depths in place.
    f.glDepthMask(GL_TRUE);
    f.glClearDepth(z);  // depth values 0..1 are GL's window depths unchanged
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (flags & ClearStencil) {
    f.glClearStencil(static_cast<GLint>(stencil));
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (bits != 0) f.glClear(bits);
  CheckGLError();
}

// ---- Resources ----

std::unique_ptr<tBuffer3D> tGLDevice::CreateVertexBuffer(uint32_t bytes, uint32_t /*usage*/,
                                                         uint32_t /*format*/, uint32_t /*pool*/) {
  if (gl_ == nullptr || bytes == 0) return nullptr;
  return std::make_unique<tGLBuffer>(gl_->Context.data(), bytes);
}

std::unique_ptr<tBuffer3D> tGLDevice::CreateIndexBuffer(uint32_t bytes, uint32_t /*usage*/,
                                                        uint32_t format, uint32_t /*pool*/) {
  // An unknown index format has size 0 and yields no buffer, since neither the range check nor the
  // draw could read its indices.
  const uint32_t indexSize = IndexSizeOf(format);
  if (gl_ == nullptr || bytes == 0 || indexSize == 0) return nullptr;
  return std::make_unique<tGLBuffer>(gl_->Context.data(), bytes, indexSize);
}

std::unique_ptr<tTexture3D> tGLDevice::CreateTexture(uint32_t width, uint32_t height,
                                                     uint32_t /*levels*/, uint32_t /*usage*/,
                                                     uint32_t format, uint32_t /*pool*/) {
  const bool known = format == FormatA4R4G4B4 || format == FormatA8R8G8B8;
  if (gl_ == nullptr || !known || width == 0 || height == 0) return nullptr;
  // Above what is in use (the walls' 128 x 1024, a 500-cell tank's 500 x 500);
  // GL guarantees 1024 at least.
  constexpr uint32_t MaxSide = 4096;
  if (width > MaxSide || height > MaxSide) return nullptr;
  return std::make_unique<tGLTexture>(gl_->Context.data(), width, height, format);
}

// ---- Drawing ----

uint64_t tGLDevice::StreamVertices() const {
  // The cast also gives null for a missing stream. The count is then 0, so the range checks find
  // no vertex to draw, and PrepareDraw can rely on the stream being a tGLBuffer.
  return dynamic_cast<tGLBuffer*>(stream_) != nullptr ? tShaderDeviceStates::StreamVertices() : 0;
}

// Every index of the draw plus the base vertex must name a vertex of the
// stream: GL would read outside the buffer otherwise. The whole buffer's
// index range settles the common case; otherwise the draw's indices are read.
bool tGLDevice::IndicesInRange(uint32_t startIndex, uint32_t count, int32_t baseVertex) const {
  auto* indices = dynamic_cast<tGLBuffer*>(indices_);
  if (indices == nullptr || indices->IndexSize() == 0) return false;  // no index buffer
  // The sum is taken in 64 bits because it could wrap in 32: start 4294967290 plus 12 would become
  // 6 and pass. With 96 bytes of 2-byte indices, start 42 and count 6 just fit, while start 43
  // does not.
  if ((uint64_t{startIndex} + count) * indices->IndexSize() > indices->Size()) return false;
  const int64_t vertices = static_cast<int64_t>(StreamVertices());
  auto valid = [&](uint32_t index) {
    // Signed 64-bit arithmetic keeps a negative base vertex meaningful: index 2 with base -3 is
    // vertex -1 and is refused.
    const int64_t vertex = int64_t{index} + baseVertex;
    return vertex >= 0 && vertex < vertices;
  };
  // If the lowest and highest index of the whole buffer are valid, so is everything between them,
  // and the draw's own indices need not be read.
  const auto [low, high] = indices->IndexRange();
  if (valid(low) && valid(high)) return true;
  // An index out of range may belong to another draw. With 100 vertices and a buffer range of 0 to
  // 149, a draw that uses only 0 to 99 still passes here.
  for (uint32_t i = 0; i < count; ++i)
    if (!valid(indices->IndexAt(size_t{startIndex} + i))) return false;
  return true;
}

void tGLDevice::DrawPrimitive(tPrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) {
  const GLenum mode = PrimitiveMode(type);
  if (!Usable() || mode == 0 || primitiveCount == 0) return;
  const uint32_t count = VerticesOfPrimitives(type, primitiveCount);
  // A draw that overruns the stream is left out whole, not shortened: 6 vertices from 95 need 101,
  // so a stream of 100 draws none of them.
  if (uint64_t{startVertex} + count > StreamVertices()) return;
  if (!PrepareDraw()) return;
  gl_->F.glDrawArrays(mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(count));
  CheckGLError();
}

// Consecutive ranges of one GL mode are gathered into a single call, and the order of the ranges
// is kept. Two triangle lists, a line list and another triangle list make three calls, with 2, 1
// and 1 ranges.
void tGLDevice::DrawPrimitives(std::span<const tDrawRange> ranges) {
  if (!Usable()) return;
  const uint64_t available = StreamVertices();
  std::vector<GLint> firsts;
  std::vector<GLsizei> counts;
  GLenum mode = 0;
  bool prepared = false;
  const auto flush = [&] {
    if (firsts.empty()) return;
    gl_->F.glMultiDrawArrays(mode, firsts.data(), counts.data(),
                             static_cast<GLsizei>(firsts.size()));
    firsts.clear();
    counts.clear();
  };
  for (const tVertexRange& range : DrawableRanges(ranges, available)) {
    // The states are the same for all ranges, so they are uploaded once, at the first drawable
    // range; a list without one changes no GL state.
    if (!prepared && !PrepareDraw()) return;
    prepared = true;
    const GLenum rangeMode = PrimitiveMode(range.Type);
    // The flush has to come before mode is overwritten, because it draws the collected ranges with
    // the old mode. For the first range nothing is collected yet and it does nothing.
    if (rangeMode != mode) flush();
    mode = rangeMode;
    firsts.push_back(static_cast<GLint>(range.First));
    counts.push_back(static_cast<GLsizei>(range.Count));
  }
  // Draws the last group, which no change of mode has flushed.
  flush();
  if (prepared) CheckGLError();
}

// `minIndex` and `vertexCount` are hints of the range used; the indices
// themselves are checked against the vertex buffer instead.
void tGLDevice::DrawIndexedPrimitive(tPrimitiveType type, int32_t baseVertex, uint32_t /*minIndex*/,
                                     uint32_t /*vertexCount*/, uint32_t startIndex,
                                     uint32_t primitiveCount) {
  const GLenum mode = PrimitiveMode(type);
  if (!Usable() || mode == 0 || primitiveCount == 0) return;
  const uint32_t count = VerticesOfPrimitives(type, primitiveCount);
  if (!IndicesInRange(startIndex, count, baseVertex)) return;
  if (!PrepareDraw()) return;
  // The plain cast holds because IndicesInRange has already found a tGLBuffer here.
  auto* indices = static_cast<tGLBuffer*>(indices_);
  // The index binding is part of the vertex array's state, so it has to follow PrepareDraw, which
  // binds that array.
  indices->Bind(GL_ELEMENT_ARRAY_BUFFER);  // into the bound vertex array
  const uint32_t indexSize = indices->IndexSize();
  // The start is given in bytes: index 6 of 2-byte indices begins at byte 12. GL adds baseVertex
  // to each index after reading it.
  gl_->F.glDrawElementsBaseVertex(mode, static_cast<GLsizei>(count),
                                  indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                                  ByteOffset(uint64_t{startIndex} * indexSize), baseVertex);
  CheckGLError();
}

// Uniform values live in each program separately, so all are sent for every draw; sending only
// changed ones would leave old values in the other program after a switch. False means that
// nothing may be drawn.
bool tGLDevice::PrepareDraw() {
  tProgram& program = RenderState(tRenderState::Lighting) != False3D ? gl_->Lit : gl_->Unlit;
  if (!program.Program.bind()) return false;
  // Set before the uploads below, which take their uniform locations from Bound; those locations
  // fit only the program just bound.
  gl_->Bound = &program;
  gl_->VertexArray.bind();
  // The attribute pointers set next refer to whichever buffer is bound at that moment, so this
  // must precede BindVertexLayout, and the vertex array that records them must be bound already.
  if (!static_cast<tGLBuffer*>(stream_)->Bind(GL_ARRAY_BUFFER)) return false;
  BindVertexLayout();
  BindTextureStage();
  ApplyRasterStates();
  UploadTransforms();
  UploadLighting();
  UploadStageStates();
  return true;
}

// The tVertex fields at the stream offset; the colour 0xAARRGGBB lies in
// memory as B, G, R, A bytes, which GL_BGRA turns into (r, g, b, a).
void tGLDevice::BindVertexLayout() {
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  const auto stride = static_cast<GLsizei>(streamStride_);
  const uint64_t base = streamOffset_;
  for (GLuint attribute : {AttribPosition, AttribNormal, AttribColor, AttribTexCoord})
    f.glEnableVertexAttribArray(attribute);
  f.glVertexAttribPointer(AttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(base + offsetof(tVertex, X)));
  f.glVertexAttribPointer(AttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(base + offsetof(tVertex, NX)));
  // Normalizing maps the bytes 0..255 to 0..1, and GL accepts GL_BGRA only with it: 0x80FF0000
  // arrives as red with an alpha of about 0.5.
  f.glVertexAttribPointer(AttribColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          ByteOffset(base + offsetof(tVertex, Color)));
  f.glVertexAttribPointer(AttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(base + offsetof(tVertex, TU)));
}

// Stage 0 samples unit 0; without a (usable) texture the stage sees opaque white.
void tGLDevice::BindTextureStage() {
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  f.glActiveTexture(GL_TEXTURE0);
  auto* texture = dynamic_cast<tGLTexture*>(texture_);
  const bool textured = texture != nullptr && texture->Bind();
  if (textured) {
    // GL keeps filter and wrap modes in the texture object, while here they belong to the stage.
    // They are therefore set at each draw, or a texture would keep those of its last use.
    f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, TextureFilter(magFilter_));
    f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, TextureFilter(minFilter_));
    f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                      TextureAddress(addressU_, GL_CLAMP_TO_BORDER));
    f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                      TextureAddress(addressV_, GL_CLAMP_TO_BORDER));
  } else {
    f.glBindTexture(GL_TEXTURE_2D, 0);
  }
  // A sampler uniform takes the number of the texture unit, not the texture's name; 0 matches
  // GL_TEXTURE0 above.
  f.glUniform1i(gl_->Bound->U.Texture, 0);
  f.glUniform1i(gl_->Bound->U.Textured, textured ? 1 : 0);
}

// Depth, fill, cull and blend. Culling names the winding as it appears on
// the screen; GL's window coordinates keep that sense (y up, picture upright),
// so "cull counter-clockwise" keeps clockwise triangles as GL front faces.
void tGLDevice::ApplyRasterStates() {
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  if (RenderState(tRenderState::ZEnable) != False3D) {
    f.glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so geometry drawn later over the same surface at the same depth still
    // shows.
    f.glDepthFunc(GL_LEQUAL);
    f.glDepthMask(GL_TRUE);
  } else {
    // With the depth test off GL writes no depths either, so the mask needs no change.
    f.glDisable(GL_DEPTH_TEST);
  }

  f.glPolygonMode(GL_FRONT_AND_BACK, PolygonMode(RenderState(tRenderState::FillMode)));

  const uint32_t cull = RenderState(tRenderState::CullMode);
  if (cull == CullCW || cull == CullCCW) {
    f.glEnable(GL_CULL_FACE);
    // The culled side is GL_BACK in both cases; only the winding that counts as front changes. Any
    // cull value other than these two turns culling off.
    f.glFrontFace(cull == CullCCW ? GL_CW : GL_CCW);
    f.glCullFace(GL_BACK);
  } else {
    f.glDisable(GL_CULL_FACE);
  }

  f.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (RenderState(tRenderState::AlphaBlendEnable) != False3D) {
    f.glEnable(GL_BLEND);
    f.glBlendEquation(GL_FUNC_ADD);
    f.glBlendFunc(BlendFactor(RenderState(tRenderState::SrcBlend), GL_ONE),
                  BlendFactor(RenderState(tRenderState::DestBlend), GL_ZERO));
  } else {
    f.glDisable(GL_BLEND);
  }
}

void tGLDevice::UploadTransforms() {
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  const tUniforms& u = gl_->Bound->U;
  // GL_FALSE sends the matrices as they lie in memory. GL reads each row as a column, so a matrix
  // built for row vectors on its left acts on column vectors on its right.
  f.glUniformMatrix4fv(u.World, 1, GL_FALSE, &world_.m[0][0]);
  f.glUniformMatrix4fv(u.View, 1, GL_FALSE, &view_.m[0][0]);
  f.glUniformMatrix4fv(u.Projection, 1, GL_FALSE, &projection_.m[0][0]);
  // World comes first in the product, as row vectors meet it first. Projection is left out, so
  // normals end up in view space.
  const auto normal = NormalMatrix(MatrixMultiply(world_, view_));
  f.glUniformMatrix3fv(u.NormalMatrix, 1, GL_FALSE, normal.data());
}

// Material, global ambient and the lights (PackedLights). Only point lights shine.
void tGLDevice::UploadLighting() {
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  const tUniforms& u = gl_->Bound->U;
  const bool lighting = RenderState(tRenderState::Lighting) != False3D;
  f.glUniform1i(u.Lighting, lighting ? 1 : 0);
  // An unlit draw needs none of the rest: PrepareDraw chose Unlit by this same state, and that
  // program has no lighting code.
  if (!lighting) return;

  f.glUniform1i(u.Normalize, RenderState(tRenderState::NormalizeNormals) != False3D ? 1 : 0);
  f.glUniform1i(u.SpecularEnable, RenderState(tRenderState::SpecularEnable) != False3D ? 1 : 0);
  const auto ambient = Channels(RenderState(tRenderState::Ambient));
  f.glUniform3f(u.GlobalAmbient, ambient[0], ambient[1], ambient[2]);
  const tMaterial& m = material_;
  f.glUniform3f(u.MaterialAmbient, m.Ambient.r, m.Ambient.g, m.Ambient.b);
  f.glUniform3f(u.MaterialSpecular, m.Specular.r, m.Specular.g, m.Specular.b);
  f.glUniform3f(u.MaterialEmissive, m.Emissive.r, m.Emissive.g, m.Emissive.b);
  f.glUniform1f(u.MaterialPower, m.Power);

  const tLightUniforms lights = PackedLights();
  // The counts are lights, not floats: Position, Diffuse, Specular and Ambient must each hold 3 x
  // MaxLights floats and Factors 4 x MaxLights.
  f.glUniform1iv(u.LightOn, MaxLights, lights.On.data());
  f.glUniform3fv(u.LightPosition, MaxLights, lights.Position.data());
  f.glUniform3fv(u.LightDiffuse, MaxLights, lights.Diffuse.data());
  f.glUniform3fv(u.LightSpecular, MaxLights, lights.Specular.data());
  f.glUniform3fv(u.LightAmbient, MaxLights, lights.Ambient.data());
  f.glUniform4fv(u.LightFactors, MaxLights, lights.Factors.data());
}

// Texture stage operations and the alpha test (reference on the 0..255 scale).
void tGLDevice::UploadStageStates() {
  QOpenGLFunctions_3_3_Core& f = gl_->F;
  const tUniforms& u = gl_->Bound->U;
  // The enum values go to the shader as plain numbers, so its comparisons have to use the same
  // ones.
  f.glUniform1i(u.ColorOp, static_cast<GLint>(colorOp_));
  f.glUniform1i(u.AlphaOp, static_cast<GLint>(alphaOp_));
  f.glUniform1i(u.AlphaArg1, static_cast<GLint>(alphaArg1_));
  // The core profile has no fixed alpha test, so the shader is given its switch, comparison and
  // reference.
  f.glUniform1i(u.AlphaTest, RenderState(tRenderState::AlphaTestEnable) != False3D ? 1 : 0);
  f.glUniform1i(u.AlphaFunc, static_cast<GLint>(RenderState(tRenderState::AlphaFunc)));
  // Only the low byte counts, which keeps the reference within 0..255: 0x108 acts as 8.
  f.glUniform1i(u.AlphaRef, static_cast<GLint>(RenderState(tRenderState::AlphaRef) & 0xFFu));
}
