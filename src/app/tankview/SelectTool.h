#pragma once
// Select-and-drag, the top view's tool when no other takes the mouse: a left
// click on the picture picks the objects under it, a right press opens the
// add menu, and the handles of the selected object are dragged with the left
// button. What a pick, a drag and the menu do is told through the callbacks.
// Implemented in SelectTool.cpp.

#include <functional>

#include "TopViewTool.h"

class tTankView;

class tSelectTool final : public tTopViewTool {
 public:
  // Takes the drags of `view`'s handles.
  explicit tSelectTool(tTankView& view);

  std::function<void(QPoint pixel)> OnPick;  // a left click on the picture
  // A right press on the picture: where on the screen and on the picture.
  std::function<void(QPoint globalPosition, QPoint pixel)> OnMenu;
  std::function<void(int handle, QPoint pixel)> OnDrag;
  std::function<void()> OnDragEnd;  // once per drag, however it ends

  bool Press(const tToolEvent& event) override;
  bool Release(const tToolEvent& event) override;
  void Cancel() override;

 private:
  tTankView& view_;
};
