// The application style's rule for tall menu items, without widgets.

#include <gtest/gtest.h>

#include "AppStyle.h"

TEST(AppStyle, TallMenuItemsAreOneAndAHalfTimesAsHighRoundedHalvesToEven) {
  struct tCase {
    int plain, tall;
  };
  for (const tCase c : {tCase{20, 30}, {21, 32}, {22, 33}, {23, 34}, {25, 38}, {27, 40}, {0, 0}}) {
    EXPECT_EQ(TallMenuItemHeight(c.plain), c.tall) << c.plain;
  }
}
