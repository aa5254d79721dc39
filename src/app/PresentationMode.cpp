/*
 * Records the window state and each listed widget's visibility on entry and replays both on
 * leaving; the on_ guards keep a repeated Enter from overwriting that record.
 */
#include "PresentationMode.h"

tPresentationMode::tPresentationMode(QMainWindow& window, std::vector<QWidget*> hide, QAction& end)
    : window_(window), hide_(std::move(hide)), end_(end) {
  end_.setEnabled(false);
}

void tPresentationMode::Toggle() {
  if (on_) {
    Leave();
  } else {
    Enter();
  }
}

void tPresentationMode::Enter() {
  if (on_) return;
  on_ = true;
  stateBefore_ = window_.windowState();
  shownBefore_.clear();
  for (QWidget* widget : hide_) {
    // isHidden reports the widget's own flag; isVisible would also be false under a hidden parent.
    shownBefore_.push_back(!widget->isHidden());
    widget->hide();
  }
  window_.showFullScreen();
  end_.setEnabled(true);
  if (OnChanged) OnChanged();
}

void tPresentationMode::Leave() {
  if (!on_) return;
  on_ = false;
  end_.setEnabled(false);
  window_.setWindowState(stateBefore_);
  window_.show();
  for (size_t i = 0; i < hide_.size(); ++i) hide_[i]->setVisible(shownBefore_[i]);
  if (OnChanged) OnChanged();
}
