#pragma once
// The 3D layer on OpenGL 3.3 core. One shader pair (linked twice: as it is
// for lit draws, and without its lighting code for unlit ones, which then
// cost a software renderer far less per vertex) reproduces the
// fixed-function behaviour the passes rely on: row-vector transforms with
// depth 0..1, per-vertex lighting by point lights with range and attenuation
// (vertex colour as diffuse; material ambient, specular and emissive; global
// ambient), texture stage 0 (modulate; alpha from the vertex colour or the
// texture), alpha test, blending, depth test, fill and cull modes.
//
// Contract: Initialize() binds the device to the OpenGL context current at
// that moment; every later call that draws, clears or creates needs that
// context (or one sharing with it) current. Draws into whatever framebuffer
// is bound (a widget's, or tOffscreenGL's). States are kept by the device
// and applied to GL at each draw, so other GL users of the context (Qt's
// painting) may change GL state between draws without harm.
//
// Implemented in GLDevice.cpp; the buffers and the texture it creates are in
// GLResources.h (GLResources.cpp), its shader sources in shaders/*.glsl,
// loaded through GLShaders.h (GLShaders.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ShaderDeviceStates.h"

class tGLDevice final : public tShaderDeviceStates {
 public:
  tGLDevice();
  ~tGLDevice() override;
  tGLDevice(const tGLDevice&) = delete;
  tGLDevice& operator=(const tGLDevice&) = delete;

  // Compiles the shaders and creates the vertex array on the current context.
  // False (with ErrorText) when no OpenGL 3.3 context is current, a shader
  // source is missing from the program's resources or a shader does not
  // compile; the device then draws and creates nothing.
  bool Initialize();
  bool IsInitialized() const { return gl_ != nullptr; }
  const std::string& ErrorText() const { return error_; }

  // The drawing area in pixels, from the lower left corner of the framebuffer;
  // applied now and at every BeginScene. Until it is called the device leaves
  // the viewport as the context has it.
  void SetViewport(int width, int height);

  // The last OpenGL error code (GL_NO_ERROR = 0) seen after a clear or draw
  // since Initialize or the last ResetLastGLError.
  uint32_t LastGLError() const { return lastError_; }
  void ResetLastGLError() { lastError_ = 0; }

  void BeginScene() override;
  void EndScene() override;
  void Present() override;
  void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) override;

  std::unique_ptr<tBuffer3D> CreateVertexBuffer(uint32_t bytes, uint32_t usage, uint32_t format,
                                                uint32_t pool) override;
  std::unique_ptr<tBuffer3D> CreateIndexBuffer(uint32_t bytes, uint32_t usage, uint32_t format,
                                               uint32_t pool) override;
  std::unique_ptr<tTexture3D> CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                            uint32_t usage, uint32_t format,
                                            uint32_t pool) override;

  void DrawPrimitive(tPrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) override;
  // Consecutive ranges of one type go to GL as one glMultiDrawArrays.
  void DrawPrimitives(std::span<const tDrawRange> ranges) override;
  void DrawIndexedPrimitive(tPrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                            uint32_t vertexCount, uint32_t startIndex,
                            uint32_t primitiveCount) override;

 private:
  struct tGL;  // the context, its functions, the program and the vertex array

  bool Fail(std::string message);
  bool Usable() const;
  // Vertices of the stream source that lie wholly inside its buffer, one of ours.
  uint64_t StreamVertices() const;
  bool IndicesInRange(uint32_t startIndex, uint32_t count, int32_t baseVertex) const;
  // Binds program, vertex array, stream, texture; applies states and uniforms.
  bool PrepareDraw();
  void BindVertexLayout();
  void BindTextureStage();
  void ApplyRasterStates();
  void UploadTransforms();
  void UploadLighting();
  void UploadStageStates();
  void CheckGLError();

  std::unique_ptr<tGL> gl_;
  std::string error_;
  uint32_t lastError_ = 0;
  int viewportWidth_ = 0, viewportHeight_ = 0;  // 0: leave the viewport alone
};
