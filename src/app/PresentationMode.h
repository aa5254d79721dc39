#pragma once
// The presentation mode: the window full screen with only the 3D view and
// its play strip, for the projector. Leaving it puts the window back as it
// was: its state (maximised, normal), and each widget that was hidden for it
// shown again only if it showed before. The selection, the panels and the
// settings are untouched: they stay in the hidden widgets. Recording and
// fast-forward go on, as the pump and the 3D view keep running.
// Implemented in PresentationMode.cpp.

#include <QAction>
#include <QMainWindow>
#include <functional>
#include <vector>

class tPresentationMode {
 public:
  // `hide`: what the mode hides (the left column, the settings panel);
  // `end`: the action that leaves the mode (Escape), enabled only in it.
  tPresentationMode(QMainWindow& window, std::vector<QWidget*> hide, QAction& end);

  bool On() const { return on_; }
  void Toggle();
  void Enter();
  void Leave();

  // After entering or leaving: the window places what depends on the mode.
  std::function<void()> OnChanged;

 private:
  QMainWindow& window_;
  std::vector<QWidget*> hide_;
  QAction& end_;
  bool on_ = false;
  Qt::WindowStates stateBefore_;
  std::vector<bool> shownBefore_;
};
