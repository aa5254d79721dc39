// The window's settings handlers: the settings panel with the tank section
// and the display settings, and the light and dark theme.

#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QSlider>

#include "CommandActions.h"
#include "ExampleHints.h"
#include "FramedPanel.h"
#include "HintsPanel.h"
#include "Icons.h"
#include "LanguageChoice.h"
#include "LeftColumn.h"
#include "PlayControls.h"
#include "ProjectHints.h"
#include "PropertyPanel.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "TankView.h"
#include "TheoryDisplay.h"
#include "ToggleSwitch.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "UVelmora3D.h"
#include "ValueSlider.h"
#include "WelcomeCard.h"
#include "WindowComfort.h"

void tFormVelmora::WireSettings() {
  connect(leftColumn_->SettingButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonSettingClick(); });
  // The tank section shows the tank put back by undo and redo (another
  // project's is ShowOpenedProject's); a new grid changes the hints.
  document_->AddListener([this](const tDocumentChange& change) {
    if (change.Restored) ShowRippleTankProperties();
    if (change.Grid) ShowNewGrid();
    if (change.Tank) UpdateWaveReadout();  // the selected exciter's wave in the new water
  });
  tSettingsPanel* panel = settingsPanel_;
  tScene& scene = data_.Scene;
  // ---- The tank ----
  panel->OnTankChanged = [this](const tTankRow& row, int value, bool held) {
    TankSettingChanged(row, value, held);
  };
  panel->OnTankReleased = [this] { document_->EndGesture(); };
  // ---- The display ----
  // Stored in the project, so a change is unsaved, but no step of the history.
  panel->OnScheme = [this, &scene](int index) {
    scene.ColorScheme = SchemeItems()[static_cast<size_t>(index)].Scheme;
    document_->DisplaySettingChanged();
    RequestFrame();
  };
  panel->OnContrast = [this, &scene](int position) {
    scene.Contrast = ContrastOf(position);
    document_->DisplaySettingChanged();
    RequestFrame();
  };
  panel->OnTransparency = [this, &scene](int position) {
    scene.WaterAlpha = WaterAlphaOf(position);
    document_->DisplaySettingChanged();
    RequestFrame();
  };
  panel->OnWaterGrid = [this, &scene](bool on) {
    scene.WaterGrid = on;
    document_->DisplaySettingChanged();
    pump_->DrawNow();  // shows the grid also while the tank stands still
  };
  panel->OnEnvironment = [this, &scene](bool on) {
    if (data_.RippleTank->Mode2D) return;  // the flat view has no surroundings
    scene.RenderEnvironment = on;
    RequestFrame();
  };
  panel->OnDarkMode = [this](bool on) { SetTheme(on, true); };
  // The language is the program's: every widget, the window included (see
  // changeEvent), sets its texts again on QEvent::LanguageChange.
  panel->OnLanguage = [](tLanguage language) { ChooseLanguage(language); };
  // The propagation mode is a setting of the program, not of the project: no
  // step of the history, nothing unsaved, kept by "Neu" and by loading (the
  // hints part runs a project with a moving exciter faithfully).
  panel->OnPhysicsMode = [this](tPhysicsMode mode) {
    StorePhysicsMode(mode);
    hints_->ModeChosen(mode);
  };
  // The grid size is the project's: a step of the history.
  panel->OnGridSize = [this](int32_t size) { document_->SetGridSize(size); };
  // The display of the water is the program's, like the mode.
  panel->OnWaterDisplay = [this](tWaterDisplay display) {
    view_->WaterDisplay = display;
    StoreWaterDisplay(display);
    RequestFrame();
  };
  // The theory's predictions are the program's choice too.
  panel->OnShowTheory = [this](bool on) {
    theory_->SetShown(on);
    StoreShowTheory(on);
    pump_->DrawNow();  // shows them also while the tank stands still
  };
  // So is framing the tank in the presentation, pictures and films.
  panel->OnFitTank = [this](bool on) {
    view_->FitTank = on;
    StoreFitTank(on);
    RequestFrame();
  };
  // The fast-forward is the program's, like the mode.
  panel->OnFastForward = [this](int32_t steps) {
    pump_->SetFastForward(steps);
    StoreFastForward(steps);
  };
}

// The water, the maps and the objects restarted on a grid of a new size.
void tFormVelmora::ShowNewGrid() {
  UpdateResolutionHint();
  UpdateWaveReadout();
  RequestFrame();
}

// A control of the tank section changed (by the user, or by filling, which
// writes values back in the controls' resolution): the document takes the
// value (a new speed fills the maps), and what shows the tank follows its
// announcement. The slider always shows the tank's speed, so every change of
// the speed passes here.
void tFormVelmora::TankSettingChanged(const tTankRow& row, int32_t value, bool held) {
  document_->SetTankSetting(row, value, held);
  // The damping switch fills the whole section again, so that its other
  // controls show the tank as it now is.
  if (row.Field == tTankField::Damping) ShowRippleTankProperties();
}

void tFormVelmora::UpdateResolutionHint() {
  const tRippleTank& tank = *data_.RippleTank;
  settingsPanel_->ShowResolutionHint(WaveTooShortForGrid(tank, data_.Objects, tank.PhysicsMode));
  settingsPanel_->ShowGridHint(GridSizeHint(tank.SizeX, tank.PhysicsMode));
}

void tFormVelmora::ShowRippleTankProperties() {
  // The write-backs of filling are no change by the user.
  document_->Fill([this] { settingsPanel_->FillTank(data_.RippleTank->Settings()); });
}

void tFormVelmora::SpeedButtonSettingClick() {
  if (leftColumn_->SettingButton()->isChecked()) {
    settingsPanel_->show();
    settingsPanel_->raise();
    UpdateResolutionHint();
    settingsPanel_->SetDarkModeSwitch(theme_.Dark());
  } else {
    settingsPanel_->hide();
  }
}

void tFormVelmora::HideSettingsPanel() {
  settingsPanel_->hide();
  leftColumn_->SettingButton()->setChecked(false);
}

void tFormVelmora::SetTheme(bool dark, bool store) {
  theme_.Set(dark);  // every part that draws in its colours follows (WireTheme)
  const int32_t level = dark ? 0 : 255;
  SetBackgroundColor(data_.Scene, level, level, level, 1);  // applied at the next camera tick
  QApplication::setPalette(ThemePalette(dark));             // menus and dialogs follow too
  if (store) StoreDarkMode(dark);
  RequestFrame();
}

// The parts take the theme's colours whenever it is set: the frames of the
// panels, the glyphs of the tool buttons, the top view's handles, the 3D
// view's overlay and the settings panel's switch.
void tFormVelmora::WireTheme() {
  theme_.AddListener([this] {
    const tFormColors& colors = theme_.Colors();
    for (tFramedPanel* frame : std::initializer_list<tFramedPanel*>{
             leftColumn_, playControls_, playControls_->Separator(), settingsPanel_})
      frame->SetFrameColor(colors.colorPanelBorder);
    if (comfort_) {
      comfort_->Card()->SetFrameColor(colors.colorPanelBorder);
      comfort_->ExampleHints().Panel()->SetFrameColor(colors.colorPanelBorder);
    }
    for (QToolButton* button : findChildren<QToolButton*>())
      SetGlyphColor(button, colors.colorNormalLabel);
    SetGlyphColor(leftColumn_->DeleteButton(), colors.colorDeleteLabel);
    TankView()->SetHandleColors(colors.colorPanelEquation, colors.colorNormalLabel);
    view_->isDarkMode = theme_.Dark();
  });
  theme_.AddListener([this] {
    // The switch shows the theme in force; setting it is no new choice.
    const QSignalBlocker quiet(settingsPanel_->DarkModeSwitch());
    settingsPanel_->SetDarkModeSwitch(theme_.Dark());
  });
  theme_.AddListener([this] {
    // After a theme change the keyboard focus rests on the last slider that
    // can take it, in the window's order: the property panels, then the
    // settings panel.
    QSlider* focus = nullptr;
    for (tPropertyPanelWidget* panel : leftColumn_->Panels())
      if (QSlider* last = LastFocusable(panel->Sliders())) focus = last;
    if (QSlider* last = LastFocusable(settingsPanel_->Sliders())) focus = last;
    if (focus) focus->setFocus();
  });
}

// On QEvent::LanguageChange the window makes again the texts it makes from
// the program's state: the commands (actions get no event of their own), the
// caption, the history's names, the hint and the readout, the top view, the
// tool tips with their keys, the key overview and the overlay of the next frame.
void tFormVelmora::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateCommandActions(this);
    ShowCaption();
    document_->RetranslateHistory();  // the steps' names, then the undo and redo commands
    UpdateResolutionHint();
    UpdateWaveReadout();
    if (comfort_) comfort_->Retranslate();
    RequestFrame();
  }
  QMainWindow::changeEvent(event);
}
