// The rules around the window's keys: which keys a focused control keeps,
// how keys are named in German, and the play commands' table.

#include <gtest/gtest.h>

#include <set>

#include "KeyRules.h"

namespace {

TEST(KeyRulesTest, AFocusedControlKeepsOnlyTheKeysItUses) {
  struct tCase {
    tFocusKind Focus;
    const char* Key;
    bool Keeps;
  };
  const tCase cases[] = {
      // Nothing focused that takes keys: every command runs.
      {tFocusKind::Other, "Space", false},
      {tFocusKind::Other, "Right", false},
      {tFocusKind::Other, "2", false},
      // A switch or button clicks on Space, nothing else.
      {tFocusKind::Button, "Space", true},
      {tFocusKind::Button, "Right", false},
      {tFocusKind::Button, ".", false},
      // A slider moves on arrows, Home and End, but starts no water.
      {tFocusKind::Slider, "Right", true},
      {tFocusKind::Slider, "Left", true},
      {tFocusKind::Slider, "Home", true},
      {tFocusKind::Slider, "PgDown", true},
      {tFocusKind::Slider, "Space", false},
      {tFocusKind::Slider, ".", false},
      {tFocusKind::Slider, "+", false},
      {tFocusKind::Slider, "3", false},
      // A drop-down list opens on Space and jumps to typed letters.
      {tFocusKind::Choice, "Space", true},
      {tFocusKind::Choice, "Down", true},
      {tFocusKind::Choice, "2", true},
      {tFocusKind::Choice, "F11", false},
      // A text field types every sign.
      {tFocusKind::TextField, ".", true},
      {tFocusKind::TextField, "-", true},
      {tFocusKind::TextField, "Home", true},
      {tFocusKind::TextField, "Space", true},
      {tFocusKind::TextField, "F11", false},
      {tFocusKind::TextField, "Esc", false},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(FocusKeepsKey(c.Focus, c.Key), c.Keeps)
        << "focus " << static_cast<int>(c.Focus) << " key " << c.Key;
}

TEST(KeyRulesTest, KeysAreNamedAsOnGermanKeyboards) {
  const std::pair<const char*, const char*> cases[] = {
      {"Space", "Leertaste"},
      {"Home", "Pos1"},
      {"Right", "Pfeil rechts"},
      {"Del", "Entf"},
      {"Ctrl+S", "Strg+S"},
      {"Ctrl+Shift+Z", "Strg+Umschalt+Z"},
      {"+", "+"},
      {"Ctrl++", "Strg++"},
      {"-", "-"},
      {".", "."},
      {"F11", "F11"},
      {"Esc", "Esc"},
  };
  for (const auto& [portable, german] : cases) EXPECT_EQ(GermanKeyName(portable), german);
  EXPECT_EQ(GermanKeyList({"Right", "."}), "Pfeil rechts oder .");
  EXPECT_EQ(GermanKeyList({}), "");
  EXPECT_EQ(WithKeys("Start/Pause", {"Space"}), "Start/Pause (Leertaste)");
  EXPECT_EQ(WithKeys("Hauptmenü", {}), "Hauptmenü");
}

TEST(KeyRulesTest, EveryPlayCommandHasItsOwnKeysAndName) {
  // A key on two actions would be ambiguous: Qt runs neither.
  std::set<std::string> keys, names;
  std::set<tPlayCommand> commands;
  for (const tPlayCommandKeys& command : PlayCommandKeys()) {
    EXPECT_TRUE(commands.insert(command.Command).second);
    EXPECT_TRUE(names.insert(command.ObjectName).second) << command.ObjectName;
    EXPECT_FALSE(command.Keys.empty()) << command.ObjectName;
    for (const std::string& key : command.Keys) EXPECT_TRUE(keys.insert(key).second) << key;
  }
  EXPECT_EQ(commands.size(), PlayCommandCount);
  EXPECT_EQ(KeysOf(tPlayCommand::StartPause).Keys, std::vector<std::string>{"Space"});
  EXPECT_EQ(KeysOf(tPlayCommand::NextStep).Keys, (std::vector<std::string>{"Right", "."}));
}

}  // namespace
