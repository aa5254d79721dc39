/*
 * Holds the table that ties each play command to its keys and answers two questions about a key:
 * who gets it, and what it is called. FocusKeepsKey decides between the focused control and the
 * window's command, and relies on its caller having stored the answer of FocusChosenByUser in the
 * focus holder. For display, WithKeys calls KeyList, which calls KeyName, which looks up one part
 * at a time through PartName. Apart from tables that stay as they were built, nothing is kept
 * between calls.
 */
#include "KeyRules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

const std::vector<tPlayCommandKeys>& PlayCommandKeys() {
  // Built on the first call and kept for the whole run, so references into it, such as those
  // KeysOf returns, stay valid.
  static const std::vector<tPlayCommandKeys> table{
      {tPlayCommand::StartPause, "StartPause1", VELMORA_TEXT("Keys", "Start/Pause"), {"Space"}},
      {tPlayCommand::NextStep,
       "Einzelschritt1",
       VELMORA_TEXT("Keys", "Einzelschritt"),
       {"Right", "."}},
      {tPlayCommand::Reset, "Zuruecksetzen1", VELMORA_TEXT("Keys", "Zurücksetzen"), {"Home"}},
      {tPlayCommand::FirePulse, "PulsAusloesen1", VELMORA_TEXT("Keys", "Puls auslösen"), {"P"}},
      {tPlayCommand::ZoomIn, "Vergroessern1", VELMORA_TEXT("Keys", "Vergrößern"), {"+"}},
      {tPlayCommand::ZoomOut, "Verkleinern1", VELMORA_TEXT("Keys", "Verkleinern"), {"-"}},
      {tPlayCommand::View2D, "Ansicht2D1", VELMORA_TEXT("Keys", "2D-Ansicht"), {"2"}},
      {tPlayCommand::View3D, "Ansicht3D1", VELMORA_TEXT("Keys", "3D-Ansicht"), {"3"}},
      {tPlayCommand::Presentation,
       "Praesentationsmodus1",
       VELMORA_TEXT("Keys", "Präsentationsmodus"),
       {"F11"}},
      {tPlayCommand::EndPresentation,
       "PraesentationBeenden1",
       VELMORA_TEXT("Keys", "Präsentationsmodus beenden"),
       {"Esc"}},
      {tPlayCommand::MainMenu, "Hauptmenue1", VELMORA_TEXT("Keys", "Hauptmenü"), {"F10"}},
      {tPlayCommand::ResetView,
       "AnsichtZuruecksetzen1",
       VELMORA_TEXT("Keys", "Ansicht zurücksetzen"),
       {"0"}},
  };
  return table;
}

const tPlayCommandKeys& KeysOf(tPlayCommand command) {
  for (const tPlayCommandKeys& keys : PlayCommandKeys())
    if (keys.Command == command) return keys;
  // Reached only when a tPlayCommand value has no row in the table, so a new enumerator needs its
  // row there too.
  throw std::logic_error("play command without keys");
}

namespace {

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// One printable character: a letter, a digit, a sign.
bool Types(std::string_view key) { return key.size() == 1 && key[0] > ' ' && key[0] < 127; }

}  // namespace

bool FocusChosenByUser(tFocusCause cause, bool tabKeyPressed) {
  switch (cause) {
    case tFocusCause::Click:
      return true;
    case tFocusCause::Tab:
      return tabKeyPressed;
    case tFocusCause::ActiveWindow:
    case tFocusCause::Popup:
    case tFocusCause::Other:
      return false;
  }
  return false;
}

namespace {

// The keys a control of `kind` uses itself.
bool KindUsesKey(tFocusKind kind, std::string_view key) {
  // Names are compared whole, so a key with a modifier such as "Ctrl+Right" matches none of them.
  // A plain "Right" belongs to a slider but not to a button, where it can still run NextStep.
  switch (kind) {
    case tFocusKind::Other:
      return false;
    case tFocusKind::Button:
      return key == "Space";
    case tFocusKind::Slider:
      return IsOneOf(key, {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown"});
    case tFocusKind::Choice:
      // Typed letters and digits jump to the item that starts with them.
      return IsOneOf(key,
                     {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown", "Space"}) ||
             Types(key);
    // Unlike a drop-down list, a text field leaves the page keys alone but takes Del and
    // Backspace. Both take single typed characters, so "2", "P", "+" and "." do not reach their
    // commands from here.
    case tFocusKind::TextField:
      return IsOneOf(key,
                     {"Left", "Right", "Up", "Down", "Home", "End", "Space", "Del", "Backspace"}) ||
             Types(key);
  }
  return false;
}

}  // namespace

bool FocusKeepsKey(const tFocusHolder& focus, std::string_view key) {
  // All three conditions come before the kind: a slider that got the focus without being chosen
  // gives up even its arrow keys.
  if (!focus.Shown || !focus.Chosen || focus.Presenting) return false;
  return KindUsesKey(focus.Kind, key);
}

namespace {

// The key names that the keyboard prints otherwise (German keyboards
// differ most); the rest read as in portable text.
const std::array<std::pair<std::string_view, tTextSource>, 13> KeyNames{{
    {"Ctrl", VELMORA_TEXT("Keys", "Strg")},
    {"Shift", VELMORA_TEXT("Keys", "Umschalt")},
    {"Space", VELMORA_TEXT("Keys", "Leertaste")},
    {"Home", VELMORA_TEXT("Keys", "Pos1")},
    {"End", VELMORA_TEXT("Keys", "Ende")},
    {"Del", VELMORA_TEXT("Keys", "Entf")},
    {"Right", VELMORA_TEXT("Keys", "Pfeil rechts")},
    {"Left", VELMORA_TEXT("Keys", "Pfeil links")},
    {"Up", VELMORA_TEXT("Keys", "Pfeil hoch")},
    {"Down", VELMORA_TEXT("Keys", "Pfeil runter")},
    {"PgUp", VELMORA_TEXT("Keys", "Bild auf")},
    {"PgDown", VELMORA_TEXT("Keys", "Bild ab")},
    {"Return", VELMORA_TEXT("Keys", "Eingabe")},
}};

std::string PartName(std::string_view part) {
  // A part without an entry, such as "F11", "S" or ".", comes back unchanged.
  for (const auto& [portable, name] : KeyNames)
    if (part == portable) return tText(name).ShownUtf8();
  return std::string(part);
}

}  // namespace

std::string KeyName(std::string_view portable) {
  // Parts are joined by "+"; a "+" that starts a part is the plus key itself
  // ("+", "Ctrl++").
  std::string result;
  size_t start = 0;
  while (start < portable.size()) {
    // Searching from start + 1 skips a plus sign that is itself the key. For "Ctrl++" the first
    // part ends at 4, the next starts at 5 and runs to the end as "+", which gives "Strg++" in
    // German.
    size_t end = portable.find('+', start + 1);
    if (end == std::string_view::npos) end = portable.size();
    if (!result.empty()) result += '+';
    result += PartName(portable.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

std::string KeyList(const std::vector<std::string>& portables) {
  std::string list;
  for (const std::string& key : portables) {
    // The list so far becomes %1 of the next round, so three keys "1", "2", "3" read "1 oder 2
    // oder 3".
    list = list.empty() ? KeyName(key)
                        : tText(VELMORA_TEXT("Keys", "%1 oder %2"),
                                {tText::Verbatim(list), tText::Verbatim(KeyName(key))})
                              .ShownUtf8();
  }
  return list;
}

std::string WithKeys(const tText& text, const std::vector<std::string>& portables) {
  // Without this return the pattern would leave an empty pair of brackets behind the text.
  if (portables.empty()) return text.ShownUtf8();
  return tText(VELMORA_TEXT("Keys", "%1 (%2)"), {text, tText::Verbatim(KeyList(portables))})
      .ShownUtf8();
}
