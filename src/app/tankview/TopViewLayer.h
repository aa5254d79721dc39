#pragma once
// A layer over the top view's picture, as large as it, that lets the mouse
// through to the picture and its handles: the base of the theory, motion
// and ruler layers. They draw in tank units (0..100 on both axes) and put
// their bright lines on a dark halo, readable on the light theme's white and
// the dark theme's black top view. Header only.

#include <QColor>
#include <QPointF>
#include <QWidget>

#include "TarvoMath.h"

class tTopViewLayer : public QWidget {
 public:
  tTopViewLayer(QWidget* image, const char* name) : QWidget(image) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(image->rect());
  }

 protected:
  // The halo under the theory's and the motion's lines.
  static inline const QColor Halo{0, 0, 0, 140};

  // A point in tank units as a pixel of this layer.
  QPointF Pixel(tVector2f p) const { return {p.x * width() / 100.0, p.y * height() / 100.0}; }
};
