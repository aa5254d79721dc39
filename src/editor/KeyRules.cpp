/*
 * Ties the play commands to their keys, decides whether a focused control takes a key before the
 * window does, and spells key texts in German. The table is built on the first call of
 * PlayCommandKeys and stays constant; KeysOf searches it. The naming functions build on one
 * another: WithKeys brackets what GermanKeyList joins, which calls GermanKeyName per key, which
 * translates each part through GermanPart. Table, focus rules and name list compare the same
 * portable spellings, so a spelling changed in one place must change in the others.
 */
#include "KeyRules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

const std::vector<tPlayCommandKeys>& PlayCommandKeys() {
  static const std::vector<tPlayCommandKeys> table{
      {tPlayCommand::StartPause, "StartPause1", "Start/Pause", {"Space"}},
      {tPlayCommand::NextStep, "Einzelschritt1", "Einzelschritt", {"Right", "."}},
      {tPlayCommand::Reset, "Zuruecksetzen1", "Zurücksetzen", {"Home"}},
      {tPlayCommand::ZoomIn, "Vergroessern1", "Vergrößern", {"+"}},
      {tPlayCommand::ZoomOut, "Verkleinern1", "Verkleinern", {"-"}},
      {tPlayCommand::View2D, "Ansicht2D1", "2D-Ansicht", {"2"}},
      {tPlayCommand::View3D, "Ansicht3D1", "3D-Ansicht", {"3"}},
      {tPlayCommand::Presentation, "Praesentationsmodus1", "Präsentationsmodus", {"F11"}},
      {tPlayCommand::EndPresentation,
       "PraesentationBeenden1",
       "Präsentationsmodus beenden",
       {"Esc"}},
      {tPlayCommand::MainMenu, "Hauptmenue1", "Hauptmenü", {"F10"}},
  };
  return table;
}

const tPlayCommandKeys& KeysOf(tPlayCommand command) {
  // A new tPlayCommand value needs a row in the table, or this lookup throws at run time. The
  // returned reference points into the static table, so callers may keep it.
  for (const tPlayCommandKeys& keys : PlayCommandKeys())
    if (keys.Command == command) return keys;
  throw std::logic_error("play command without keys");
}

namespace {

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// One printable character: a letter, a digit, a sign.
bool Types(std::string_view key) { return key.size() == 1 && key[0] > ' ' && key[0] < 127; }

}  // namespace

bool FocusKeepsKey(tFocusKind focus, std::string_view key) {
  switch (focus) {
    case tFocusKind::Other:
      return false;
    case tFocusKind::Button:
      return key == "Space";
    case tFocusKind::Slider:
      // Right and Home also belong to NextStep and Reset: on a focused slider they move the thumb,
      // while "." still steps because it is not listed here.
      return IsOneOf(key, {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown"});
    case tFocusKind::Choice:
      // Typed letters and digits jump to the item that starts with them.
      return IsOneOf(key,
                     {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown", "Space"}) ||
             Types(key);
    case tFocusKind::TextField:
      return IsOneOf(key,
                     {"Left", "Right", "Up", "Down", "Home", "End", "Space", "Del", "Backspace"}) ||
             Types(key);
  }
  return false;
}

namespace {

// The key names that differ on German keyboards; the rest read the same.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> GermanNames{{
    {"Ctrl", "Strg"},
    {"Shift", "Umschalt"},
    {"Space", "Leertaste"},
    {"Home", "Pos1"},
    {"End", "Ende"},
    {"Del", "Entf"},
    {"Right", "Pfeil rechts"},
    {"Left", "Pfeil links"},
    {"Up", "Pfeil hoch"},
    {"Down", "Pfeil runter"},
    {"PgUp", "Bild auf"},
    {"PgDown", "Bild ab"},
    {"Return", "Eingabe"},
}};

std::string GermanPart(std::string_view part) {
  for (const auto& [english, german] : GermanNames)
    if (part == english) return std::string(german);
  // Names without an entry, such as "F11", "Esc" or "S", pass through unchanged.
  return std::string(part);
}

}  // namespace

std::string GermanKeyName(std::string_view portable) {
  // Parts are joined by "+"; a "+" that starts a part is the plus key itself
  // ("+", "Ctrl++").
  std::string result;
  size_t start = 0;
  while (start < portable.size()) {
    // Searching from start + 1 keeps a plus at the start of a part from being taken for a joint.
    // "Ctrl++" gives "Ctrl" (0 to 4), then start is 5, nothing more is found and the last part is
    // "+": "Strg++".
    size_t end = portable.find('+', start + 1);
    if (end == std::string_view::npos) end = portable.size();
    if (!result.empty()) result += '+';
    result += GermanPart(portable.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

std::string GermanKeyList(const std::vector<std::string>& portables) {
  std::string list;
  for (const std::string& key : portables) {
    if (!list.empty()) list += " oder ";
    list += GermanKeyName(key);
  }
  return list;
}

std::string WithKeys(std::string_view text, const std::vector<std::string>& portables) {
  if (portables.empty()) return std::string(text);
  return std::string(text) + " (" + GermanKeyList(portables) + ")";
}
