// Velmora3D: a ripple-tank simulator for teaching wave physics.
// Usage: velmora3d [PROJECTFILE]

#include <QApplication>
#include <QSurfaceFormat>
#include <chrono>

#include "TarvoRandom.h"
#include "UVelmora3D.h"

int main(int argc, char** argv) {
  // The 3D view draws with OpenGL 3.3 core and a depth buffer.
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmora3D"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velmora3D"));

  // New objects get random positions and rain falls at random: seed once.
  ProcessRandom().Seed(static_cast<uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));

  tFormVelmora window(ProgramData());
  window.showMaximized();
  const QStringList arguments = QApplication::arguments();
  window.FormShow(arguments.size() > 1 ? arguments.at(1) : QString());
  return application.exec();
}
