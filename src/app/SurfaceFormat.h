#pragma once
// The OpenGL surface of velmora3d's window: OpenGL 3.3 core with a depth
// buffer, which the 3D view draws with. Made the default before QApplication
// exists; the bare window of bench/ (BareGLWindow.cpp) asks for the same, so
// that the two start alike. Header only.

#include <QSurfaceFormat>

inline void UseProgramSurfaceFormat() {
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
}
