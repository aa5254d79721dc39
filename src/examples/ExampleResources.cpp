#include "ExampleResources.h"

#include <QFile>
#include <QString>

// The resources live in a static library; this pulls them into the program.
static void InitExampleResources() { Q_INIT_RESOURCE(velmora_examples); }

std::optional<tBytes> ReadExampleResource(const std::string& resourceName) {
  static const bool initialised = (InitExampleResources(), true);
  (void)initialised;
  // Only plain resource names: nothing else may reach the resource path.
  if (resourceName.empty() || resourceName.find_first_of("/:.") != std::string::npos)
    return std::nullopt;
  QFile file(QStringLiteral(":/examples/") + QString::fromStdString(resourceName));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray data = file.readAll();
  return tBytes(data.begin(), data.end());
}

tExampleSource ExampleResources() { return ReadExampleResource; }
