// The window's everyday comfort: the keys of the play controls, the list
// "Zuletzt geöffnet", the first-start card, the presentation mode and the
// key overview. None of it is part of a project or of the history.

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
#include "UVelmora3D.h"
#include "WelcomeCard.h"

namespace {

// The example the first-start card opens.
constexpr const char* FirstExample = "EXAMPLE_DOPPELSPALT";

}  // namespace

void tFormVelmora::WireComfort() {
  // ---- The play keys: the same handlers as the buttons ----
  const auto on = [this](tPlayCommand command, auto handler) {
    connect(actions_.PlayAction(command), &QAction::triggered, this, handler);
  };
  on(tPlayCommand::StartPause, [this] { SpeedButtonStartClick(); });
  on(tPlayCommand::NextStep, [this] {
    if (data_.RippleTank->Paused) SpeedButtonNextFrameClick();  // as its button: only paused
  });
  on(tPlayCommand::Reset, [this] { SpeedButtonResetClick(); });
  on(tPlayCommand::ZoomIn, [this] { SpeedButtonZoomInClick(); });
  on(tPlayCommand::ZoomOut, [this] { SpeedButtonZoomOutClick(); });
  on(tPlayCommand::View2D, [this] { ShowView(false); });
  on(tPlayCommand::View3D, [this] { ShowView(true); });
  new tKeyFocusFilter(this);  // a focused slider or switch keeps its own keys
  playControls_->ShowKeys(actions_);
  leftColumn_->ShowKeys(actions_);
  on(tPlayCommand::MainMenu, [this] {
    QToolButton* button = leftColumn_->MainMenuButton();
    if (button->isVisible()) mainMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  connect(actions_.File.Shortcuts, &QAction::triggered, this, [this] { ShowShortcutHelp(); });

  // ---- "Zuletzt geöffnet" ----
  mainMenu_->Recent()->OnChoose = [this](const QString& path) { OpenRecentProject(path); };

  // ---- The first-start card ----
  connect(welcomeCard_->OpenExample(), &QPushButton::clicked, this, [this] {
    if (ConfirmDropChanges()) MenuLoadExample(FirstExample);
  });
  connect(welcomeCard_->AddObject(), &QPushButton::clicked, this, [this] {
    QPushButton* button = welcomeCard_->AddObject();
    addMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
  });

  // ---- The presentation mode ----
  presentation_ =
      std::make_unique<tPresentationMode>(*this, std::vector<QWidget*>{leftColumn_, settingsPanel_},
                                          *actions_.PlayAction(tPlayCommand::EndPresentation));
  presentation_->OnChanged = [this] {
    UpdateWelcomeCard();
    playControls_->Place();
    RequestFrame();
  };
  on(tPlayCommand::Presentation, [this] { presentation_->Toggle(); });
  on(tPlayCommand::EndPresentation, [this] { presentation_->Leave(); });
}

void tFormVelmora::UpdateWelcomeCard() {
  welcomeCard_->ShowFor(data_.Objects.empty(), presentation_ && presentation_->On());
  welcomeCard_->Place(tPlayControls::Height + 16);
}

void tFormVelmora::OpenRecentProject(const QString& path) {
  if (!ConfirmDropChanges()) return;
  if (!QFileInfo(path).isFile()) {
    mainMenu_->Recent()->Remove(path);
    Ask.ShowError(Shown(tText(VELMORA_TEXT("MainMenu",
                                           "Die Datei „%1“ gibt es nicht mehr. Sie "
                                           "wurde aus der Liste „Zuletzt geöffnet“ "
                                           "entfernt."),
                              {Verbatim(QFileInfo(path).fileName())})));
    return;
  }
  OpenProjectFile(path);
}

void tFormVelmora::ShowShortcutHelp() {
  if (!shortcutHelp_) {
    std::vector<const QAction*> listed;
    for (const QAction* action : actions_.Play) listed.push_back(action);
    const tMainMenuActions& file = actions_.File;
    for (const QAction* action : {file.New, file.Open, file.Save, file.SaveAs, file.Undo, file.Redo,
                                  actions_.Duplicate, actions_.Remove})
      listed.push_back(action);
    shortcutHelp_ = new tShortcutHelp(listed, this);
  }
  shortcutHelp_->Fill();
  shortcutHelp_->open();  // modal for the window, without blocking the pump
}
