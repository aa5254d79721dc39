/*
 * Draws button icons as vector strokes instead of loading pictures. GlyphIcon wraps a glyph and a
 * colour in an icon engine; when Qt asks that engine to paint, it scales the painter from a 16 x
 * 16 box to the target rectangle and PaintGlyph draws the shape. Buttons carry their glyph as a
 * dynamic property, so SetGlyphColor can rebuild an icon in another colour from the button alone.
 */
#include "Icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <cmath>

namespace {

// Draws one glyph into a 16 x 16 design box.
void PaintGlyph(QPainter& p, tGlyph glyph, const QColor& color) {
  QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (glyph) {
    case tGlyph::Play: {
      QPainterPath path;
      path.moveTo(4.5, 2.5);
      path.lineTo(13, 8);
      path.lineTo(4.5, 13.5);
      path.closeSubpath();
      p.setBrush(color);
      p.drawPath(path);
      break;
    }
    case tGlyph::Pause:
      p.setBrush(color);
      // Without a pen the bars keep their 2.6 width and the 2.8 gap between them; the 1.6 pen
      // would add 0.8 on each side and shrink the gap to 1.2.
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(4, 2.5, 2.6, 11));
      p.drawRect(QRectF(9.4, 2.5, 2.6, 11));
      break;
    case tGlyph::NextFrame: {
      QPainterPath path;
      path.moveTo(3.5, 3);
      path.lineTo(10, 8);
      path.lineTo(3.5, 13);
      path.closeSubpath();
      p.setBrush(color);
      p.drawPath(path);
      p.drawLine(QPointF(12.5, 3), QPointF(12.5, 13));
      break;
    }
    case tGlyph::Reset:
      // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: the arc
      // starts at 100 degrees and sweeps 290, ending at 30. The arrowhead sits at its start and
      // points into the 70 degree gap.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
      p.drawLine(QPointF(7, 1.5), QPointF(8.8, 2.9));
      p.drawLine(QPointF(7, 4.4), QPointF(8.8, 2.9));
      break;
    case tGlyph::ZoomOut:
    case tGlyph::ZoomIn:
      p.drawEllipse(QRectF(2, 2, 9, 9));
      p.drawLine(QPointF(10, 10), QPointF(14, 14));
      p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
      if (glyph == tGlyph::ZoomIn) p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
      break;
    case tGlyph::View3D: {
      // A cube in parallel projection.
      const QPointF a(2.5, 5), b(8, 2.5), c(13.5, 5), d(8, 7.5);
      p.drawPolygon(QPolygonF({a, b, c, d}));
      p.drawLine(a, a + QPointF(0, 6));
      p.drawLine(c, c + QPointF(0, 6));
      p.drawLine(d, d + QPointF(0, 6));
      p.drawLine(a + QPointF(0, 6), d + QPointF(0, 6));
      p.drawLine(c + QPointF(0, 6), d + QPointF(0, 6));
      break;
    }
    case tGlyph::ResetView:
      // Four corners framing the view, as a camera's viewfinder.
      for (const QPointF& corner :
           {QPointF(2, 2), QPointF(14, 2), QPointF(14, 14), QPointF(2, 14)}) {
        // Both arms point inwards: corner (14, 2) gets dx = -4 and dy = 4, so its lines end at
        // (10, 2) and (14, 6).
        const double dx = corner.x() < 8 ? 4 : -4, dy = corner.y() < 8 ? 4 : -4;
        p.drawLine(corner, corner + QPointF(dx, 0));
        p.drawLine(corner, corner + QPointF(0, dy));
      }
      p.drawEllipse(QRectF(6, 6, 4, 4));
      break;
    case tGlyph::Menu:
      for (double y : {4.0, 8.0, 12.0}) p.drawLine(QPointF(2.5, y), QPointF(13.5, y));
      break;
    case tGlyph::Settings:
      p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
      for (int i = 0; i < 8; ++i) {
        // Saved and restored for each tooth, since translate and rotate would otherwise add up
        // from one turn to the next.
        p.save();
        p.translate(8, 8);
        p.rotate(45.0 * i);
        p.drawLine(QPointF(0, 4.5), QPointF(0, 6.5));
        p.restore();
      }
      break;
    case tGlyph::Add:
      p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
      p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
      break;
    case tGlyph::Delete:
      p.drawRect(QRectF(4, 4.5, 8, 9.5));
      p.drawLine(QPointF(2.5, 4.5), QPointF(13.5, 4.5));
      p.drawLine(QPointF(6.5, 2.5), QPointF(9.5, 2.5));
      break;
    case tGlyph::Ruler:
      // A ruler lying diagonally, with a long tick in the middle.
      p.translate(8, 8);
      // The turned axes stay in force after this case; the engine's paint restores the painter
      // once the glyph is drawn.
      p.rotate(-45.0);
      p.drawRect(QRectF(-7, -2.5, 14, 5));
      p.setPen(QPen(color, 1.1, Qt::SolidLine, Qt::RoundCap));
      for (const double x : {-4.5, -2.25, 2.25, 4.5})
        p.drawLine(QPointF(x, -2.5), QPointF(x, -1.0));
      p.drawLine(QPointF(0, -2.5), QPointF(0, 0.5));
      break;
    case tGlyph::Pulse: {
      // Still water with one period of a wave in its middle.
      QPainterPath path;
      path.moveTo(1.5, 8);
      path.lineTo(4, 8);
      // Sixteen short lines trace the sine. The y axis points down, hence the minus: i = 4 gives
      // the crest at (6, 3), i = 12 the trough at (10, 13).
      for (int i = 1; i <= 16; ++i) {
        const double t = i / 16.0;
        path.lineTo(4 + 8 * t, 8 - 5 * std::sin(2 * M_PI * t));
      }
      path.lineTo(14.5, 8);
      p.drawPath(path);
      break;
    }
    case tGlyph::Probe:
      // A pin with a dot in its head, standing on a wave.
      p.drawEllipse(QRectF(4.5, 1.5, 7, 7));
      p.drawLine(QPointF(8, 8.5), QPointF(8, 11.5));
      // The upper half of one ellipse and the lower half of the next meet at (8, 12.5), forming a
      // crest followed by a trough.
      p.drawArc(QRectF(1.5, 10.5, 6.5, 4), 0, 180 * 16);
      p.drawArc(QRectF(8, 10.5, 6.5, 4), 180 * 16, 180 * 16);
      p.setBrush(color);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRectF(6.6, 3.6, 2.8, 2.8));
      break;
  }
}

// Paints the glyph at whatever size and pixel ratio the button asks for.
class tGlyphEngine final : public QIconEngine {
 public:
  tGlyphEngine(tGlyph glyph, QColor color) : glyph_(glyph), color_(std::move(color)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(rect.topLeft());
    // The pen scales along with the shape: a 32 x 32 rectangle doubles the 1.6 stroke to 3.2. A
    // rectangle that is not square stretches the glyph.
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    QColor color = color_;
    // Replaces the colour's own alpha with 90 of 255, about a third opaque.
    if (mode == QIcon::Disabled) color.setAlpha(90);
    PaintGlyph(*painter, glyph_, color);
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);  // a new pixmap's pixels are undefined
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }
  QIconEngine* clone() const override { return new tGlyphEngine(glyph_, color_); }

 private:
  tGlyph glyph_;
  QColor color_;
};

}  // namespace

// The icon takes ownership of the engine.
QIcon GlyphIcon(tGlyph glyph, const QColor& color) { return QIcon(new tGlyphEngine(glyph, color)); }

namespace {
constexpr const char* GlyphProperty = "velmoraGlyph";
constexpr int ButtonSize = 35;
}  // namespace

QToolButton* MakeGlyphButton(const char* name, tGlyph glyph, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFixedSize(ButtonSize, ButtonSize);
  button->setIconSize(QSize(16, 16));
  button->setFocusPolicy(Qt::NoFocus);
  // Must come before SetGlyphColor, which reads the glyph back from this property and would
  // otherwise leave the button without an icon.
  button->setProperty(GlyphProperty, static_cast<int>(glyph));
  SetGlyphColor(button, Qt::black);
  return button;
}

void SetGlyphColor(QToolButton* button, const QColor& color) {
  const QVariant glyph = button->property(GlyphProperty);
  // A button without the property keeps the icon it has.
  if (glyph.isValid()) button->setIcon(GlyphIcon(static_cast<tGlyph>(glyph.toInt()), color));
}
