#include "GLShaders.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include "Device3D.h"
#include "GLDevice.h"
#include "UserTexts.h"

// The resources live in a static library: naming their initialiser here links
// them into every program that loads a shader. Outside any namespace, as
// Q_INIT_RESOURCE requires.
static void InitShaderResources() { Q_INIT_RESOURCE(GLShaders); }

namespace {

// clang-format off
constexpr tShaderDefine Defines[] = {
    {"ATTRIB_POSITION", AttribPosition}, {"ATTRIB_NORMAL", AttribNormal},
    {"ATTRIB_COLOR", AttribColor},       {"ATTRIB_TEXCOORD", AttribTexCoord},
    {"MAX_LIGHTS", tGLDevice::MaxLights},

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

}  // namespace

std::span<const tShaderDefine> ShaderDefines() { return Defines; }

std::string ShaderDefineLines() {
  std::string lines;
  for (const tShaderDefine& define : Defines)
    lines += std::string("#define ") + define.Name + " " + std::to_string(define.Value) + "\n";
  return lines;
}

std::optional<std::string> InsertShaderDefines(std::string_view source) {
  if (!source.starts_with("#version")) return std::nullopt;
  const size_t lineEnd = source.find('\n');
  const std::string_view version = source.substr(0, lineEnd);
  const std::string_view rest =
      lineEnd == std::string_view::npos ? std::string_view() : source.substr(lineEnd + 1);
  std::string result(version);
  result += "\n";
  result += ShaderDefineLines();
  result += "#line 2\n";
  result += rest;
  return result;
}

std::string UnlitVariant(const std::string& source) {
  std::string result = source;
  const size_t lineEnd = result.find('\n');
  result.insert(lineEnd == std::string::npos ? result.size() : lineEnd + 1,
                "#define UNLIT_PROGRAM 1\n");
  return result;
}

std::optional<std::string> LoadShaderSource(const char* path, std::string& error) {
  static const bool initialised = (InitShaderResources(), true);
  (void)initialised;
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = tText(VELMORA_TEXT("Render",
                               "Die Shader-Quelle %1 fehlt: die Shader-Ressourcen sind nicht in "
                               "dieses Programm eingebunden."),
                  {tText::Verbatim(std::string(path))})
                .ShownUtf8();
    return std::nullopt;
  }
  const QByteArray text = file.readAll();
  auto source = InsertShaderDefines(std::string_view(text.constData(), text.size()));
  if (!source)
    error = tText(VELMORA_TEXT("Render", "Die Shader-Quelle %1 beginnt nicht mit #version."),
                  {tText::Verbatim(std::string(path))})
                .ShownUtf8();
  return source;
}
