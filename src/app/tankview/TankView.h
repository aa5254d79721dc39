#pragma once
// The tank view of the left column: the 315 x 315 top view `ImageVirtualTank`
// and the five round handles `ShapeVirtualTankPosition1` to `...5` lying on
// it. The view only shows and reports: the picture's mouse events go to its
// tools (TopViewTool.h: the ruler, the probes, select-and-drag) in the order
// they were added; a right click on a handle (the edit menu) and a handle
// dragged with the left button go to the callbacks. What these do is the
// tools' and the window's; the rules behind them are in HandlePlacement.h.
// Implemented in TankView.cpp.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "HandlePlacement.h"
#include "TarvoRecords.h"
#include "TopViewTool.h"

class tTankHandle;

class tTankView final : public QWidget {
 public:
  static constexpr int ImageSize = 315;  // pixels
  // The picture sits this far from the view's edges, so handles on the rim
  // of the tank are whole.
  static constexpr int Margin = HandleSize / 2;

  explicit tTankView(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  QWidget* Image() const { return image_; }
  tViewSize Size() const { return {ImageSize, ImageSize}; }

  // Shows the handles of `object` on its slots and hides the others; nullptr
  // hides all five. An object of no known kind changes no handle.
  void ShowHandlesOf(const tObjects* object);
  // The handles' top-left corners in picture pixels; MoveHandles shows them
  // where `Corners()` says after a drag step changed them.
  tHandleCorners& Corners() { return corners_; }
  void MoveHandles();
  tTankHandle* Handle(int number) const { return handles_[number - 1]; }
  // The picture's mouse events go to `tool` after the tools added before it;
  // the view does not own it.
  void AddTool(tTopViewTool* tool) { tools_.push_back(tool); }
  // Ends every tool's drag in progress (before a menu or dialog takes the mouse).
  void EndDrags();
  // Ends the handles' drags (select-and-drag's).
  void EndHandleDrags();

  // The colours of the handles: fill and outline.
  void SetHandleColors(const QColor& fill, const QColor& outline);

  std::function<void(int handle, QPoint globalPosition)> OnHandleRightClick;
  std::function<void(int handle, QPoint pixel)> OnHandleDrag;  // left button held
  std::function<void(int handle)> OnHandleReleased;

 private:
  friend class tTankImage;
  // Hands one mouse event of the picture to the tools until one takes it;
  // false when none did.
  bool ToTools(bool (tTopViewTool::*handler)(const tToolEvent&), const tToolEvent& event);

  QWidget* image_ = nullptr;
  std::vector<tTopViewTool*> tools_;
  std::array<tTankHandle*, HandleCount> handles_{};
  tHandleCorners corners_{};
};

// One round handle. It follows the mouse while the left button is held and
// tells the view; its position is the view's business. A drag ends with the
// left button's release, and also however else the handle loses the mouse:
// another button pressed, the handle hidden, the window no longer active, a
// move that arrives without the left button (a popup or dialog took the
// release). Each drag reports exactly one OnRelease. A probe's marker is such
// a handle with its own look (ProbeMarkers.h).
class tTankHandle : public QWidget {
 public:
  tTankHandle(int number, QWidget* parent);
  void SetColors(const QColor& fill, const QColor& outline);
  bool Dragging() const { return dragging_; }
  // Ends a drag in progress (and reports its release); nothing otherwise.
  void EndDrag();

  std::function<void(QPoint globalPosition)> OnDrag;
  std::function<void()> OnRelease;
  std::function<void(QPoint globalPosition)> OnRightClick;

 protected:
  bool Hovered() const { return hovered_; }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QColor fill_ = Qt::white;
  QColor outline_ = Qt::black;
  bool dragging_ = false;
  bool hovered_ = false;
};
