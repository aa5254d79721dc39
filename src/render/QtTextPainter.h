#pragma once
// The overlay's text painter on Qt: the application's font family, bold, drawn with
// QPainter into a QImage and handed over as A4R4G4B4 texels. Needs a Qt
// application (QGuiApplication) for its fonts. Implemented in QtTextPainter.cpp.

#include "TextPainter.h"

class tQtTextPainter final : public tTextPainter {
 public:
  // `scale`: picture pixels per logical pixel (the screen's device pixel
  // ratio), so the text keeps its size on dense screens.
  explicit tQtTextPainter(double scale = 1.0) : scale_(scale) {}
  void SetScale(double scale) { scale_ = scale; }
  // The glyphs' height in logical pixels (14 unless set).
  void SetTextPixels(double pixels) { textPixels_ = pixels; }

  tTextImage Paint(const tString& text) override;

 private:
  double scale_;
  double textPixels_ = 14;
};
