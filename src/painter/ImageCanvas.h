#pragma once
// The raster canvas on a QImage (RGB32), drawn with QPainter without
// antialiasing, so that every pixel holds exactly a colour that was drawn.
// Implemented in ImageCanvas.cpp.

#include <QImage>

#include "TarvoCanvas.h"

class tImageCanvas final : public tCanvas {
 public:
  explicit tImageCanvas(int32_t width = 1, int32_t height = 1);

  void SetSize(int32_t width, int32_t height) override;
  int32_t Width() const override { return image_.width(); }
  int32_t Height() const override { return image_.height(); }
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Polygon(const std::vector<tPoint>& corners) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, tPoint start, tPoint end) override;
  void SetPixel(int32_t x, int32_t y, tColor color) override;
  tColor GetPixel(int32_t x, int32_t y) const override;

  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  tPoint current_;
};
