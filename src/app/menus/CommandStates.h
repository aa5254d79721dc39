#pragma once
// What the window's commands show of the project: undo and redo enabled
// while there is a step to take, named after it ("Rückgängig: Wand
// löschen"); the commands on the selected object enabled while one is
// selected, "Objekt aktiv" checked while it is on, the screen export enabled
// while a screen is selected; "Puls auslösen" enabled while an enabled
// exciter sends pulses. They follow the document's announcements.
// Implemented in CommandStates.cpp.

#include "CommandActions.h"
#include "ProjectDocument.h"

class tCommandStates {
 public:
  // Shows the document's state at once and from then on.
  tCommandStates(tProjectDocument& document, const tCommandActions& actions);

  void ShowHistory();
  void ShowSelection();
  void ShowPulses();

 private:
  const tProjectDocument& document_;
  const tCommandActions& actions_;
};
