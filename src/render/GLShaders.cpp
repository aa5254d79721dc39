#include "GLShaders.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include "UserTexts.h"

// The resources live in a static library: naming their initialiser here links
// them into every program that loads a shader. Outside any namespace, as
// Q_INIT_RESOURCE requires.
static void InitShaderResources() { Q_INIT_RESOURCE(GLShaders); }

std::optional<std::string> LoadShaderSource(const char* path, std::string& error) {
  // A static's initialiser runs once, even with several threads; the comma expression gives the
  // void call a value to store.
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
  // The view borrows from text, but the result is a string of its own and outlives it.
  auto source = InsertShaderDefines(std::string_view(text.constData(), text.size()));
  if (!source)
    error = tText(VELMORA_TEXT("Render", "Die Shader-Quelle %1 beginnt nicht mit #version."),
                  {tText::Verbatim(std::string(path))})
                .ShownUtf8();
  // On success error keeps whatever the caller had in it.
  return source;
}
