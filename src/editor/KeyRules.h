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
};
inline constexpr size_t PlayCommandCount = 10;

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

// True when the focused control uses `key` (portable text, without
// modifiers for the plain keys) itself, so the window's command for that key
// steps back and the control gets it.
bool FocusKeepsKey(tFocusKind focus, std::string_view key);

// A key as the user's keyboard names it; in German "Ctrl+Shift+S" becomes
// "Strg+Umschalt+S", "Space" "Leertaste", "Home" "Pos1", "Right" "Pfeil rechts".
std::string KeyName(std::string_view portable);

// Several keys for one command: "Pfeil rechts oder ."; empty for none.
std::string KeyList(const std::vector<std::string>& portables);

// A tool tip with its keys in brackets: "Start/Pause (Leertaste)"; the text
// alone when there are none.
std::string WithKeys(const tText& text, const std::vector<std::string>& portables);
