#pragma once
// The window's commands as actions: one QAction per command, holding its text
// and its keys, added to the window so the keys work anywhere in it with
// every menu closed. The main menu and the edit menu show them; the window
// connects them to its handlers.
// Implemented in CommandActions.cpp.

#include <QAction>
#include <array>
#include <string>
#include <vector>

#include "KeyRules.h"
#include "MainMenu.h"

struct tCommandActions {
  tMainMenuActions File;  // the main menu's commands
  // The commands on the selected object (the edit menu and their keys).
  QAction* Duplicate;
  QAction* Active;  // checkable: shows whether the selected object is on
  QAction* Remove;
  // The play strip's and the view's commands with their keys (KeyRules.h),
  // indexed by tPlayCommand.
  std::array<QAction*, PlayCommandCount> Play;

  QAction* PlayAction(tPlayCommand command) const { return Play[static_cast<size_t>(command)]; }
};

// Makes the actions with their texts in the current language and keys: Ctrl+N, Ctrl+O,
// Ctrl+S, Ctrl+Shift+S, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, Ctrl+D, Del, and
// the play commands' keys. "Präsentationsmodus beenden" starts disabled.
tCommandActions MakeCommandActions(QWidget* window);

// Sets the texts of the window's command actions again, in the current
// language (on QEvent::LanguageChange; actions get no such event).
void RetranslateCommandActions(QWidget* window);

// The command's own name in the current language ("Rückgängig"), also while
// its item names the step it would take back; other actions' texts as they are.
QString PlainCommandText(const QAction& action);

// The keys of `action` in portable text ("Ctrl+S", "Space"), for the rules
// that name them (KeyRules.h).
std::vector<std::string> PortableKeys(const QAction& action);

// The tool tip of a button that runs `action`: `text` with the action's keys
// named in the current language, "Start/Pause (Leertaste)".
QString ToolTipWithKeys(tTextSource text, const QAction& action);
