#pragma once
// The 3D layer on WebGL2 (OpenGL ES 3.0 as em++ maps it onto the browser's
// canvas): the browser edition's device. It compiles the desktop device's
// shader files in their GLSL ES 3.00 variant (ShaderSources.h) and draws
// what tGLDevice draws, with four things WebGL2 lacks done another way:
//  - polygon mode: a wireframe fill (the water's wire grid) draws the
//    triangles' edges as a line list, made from the draw's indices;
//  - clamp-to-border: the fragment stage samples transparent black outside
//    0..1 on an axis addressed "border" (TEXTURE_BORDER), the edge clamped;
//  - base-vertex draws: the attribute pointers start `baseVertex` vertices
//    later (indices below zero after the base leave the draw out, as a draw
//    outside the stream is left out);
//  - BGRA vertex colours: the colour's bytes go in as RGBA and the vertex
//    stage swaps them (VERTEX_COLOR_BYTES); BGRA texels are swapped into
//    RGBA bytes when a texture is uploaded.
// Many ranges of DrawPrimitives are drawn one after another (WebGL2 has no
// multi-draw without an extension).
//
// Contract: Initialize() binds the device to the WebGL2 context current then
// (the page's canvas, made current by the binding layer); every later call
// draws into it. Built only by em++. Implemented in WebGLDevice.cpp.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ShaderDeviceStates.h"

class tWebGLDevice final : public tShaderDeviceStates {
 public:
  tWebGLDevice();
  ~tWebGLDevice() override;
  tWebGLDevice(const tWebGLDevice&) = delete;
  tWebGLDevice& operator=(const tWebGLDevice&) = delete;

  // Compiles both programs (lit and unlit) and makes the vertex array. False
  // with ErrorText when a shader does not compile or link.
  bool Initialize();
  bool IsInitialized() const { return ready_; }
  const std::string& ErrorText() const { return error_; }
  // The drawing area in pixels; applied at every BeginScene.
  void SetViewport(int width, int height);
  // The last GL error seen after a clear or draw (0 for none).
  uint32_t LastGLError() const { return lastError_; }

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
  void DrawPrimitives(std::span<const tDrawRange> ranges) override;
  void DrawIndexedPrimitive(tPrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                            uint32_t vertexCount, uint32_t startIndex,
                            uint32_t primitiveCount) override;

  struct tProgram;  // a linked program and its uniform locations

 private:
  bool Fail(std::string message);
  uint64_t StreamVertices() const;
  bool Wireframe() const;
  // Binds program, stream (its attributes `baseVertex` vertices on) and
  // texture; applies states and uniforms.
  bool PrepareDraw(uint32_t baseVertex = 0);
  void BindVertexLayout(uint32_t baseVertex);
  void BindTextureStage();
  void ApplyRasterStates();
  void UploadUniforms();
  // The edges of the draw's triangles as a line list, drawn from the device's
  // own index buffer: the wire grid of a wireframe fill.
  void DrawEdges(tPrimitiveType type, const std::vector<uint32_t>& vertices);
  void CheckGLError();

  bool ready_ = false;
  std::string error_;
  uint32_t lastError_ = 0;
  int viewportWidth_ = 0, viewportHeight_ = 0;
  std::unique_ptr<tProgram> lit_, unlit_;
  tProgram* bound_ = nullptr;
  uint32_t vertexArray_ = 0;
  uint32_t edgeBuffer_ = 0;  // indices of DrawEdges
};
