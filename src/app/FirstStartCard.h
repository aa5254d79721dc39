#pragma once
// The first-start card as a part: the card (WelcomeCard.h) on the 3D view,
// under the settings panel, shown while the project has no objects and the
// presentation mode is off. Its buttons open the first example and the add
// menu. It follows the document's announcements by itself.
// Implemented in FirstStartCard.cpp.

#include <functional>

#include "ProjectDocument.h"

class QMenu;
class QWidget;
class tWelcomeCard;

class tFirstStartCard {
 public:
  // `openExample` opens the first example (after the question about unsaved
  // changes); `presenting` says whether the presentation mode is on.
  tFirstStartCard(QWidget& view, QWidget& settingsPanel, tProjectDocument& document, QMenu& addMenu,
                  std::function<void(const std::string&)> openExample);

  tWelcomeCard* Card() const { return card_; }
  std::function<bool()> Presenting;

  // Shows or hides the card for the objects and the mode as they are now.
  void Update();
  // The view changed size: the card stays centred below the play strip.
  void Place();

 private:
  const tProgramData& data_;
  tWelcomeCard* card_;
};
