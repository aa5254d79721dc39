// The rules around the window's keys: which keys a focused control keeps,
// how keys are named in German, and the play commands' table.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "KeyRules.h"

namespace {

TEST(KeyRulesTest, AChosenControlKeepsOnlyTheKeysItUses) {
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
    EXPECT_EQ(FocusKeepsKey({c.Focus, true, true, false}, c.Key), c.Keeps)
        << "focus " << static_cast<int>(c.Focus) << " key " << c.Key;
}

TEST(KeyRulesTest, AControlTheUserDidNotChooseOrCannotSeeKeepsNoKey) {
  struct tCase {
    bool Shown, Chosen, Presenting, Keeps;
    const char* Why;
  };
  const tCase cases[] = {
      {true, true, false, true, "clicked or tabbed into, showing"},
      {false, true, false, false, "its panel closed"},
      {true, false, false, false, "handed the focus after a dialog, a menu or a theme change"},
      {false, false, false, false, "handed the focus and hidden"},
      {true, true, true, false, "the presentation mode: only the view takes keys"},
  };
  for (const tCase& c : cases) {
    // A slider's Right and a list's Space: the keys each uses most.
    EXPECT_EQ(FocusKeepsKey({tFocusKind::Slider, c.Shown, c.Chosen, c.Presenting}, "Right"),
              c.Keeps)
        << c.Why;
    EXPECT_EQ(FocusKeepsKey({tFocusKind::Choice, c.Shown, c.Chosen, c.Presenting}, "Space"),
              c.Keeps)
        << c.Why;
  }
}

TEST(KeyRulesTest, OnlyAClickOrTheTabKeyChoosesAControl) {
  struct tCase {
    tFocusCause Cause;
    bool TabKey, Chosen;
  };
  const tCase cases[] = {
      {tFocusCause::Click, false, true},
      {tFocusCause::Tab, true, true},
      // Qt moves the focus "by Tab" on its own when the focused control hides.
      {tFocusCause::Tab, false, false},
      {tFocusCause::ActiveWindow, false, false},  // a dialog closed
      {tFocusCause::Popup, false, false},         // a menu or a list closed
      {tFocusCause::Other, false, false},         // the program, a theme change
      {tFocusCause::Other, true, false},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(FocusChosenByUser(c.Cause, c.TabKey), c.Chosen)
        << "cause " << static_cast<int>(c.Cause) << " tab " << c.TabKey;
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
  for (const auto& [portable, german] : cases) EXPECT_EQ(KeyName(portable), german);
  EXPECT_EQ(KeyList({"Right", "."}), "Pfeil rechts oder .");
  EXPECT_EQ(KeyList({}), "");
  EXPECT_EQ(WithKeys(tText(VELMORA_TEXT("Keys", "Start/Pause")), {"Space"}),
            "Start/Pause (Leertaste)");
  EXPECT_EQ(WithKeys(tText::Verbatim(std::string("Hauptmenü")), {}), "Hauptmenü");
}

// A language hook as the application installs one: a few English names.
std::string English(const char* context, const char* german) {
  if (std::string(context) != "Keys") return {};
  const std::map<std::string, std::string> names{
      {"Leertaste", "Space"}, {"Pfeil rechts", "Right arrow"}, {"Strg", "Ctrl"},
      {"Umschalt", "Shift"},  {"%1 oder %2", "%1 or %2"},      {"Start/Pause", "Start/pause"}};
  const auto found = names.find(german);
  return found == names.end() ? std::string() : found->second;
}

TEST(KeyRulesTest, KeysAreNamedInTheProgramsLanguage) {
  const tTextLanguage german = SetTextLanguage({&English, u'.'});
  EXPECT_EQ(KeyName("Ctrl+Shift+Z"), "Ctrl+Shift+Z");
  EXPECT_EQ(KeyList({"Right", "."}), "Right arrow or .");
  EXPECT_EQ(WithKeys(tText(VELMORA_TEXT("Keys", "Start/Pause")), {"Space"}), "Start/pause (Space)");
  SetTextLanguage(german);
  EXPECT_EQ(KeyName("Ctrl+Shift+Z"), "Strg+Umschalt+Z");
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
