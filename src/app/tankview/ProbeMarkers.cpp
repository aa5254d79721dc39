/*
 * Builds one hidden marker per possible probe up front, then only moves, shows or hides them.
 * Dragging, hovering and right clicks are handled by the tTankHandle base; the markers add their
 * own look and pass each event on with the probe's number, counted from 1.
 */
#include "ProbeMarkers.h"

#include <QPainter>

#include "ProbeLook.h"
#include "TankView.h"

namespace {

// fromRgb ignores any alpha bits, so the disc is always opaque.
QColor QtColor(tColor color) { return QColor::fromRgb(color); }

class tProbeMarker final : public tTankHandle {
 public:
  tProbeMarker(int32_t number, QWidget* parent) : tTankHandle(number, parent), number_(number) {
    // The base constructor has already set a handle's name and size; both are replaced here, while
    // its cursor and hover behaviour stay.
    setObjectName(QStringLiteral("ProbeMarker%1").arg(number));
    setFixedSize(tProbeMarkers::MarkerSize, tProbeMarkers::MarkerSize);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A white ring keeps the disc apart from any water, wall or grid beneath;
    // hovered or dragged it is drawn heavier, as a handle's outline.
    const qreal ring = Hovered() || Dragging() ? 2.5 : 1.5;
    painter.setPen(QPen(Qt::white, ring));
    painter.setBrush(QtColor(ProbeColor(number_)));
    const qreal inset = ring / 2 + 0.5;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(number_));
  }

 private:
  int32_t number_;
};

}  // namespace

tProbeMarkers::tProbeMarkers(tTankView& view) : view_(view) {
  for (int32_t number = 1; number <= MaxProbes; ++number) {
    auto* marker = new tProbeMarker(number, &view);
    marker->hide();
    marker->OnDrag = [this, number](QPoint global) {
      if (OnDrag) OnDrag(number, view_.Image()->mapFromGlobal(global));
    };
    marker->OnRelease = [this, number] {
      if (OnRelease) OnRelease(number);
    };
    marker->OnRightClick = [this, number](QPoint global) {
      if (OnRightClick) OnRightClick(number, global);
    };
    markers_[static_cast<size_t>(number - 1)] = marker;
  }
}

void tProbeMarkers::Show(const tProbes& probes) {
  for (int32_t number = 1; number <= MaxProbes; ++number) {
    tTankHandle* marker = Marker(number);
    if (!probes.Has(number)) {
      // Hiding a marker in the middle of a drag ends the drag, so OnRelease is still reported.
      marker->hide();
      continue;
    }
    // Centred where a handle on the same point would be centred.
    const tPoint corner = HandleCornerOnSlot(view_.Size(), probes.Position(number));
    // Both halves are whole numbers: the 19-pixel marker counts as 9, so the offset is HandleSize
    // / 2 - 9, negative when the marker is the larger.
    const int offset = HandleSize / 2 - MarkerSize / 2;
    marker->move(tTankView::Margin + corner.x + offset, tTankView::Margin + corner.y + offset);
    marker->show();
    marker->raise();
  }
}
