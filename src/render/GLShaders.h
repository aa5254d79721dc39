#pragma once
// The GLSL sources of tGLDevice, loaded from the program's Qt resources.
// Implemented in GLShaders.cpp.
//
// The sources are shaders/Device.vert.glsl and shaders/Device.frag.glsl,
// compiled into the program as Qt resources (GLShaders.qrc). Loading one
// inserts every shared constant as a #define right after its #version line
// (ShaderSources.h, which the browser's device shares).

#include <optional>
#include <string>

#include "ShaderSources.h"

inline constexpr char VertexShaderResource[] = ":/render/shaders/Device.vert.glsl";
inline constexpr char FragmentShaderResource[] = ":/render/shaders/Device.frag.glsl";

// The resource at `path` with the defines inserted. Nullopt, with `error`
// saying which source and why, when the resource is missing (not linked into
// the program) or does not begin with a #version line.
std::optional<std::string> LoadShaderSource(const char* path, std::string& error);
