#pragma once
// Text for the 3D view's overlay, as texels the 3D layer takes as a texture.
// The render library has no fonts of its own: the program hands the renderer
// a painter (tQtTextPainter, QtTextPainter.h); without one no text is drawn.
// Header only.

#include <cstdint>
#include <vector>

#include "TarvoRecords.h"

// One line of text: white glyphs with a near-black halo on transparent
// texels, A4R4G4B4 (the device's texture format), Width x Height texels, rows
// from the top, one texel per picture pixel. The overlay tints it: the glyphs
// take the mark's colour, the halo stays dark, so the text reads on any
// background. 16 levels of alpha smooth the glyph edges well enough.
struct tTextImage {
  uint32_t Width = 0, Height = 0;
  std::vector<uint16_t> Texels;  // Width x Height, row after row
  bool Empty() const { return Width == 0 || Height == 0; }
};

// One texel of a text image from 8-bit straight-alpha channels, each
// rounded to 4 bits: what every painter hands over.
inline uint16_t TextTexel(int r, int g, int b, int a) {
  const auto nibble = [](int c) { return static_cast<uint16_t>((c * 15 + 127) / 255); };
  return static_cast<uint16_t>(nibble(a) << 12 | nibble(r) << 8 | nibble(g) << 4 | nibble(b));
}

class tTextPainter {
 public:
  virtual ~tTextPainter() = default;
  // The text on one line; an empty image for an empty text.
  virtual tTextImage Paint(const tString& text) = 0;
};
