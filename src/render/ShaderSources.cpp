/*
 * Turns GLSL text into what a device compiles, by editing around the #version line, which has to
 * stay first. InsertShaderDefines comes first and puts the shared constants in; UnlitVariant and
 * GlslEsVariant then work on its result. The constants come from one table, so a new one needs an
 * entry there before a shader can name it. The two functions that need a #version directive return
 * nullopt without one.
 */
#include "ShaderSources.h"

#include "Device3D.h"

namespace {

// clang-format off
constexpr tShaderDefine Defines[] = {
    {"ATTRIB_POSITION", AttribPosition}, {"ATTRIB_NORMAL", AttribNormal},
    {"ATTRIB_COLOR", AttribColor},       {"ATTRIB_TEXCOORD", AttribTexCoord},
    {"MAX_LIGHTS", DeviceMaxLights},

    {"FILL_POINT", FillPoint}, {"FILL_WIREFRAME", FillWireframe}, {"FILL_SOLID", FillSolid},
    {"CULL_NONE", CullNone},   {"CULL_CW", CullCW},               {"CULL_CCW", CullCCW},

    {"CMP_NEVER", CmpNever},               {"CMP_LESS", CmpLess},
    {"CMP_EQUAL", CmpEqual},               {"CMP_LESSEQUAL", CmpLessEqual},
    {"CMP_GREATER", CmpGreater},           {"CMP_NOTEQUAL", CmpNotEqual},
    {"CMP_GREATEREQUAL", CmpGreaterEqual}, {"CMP_ALWAYS", CmpAlways},

    {"BLEND_ZERO", BlendZero},               {"BLEND_ONE", BlendOne},
    {"BLEND_SRCCOLOR", BlendSrcColor},       {"BLEND_INVSRCCOLOR", BlendInvSrcColor},
    {"BLEND_SRCALPHA", BlendSrcAlpha},       {"BLEND_INVSRCALPHA", BlendInvSrcAlpha},
    {"BLEND_DESTALPHA", BlendDestAlpha},     {"BLEND_INVDESTALPHA", BlendInvDestAlpha},
    {"BLEND_DESTCOLOR", BlendDestColor},     {"BLEND_INVDESTCOLOR", BlendInvDestColor},
    {"BLEND_SRCALPHASAT", BlendSrcAlphaSat},

    {"TOP_DISABLE", TopDisable},       {"TOP_SELECTARG1", TopSelectArg1},
    {"TOP_SELECTARG2", TopSelectArg2}, {"TOP_MODULATE", TopModulate},
    {"TOP_MODULATE2X", TopModulate2X}, {"TOP_MODULATE4X", TopModulate4X},
    {"TOP_ADD", TopAdd},
    {"TA_DIFFUSE", TaDiffuse},         {"TA_TEXTURE", TaTexture},

    {"TEXF_POINT", TexfPoint},         {"TEXF_LINEAR", TexfLinear},
    {"TEXF_ANISOTROPIC", TexfAnisotropic},
    {"TADDRESS_WRAP", TaddressWrap},   {"TADDRESS_MIRROR", TaddressMirror},
    {"TADDRESS_CLAMP", TaddressClamp}, {"TADDRESS_BORDER", TaddressBorder},
    {"TADDRESS_MIRRORONCE", TaddressMirrorOnce},
};
// clang-format on

// `source` split after its first line: the #version line and the rest.
std::optional<std::pair<std::string_view, std::string_view>> SplitVersionLine(
    std::string_view source) {
  // The directive must begin at the very first character; even a blank line or comment ahead of it
  // gives nullopt.
  if (!source.starts_with("#version")) return std::nullopt;
  const size_t lineEnd = source.find('\n');
  // Without a line break the whole source is the version line and the rest is empty. Both views
  // point into `source`, which must outlive them.
  const std::string_view rest =
      lineEnd == std::string_view::npos ? std::string_view() : source.substr(lineEnd + 1);
  return std::pair{source.substr(0, lineEnd), rest};
}

}  // namespace

std::span<const tShaderDefine> ShaderDefines() { return Defines; }

std::string ShaderDefineLines() {
  std::string lines;
  for (const tShaderDefine& define : Defines)
    lines += std::string("#define ") + define.Name + " " + std::to_string(define.Value) + "\n";
  return lines;
}

std::optional<std::string> InsertShaderDefines(std::string_view source) {
  const auto parts = SplitVersionLine(source);
  if (!parts) return std::nullopt;
  std::string result(parts->first);
  result += "\n";
  result += ShaderDefineLines();
  // The rest starts with the file's second line, so the count resumes at 2 however many defines
  // stand above.
  result += "#line 2\n";
  result += parts->second;
  return result;
}

std::string UnlitVariant(const std::string& source) {
  std::string result = source;
  const size_t lineEnd = result.find('\n');
  result.insert(lineEnd == std::string::npos ? result.size() : lineEnd + 1,
                "#define UNLIT_PROGRAM 1\n");
  return result;
}

std::optional<std::string> GlslEsVariant(std::string_view source) {
  const auto parts = SplitVersionLine(source);
  if (!parts) return std::nullopt;
  // The old version line is dropped, not kept beside the new one. The precision lines precede the
  // shader's own code because GLSL ES gives fragment shaders no default precision for floats.
  std::string result =
      "#version 300 es\n"
      "precision highp float;\n"
      "precision highp int;\n"
      "#define VERTEX_COLOR_BYTES 1\n"
      "#define TEXTURE_BORDER 1\n";
  result += parts->second;
  return result;
}
