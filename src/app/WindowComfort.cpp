#include "WindowComfort.h"

#include <QFileInfo>

#include "AddMenu.h"
#include "KeyFocus.h"
#include "Language.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "PlayControls.h"
#include "PresentationMode.h"
#include "RecentMenu.h"
#include "SettingsPanel.h"
#include "ShortcutHelp.h"
#include "TankView.h"
#include "UTarvoSceneProcedures.h"
#include "UVelmora3D.h"
#include "WelcomeCard.h"

namespace {

// The example the first-start card opens.
constexpr const char* FirstExample = "EXAMPLE_DOPPELSPALT";

// Pixels between the play strip and the card.
constexpr int CardTop = tPlayControls::Height + 16;

}  // namespace

tWindowComfort::tWindowComfort(tFormVelmora& window, const tProgramData& data)
    : window_(window), data_(data) {
  // ---- The first-start card, under the settings panel when both show ----
  card_ = new tWelcomeCard(window.View());
  card_->stackUnder(window.SettingsPanel());
  QObject::connect(card_->OpenExample(), &QPushButton::clicked, &window_, [this] {
    if (window_.ConfirmDropChanges()) window_.MenuLoadExample(FirstExample);
  });
  QObject::connect(card_->AddObject(), &QPushButton::clicked, &window_, [this] {
    QPushButton* button = card_->AddObject();
    window_.AddMenu()->popup(button->mapToGlobal(QPoint(0, button->height())));
  });

  // ---- "Zuletzt geöffnet" ----
  window.MainMenu()->Recent()->OnChoose = [this](const QString& path) { OpenRecentProject(path); };

  // ---- The presentation mode ----
  const tCommandActions& actions = window.Commands();
  presentation_ = std::make_unique<tPresentationMode>(
      window, std::vector<QWidget*>{window.LeftColumn(), window.SettingsPanel()},
      *actions.PlayAction(tPlayCommand::EndPresentation));
  presentation_->OnChanged = [this] {
    keyFocus_->SetPresenting(presentation_->On());
    window_.View()->Presenting = presentation_->On();
    ObjectsChanged();
    window_.PlayControls()->Place();
    window_.Pump().RequestFrame();
  };

  WireKeys();
  Retranslate();
  ObjectsChanged();
}

tWindowComfort::~tWindowComfort() = default;

void tWindowComfort::WireKeys() {
  const tCommandActions& actions = window_.Commands();
  const auto on = [&](tPlayCommand command, auto handler) {
    QObject::connect(actions.PlayAction(command), &QAction::triggered, &window_, handler);
  };
  // The same handlers as the buttons.
  on(tPlayCommand::StartPause, [this] { window_.SpeedButtonStartClick(); });
  on(tPlayCommand::NextStep, [this] {
    if (data_.RippleTank->Paused) window_.SpeedButtonNextFrameClick();  // as its button
  });
  on(tPlayCommand::Reset, [this] { window_.SpeedButtonResetClick(); });
  on(tPlayCommand::ZoomIn, [this] { window_.SpeedButtonZoomInClick(); });
  on(tPlayCommand::ZoomOut, [this] { window_.SpeedButtonZoomOutClick(); });
  on(tPlayCommand::View2D, [this] { ShowView(false); });
  on(tPlayCommand::View3D, [this] { ShowView(true); });
  on(tPlayCommand::Presentation, [this] { presentation_->Toggle(); });
  on(tPlayCommand::EndPresentation, [this] { presentation_->Leave(); });
  on(tPlayCommand::ResetView, [this] {
    ::ResetView(*data_.RippleTank, *data_.Camera);
    window_.Pump().RequestFrame();
  });
  QObject::connect(window_.PlayControls()->ResetView(), &QToolButton::clicked,
                   actions.PlayAction(tPlayCommand::ResetView), &QAction::trigger);
  on(tPlayCommand::MainMenu, [this] {
    QToolButton* button = window_.LeftColumn()->MainMenuButton();
    if (button->isVisible())
      window_.MainMenu()->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  QObject::connect(actions.File.Shortcuts, &QAction::triggered, &window_,
                   [this] { ShowShortcutHelp(); });
  // A slider or switch the user chose keeps its own keys; the views take them back.
  keyFocus_ = new tKeyFocusFilter(&window_, {window_.View(), window_.TankView()});
}

void tWindowComfort::ShowView(bool in3D) {
  QToolButton* switch3D = window_.PlayControls()->Switch3D();
  if (switch3D->isChecked() == in3D) return;
  switch3D->setChecked(in3D);
  window_.SpeedButtonSwitch3DClick();
}

void tWindowComfort::ObjectsChanged() {
  card_->ShowFor(data_.Objects.empty(), presentation_->On());
  Place();
}

void tWindowComfort::Place() { card_->Place(CardTop); }

void tWindowComfort::Retranslate() {
  window_.PlayControls()->ShowKeys(window_.Commands());
  window_.LeftColumn()->ShowKeys(window_.Commands());
  if (shortcutHelp_) shortcutHelp_->Fill();
}

void tWindowComfort::OpenRecentProject(const QString& path) {
  if (!window_.ConfirmDropChanges()) return;
  if (!QFileInfo(path).isFile()) {
    window_.MainMenu()->Recent()->Remove(path);
    window_.Ask.ShowError(Shown(tText(VELMORA_TEXT("MainMenu",
                                                   "Die Datei „%1“ gibt es nicht mehr. Sie "
                                                   "wurde aus der Liste „Zuletzt geöffnet“ "
                                                   "entfernt."),
                                      {Verbatim(QFileInfo(path).fileName())})));
    return;
  }
  window_.OpenProjectFile(path);
}

void tWindowComfort::ShowShortcutHelp() {
  if (!shortcutHelp_) {
    const tCommandActions& actions = window_.Commands();
    std::vector<const QAction*> listed(actions.Play.begin(), actions.Play.end());
    const tMainMenuActions& file = actions.File;
    for (const QAction* action : {file.New, file.Open, file.Save, file.SaveAs, file.Undo, file.Redo,
                                  actions.Duplicate, actions.Remove})
      listed.push_back(action);
    shortcutHelp_ = new tShortcutHelp(listed, &window_);
  }
  shortcutHelp_->Fill();
  shortcutHelp_->open();  // modal for the window, without blocking the pump
}
