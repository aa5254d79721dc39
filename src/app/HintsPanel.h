#pragma once
// The panel "Hinweise" on the 3D view: the note of the example that is open
// (what to show, what to measure, what the theory expects), with a button
// that closes it. It takes the theme's colours from the application palette
// and its frame from the window; it sits in the view's upper left corner
// below the play strip, under the settings panel when both show, and never
// reaches the view's lower edge, where the simulated time stands.
// Implemented in HintsPanel.cpp.

#include <QLabel>
#include <QToolButton>
#include <functional>

#include "FramedPanel.h"

class tHintsPanel final : public tFramedPanel {
 public:
  static constexpr int Width = 380;
  // Pixels from the view's left edge and below the play strip.
  static constexpr int Margin = 12;

  explicit tHintsPanel(QWidget* parent = nullptr);

  QLabel* Note() const { return note_; }
  QToolButton* CloseButton() const { return close_; }
  // Runs when the language changed, so that the note is made anew.
  std::function<void()> OnLanguageChange;

  // Shows `note`, sized to it, at `top` pixels from the parent's upper edge.
  void ShowNote(const QString& note, int top);
  // Sized and placed again (the parent changed size).
  void Place();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  QLabel* title_;
  QLabel* note_;
  QToolButton* close_;
  int top_ = 0;
};
