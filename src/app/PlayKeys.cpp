/*
 * Connects each play command's action to the matching function in tPlayCommands, then installs the
 * focus filter that decides when a control keeps a key for itself. Each function must be set,
 * since calling an empty std::function throws.
 */
#include "PlayKeys.h"

#include <QMenu>
#include <QToolButton>

#include "KeyFocus.h"

tPlayKeys::tPlayKeys(const tCommandActions& actions, tPlayCommands commands, QMenu& mainMenu,
                     QToolButton& mainMenuButton, QWidget& window, std::vector<QWidget*> views)
    : commands_(std::move(commands)) {
  const auto on = [&](tPlayCommand command, const std::function<void()>& handler) {
    // The window is the connection's context, so the connection ends with it. The handlers capture
    // this, so the object must stay in place while the actions can fire.
    QObject::connect(actions.PlayAction(command), &QAction::triggered, &window, handler);
  };
  // The same handlers as the buttons.
  on(tPlayCommand::StartPause, [this] { commands_.StartPause(); });
  on(tPlayCommand::NextStep, [this] { commands_.NextStep(); });
  on(tPlayCommand::Reset, [this] { commands_.Reset(); });
  on(tPlayCommand::FirePulse, [this] { commands_.FirePulse(); });
  on(tPlayCommand::ZoomIn, [this] { commands_.ZoomIn(); });
  on(tPlayCommand::ZoomOut, [this] { commands_.ZoomOut(); });
  on(tPlayCommand::ResetView, [this] { commands_.ResetView(); });
  on(tPlayCommand::View2D, [this] { commands_.ShowView(false); });
  on(tPlayCommand::View3D, [this] { commands_.ShowView(true); });
  on(tPlayCommand::Presentation, [this] { commands_.TogglePresentation(); });
  on(tPlayCommand::EndPresentation, [this] { commands_.EndPresentation(); });
  on(tPlayCommand::MainMenu, [&mainMenu, &mainMenuButton] {
    if (mainMenuButton.isVisible())
      mainMenu.popup(mainMenuButton.mapToGlobal(QPoint(0, mainMenuButton.height())));
  });
  // The filter focuses the first view at once, so views must not be empty.
  focus_ = new tKeyFocusFilter(&window, std::move(views));
}
