#include "CanvasTextPainter.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "Overlay.h"
#include "TarvoStrings.h"

namespace {

constexpr double HaloWidth = 2.5;  // pixels at 14-pixel text: the outline's pen, as the desktop's
constexpr double Padding = 2;      // pixels of room for the halo around the glyphs

}  // namespace

// Draws `text` (UTF-8) `pixels` high: the halo stroked in `halo` (0xAARRGGBB),
// the glyphs filled white, `padding` pixels around. Writes the image's width
// and height to `size` and, when `rgba` is not null, its straight-alpha RGBA
// bytes there (the caller asks for the size first).
// clang-format off
EM_JS(void, VelmoraPaintText, (const char* text, double pixels, double padding, double pen,
                               unsigned halo, int* size, unsigned char* rgba), {
  const string = UTF8ToString(text);
  const font = 'bold ' + pixels + 'px system-ui, sans-serif';
  const measure = new OffscreenCanvas(1, 1).getContext('2d');
  measure.font = font;
  const metrics = measure.measureText(string);
  const width = Math.ceil(metrics.width + 2 * padding);
  const height = Math.ceil(pixels * 1.25 + 2 * padding);
  HEAP32[size >> 2] = width;
  HEAP32[(size >> 2) + 1] = height;
  if (!rgba || width <= 0 || height <= 0) return;
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.font = font;
  context.textBaseline = 'alphabetic';
  const baseline = padding + pixels;
  context.lineJoin = 'round';
  context.lineCap = 'round';
  context.lineWidth = pen;
  const channel = (shift) => (halo >>> shift) & 255;
  context.strokeStyle = 'rgba(' + channel(16) + ',' + channel(8) + ',' + channel(0) + ',' +
                        channel(24) / 255 + ')';
  context.strokeText(string, padding, baseline);
  context.fillStyle = 'white';
  context.fillText(string, padding, baseline);
  HEAPU8.set(context.getImageData(0, 0, width, height).data, rgba);
});
// clang-format on

tTextImage tCanvasTextPainter::Paint(const tString& text) {
  if (text.empty()) return {};
  const std::string utf8 = ToUtf8(text);
  const double scale = textPixels_ / 14.0;
  int size[2] = {0, 0};
  VelmoraPaintText(utf8.c_str(), textPixels_, Padding * scale, HaloWidth * scale, OverlayHaloColor,
                   size, nullptr);
  if (size[0] <= 0 || size[1] <= 0) return {};
  std::vector<unsigned char> rgba(static_cast<size_t>(size[0]) * size[1] * 4);
  VelmoraPaintText(utf8.c_str(), textPixels_, Padding * scale, HaloWidth * scale, OverlayHaloColor,
                   size, rgba.data());
  tTextImage image{static_cast<uint32_t>(size[0]), static_cast<uint32_t>(size[1]), {}};
  image.Texels.reserve(rgba.size() / 4);
  for (size_t i = 0; i < rgba.size(); i += 4)
    image.Texels.push_back(TextTexel(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]));
  return image;
}
