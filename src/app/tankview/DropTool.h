#pragma once
// Ctrl + click on the top view lets one drop fall there (LetDropFall): a
// disturbance of the water, not an object, so nothing enters the project or
// its history. First among the top view's tools, so the probe tool and the
// ruler never see such a click.
// Header only.

#include <functional>

#include "TopViewTool.h"

class tDropTool final : public tTopViewTool {
 public:
  std::function<void(QPoint pixel)> OnDrop;  // a Ctrl + left click on the picture

  bool Press(const tToolEvent& event) override { return IsDropClick(event); }
  bool Release(const tToolEvent& event) override {
    if (!IsDropClick(event)) return false;
    if (OnDrop) OnDrop(event.Pixel);
    return true;
  }

 private:
  static bool IsDropClick(const tToolEvent& event) {
    return event.Button == Qt::LeftButton && event.OnPicture &&
           (event.Modifiers & Qt::ControlModifier);
  }
};
