#pragma once
// The window's theme: light or dark, and the colour fields of the one in
// force (FormColors.h). Parts that draw in its colours listen; the window
// sets the palette and the frames. Header only.

#include <functional>
#include <vector>

#include "FormColors.h"

class tTheme {
 public:
  bool Dark() const { return dark_; }
  const tFormColors& Colors() const { return colors_; }

  // Makes `dark` the theme in force and tells the listeners, in the order
  // they were added (also when it was in force already: the window applies
  // a theme again after a load and the about box).
  void Set(bool dark) {
    dark_ = dark;
    colors_ = FormColors(dark);
    for (const std::function<void()>& listener : listeners_) listener();
  }
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

 private:
  bool dark_ = false;
  tFormColors colors_ = FormColors(false);
  std::vector<std::function<void()>> listeners_;
};
