#pragma once
// The GLSL sources of tGLDevice and the constants it shares with them.
// Implemented in GLShaders.cpp.
//
// The sources are shaders/Device.vert.glsl and shaders/Device.frag.glsl,
// compiled into the program as Qt resources (GLShaders.qrc). Loading one
// inserts every shared constant as a #define right after its #version line,
// so the shaders name state values (CMP_GREATEREQUAL, TOP_SELECTARG1, ...)
// with exactly the numbers the C++ side uses, and never repeat a number.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Attribute locations of the tVertex fields (ATTRIB_* in the shaders).
inline constexpr uint32_t AttribPosition = 0, AttribNormal = 1, AttribColor = 2, AttribTexCoord = 3;

inline constexpr char VertexShaderResource[] = ":/render/shaders/Device.vert.glsl";
inline constexpr char FragmentShaderResource[] = ":/render/shaders/Device.frag.glsl";

struct tShaderDefine {
  const char* Name;  // as the shaders spell it
  uint32_t Value;
};

// Every constant the shaders see: the attribute locations, the number of
// lights and the state values of Device3D.h.
std::span<const tShaderDefine> ShaderDefines();

// "#define NAME VALUE\n" for each of ShaderDefines(), in that order.
std::string ShaderDefineLines();

// `source` with ShaderDefineLines() inserted after its first line, followed by
// "#line 2" so the compiler's messages keep the line numbers of the file.
// Nullopt when the first line is not a #version directive (GLSL allows
// nothing but comments before it, and the defines must come after it).
std::optional<std::string> InsertShaderDefines(std::string_view source);

// `source` (a loaded source) with UNLIT_PROGRAM defined right after its
// #version line: the vertex stage of the device's program for unlit draws.
std::string UnlitVariant(const std::string& source);

// The resource at `path` with the defines inserted. Nullopt, with `error`
// saying which source and why, when the resource is missing (not linked into
// the program) or does not begin with a #version line.
std::optional<std::string> LoadShaderSource(const char* path, std::string& error);
