// The play strip over the 3D view: where it and the settings panel sit, and
// the pace it reports.

#include <gtest/gtest.h>

#include "PaceMeter.h"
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

TEST(PaceMeter, SaysThePaceReachedWhenItFallsShortOfTheChosenOne) {
  tPaceMeter meter;
  EXPECT_FALSE(meter.Reached());
  // 4 steps of 26 ms every 200 ms: 0.52 of the plain pace.
  uint64_t steps = 0;
  for (uint32_t now = 0; now < 1900; now += 200, steps += 4) meter.Sample(now, steps);
  EXPECT_FALSE(meter.Reached());  // under two seconds measured
  for (uint32_t now = 2000; now <= 4000; now += 200, steps += 4) meter.Sample(now, steps);
  ASSERT_TRUE(meter.Reached());
  EXPECT_NEAR(*meter.Reached(), 0.52, 1e-9);
  meter.Restart();
  EXPECT_FALSE(meter.Reached());
  // The counter wraps: differences stay unsigned.
  meter.Sample(0xFFFFFF00u, 0);
  meter.Sample(0xFFFFFF00u + 2600u, 100);
  EXPECT_NEAR(*meter.Reached(), 1.0, 1e-9);

  struct tCase {
    double Chosen;
    std::optional<double> Reached;
    const char* Note;  // empty: none
  };
  const tCase cases[] = {
      {1, std::nullopt, ""},
      {1, 1.0, ""},
      {1, 0.9, ""},
      {1, 0.7, "Tempo: 0,7×"},
      {16, 16.2, ""},
      {16, 14.5, ""},
      {16, 4.5, "Zeitraffer: 4,5×"},
      {2, 1.79, "Zeitraffer: 1,8×"},
      {0.5, 0.46, ""},
      {0.25, 0.2, "Zeitraffer: 0,20×"},
  };
  for (const tCase& c : cases) {
    const std::optional<tText> note = PaceNote(c.Chosen, c.Reached);
    EXPECT_EQ(note ? note->ShownUtf8() : std::string(), c.Note) << c.Chosen;
  }
}
