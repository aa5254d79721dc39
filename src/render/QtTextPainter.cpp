/*
 * Paint measures one line of text, draws a dark outline and white glyphs into a premultiplied
 * QImage, and hands the result over as straight-alpha 16-bit texels. The glyphs are white because
 * the overlay pass multiplies the texels by the quad's colour, which tints the letters and leaves
 * the near-black halo dark.
 */
#include "QtTextPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>

#include "Overlay.h"

namespace {

constexpr double HaloWidth = 2.5;  // logical pixels: the outline's pen, half of it beside a stroke
// Must stay above half of HaloWidth: the outline reaches 1.25 beyond a glyph, so 2 keeps it inside
// the image.
constexpr double Padding = 2;      // logical pixels of room for the halo around the glyphs

// A4R4G4B4 texels of an image in Format_ARGB32 (straight alpha).
std::vector<uint16_t> Texels(const QImage& image) {
  std::vector<uint16_t> texels;
  texels.reserve(static_cast<size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = row[x];
      texels.push_back(TextTexel(qRed(p), qGreen(p), qBlue(p), qAlpha(p)));
    }
  }
  return texels;
}

}  // namespace

tTextImage tQtTextPainter::Paint(const tString& text) {
  if (text.empty()) return {};
  QFont font = QGuiApplication::font();
  font.setBold(true);
  font.setPixelSize(static_cast<int>(std::lround(textPixels_ * scale_)));
  const QString string = QString::fromStdU16String(text);
  const QFontMetricsF metrics(font);
  const double padding = Padding * scale_;
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(string) + 2 * padding));
  const int height = static_cast<int>(std::ceil(metrics.height() + 2 * padding));
  if (width <= 0 || height <= 0) return {};

  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is converted below, so all drawing is
    // finished by then.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(padding, padding + metrics.ascent(), font, string);
    // Stroke first, fill second: the fill covers the inner half of the pen, which would otherwise
    // darken and thin the letters.
    painter.strokePath(path, QPen(QColor::fromRgba(OverlayHaloColor), HaloWidth * scale_,
                                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, Qt::white);
  }
  return {static_cast<uint32_t>(width), static_cast<uint32_t>(height),
          Texels(image.convertToFormat(QImage::Format_ARGB32))};
}
