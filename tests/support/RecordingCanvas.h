#pragma once
// A canvas that draws nothing and keeps every figure with the pen and brush
// it was drawn with, so tests can check figures far outside the image, and
// what a raster received without reading pixels. Header only.

#include <cstdint>
#include <utility>
#include <vector>

#include "TarvoCanvas.h"

class tRecordingCanvas final : public tCanvas {
 public:
  enum class tKind { FillRect, Line, Rectangle, Ellipse, Polygon, Arc };
  struct tFigure {
    tKind Kind;
    std::vector<tPoint> Points;
    tPen Pen;
    tBrush Brush;
  };
  // A filled box with the brush colour it was filled with.
  struct tFill {
    int32_t X1, Y1, X2, Y2;
    tColor Color;
    bool operator==(const tFill&) const = default;
  };

  explicit tRecordingCanvas(int32_t width = 0, int32_t height = 0)
      : width_(width), height_(height) {}

  void SetSize(int32_t width, int32_t height) override { width_ = width, height_ = height; }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Record(tKind::FillRect, {{x1, y1}, {x2, y2}});
  }
  void MoveTo(int32_t x, int32_t y) override { current_ = {x, y}; }
  void LineTo(int32_t x, int32_t y) override {
    Record(tKind::Line, {current_, {x, y}});
    current_ = {x, y};
  }
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Record(tKind::Rectangle, {{x1, y1}, {x2, y2}});
  }
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Record(tKind::Ellipse, {{x1, y1}, {x2, y2}});
  }
  void Polygon(const std::vector<tPoint>& corners) override { Record(tKind::Polygon, corners); }
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, tPoint start, tPoint end) override {
    Record(tKind::Arc, {{x1, y1}, {x2, y2}, start, end});
  }
  void SetPixel(int32_t, int32_t, tColor) override {}
  tColor GetPixel(int32_t, int32_t) const override { return 0; }

  // The filled boxes in drawing order.
  std::vector<tFill> Fills() const {
    std::vector<tFill> fills;
    for (const tFigure& f : Figures)
      if (f.Kind == tKind::FillRect)
        fills.push_back(
            {f.Points[0].x, f.Points[0].y, f.Points[1].x, f.Points[1].y, f.Brush.Color});
    return fills;
  }
  int Count(tKind kind) const {
    int n = 0;
    for (const tFigure& f : Figures) n += f.Kind == kind ? 1 : 0;
    return n;
  }

  std::vector<tFigure> Figures;

 private:
  void Record(tKind kind, std::vector<tPoint> points) {
    Figures.push_back({kind, std::move(points), Pen, Brush});
  }
  int32_t width_, height_;
  tPoint current_;
};
