#pragma once
// The keys of the play controls and the view as a part: each play command's
// action runs the same command as its button, F10 opens the main menu at
// its button, and a slider or switch the user chose keeps its own keys
// while the views take them back (KeyFocus.h). Implemented in PlayKeys.cpp.

#include <functional>

#include "CommandActions.h"

class QMenu;
class QToolButton;
class QWidget;
class tKeyFocusFilter;

// What the keys run: the play strip's and the view's commands.
struct tPlayCommands {
  std::function<void()> StartPause, NextStep, Reset, FirePulse, ZoomIn, ZoomOut, ResetView;
  std::function<void(bool in3D)> ShowView;  // "2" and "3"
  std::function<void()> TogglePresentation, EndPresentation;
};

class tPlayKeys {
 public:
  // The keys work anywhere in `window`; `views` (the 3D view, the top view)
  // take the keys back when clicked.
  tPlayKeys(const tCommandActions& actions, tPlayCommands commands, QMenu& mainMenu,
            QToolButton& mainMenuButton, QWidget& window, std::vector<QWidget*> views);

  tKeyFocusFilter& Focus() const { return *focus_; }

 private:
  tPlayCommands commands_;
  tKeyFocusFilter* focus_;  // owned by the window
};
