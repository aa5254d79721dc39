#include "RulerTool.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ProjectDocument.h"
#include "TankView.h"
#include "TopViewLayer.h"
#include "UTarvoCanvasProcedures.h"

namespace {

// Fixed colours, readable on the light theme's white and the dark theme's
// black top view: a bright line on a dark halo, the label on its own dark box.
const QColor LineColor(255, 140, 0);
const QColor HaloColor(0, 0, 0, 150);
const QColor LabelBox(30, 30, 30, 225);
const QColor LabelText(255, 200, 120);

constexpr int DragDistance = 3;  // pixels the mouse moves before a press becomes a ruler
constexpr qreal TickHalf = 5.0;  // pixels each side of the line at its ends
constexpr qreal LabelGap = 6.0;  // pixels between the line's middle and the label's box
constexpr int LabelPixelSize = 11;

// Draws the ruler over the picture; the mouse goes through to the picture.
class tRulerOverlay final : public tTopViewLayer {
 public:
  explicit tRulerOverlay(QWidget* image) : tTopViewLayer(image, "RulerOverlay") {}
  std::function<std::optional<tRulerLine>()> Line;

 protected:
  void paintEvent(QPaintEvent*) override {
    const std::optional<tRulerLine> line = Line ? Line() : std::nullopt;
    if (!line) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF a = Pixel(line->From), b = Pixel(line->To);
    // The unit normal, turned to point up on the screen; a ruler of zero
    // length gets upright ticks.
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    QPointF normal = length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF(0, -1);
    if (normal.y() > 0 || (normal.y() == 0 && normal.x() > 0)) normal = -normal;
    const QLineF lines[] = {{a, b},
                            {a - normal * TickHalf, a + normal * TickHalf},
                            {b - normal * TickHalf, b + normal * TickHalf}};
    painter.setPen(QPen(HaloColor, 4.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(lines, 3);
    painter.setPen(QPen(LineColor, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(lines, 3);
    DrawLabel(painter, QString::fromStdU16String(line->Label), (a + b) / 2, normal);
  }

 private:
  // The label's box beside the line's middle, on the side `normal` points to,
  // kept inside the picture.
  void DrawLabel(QPainter& painter, const QString& text, QPointF middle, QPointF normal) {
    QFont font = painter.font();
    font.setPixelSize(LabelPixelSize);
    painter.setFont(font);
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text) + QSizeF(8, 4);
    const qreal reach = LabelGap + std::abs(normal.x()) * size.width() / 2 +
                        std::abs(normal.y()) * size.height() / 2;
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(middle + normal * reach);
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, height() - box.height())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(LabelBox);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(LabelText);
    painter.drawText(box, Qt::AlignCenter, text);
  }
};

}  // namespace

tRulerTool::tRulerTool(tTankView* view, QToolButton* button, QWidget* window)
    : QObject(window), image_(view->Image()), button_(button) {
  auto* overlay = new tRulerOverlay(image_);
  overlay->Line = [this] { return Line(); };
  overlay_ = overlay;
  connect(button_, &QToolButton::toggled, this, [this](bool on) {
    if (on) {
      image_->setCursor(Qt::CrossCursor);
    } else {
      image_->unsetCursor();
    }
  });
  // Escape anywhere in the window, but only while the top view shows: in the
  // presentation mode Escape ends that mode instead.
  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), image_);
  escape_->setContext(Qt::WindowShortcut);
  escape_->setEnabled(false);  // only while there is a ruler to remove
  connect(escape_, &QShortcut::activated, this, [this] { Remove(); });
}

std::optional<tRulerLine> tRulerTool::Line() const {
  if (!ends_) return std::nullopt;
  if (Measure) return Measure(ends_->first, ends_->second);
  return tRulerLine{ends_->first, ends_->second, {}};
}

bool tRulerTool::Latched() const { return button_->isChecked(); }

void tRulerTool::Remove() {
  if (gesture_) gesture_->Cancelled = true;  // the rest of this drag draws nothing
  if (!ends_) return;
  ends_.reset();
  Changed();
}

void tRulerTool::Refresh() {
  const std::optional<tRulerLine> line = Line();
  if (line && line->Label != shownLabel_) Changed();
}

tVector2f tRulerTool::TankPoint(QPoint pixel) const {
  // A drag may leave the picture: its end stays on the picture's edge.
  const int x = std::clamp(pixel.x(), 0, image_->width());
  const int y = std::clamp(pixel.y(), 0, image_->height());
  return {PixelToTank(x, image_->width()), PixelToTank(y, image_->height())};
}

void tRulerTool::SetEnds(tVector2f from, tVector2f to) {
  ends_ = {from, to};
  Changed();
}

void tRulerTool::Changed() {
  const std::optional<tRulerLine> line = Line();
  shownLabel_ = line ? line->Label : std::u16string();
  escape_->setEnabled(ends_.has_value());
  overlay_->update();
  if (OnChanged) OnChanged();
}

bool tRulerTool::Press(const tToolEvent& event) {
  if (event.Button != Qt::LeftButton) {
    gesture_.reset();  // another button ends a ruler drag where it is
    return false;
  }
  const bool shift = event.Modifiers.testFlag(Qt::ShiftModifier);
  const tVector2f at = TankPoint(event.Pixel);
  if (Latched() || (shift && IsOpenWater && IsOpenWater(at))) gesture_ = tGesture{at, event.Pixel};
  return false;  // the other tools do nothing with a left press
}

bool tRulerTool::Move(const tToolEvent& event) {
  if (!gesture_) return false;
  if (!event.Buttons.testFlag(Qt::LeftButton)) {
    gesture_.reset();  // the release went elsewhere: the ruler stays as drawn
    return false;
  }
  if (gesture_->Cancelled) return true;
  if (!gesture_->Dragging && (event.Pixel - gesture_->PressPixel).manhattanLength() < DragDistance)
    return true;
  gesture_->Dragging = true;
  SetEnds(gesture_->From, TankPoint(event.Pixel));
  return true;
}

// The left button's release: the end of a ruler drag, or a plain click.
bool tRulerTool::Release(const tToolEvent& event) {
  if (event.Button != Qt::LeftButton) return false;
  const std::optional<tGesture> gesture = std::exchange(gesture_, std::nullopt);
  if (gesture && (gesture->Dragging || gesture->Cancelled)) {
    if (!gesture->Cancelled) SetEnds(gesture->From, TankPoint(event.Pixel));
    return true;  // a drag is no click
  }
  if (event.OnPicture && IsOpenWater && IsOpenWater(TankPoint(event.Pixel))) Remove();
  return false;  // the click goes on to the other tools
}

void tRulerTool::Follow(tProjectDocument& document) {
  document.AddListener([this](const tDocumentChange& change) {
    if (change.Opened) Remove();
  });
}
