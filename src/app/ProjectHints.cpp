/*
 * Keeps the tank's running mode, the settings panel and the notices on the view in step with the
 * project. Document changes arrive through a listener and, like the user's choice, update the mode
 * choice first; ShowMode then carries the result to the tank and the panel.
 */
#include "ProjectHints.h"

#include "SettingsPanel.h"
#include "SettingsRules.h"
#include "ViewNotice.h"

tProjectHints::tProjectHints(tProgramData& data, tProjectDocument& document, tSettingsPanel& panel,
                             QWidget* view)
    : data_(data),
      panel_(panel),
      notice_(new tViewNotice(view)),
      mode_(data.RippleTank->PhysicsMode) {
  document.AddListener([this](const tDocumentChange& change) {
    // Opening goes first, because ProjectOpened covers the other changes and also resets what was
    // told about the last project.
    if (change.Opened) {
      ProjectOpened();
    } else if (change.Objects || change.Tank || change.Restored) {
      ProjectChanged();
    }
  });
}

void tProjectHints::SetStoredMode(tPhysicsMode stored) {
  mode_ = tPhysicsModeChoice(stored);
  ShowMode(false);
}

void tProjectHints::ProjectOpened() {
  mode_.ProjectOpened(data_.Objects);
  notice_->Clear();  // the last project's lines
  borderToldThisProject_ = false;
  // An override counts as newly started here, even if the last project had one too.
  ShowMode(mode_.Overridden());
  ShowBorder();
}

void tProjectHints::ModeChosen(tPhysicsMode mode) {
  mode_.Chosen(mode);
  ShowMode(false);
}

void tProjectHints::ProjectChanged() {
  // Read before the update, so the notice comes only when the override goes from off to on.
  const bool before = mode_.Overridden();
  mode_.ObjectsChanged(data_.Objects);
  ShowMode(mode_.Overridden() && !before);
  ShowBorder();
}

void tProjectHints::ShowMode(bool overrideStarted) {
  tRippleTank& tank = *data_.RippleTank;
  if (overrideStarted)
    notice_->Show("mode", tText(VELMORA_TEXT("Notices",
                                             "Wellengetreu gerechnet: Im klassischen Modus "
                                             "überholt ein bewegter Erreger seine eigenen "
                                             "Wellenfronten. Eingestellt bleibt „klassisch“.")));
  // Comes after the notice, which is due even when the tank already runs in this mode.
  if (tank.PhysicsMode == mode_.Running()) return;
  tank.PhysicsMode = mode_.Running();  // the water stays as it is
  panel_.ShowPhysicsMode(tank.PhysicsMode);
  if (OnModeChanged) OnModeChanged();
}

void tProjectHints::ShowBorder() {
  const bool reflects = BorderReflectsWaves(*data_.RippleTank, data_.Objects);
  panel_.ShowBorderHint(reflects);
  if (!reflects || borderToldThisProject_) return;
  borderToldThisProject_ = true;
  notice_->Show("border", tText::Table("Panels", BorderReflectsHint()));
}
