/*
 * Shows the tank's picture with draggable handles above it and passes the mouse input on. A mouse
 * event on the picture becomes a tToolEvent and travels along tools_ until a tool returns true.
 * The handles are widgets of their own that report through callbacks, to which the view adds the
 * handle's number. Their places are kept in corners_, in picture pixels, and MoveHandles puts them
 * on the widgets. A handle's drag ends through tTankHandle::EndDrag, whatever the cause.
 */
#include "TankView.h"

#include <QMouseEvent>
#include <QPainter>

// The picture: paints the top view and hands its mouse events to the view's tools.
class tTankImage final : public QWidget {
 public:
  explicit tTankImage(tTankView& view) : QWidget(&view), view_(view) {
    setObjectName("ImageVirtualTank");
    setFixedSize(tTankView::ImageSize, tTankView::ImageSize);
  }
  QImage Picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
  }
  void mousePressEvent(QMouseEvent* event) override { Hand(&tTopViewTool::Press, *event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Hand(&tTopViewTool::Release, *event); }
  void mouseMoveEvent(QMouseEvent* event) override {
    // A move no tool takes goes on to the parents, as a picture's own would.
    if (!Hand(&tTopViewTool::Move, *event)) event->ignore();
  }

 private:
  // `handler` names the tool method to call. OnPicture is tested on the rounded pixel: of the
  // picture's 315 pixels, 314 is still on it and 315 is not.
  bool Hand(bool (tTopViewTool::*handler)(const tToolEvent&), const QMouseEvent& event) {
    const QPoint pixel = event.position().toPoint();
    return view_.ToTools(handler, {pixel, event.globalPosition().toPoint(), event.button(),
                                   event.buttons(), event.modifiers(), rect().contains(pixel)});
  }
  tTankView& view_;
};

tTankView::tTankView(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelVirtualTank");
  setFixedSize(ImageSize + 2 * Margin, ImageSize + 2 * Margin);
  image_ = new tTankImage(*this);
  image_->move(Margin, Margin);
  // Created after the picture, the handles lie above it as later siblings and get the mouse first.
  // They count from 1 in the callbacks but from 0 in handles_: handle 5 is handles_[4].
  for (int k = 1; k <= HandleCount; ++k) {
    auto* handle = new tTankHandle(k, this);
    handle->hide();
    handle->OnDrag = [this, k](QPoint global) {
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
  static_cast<tTankImage*>(image_)->Picture = picture;
  image_->update();
}

// Hiding a handle in mid-drag ends the drag through hideEvent, so OnHandleReleased may be called
// during this method.
void tTankView::ShowHandlesOf(const tObjects* object) {
  if (!object) {
    for (tTankHandle* handle : handles_) handle->hide();
    return;
  }
  const std::optional<tHandleFlags> shown = HandlesShown(*object);
  if (!shown) return;
  const std::array<tVector2f, HandleCount> positions = HandlePoints(*object);
  for (int k = 0; k < HandleCount; ++k) {
    // A hidden handle keeps its old corner; MoveHandles still moves it, unseen.
    if ((*shown)[k]) corners_[k] = HandleCornerOnSlot(Size(), positions[k]);
    handles_[k]->setVisible((*shown)[k]);
  }
  MoveHandles();
}

void tTankView::MoveHandles() {
  for (int k = 0; k < HandleCount; ++k) {
    // Corners count from the picture's edge but the handles are children of the view, hence the
    // margin. Raising them in turn leaves the highest number on top where they overlap.
    handles_[k]->move(Margin + corners_[k].x, Margin + corners_[k].y);
    handles_[k]->raise();
  }
}

bool tTankView::ToTools(bool (tTopViewTool::*handler)(const tToolEvent&), const tToolEvent& event) {
  for (tTopViewTool* tool : tools_)
    if ((tool->*handler)(event)) return true;
  return false;
}

void tTankView::EndDrags() {
  for (tTopViewTool* tool : tools_) tool->Cancel();
  EndHandleDrags();  // also before the select tool is added
}

void tTankView::EndHandleDrags() {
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
  // The pen straddles the ellipse's edge, so the inset is half its width plus half a pixel for
  // antialiasing: 1.75 at width 2.5, 1.1 at 1.2.
  const qreal inset = width / 2 + 0.5;
  painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void tTankHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    update();
    return;
  }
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
  if (OnDrag) OnDrag(event->globalPosition().toPoint());
}

void tTankHandle::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) EndDrag();
}

// The flag is cleared before OnRelease: a callback that hides the handle comes back here through
// hideEvent, finds no drag and reports no second release.
void tTankHandle::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  update();
  if (OnRelease) OnRelease();
}

void tTankHandle::hideEvent(QHideEvent*) { EndDrag(); }

void tTankHandle::changeEvent(QEvent* event) {
  // ActivationChange comes when the window gains activation as well as when it loses it; only the
  // loss ends the drag.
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
