#pragma once
// The card `WelcomeCard` in the 3D view while the project has no objects:
// how to add an object, where the examples are, and two buttons, "Beispiel
// öffnen" and "Objekt hinzufügen". It takes the theme's colours from the
// application palette and its frame from the window; it sits centred below
// the play strip and never covers it.
// Implemented in WelcomeCard.cpp.

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "FramedPanel.h"

class tWelcomeCard final : public tFramedPanel {
 public:
  static constexpr int Width = 420;

  explicit tWelcomeCard(QWidget* parent = nullptr);

  QPushButton* OpenExample() const { return openExample_; }
  QPushButton* AddObject() const { return addObject_; }

  // Shown for an empty project, except in the presentation mode.
  void ShowFor(bool emptyProject, bool presenting);
  // Centred in the parent, at least `top` pixels from its upper edge (below
  // the play strip).
  void Place(int top);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  QLabel *title_, *adding_, *examples_;
  QPushButton* openExample_;
  QPushButton* addObject_;
  int top_ = 0;
};
