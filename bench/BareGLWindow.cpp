// A bare Qt OpenGL window to compare velmora3d's start-up with: one
// QOpenGLWidget in a main window, with the program's surface format and shown
// maximised as the program shows its window, that clears and ends the process
// at its first buffer swap. scripts/measure-startup.sh times both with hyperfine.

#include <QApplication>
#include <QMainWindow>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <cstdio>
#include <cstdlib>

#include "SurfaceFormat.h"

namespace {

class tClearingView final : public QOpenGLWidget {
 protected:
  void paintGL() override {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0.08f, 0.08f, 0.08f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

}  // namespace

int main(int argc, char** argv) {
  UseProgramSurfaceFormat();

  QApplication application(argc, argv);
  QMainWindow window;
  auto* view = new tClearingView;
  window.setCentralWidget(view);
  // frameSwapped follows the window's first composition that holds a frame of
  // the view: the process ends there, as velmora3d --exit-after-first-frame.
  QObject::connect(view, &QOpenGLWidget::frameSwapped, [] {
    std::fflush(nullptr);
    std::_Exit(0);
  });
  window.showMaximized();
  return application.exec();
}
