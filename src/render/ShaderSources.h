#pragma once
// The 3D layer's GLSL sources (shaders/Device.vert.glsl and
// shaders/Device.frag.glsl) and the constants the devices share with them,
// without a toolkit: the desktop's OpenGL device loads the files from its Qt
// resources (GLShaders.h), the browser's WebGL2 device has them compiled in
// as text (ShaderTexts(), built from the same files) and takes their GLSL ES
// 3.00 variant. Implemented in ShaderSources.cpp.
//
// Preparing a source inserts every shared constant as a #define right after
// its #version line, so the shaders name state values (CMP_GREATEREQUAL,
// TOP_SELECTARG1, ...) with exactly the numbers the C++ side uses, and never
// repeat a number.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Attribute locations of the tVertex fields (ATTRIB_* in the shaders).
inline constexpr uint32_t AttribPosition = 0, AttribNormal = 1, AttribColor = 2, AttribTexCoord = 3;
// Point lights the shaders take (MAX_LIGHTS).
inline constexpr uint32_t DeviceMaxLights = 8;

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

// `source` (prepared as above) for OpenGL ES 3.0 and WebGL2: its #version
// line becomes "#version 300 es" with high precision for floats and ints,
// and two defines switch on what the shaders do there in place of what
// WebGL2 lacks: VERTEX_COLOR_BYTES (the colour attribute arrives as the
// bytes B, G, R, A in memory order, since WebGL2 has no BGRA attribute
// size) and TEXTURE_BORDER (a texture address of "border" samples
// transparent black outside 0..1 in the shader, since WebGL2 has no
// clamp-to-border). Nullopt when the first line is no #version directive.
std::optional<std::string> GlslEsVariant(std::string_view source);

// The two sources as the build compiled them in, unprepared.
struct tShaderTexts {
  std::string_view Vertex, Fragment;
};
tShaderTexts ShaderTexts();
