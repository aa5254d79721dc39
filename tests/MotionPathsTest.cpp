// The moving point exciters' paths as the views draw them.

#include <gtest/gtest.h>

#include <limits>

#include "MotionPaths.h"
#include "UTarvoObjectProcedures.h"

// Every start of these cases lies in or on the tank's 0 to 100 square, except (120, 50), which is
// outside and so gets no path.
TEST(MotionPaths, EachPathRunsFromTheStartToTheTanksEdge) {
  struct tCase {
    tVector2f start;
    float degrees;
    tVector2f end;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // From (20, 50) at 30 degrees the right edge is 80 units away, so y is 50 - 80 * tan 30 = 3.812.
  // No path means that the end equals the start.
  const tCase cases[] = {
      {{50, 50}, 0, {100, 50}},   {{50, 50}, 90, {50, 0}},  // counter-clockwise, y down
      {{50, 50}, 180, {0, 50}},   {{50, 50}, 270, {50, 100}},
      {{50, 50}, -90, {50, 100}}, {{50, 50}, 450, {50, 0}},  // any number of turns
      {{50, 50}, 45, {100, 0}},   {{20, 50}, 30, {100, 3.812f}},
      {{80, 10}, 135, {70, 0}},   {{0, 0}, 180, {0, 0}},      // on the edge, leaving
      {{50, 50}, nan, {50, 50}},  {{120, 50}, 0, {120, 50}},  // no path
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " " << c.degrees);
    const tVector2f end = PathEnd(c.start, c.degrees);
    EXPECT_NEAR(end.x, c.end.x, 1e-3);
    EXPECT_NEAR(end.y, c.end.y, 1e-3);
  }
}

// Only "fährt" passes every condition: it is enabled and its speed 0.5 is in range. Its path runs
// from (30, 40) at 180 degrees to the left edge at (0, 40), with the current position (25, 40)
// last.
TEST(MotionPaths, OnlySwitchedOnMovingPointExcitersHaveOne) {
  tObjectTable t;
  AddSingleExciter(t, u"steht", 0, 50, 30, 40, 20, 0, true);
  AddSingleExciter(t, u"fährt", 0, 50, 30, 40, 20, 0, true);
  t.back().Custom2Single = 0.5f;
  t.back().Custom3Single = 180;
  t.back().CurrentPosition = {25, 40};
  AddSingleExciter(t, u"aus", 0, 50, 30, 40, 20, 0, false);
  t.back().Custom2Single = 0.5f;
  AddSingleExciter(t, u"zu schnell", 0, 50, 30, 40, 20, 0, true);
  t.back().Custom2Single = 3.5f;
  AddParallelExciter(t, u"Linie", 0, 50, 10, 10, 90, 10, 20, 0, true);
  t.back().Custom2Single = 0.5f;  // no other kind moves
  EXPECT_EQ(MotionPaths(t), (std::vector<tMotionPath>{{{30, 40}, {0, 40}, {25, 40}}}));
}
