#pragma once
// The keys of the play controls and the rules around keys, without widgets:
// which command each key runs, which keys a focused control keeps for
// itself, and how keys are named in tool tips and the key overview (in the
// program's language: German names as on German keyboards, "Strg", "Pos1").
// Keys are written in QKeySequence's portable text ("Space", "Right", ".",
// "Ctrl+Shift+S"), so this table needs no Qt.
// Implemented in KeyRules.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "UserTexts.h"

// The commands of the play strip and the view, and the main menu, each a
// window action of its own with plain keys.
enum class tPlayCommand {
  StartPause,
  NextStep,  // one step; only while paused
  Reset,
  ZoomIn,
  ZoomOut,
  View2D,
  View3D,
  Presentation,     // into the presentation mode and out again
  EndPresentation,  // out of it; only while it is on
  MainMenu,         // opens the main menu at its button, for the keyboard
  ResetView,        // the camera back to where the program starts
  FirePulse,        // every enabled pulse exciter fires at the next step (PulseSignal.h)
};
inline constexpr size_t PlayCommandCount = 12;

struct tPlayCommandKeys {
  tPlayCommand Command;
  const char* ObjectName;         // the action's object name
  tTextSource Text;               // its text (menus, the key overview)
  std::vector<std::string> Keys;  // portable key texts, the first one named first
};

// Every play command once, in the order the key overview lists them.
const std::vector<tPlayCommandKeys>& PlayCommandKeys();
const tPlayCommandKeys& KeysOf(tPlayCommand command);

// What kind of control holds the keyboard focus, as far as keys go.
enum class tFocusKind {
  Other,      // keeps no key: the window, the 3D view, a panel
  Button,     // push, tool and radio buttons, switches: Space clicks them
  Slider,     // arrows, Home, End and the page keys move the thumb
  Choice,     // a drop-down list: arrows, Home, End, pages, Space, typed letters
  TextField,  // every key that types or moves the cursor
};

// Why the focus came to a control, as the toolkit reports it.
enum class tFocusCause {
  Click,         // the user clicked the control
  Tab,           // Tab or Shift+Tab moved the focus: by the key, or by the toolkit
  ActiveWindow,  // the window became active again (a dialog closed)
  Popup,         // a menu or a drop-down list closed
  Other,         // the program set it, or the toolkit moved it on
};

// True when the user put the focus on the control: a click, or a Tab that
// came from the Tab key itself. The toolkit also moves the focus "by Tab" on
// its own, to the next control in the window, when the focused one hides or
// is disabled; such a control was never chosen.
bool FocusChosenByUser(tFocusCause cause, bool tabKeyPressed);

// The control that holds the keyboard focus, as far as keys go.
struct tFocusHolder {
  tFocusKind Kind = tFocusKind::Other;
  bool Shown = false;       // it and every panel around it are visible
  bool Chosen = false;      // FocusChosenByUser when it got the focus
  bool Presenting = false;  // the presentation mode: only the view takes keys
};

// True when the focused control uses `key` (portable text, without
// modifiers for the plain keys) itself, so the window's command for that key
// steps back and the control gets it: only a control that shows and that the
// user chose, never in the presentation mode. Otherwise the key runs its
// command, whatever control the focus rests on.
bool FocusKeepsKey(const tFocusHolder& focus, std::string_view key);

// A key as the user's keyboard names it; in German "Ctrl+Shift+S" becomes
// "Strg+Umschalt+S", "Space" "Leertaste", "Home" "Pos1", "Right" "Pfeil rechts".
std::string KeyName(std::string_view portable);

// Several keys for one command: "Pfeil rechts oder ."; empty for none.
std::string KeyList(const std::vector<std::string>& portables);

// A tool tip with its keys in brackets: "Start/Pause (Leertaste)"; the text
// alone when there are none.
std::string WithKeys(const tText& text, const std::vector<std::string>& portables);
