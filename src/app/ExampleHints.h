#pragma once
// The note of the example that is open, as a part: the panel "Hinweise"
// (HintsPanel.h) on the 3D view, shown when an example opens (from either
// menu) and hidden for a new project, one opened from a file and an example
// once saved (a project of its own then). Its numbers come from the theory
// on the scene as it is (ExampleNotes.h), in the mode the tank runs in, and
// follow every change of the scene, the mode and the language. The close
// button hides it until the next example opens; the presentation mode hides
// it too. It follows the document's announcements by itself.
// Implemented in ExampleHints.cpp.

#include <functional>

#include "ProjectDocument.h"

class QWidget;
class tHintsPanel;

class tExampleHints {
 public:
  // `view`: where the panel lies, under `settingsPanel`.
  tExampleHints(QWidget& view, QWidget& settingsPanel, tProjectDocument& document);

  tHintsPanel* Panel() const { return panel_; }
  std::function<bool()> Presenting;

  // Shows, fills or hides the panel for the project, the mode the tank runs
  // in and the presentation mode as they are now (the window calls it when
  // the mode changes).
  void Update();
  // The view changed size.
  void Place();

 private:
  tProjectDocument& document_;
  tHintsPanel* panel_;
  bool closed_ = false;  // closed by the teacher for this example
};
