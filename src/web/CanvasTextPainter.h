#pragma once
// The overlay's text painter in the browser: the page's font, bold, drawn on
// a Canvas 2D of the browser (an OffscreenCanvas) with the halo the desktop's
// painter draws (QtTextPainter.h), read back and handed over as A4R4G4B4
// texels. Built by em++ only. Implemented in CanvasTextPainter.cpp.

#include "TextPainter.h"

class tCanvasTextPainter final : public tTextPainter {
 public:
  // The glyphs' height in picture pixels (14 unless set).
  void SetTextPixels(double pixels) { textPixels_ = pixels; }
  tTextImage Paint(const tString& text) override;

 private:
  double textPixels_ = 14;
};
