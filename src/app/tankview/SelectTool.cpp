#include "SelectTool.h"

#include "TankView.h"

tSelectTool::tSelectTool(tTankView& view) : view_(view) {
  view.OnHandleDrag = [this](int handle, QPoint pixel) {
    if (OnDrag) OnDrag(handle, pixel);
  };
  view.OnHandleReleased = [this](int) {
    if (OnDragEnd) OnDragEnd();
  };
}

bool tSelectTool::Press(const tToolEvent& event) {
  // A right press never picks: it opens the add menu where the mouse is.
  if (event.Button != Qt::RightButton) return false;
  if (OnMenu) OnMenu(event.Global, event.Pixel);
  return true;
}

bool tSelectTool::Release(const tToolEvent& event) {
  // A click is a left press and release on the picture.
  if (event.Button != Qt::LeftButton || !event.OnPicture) return false;
  if (OnPick) OnPick(event.Pixel);
  return true;
}

void tSelectTool::Cancel() { view_.EndHandleDrags(); }
