/*
 * Shows the top view's picture with draggable handles above it and reports the mouse through
 * callbacks, without changing an object itself. A handle sends global positions, which the view
 * turns into picture pixels and passes on with the handle's number. The handles move only when
 * ShowHandlesOf is called again with the object's new positions. Each way a drag can end runs
 * through tTankHandle::EndDrag, so one drag gives one release report.
 */
#include "TankView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture: paints the top view and reports clicks in picture pixels.
class tTankImage final : public QWidget {
 public:
  explicit tTankImage(QWidget* parent) : QWidget(parent) {
    setObjectName("ImageVirtualTank");
    setFixedSize(tTankView::ImageSize, tTankView::ImageSize);
  }
  QImage Picture;
  std::function<void(QPoint)> OnClick;
  std::function<void(QPoint)> OnRightClick;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A right click never picks: it opens the add menu where the mouse is.
    if (event->button() == Qt::RightButton && OnRightClick)
      OnRightClick(event->globalPosition().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click is a left press and release on the picture.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    if (OnClick) OnClick(event->position().toPoint());
  }
};

}  // namespace

tTankView::tTankView(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelVirtualTank");
  // The handles are children of this widget and not of the picture, so the margin leaves room for
  // one that reaches over the picture's edge.
  setFixedSize(ImageSize + 2 * Margin, ImageSize + 2 * Margin);
  auto* image = new tTankImage(this);
  image->move(Margin, Margin);
  image->OnClick = [this](QPoint p) {
    if (OnClick) OnClick(p);
  };
  image->OnRightClick = [this](QPoint p) {
    if (OnRightClick) OnRightClick(p);
  };
  image_ = image;
  for (int k = 1; k <= HandleCount; ++k) {
    auto* handle = new tTankHandle(k, this);
    handle->hide();
    handle->OnDrag = [this, k](QPoint global) {
      // The pixel is not limited to the picture: with the mouse left of it, x is negative.
      if (OnHandleDrag) OnHandleDrag(k, image_->mapFromGlobal(global));
    };
    handle->OnRelease = [this, k] {
      if (OnHandleReleased) OnHandleReleased(k);
    };
    handle->OnRightClick = [this, k](QPoint global) {
      if (OnHandleRightClick) OnHandleRightClick(k, global);
    };
    handles_[k - 1] = handle;
  }
}

void tTankView::SetPicture(const QImage& picture) {
  // The cast holds because the constructor sets image_ to a tTankImage and nothing here replaces
  // it.
  static_cast<tTankImage*>(image_)->Picture = picture;
  image_->update();
}

void tTankView::ShowHandlesOf(const tObjects* object) {
  if (!object) {
    for (tTankHandle* handle : handles_) handle->hide();
    return;
  }
  const std::optional<tHandleFlags> shown = HandlesShown(*object);
  // Without flags for this object the handles stay as they were, both in place and in visibility.
  if (!shown) return;
  const tVector2f positions[] = {object->Position1, object->Position2, object->Position3,
                                 object->Position4, object->Position5};
  // Slot k belongs to handle number k + 1 and to the object's position k + 1. A handle that is not
  // shown keeps its old corner, which does no harm while it is hidden.
  for (int k = 0; k < HandleCount; ++k) {
    if ((*shown)[k]) corners_[k] = HandleCornerOnSlot(Size(), positions[k]);
    handles_[k]->setVisible((*shown)[k]);
  }
  MoveHandles();
}

void tTankView::MoveHandles() {
  for (int k = 0; k < HandleCount; ++k) {
    handles_[k]->move(Margin + corners_[k].x, Margin + corners_[k].y);
    // Raised in rising order, so where two handles overlap the one with the higher number lies on
    // top and gets the mouse.
    handles_[k]->raise();
  }
}

void tTankView::EndDrags() {
  for (tTankHandle* handle : handles_) handle->EndDrag();
}

void tTankView::SetHandleColors(const QColor& fill, const QColor& outline) {
  for (tTankHandle* handle : handles_) handle->SetColors(fill, outline);
}

// ---- Handles ----

tTankHandle::tTankHandle(int number, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ShapeVirtualTankPosition%1").arg(number));
  setFixedSize(HandleSize, HandleSize);
  setCursor(Qt::SizeAllCursor);  // it can be dragged
  setAttribute(Qt::WA_Hover);
}

void tTankHandle::SetColors(const QColor& fill, const QColor& outline) {
  fill_ = fill;
  outline_ = outline;
  update();
}

void tTankHandle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Hovered or dragged, the outline is drawn heavier: the handle answers the pointer.
  const qreal width = hovered_ || dragging_ ? 2.5 : 1.2;
  painter.setPen(QPen(outline_, width));
  painter.setBrush(fill_);
  // The pen is centred on the ellipse's edge, so half its width lies outside. An inset of 1.1 for
  // width 1.2, or 1.75 for 2.5, keeps the outline half a pixel inside the widget.
  const qreal inset = width / 2 + 0.5;
  painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void tTankHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    update();
    return;
  }
  // The release is thus reported before the right click, and its receiver finds no drag still
  // open.
  EndDrag();  // another button during a drag ends it first
  if (event->button() == Qt::RightButton && OnRightClick)
    OnRightClick(event->globalPosition().toPoint());
}

void tTankHandle::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  if (!(event->buttons() & Qt::LeftButton)) {
    EndDrag();  // the release went elsewhere
    return;
  }
  // Global, because the handle itself moves during the drag and positions relative to it would
  // shift along.
  if (OnDrag) OnDrag(event->globalPosition().toPoint());
}

void tTankHandle::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) EndDrag();
}

void tTankHandle::EndDrag() {
  if (!dragging_) return;
  // Cleared before the callback: if OnRelease hides the handle, hideEvent calls EndDrag again, and
  // that call returns at once instead of reporting twice.
  dragging_ = false;
  update();
  if (OnRelease) OnRelease();
}

void tTankHandle::hideEvent(QHideEvent*) { EndDrag(); }

void tTankHandle::changeEvent(QEvent* event) {
  // When the window loses activation, the button's release may never arrive here, so the drag ends
  // now.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) EndDrag();
  QWidget::changeEvent(event);
}

void tTankHandle::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void tTankHandle::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}
