// Where the play strip and the settings panel sit over the 3D view.

#include <gtest/gtest.h>

#include "ViewLayout.h"

TEST(ViewLayout, TheStripKeepsClearOfTheOpenPanel) {
  struct tCase {
    int View, Strip, PanelRight, Left;
  };
  const tCase cases[] = {
      {940, 212, 0, 364},     // closed: centred
      {940, 212, 379, 557},   // 1280 x 800: in the room right of the panel
      {684, 212, 379, 429},   // 1024 x 700: still clear
      {2000, 212, 379, 894},  // a wide view: centred, far from the panel
      {500, 212, 379, 288},   // too narrow for both: at the right edge
      {150, 212, 379, 0},     // narrower than the strip: never left of 0
  };
  for (const tCase& c : cases) {
    EXPECT_EQ(PlayStripLeft(c.View, c.Strip, c.PanelRight), c.Left)
        << c.View << " " << c.PanelRight;
    if (c.PanelRight > 0 && c.View >= c.PanelRight + PanelStripGap + c.Strip) {
      EXPECT_GE(c.Left, c.PanelRight + PanelStripGap);
    }
  }
}

TEST(ViewLayout, ThePanelIsAsHighAsTheViewAllows) {
  EXPECT_EQ(SettingsPanelHeight(772, 1000), 772);
  EXPECT_EQ(SettingsPanelHeight(772, 772), 772);
  EXPECT_EQ(SettingsPanelHeight(772, 680), 680);
  EXPECT_EQ(SettingsPanelHeight(772, 0), 40);  // a view not yet laid out
}
