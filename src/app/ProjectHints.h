#pragma once
// What the window says about a project without being asked, a part of its
// own: the propagation mode a project with a moving exciter runs in
// (PhysicsModeChoice.h), and that the tank's edges throw the waves back
// (BorderReflectsWaves). The settings panel shows both for as long as they
// hold; the 3D view says why in a line that fades (tViewNotice): the mode's
// line whenever the override starts, the edges' line once per project. It
// follows the document's announcements itself; the window tells it when a
// project opens and when the user chooses a mode.
// Implemented in ProjectHints.cpp.

#include <functional>

#include "PhysicsModeChoice.h"
#include "ProjectDocument.h"
#include "UTarvoData.h"

class QWidget;
class tSettingsPanel;
class tViewNotice;

class tProjectHints {
 public:
  // `view`: where the notice shows.
  tProjectHints(tProgramData& data, tProjectDocument& document, tSettingsPanel& panel,
                QWidget* view);

  // The mode kept in the settings store, read at start; it runs until a
  // project opens.
  void SetStoredMode(tPhysicsMode stored);

  // A new or loaded project (an example too).
  void ProjectOpened();
  // The user chose `mode` in the control (the caller stores it).
  void ModeChosen(tPhysicsMode mode);

  const tPhysicsModeChoice& Mode() const { return mode_; }
  tViewNotice* Notice() const { return notice_; }
  // Runs after the running mode changed, so that what depends on it follows.
  std::function<void()> OnModeChanged;

 private:
  void ProjectChanged();
  void ShowMode(bool overrideStarted);
  void ShowBorder();

  tProgramData& data_;
  tSettingsPanel& panel_;
  tViewNotice* notice_;
  tPhysicsModeChoice mode_;
  bool borderToldThisProject_ = false;
};
