// The window's settings handlers: the settings panel with the tank section
// and the display settings, and the light and dark theme.

#include <QApplication>
#include <QSignalBlocker>
#include <QSlider>

#include "FramedPanel.h"
#include "Icons.h"
#include "LeftColumn.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "TankView.h"
#include "ToggleSwitch.h"
#include "UTarvoSceneProcedures.h"
#include "UVelmora3D.h"

void tFormVelmora::WireSettings() {
  connect(leftColumn_->SettingButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonSettingClick(); });
  tSettingsPanel* panel = settingsPanel_;
  tRippleTank& tank = *data_.RippleTank;
  tScene& scene = data_.Scene;
  // ---- The tank ----
  panel->OnSpeed = [this, &tank](int position) {
    tank.Speed = position;
    UserEdit(QStringLiteral("Ausbreitungsgeschwindigkeit ändern"), SelectedName());
    FillSpeedMap(tank, position);
    BuildPrismMap(tank, data_.Objects, imagePrism_);  // the prisms over the new speed
    RequestFrame();
  };
  panel->OnFluidity = [this, &tank](int position) {
    tank.Fluidity = FluidityOf(position);
    UserEdit(QStringLiteral("Fluidität ändern"), SelectedName());
  };
  panel->OnDamping = [this, &tank](bool on) {
    tank.BorderDamping = on;
    UserEdit(on ? QStringLiteral("Dämpfung einschalten") : QStringLiteral("Dämpfung ausschalten"),
             SelectedName());
    UpdateVirtualTank();
    ShowRippleTankProperties();
    RequestFrame();
  };
  panel->OnDampingFactor = [this, &tank](int position) {
    tank.BorderDampingFactor = DampingFactorOf(position);
    UserEdit(QStringLiteral("Dämpfungsfaktor ändern"), SelectedName());
  };
  panel->OnBorderWidth = [this, &tank](int position) {
    tank.BorderWidth = position;
    UserEdit(QStringLiteral("Randbreite ändern"), SelectedName());
    UpdateVirtualTank();
    RequestFrame();
  };
  // ---- The display ----
  panel->OnScheme = [this, &scene](int index) {
    scene.ColorScheme = SchemeItems()[static_cast<size_t>(index)].Scheme;
    RequestFrame();
  };
  panel->OnContrast = [this, &scene](int position) {
    scene.Contrast = ContrastOf(position);
    RequestFrame();
  };
  panel->OnTransparency = [this, &scene](int position) {
    scene.WaterAlpha = WaterAlphaOf(position);
    RequestFrame();
  };
  panel->OnWaterGrid = [this, &scene](bool on) {
    scene.WaterGrid = on;
    RenderFrameNow();  // shows the grid also while the tank stands still
  };
  panel->OnEnvironment = [this, &scene](bool on) {
    if (data_.RippleTank->Mode2D) return;  // the flat view has no surroundings
    scene.RenderEnvironment = on;
    RequestFrame();
  };
  panel->OnDarkMode = [this](bool on) { SetTheme(on, true); };
  // The propagation mode is a setting of the program, not of the project: no
  // step of the history, nothing unsaved, kept by "Neu" and by loading.
  panel->OnPhysicsMode = [this, &tank](tPhysicsMode mode) {
    tank.PhysicsMode = mode;
    StorePhysicsMode(mode);
    UpdateResolutionHint();
    RequestFrame();
  };
}

void tFormVelmora::UpdateResolutionHint() {
  const tRippleTank& tank = *data_.RippleTank;
  settingsPanel_->ShowResolutionHint(WaveTooShortForGrid(tank, data_.Objects, tank.PhysicsMode));
}

void tFormVelmora::ShowRippleTankProperties() {
  ++filling_;  // the write-backs of filling are no change by the user
  settingsPanel_->FillTank(TankSectionValues(*data_.RippleTank));
  --filling_;
}

void tFormVelmora::SpeedButtonSettingClick() {
  if (leftColumn_->SettingButton()->isChecked()) {
    settingsPanel_->show();
    settingsPanel_->raise();
    UpdateResolutionHint();
    settingsPanel_->SetDarkModeSwitch(isDarkMode_);
  } else {
    settingsPanel_->hide();
  }
}

void tFormVelmora::HideSettingsPanel() {
  settingsPanel_->hide();
  leftColumn_->SettingButton()->setChecked(false);
}

void tFormVelmora::SetTheme(bool dark, bool store) {
  isDarkMode_ = dark;
  const int32_t level = dark ? 0 : 255;
  SetBackgroundColor(data_.Scene, level, level, level, 1);  // applied at the next camera tick
  QApplication::setPalette(ThemePalette(dark));             // menus and dialogs follow too
  SetComponentColors();
  {
    // The switch shows the theme in force; setting it is no new choice.
    const QSignalBlocker quiet(settingsPanel_->Switch("ToggleSwitchDarkMode"));
    settingsPanel_->SetDarkModeSwitch(dark);
  }
  if (store) StoreDarkMode(dark);
  RequestFrame();
}

void tFormVelmora::SetComponentColors() {
  colors_ = FormColors(isDarkMode_);
  for (tFramedPanel* frame : {static_cast<tFramedPanel*>(leftColumn_), zoomControls_, separator_,
                              static_cast<tFramedPanel*>(settingsPanel_)})
    frame->SetFrameColor(colors_.colorPanelBorder);
  for (QToolButton* button : findChildren<QToolButton*>())
    SetGlyphColor(button, colors_.colorNormalLabel);
  SetGlyphColor(leftColumn_->DeleteButton(), colors_.colorDeleteLabel);
  TankView()->SetHandleColors(colors_.colorPanelEquation, colors_.colorNormalLabel);
  view_->isDarkMode = isDarkMode_;
  // After a theme change the keyboard focus rests on the last slider that can
  // take it, in the window's order.
  QSlider* focus = nullptr;
  for (QSlider* slider : findChildren<QSlider*>())
    if (slider->isVisible() && slider->isEnabled()) focus = slider;
  if (focus) focus->setFocus();
  UpdateVirtualTank();  // the top view in its own colours, the screen graph's too
}

void tFormVelmora::RenderFrameNow() {
  frameDirty_ = false;
  ++framesRequested_;
  view_->update();
}
