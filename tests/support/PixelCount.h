#pragma once
// Counting the pixels of a colour in a picture read back from the window.

#include <QColor>
#include <QImage>
#include <cstdint>
#include <cstdlib>

// Pixels of `image` within `reach` of `colour` (0xAARRGGBB) in every channel.
inline int CountColour(const QImage& image, uint32_t colour, int reach = 12) {
  const QColor want = QColor::fromRgb(colour);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += std::abs(c.red() - want.red()) <= reach &&
               std::abs(c.green() - want.green()) <= reach &&
               std::abs(c.blue() - want.blue()) <= reach;
    }
  return count;
}
