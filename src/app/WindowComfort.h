#pragma once
// The window's everyday comfort, a part of its own: the keys of the play
// controls (with the filter that lets a focused control keep its keys), the
// list "Zuletzt geöffnet", the first-start card, the presentation mode and
// the key overview. None of it is part of a project or of the history; it
// drives the window through the window's public commands.
// Implemented in WindowComfort.cpp.

#include <QString>
#include <memory>

#include "UTarvoData.h"

class QWidget;
class tFormVelmora;
class tKeyFocusFilter;
class tPresentationMode;
class tShortcutHelp;
class tWelcomeCard;

class tWindowComfort {
 public:
  // Wires itself to the window's actions, menus and play strip, which must
  // exist; `data` is the program's, for the objects and the play state.
  tWindowComfort(tFormVelmora& window, const tProgramData& data);
  ~tWindowComfort();

  tWelcomeCard* Card() const { return card_; }
  tPresentationMode& Presentation() const { return *presentation_; }
  tShortcutHelp* ShortcutHelp() const { return shortcutHelp_; }  // after its first showing

  // The objects changed: the card shows while there are none.
  void ObjectsChanged();
  // The view changed size: the card stays centred below the play strip.
  void Place();
  // The tool tips with their keys and the key overview in the language now in force.
  void Retranslate();

  // "Tastenkürzel": the key overview, made on its first showing.
  void ShowShortcutHelp();
  // An item of "Zuletzt geöffnet": asks about unsaved changes first; a file
  // that is gone leaves the list with a message.
  void OpenRecentProject(const QString& path);

 private:
  void WireKeys();
  void ShowView(bool in3D);  // the keys "2" and "3": the switch follows

  tFormVelmora& window_;
  const tProgramData& data_;
  tWelcomeCard* card_;
  std::unique_ptr<tPresentationMode> presentation_;
  tShortcutHelp* shortcutHelp_ = nullptr;
  tKeyFocusFilter* keyFocus_ = nullptr;  // owned by the window
};
