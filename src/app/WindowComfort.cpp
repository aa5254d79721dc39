/*
 * Builds the comfort parts of the window and joins them through callbacks, with the presentation
 * mode at the centre. The cards ask it whether it is on, the play keys toggle and leave it, and
 * its change callback passes the new state on to the keys, the view, the cards and the play
 * controls. The callbacks look up the members when they run, so the parts can refer to one another
 * although they are built one after the other. The key overview is made on demand.
 */
#include "WindowComfort.h"

#include <QMainWindow>

#include "ExampleHints.h"
#include "FirstStartCard.h"
#include "KeyFocus.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "PlayControls.h"
#include "PresentationMode.h"
#include "RecentMenu.h"
#include "RecentProjects.h"
#include "ShortcutHelp.h"
#include "View3D.h"

tWindowComfort::tWindowComfort(const tComfortNeighbours& neighbours, tComfortCommands commands)
    : actions_(neighbours.Actions),
      window_(neighbours.Window),
      playControls_(neighbours.PlayControls),
      leftColumn_(neighbours.LeftColumn),
      commands_(std::move(commands)) {
  card_ = std::make_unique<tFirstStartCard>(neighbours.View, neighbours.SettingsPanel,
                                            neighbours.Document, neighbours.AddMenu,
                                            [this](const std::string& example) {
                                              // The example replaces the open project, so it loads
                                              // only when the question about unsaved changes
                                              // returns true.
                                              if (commands_.ConfirmDropChanges())
                                                commands_.LoadExample(example);
                                            });
  exampleHints_ = std::make_unique<tExampleHints>(neighbours.View, neighbours.SettingsPanel,
                                                  neighbours.Document);

  recent_ =
      std::make_unique<tRecentProjects>(*neighbours.MainMenu.Recent(), commands_.ConfirmDropChanges,
                                        commands_.OpenProjectFile, commands_.ShowError);

  presentation_ = std::make_unique<tPresentationMode>(
      window_, std::vector<QWidget*>{&leftColumn_, &neighbours.SettingsPanel},
      *actions_.PlayAction(tPlayCommand::EndPresentation));
  // The cards are built before the presentation mode, so they get this question afterwards, ahead
  // of the first Update at the end of the constructor.
  card_->Presenting = [this] { return presentation_->On(); };
  exampleHints_->Presenting = [this] { return presentation_->On(); };

  // A copy, so that the two presentation entries can be replaced here while commands_ keeps what
  // the window passed in.
  tPlayCommands play = commands_.Play;
  play.TogglePresentation = [this] { presentation_->Toggle(); };
  play.EndPresentation = [this] { presentation_->Leave(); };
  keys_ = std::make_unique<tPlayKeys>(
      actions_, std::move(play), neighbours.MainMenu, *leftColumn_.MainMenuButton(), window_,
      std::vector<QWidget*>{&neighbours.View, &neighbours.TankView});
  // OnChanged outlives the constructor, while `neighbours` may not; the lambda therefore captures
  // the view's address instead of the struct.
  tView3D* view = &neighbours.View;
  presentation_->OnChanged = [this, view] {
    keys_->Focus().SetPresenting(presentation_->On());
    view->Presenting = presentation_->On();
    card_->Update();
    exampleHints_->Update();
    playControls_.Place();
    commands_.RequestFrame();
  };
  QObject::connect(actions_.File.Shortcuts, &QAction::triggered, &window_,
                   [this] { ShowShortcutHelp(); });

  Retranslate();
  card_->Update();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
tWindowComfort::~tWindowComfort() = default;

tWelcomeCard* tWindowComfort::Card() const { return card_->Card(); }

void tWindowComfort::ObjectsChanged() { card_->Update(); }

void tWindowComfort::Place() {
  card_->Place();
  exampleHints_->Place();
}

void tWindowComfort::Retranslate() {
  playControls_.ShowKeys(actions_);
  leftColumn_.ShowKeys(actions_);
  if (shortcutHelp_) shortcutHelp_->Fill();
}

void tWindowComfort::ShowShortcutHelp() {
  if (!shortcutHelp_) {
    std::vector<const QAction*> listed(actions_.Play.begin(), actions_.Play.end());
    const tMainMenuActions& file = actions_.File;
    for (const QAction* action : {file.New, file.Open, file.Save, file.SaveAs, file.Undo, file.Redo,
                                  actions_.Duplicate, actions_.Remove})
      listed.push_back(action);
    // The window owns the dialog as its parent, so the plain pointer is never deleted here and
    // later calls reuse it.
    shortcutHelp_ = new tShortcutHelp(listed, &window_);
  }
  shortcutHelp_->Fill();
  shortcutHelp_->open();  // modal for the window, without blocking the pump
}
