#pragma once
// The window's commands as actions: one QAction per command, holding its text
// and its keys, added to the window so the keys work anywhere in it with
// every menu closed. The main menu and the edit menu show them; the window
// connects them to its handlers.
// Implemented in CommandActions.cpp.

#include <QAction>

#include "MainMenu.h"

struct tCommandActions {
  tMainMenuActions File;  // the main menu's commands
  // The commands on the selected object (the edit menu and their keys).
  QAction* Duplicate;
  QAction* Active;  // checkable: shows whether the selected object is on
  QAction* Remove;
};

// Makes the actions with their German texts and keys: Ctrl+N, Ctrl+O,
// Ctrl+S, Ctrl+Shift+S, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, Ctrl+D, Del.
tCommandActions MakeCommandActions(QWidget* window);
