// Velmora3D: a ripple-tank simulator for teaching wave physics.
// Usage: velmora3d [OPTIONS] [PROJECTFILE]; see StartArguments.h.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "AppIcon.h"
#include "AppStyle.h"
#include "LanguageChoice.h"
#include "StartArguments.h"
#include "SurfaceFormat.h"
#include "TarvoRandom.h"
#include "UVelmora3D.h"
#include "VelmoraVersion.h"

int main(int argc, char** argv) {
  // Before QApplication: --help, --version and usage errors need no display,
  // and already speak the language of the run.
  const QStringList arguments = ArgumentList(argc, argv);
  UseLanguage(StartLanguage(arguments));
  const tStartArguments start = ParseStartArguments(arguments);
  if (start.Action != tStartArguments::tAction::Run) return FinishStartArguments(start);

  UseProgramSurfaceFormat();

  QApplication application(argc, argv);
  QApplication::setStyle(new tAppStyle);
  UseLanguage(CurrentLanguage());  // now also Qt's own texts and the widgets' translations
  QApplication::setApplicationName(QStringLiteral("Velmora3D"));
  // No display name: Qt would append it to every window title, and the
  // caption is exactly "Velmora3D - [project]".
  QApplication::setApplicationVersion(QString::fromLatin1(VelmoraVersion));
  // The launcher's name without ".desktop": lets the desktop match our
  // windows to the menu entry and its icon.
  QApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());

  // New objects get random positions and rain falls at random: seed once.
  ProcessRandom().Seed(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

  tFormVelmora window(ProgramData());
  // For timing the start-up: the process ends the moment the first frame is
  // on the screen, with nothing closed or torn down (as bench/BareGLWindow).
  if (start.ExitAfterFirstFrame)
    window.View()->FirstFrame().OnShown = [] {
      std::fflush(nullptr);
      std::_Exit(0);
    };
  window.Start(start.ProjectPath);
  return application.exec();
}
