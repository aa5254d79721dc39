// The OpenGL device's shader sources: the constants it shares with them, where
// they go in the source, loading from the compiled-in resources, and compiling
// on a real context (Mesa's llvmpipe under Xvfb in CI).

#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "Device3D.h"
#include "GLDevice.h"
#include "GLShaders.h"
#include "OffscreenGL.h"

namespace {

// NAME -> value of every "#define NAME VALUE" line; a name defined twice is
// counted in `repeats`.
std::map<std::string, long> ParseDefines(const std::string& lines, int& repeats) {
  std::map<std::string, long> defines;
  std::istringstream in(lines);
  std::string line;
  repeats = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string directive, name;
    long value = -1;
    words >> directive >> name >> value;
    EXPECT_EQ(directive, "#define") << line;
    EXPECT_TRUE(words && words.peek() == EOF) << line;
    repeats += defines.contains(name);
    defines[name] = value;
  }
  return defines;
}

// The first integer written where a shader should name a constant — after
// "case", "location =", "==" or "!=", or as an array size — with what leads
// to it; empty when there is none.
std::string BareNumber(const std::string& source) {
  auto blanks = [&source](size_t i) {
    while (i < source.size() && (source[i] == ' ' || source[i] == '\t')) ++i;
    return i;
  };
  for (const std::string_view lead : {"case", "location", "==", "!=", "["}) {
    for (size_t at = source.find(lead); at != std::string::npos; at = source.find(lead, at + 1)) {
      size_t i = blanks(at + lead.size());
      if (lead == "location") {
        if (i == source.size() || source[i] != '=') continue;
        i = blanks(i + 1);
      }
      size_t end = i;
      while (end < source.size() && std::isdigit(static_cast<unsigned char>(source[end]))) ++end;
      if (end > i && (end == source.size() || source[end] != '.'))
        return source.substr(at, end - at);
    }
  }
  return {};
}

}  // namespace

TEST(GLShaders, DefinesCarryEveryConstantWithItsValue) {
  struct tCase {
    const char* Name;
    uint32_t Constant;  // as the C++ side uses it
    uint32_t Value;     // the classic number (attribute locations and lights: ours)
  };
  // clang-format off
  const tCase cases[] = {
      {"ATTRIB_POSITION", AttribPosition, 0}, {"ATTRIB_NORMAL", AttribNormal, 1},
      {"ATTRIB_COLOR", AttribColor, 2},       {"ATTRIB_TEXCOORD", AttribTexCoord, 3},
      {"MAX_LIGHTS", tGLDevice::MaxLights, 8},
      {"FILL_POINT", FillPoint, 1}, {"FILL_WIREFRAME", FillWireframe, 2},
      {"FILL_SOLID", FillSolid, 3},
      {"CULL_NONE", CullNone, 1}, {"CULL_CW", CullCW, 2}, {"CULL_CCW", CullCCW, 3},
      {"CMP_NEVER", CmpNever, 1},               {"CMP_LESS", CmpLess, 2},
      {"CMP_EQUAL", CmpEqual, 3},               {"CMP_LESSEQUAL", CmpLessEqual, 4},
      {"CMP_GREATER", CmpGreater, 5},           {"CMP_NOTEQUAL", CmpNotEqual, 6},
      {"CMP_GREATEREQUAL", CmpGreaterEqual, 7}, {"CMP_ALWAYS", CmpAlways, 8},
      {"BLEND_ZERO", BlendZero, 1},                {"BLEND_ONE", BlendOne, 2},
      {"BLEND_SRCCOLOR", BlendSrcColor, 3},        {"BLEND_INVSRCCOLOR", BlendInvSrcColor, 4},
      {"BLEND_SRCALPHA", BlendSrcAlpha, 5},        {"BLEND_INVSRCALPHA", BlendInvSrcAlpha, 6},
      {"BLEND_DESTALPHA", BlendDestAlpha, 7},      {"BLEND_INVDESTALPHA", BlendInvDestAlpha, 8},
      {"BLEND_DESTCOLOR", BlendDestColor, 9},      {"BLEND_INVDESTCOLOR", BlendInvDestColor, 10},
      {"BLEND_SRCALPHASAT", BlendSrcAlphaSat, 11},
      {"TOP_DISABLE", TopDisable, 1},       {"TOP_SELECTARG1", TopSelectArg1, 2},
      {"TOP_SELECTARG2", TopSelectArg2, 3}, {"TOP_MODULATE", TopModulate, 4},
      {"TOP_MODULATE2X", TopModulate2X, 5}, {"TOP_MODULATE4X", TopModulate4X, 6},
      {"TOP_ADD", TopAdd, 7},
      {"TA_DIFFUSE", TaDiffuse, 0}, {"TA_TEXTURE", TaTexture, 2},
      {"TEXF_POINT", TexfPoint, 1}, {"TEXF_LINEAR", TexfLinear, 2},
      {"TEXF_ANISOTROPIC", TexfAnisotropic, 3},
      {"TADDRESS_WRAP", TaddressWrap, 1},   {"TADDRESS_MIRROR", TaddressMirror, 2},
      {"TADDRESS_CLAMP", TaddressClamp, 3}, {"TADDRESS_BORDER", TaddressBorder, 4},
      {"TADDRESS_MIRRORONCE", TaddressMirrorOnce, 5},
  };
  // clang-format on
  int repeats = 0;
  const auto defines = ParseDefines(ShaderDefineLines(), repeats);
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(test.Constant, test.Value);
    ASSERT_TRUE(defines.contains(test.Name));
    EXPECT_EQ(defines.at(test.Name), static_cast<long>(test.Constant));
  }
  // Nothing defined twice, and nothing the table above does not check.
  EXPECT_EQ(repeats, 0);
  EXPECT_EQ(defines.size(), std::size(cases));
  EXPECT_EQ(ShaderDefines().size(), std::size(cases));
}

TEST(GLShaders, DefinesGoRightAfterTheVersionLine) {
  const std::string defines = ShaderDefineLines();
  struct tCase {
    const char* Source;
    const char* VersionLine;  // nullptr: refused
    const char* Rest;
  };
  const tCase cases[] = {
      {"#version 330 core\nvoid main() {}\n", "#version 330 core\n", "void main() {}\n"},
      {"#version 330 core\r\nvoid main() {}\r\n", "#version 330 core\r\n", "void main() {}\r\n"},
      {"#version 330 core", "#version 330 core\n", ""},
      {"// a comment first\n#version 330 core\n", nullptr, nullptr},
      {"void main() {}\n", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Source);
    const auto source = InsertShaderDefines(test.Source);
    if (test.VersionLine == nullptr) {
      EXPECT_FALSE(source.has_value());
      continue;
    }
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(*source, test.VersionLine + defines + "#line 2\n" + test.Rest);
  }
}

TEST(GLShaders, LoadMissingResourceSaysWhichAndWhy) {
  std::string error;
  EXPECT_FALSE(LoadShaderSource(":/render/shaders/Missing.glsl", error).has_value());
  EXPECT_NE(error.find(":/render/shaders/Missing.glsl"), std::string::npos) << error;
  EXPECT_NE(error.find("fehlt"), std::string::npos) << error;
}

// Both sources come from the resources linked into this program, carry the
// defines, use no number the device names (every case label and comparison
// is a define), and compile and link on a real OpenGL 3.3 core context.
TEST(GLShaders, BothLoadFromTheResourcesAndCompile) {
  tOffscreenGL offscreen(8, 8);
  ASSERT_TRUE(offscreen.IsValid()) << offscreen.ErrorText();
  struct tCase {
    const char* Path;
    QOpenGLShader::ShaderType Type;
  };
  const tCase cases[] = {{VertexShaderResource, QOpenGLShader::Vertex},
                         {FragmentShaderResource, QOpenGLShader::Fragment}};
  QOpenGLShaderProgram program;
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.Path);
    std::string error;
    const auto source = LoadShaderSource(test.Path, error);
    ASSERT_TRUE(source.has_value()) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(source->starts_with("#version 330 core\n" + ShaderDefineLines() + "#line 2\n"));
    EXPECT_GT(source->size(), 1000u);  // the whole file, not a stub
    EXPECT_EQ(BareNumber(*source), "");
    EXPECT_TRUE(program.addShaderFromSourceCode(test.Type, source->c_str()))
        << program.log().toStdString();
  }
  EXPECT_TRUE(program.link()) << program.log().toStdString();
}

// The vertex stage of unlit draws: the same source with UNLIT_PROGRAM defined
// after the version line (before the shared defines, so the line numbers stay),
// and it compiles and links with the fragment stage.
TEST(GLShaders, TheUnlitVariantDefinesItsNameAndCompiles) {
  tOffscreenGL offscreen(8, 8);
  ASSERT_TRUE(offscreen.IsValid()) << offscreen.ErrorText();
  std::string error;
  const auto vertex = LoadShaderSource(VertexShaderResource, error);
  const auto fragment = LoadShaderSource(FragmentShaderResource, error);
  ASSERT_TRUE(vertex && fragment) << error;
  const std::string unlit = UnlitVariant(*vertex);
  EXPECT_EQ(unlit, "#version 330 core\n#define UNLIT_PROGRAM 1\n" + vertex->substr(18));
  EXPECT_NE(vertex->find("#ifdef UNLIT_PROGRAM"), std::string::npos);
  QOpenGLShaderProgram program;
  EXPECT_TRUE(program.addShaderFromSourceCode(QOpenGLShader::Vertex, unlit.c_str()))
      << program.log().toStdString();
  EXPECT_TRUE(program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment->c_str()))
      << program.log().toStdString();
  EXPECT_TRUE(program.link()) << program.log().toStdString();
  EXPECT_EQ(program.uniformLocation("uLightPosition"), -1);  // no lighting code left
}

// Compiles and links `vertex` and `fragment` with the context's own GL
// calls, as the source stands (QOpenGLShader would put its desktop prologue
// before it, which defines the precision words away); the uniform `uniform`
// must be active. Empty on success, else the compiler's or linker's log.
std::string CompileAndLinkAsTheyStand(const std::string& vertex, const std::string& fragment,
                                      const char* uniform) {
  QOpenGLExtraFunctions& gl = *QOpenGLContext::currentContext()->extraFunctions();
  std::string log;
  auto compile = [&](GLenum kind, const std::string& source) {
    const GLuint shader = gl.glCreateShader(kind);
    const char* text = source.c_str();
    gl.glShaderSource(shader, 1, &text, nullptr);
    gl.glCompileShader(shader);
    GLint ok = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
      char text_[4096] = {};
      gl.glGetShaderInfoLog(shader, sizeof text_, nullptr, text_);
      log += text_;
    }
    return shader;
  };
  const GLuint program = gl.glCreateProgram();
  for (const GLuint shader :
       {compile(GL_VERTEX_SHADER, vertex), compile(GL_FRAGMENT_SHADER, fragment)}) {
    gl.glAttachShader(program, shader);
    gl.glDeleteShader(shader);
  }
  gl.glLinkProgram(program);
  GLint linked = GL_FALSE;
  gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE && log.empty()) log = "link failed";
  if (log.empty() && gl.glGetUniformLocation(program, uniform) == -1)
    log = std::string(uniform) + " is not active";
  gl.glDeleteProgram(program);
  return log;
}

// The browser's device compiles the same files, compiled in as text: they
// are the resources' bytes, and their GLSL ES 3.00 variant (lit and unlit)
// compiles and links on a real context (Mesa takes ES 3.00 shaders in a
// core context, as WebGL2 takes them), with the border addressing that
// WebGL2 needs in the fragment stage.
TEST(GLShaders, TheCompiledInTextsAreTheFilesAndTheirEsVariantCompiles) {
  tOffscreenGL offscreen(8, 8);
  ASSERT_TRUE(offscreen.IsValid()) << offscreen.ErrorText();
  std::string error;
  const auto vertex = LoadShaderSource(VertexShaderResource, error);
  const auto fragment = LoadShaderSource(FragmentShaderResource, error);
  ASSERT_TRUE(vertex && fragment) << error;
  EXPECT_EQ(InsertShaderDefines(ShaderTexts().Vertex), vertex);
  EXPECT_EQ(InsertShaderDefines(ShaderTexts().Fragment), fragment);

  const auto fragmentEs = GlslEsVariant(*fragment);
  ASSERT_TRUE(fragmentEs.has_value());
  EXPECT_TRUE(fragmentEs->starts_with("#version 300 es\nprecision highp float;\n"));
  for (const std::string& stage : {*vertex, UnlitVariant(*vertex)}) {
    const auto vertexEs = GlslEsVariant(stage);
    ASSERT_TRUE(vertexEs.has_value());
    EXPECT_EQ(CompileAndLinkAsTheyStand(*vertexEs, *fragmentEs, "uBorder"), "");
  }
  EXPECT_EQ(GlslEsVariant("void main() {}"), std::nullopt);
}
