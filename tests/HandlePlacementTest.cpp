// The rules of the tank view's handles without widgets: which handles show,
// where they sit, what a click picks and where a drag puts the slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "HandlePlacement.h"
#include "UTarvoObjectProcedures.h"

namespace {

// Slots run from 0 to 100 on both axes, so one unit is 3.15 pixels in this view. A handle's corner
// lies 12 pixels left of and above its centre, which puts corners between -12 and 303. The pixel
// numbers below hold for this size alone.
constexpr tViewSize View{315, 315};
// NaN compares false with every number, so a plain range check does not catch a slot that holds
// it.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The order matters: the first test matches its expected flags to these objects by index and takes
// index 8 as the three-sided prism.
tObjectTable OneOfEach() {
  tObjectTable t;
  AddSingleExciter(t, u"single", 0, 50, 10, 10, 40, 0, true);
  AddParallelExciter(t, u"line", 0, 20, 10, 20, 90, 20, 40, 0, true);
  AddRandomExciter(t, u"rain", 0, 50, 10, 30, 40, 60, 500, true, 20, true);
  AddDropExciter(t, u"drop", 1, 50, 10, 40, 1000, true, 10, true);
  AddLinearWall(t, u"wall", 10, 0, 10, 50, 90, 50, true);
  AddRectangleWall(t, u"rect", 1, 0, 10, 60, 30, 80, true);
  AddCircleWall(t, u"circle", 10, 0, 40, 60, 60, 80, true);
  AddEllipseWall(t, u"ellipse", 1, 0, 60, 60, 90, 70, true);
  Add3SidedPrism(t, u"p3", 4, true, 50, 20, 20, 70, 80, 70);
  Add4SidedPrism(t, u"p4", 4, true, 30, 30, 30, 70, 70, 70, 70, 30);
  Add5SidedPrism(t, u"p5", 4, true, 30, 30, 30, 70, 70, 70, 70, 30, 50, 20);
  AddEllipsePrism(t, u"pe", 4, true, 30, 30, 70, 70);
  AddScreen(t, u"screen", true, 0, 50, 100, 50, 1.0f);
  return t;
}

}  // namespace

TEST(Handles, EachKindShowsTheHandlesOfItsSlots) {
  const tObjectTable t = OneOfEach();
  const tHandleFlags one{true, false, false, false, false};
  const tHandleFlags two{true, true, false, false, false};
  // One entry per object, in the order of OneOfEach. The loop below runs over the table, so an
  // object added there needs its entry here at the same place.
  const tHandleFlags expected[] = {one,
                                   two,
                                   two,
                                   one,
                                   two,
                                   two,
                                   two,
                                   two,
                                   tHandleFlags{true, true, true, false, false},
                                   tHandleFlags{true, true, true, true, false},
                                   tHandleFlags{true, true, true, true, true},
                                   two,
                                   two};
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(i);
    // Has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(HandlesShown(t[i]).has_value());
    EXPECT_EQ(*HandlesShown(t[i]), expected[i]);
  }
  // A prism of a category we do not know shows every set slot; an object of
  // no known kind changes no handle.
  tObjects odd = t[8];
  odd.Category = u"7-SIDED PRISM";
  // Slot 4 stays unset while slot 5 is set. The expected flags therefore have a gap, which shows
  // that each slot is looked at by itself and not counted up to the last one.
  odd.Position5 = {5, 5};
  EXPECT_EQ(*HandlesShown(odd), (tHandleFlags{true, true, true, false, true}));
  // Without a known model the result is an empty optional, which differs from five false flags:
  // those would hide the handles, this leaves them as they are.
  odd.ObjectModel = u"LAMP";
  EXPECT_FALSE(HandlesShown(odd).has_value());
}

TEST(Handles, SitCentredOnTheirSlotAndNeverFarOutside) {
  struct tCase {
    tVector2f slot;
    tPoint corner;
  };
  // A slot becomes a rounded centre pixel, then 12 is taken off: 50 gives 157.5, rounded to 158,
  // and so 146. A slot of 120 would be pixel 378; it is pulled back to 315, which gives 303. NaN
  // ends at the low edge, as 0 does.
  const tCase cases[] = {
      {{0, 0}, {-12, -12}},          {{100, 100}, {303, 303}},
      {{50, 10}, {146, 20}},          // 157.5 -> 158, 31.5 -> 32
      {{-99999, 1e30f}, {-12, 303}},  // far away: pulled to the edge
      {{NaN, -1e30f}, {-12, -12}},   {{120, 50}, {303, 146}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot.x << ", " << c.slot.y);
    const tPoint corner = HandleCornerOnSlot(View, c.slot);
    EXPECT_EQ(corner.x, c.corner.x);
    EXPECT_EQ(corner.y, c.corner.y);
  }
}

TEST(Pick, TakesSlotsLessThanEightUnitsAwayInBothAxes) {
  struct tCase {
    float dx, dy;
    bool picked;
  };
  // The bound is strict, so exactly 8 misses. The pick area is a square: (7.9, 7.9) is about 11.2
  // units away in a straight line and still hits, while (7.9, 8) fails on one axis.
  const tCase cases[] = {{0, 0, true},     {7.9f, 7.9f, true}, {-7.9f, 7.9f, true},
                         {8, 0, false},    {0, -8, false},     {8, 8, false},
                         {7.9f, 8, false}, {-8.5f, 0, false}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    tObjectTable t;
    AddSingleExciter(t, u"E", 0, 50, 50, 50, 40, 0, true);
    EXPECT_EQ(PickObjects(t, 50 + c.dx, 50 + c.dy).size(), c.picked ? 1u : 0u);
  }
}

TEST(Pick, ListsEachObjectOnceInTableOrderAndAtMostFifty) {
  tObjectTable t;
  AddLinearWall(t, u"short", 10, 0, 50, 50, 52, 50, false);  // both ends near: counted once
  AddScreen(t, u"far", true, 0, 0, 100, 0, 1);
  AddSingleExciter(t, u"near", 0, 50, 45, 55, 40, 0, true);
  // The result holds table indices in rising order. Object 2 counts because it is 5 units off on
  // both axes; object 1 has both ends 50 units off.
  EXPECT_EQ(PickObjects(t, 50, 50), (std::vector<int32_t>{0, 2}));

  // Unset slots, and slots that are not numbers, never match.
  tObjectTable odd;
  AddSingleExciter(odd, u"nan", 0, 50, NaN, 50, 40, 0, true);
  AddSingleExciter(odd, u"inf", 0, 50, std::numeric_limits<float>::infinity(), 50, 40, 0, true);
  EXPECT_TRUE(PickObjects(odd, 50, 50).empty());
  // Clicking on the marker value itself makes the distance to an unset slot 0, so distance alone
  // would match. Unset slots must be left out before it is measured.
  EXPECT_TRUE(PickObjects(odd, UnsetPosition, UnsetPosition).empty());

  tObjectTable crowd;
  for (int i = 0; i < 60; ++i) AddSingleExciter(crowd, u"E", 0, 50, 50, 50, 40, 0, true);
  const std::vector<int32_t> picked = PickObjects(crowd, 50, 50);
  ASSERT_EQ(picked.size(), 50u);
  // All 60 objects match equally well, so the last index shows that the limit keeps the first
  // fifty of the table.
  EXPECT_EQ(picked.back(), 49);
}

// Straight walls, line exciters and screens are picked anywhere along their
// line within the tolerance; other kinds, and a tolerance of 0, by slots only.
TEST(Pick, TakesALineAnywhereAlongItWithinTheLineTolerance) {
  tObjectTable t;
  AddLinearWall(t, u"wall", 10, 0, 10, 50, 90, 50, true);
  AddParallelExciter(t, u"line", 0, 20, 10, 20, 10, 80, 40, 0, true);  // upright at x = 10
  AddScreen(t, u"screen", true, 0, 90, 100, 70, 1);                    // slanting
  AddRectangleWall(t, u"box", 1, 0, 30, 60, 70, 95, true);             // not a line kind
  const float tolerance = 2.0f;
  struct tCase {
    float x, y;
    std::vector<int32_t> picked;
  };
  const tCase cases[] = {
      {50, 51.9f, {0}},  // the middle of the wall, just within
      {50, 52.1f, {}},   // just beyond
      {11.5f, 35, {1}},  // along the upright line exciter
      {99, 50, {}},      // past the wall's end: the distance is to its end point
      {50, 80, {2}},     // on the slanting screen (y = 90 - 0.2 x)
      {50, 77.5f, {}},   // inside the box, no slot near: not picked
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(PickObjects(t, c.x, c.y, tolerance), c.picked);
  }
  EXPECT_TRUE(PickObjects(t, 50, 51.9f).empty());  // slots alone
}

TEST(Drag, MovesTheSlotWithTheMouseAndPinsItAtTheEdges) {
  struct tCase {
    tPoint mouse;
    tVector2f slot;
    tPoint corner;
  };
  // The mouse pixel is first held to 0..315, then divided by 315 and multiplied by 100: 63 gives
  // slot 20 and corner 51. For (-50, 400) the held pixel is (0, 315), hence slot (0, 100).
  const tCase cases[] = {
      {{63, 126}, {20, 40}, {51, 114}},
      {{-50, 400}, {0, 100}, {-12, 303}},
      {{1000, -1}, {100, 0}, {303, -12}},
      {{1, 314},
       {static_cast<float>(1.0 / 315 * 100), static_cast<float>(314.0 / 315 * 100)},
       {-11, 302}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mouse.x << ", " << c.mouse.y);
    tObjectTable t;
    AddLinearWall(t, u"W", 10, 0, 10, 10, 90, 90, true);
    tHandleCorners corners{};
    // The object index counts from 0 but the handle number from 1, so handle 2 writes Position2
    // and corners[1].
    DragHandle(t, 0, 2, c.mouse, View, corners);
    // Compared exactly, not nearly. The last case computes its slot in double and narrows it once
    // at the end; dividing in float could differ in the last bit.
    EXPECT_EQ(t[0].Position2.x, c.slot.x);
    EXPECT_EQ(t[0].Position2.y, c.slot.y);
    EXPECT_EQ(t[0].Position1.x, 10.0f);  // the other end stays
    EXPECT_EQ(corners[1].x, c.corner.x);
    EXPECT_EQ(corners[1].y, c.corner.y);
    // A probe put or dragged there lands on the same tank point.
    const tVector2f slot = SlotAtPixel(View, c.mouse);
    EXPECT_EQ(slot.x, c.slot.x);
    EXPECT_EQ(slot.y, c.slot.y);
  }
}

// A moving point exciter's way starts again where its start point is dragged.
TEST(Drag, APointExcitersStartPointRestartsItsMotionThere) {
  tObjectTable t;
  AddSingleExciter(t, u"E", 1, 50, 20, 50, 40, 0, true);
  t[0].Custom2Single = 0.5f;
  // Set apart from Position1, so that the equality at the end can come from the drag alone.
  t[0].CurrentPosition = {70, 50};  // on its way
  tHandleCorners corners{};
  DragHandle(t, 0, 1, {63, 126}, View, corners);
  EXPECT_EQ(t[0].Position1, (tVector2f{20, 40}));
  EXPECT_EQ(t[0].CurrentPosition, t[0].Position1);
}

TEST(Drag, CircleWallHandleOneMovesTheWholeCircleAndKeepsItInside) {
  tObjectTable t;
  // The slots are all 0 and do not fit the corners set below. The expected results follow from the
  // corners, so a circle wall's drag starts from where the handles are, not from the stored slots.
  AddCircleWall(t, u"K", 10, 0, 0, 0, 0, 0, true);
  tHandleCorners corners{};
  corners[0] = {88, 88};    // centre (100, 100)
  corners[1] = {138, 138};  // centre (150, 150)
  // Handle 1's centre goes from (100, 100) to the mouse at (120, 90), a shift of (20, -10). Handle
  // 2's centre follows from (150, 150) to (170, 140), and both slots are written from the new
  // centres.
  DragHandle(t, 0, 1, {120, 90}, View, corners);
  EXPECT_EQ(corners[0].x, 108);
  EXPECT_EQ(corners[0].y, 78);
  EXPECT_EQ(corners[1].x, 158);  // moved by the same amount
  EXPECT_EQ(corners[1].y, 128);
  EXPECT_FLOAT_EQ(t[0].Position2.x, 170.0f / 315 * 100);
  EXPECT_FLOAT_EQ(t[0].Position2.y, 140.0f / 315 * 100);

  // Towards the right edge: stops where handle 2's centre reaches the edge.
  DragHandle(t, 0, 1, {300, 90}, View, corners);
  // The centres stay 50 pixels apart. Following the mouse to 300 would put handle 2 at 350, so the
  // shift is cut until handle 2 is at 315 and handle 1 at 265; otherwise the circle would change
  // its size at the edge.
  EXPECT_EQ(corners[0].x, 265 - 12);
  EXPECT_EQ(corners[1].x, 315 - 12);
  EXPECT_EQ(t[0].Position2.x, 100.0f);
  EXPECT_FLOAT_EQ(t[0].Position1.x, 265.0f / 315 * 100);
}

TEST(Drag, CircleWallHandleTwoStaysOnTheDiagonalAndOtherHandlesDoNotMove) {
  tObjectTable t;
  AddCircleWall(t, u"K", 10, 0, 30, 30, 50, 50, true);
  tHandleCorners corners{};
  corners[0] = {100, 100};
  corners[1] = {150, 150};
  // 40 right of and 10 below handle 1's corner: 10 and 10.
  DragHandle(t, 0, 2, {140, 110}, View, corners);
  // The offsets are taken from handle 1's corner (100, 100), not from its centre. Of 40 and 10 the
  // smaller is used on both axes, so the new centre is (110, 110).
  EXPECT_EQ(corners[1].x, 110 - 12);
  EXPECT_EQ(corners[1].y, 110 - 12);
  EXPECT_FLOAT_EQ(t[0].Position2.x, 110.0f / 315 * 100);
  EXPECT_FLOAT_EQ(t[0].Position2.y, 110.0f / 315 * 100);

  const tObjectTable before = t;
  const tHandleCorners cornersBefore = corners;
  // A circle wall has two handles, so number 3 must be ignored like the two bad object indices
  // after it.
  DragHandle(t, 0, 3, {10, 10}, View, corners);
  DragHandle(t, 5, 1, {10, 10}, View, corners);   // no such object
  DragHandle(t, -1, 1, {10, 10}, View, corners);  // nothing selected
  EXPECT_EQ(t, before);
  EXPECT_EQ(corners[0].x, cornersBefore[0].x);
  EXPECT_EQ(corners[1].y, cornersBefore[1].y);
}

// ---- The parabolic mirror's three handles ----

namespace {

// The default mirror: vertex (80, 50), focus (60, 50), aperture 60, its rim
// handle at the upper end (across the axis turned by +90 degrees).
tObjectTable DefaultMirror() {
  tObjectTable t;
  AddParabolicMirror(t, u"mirror", 80, 50, 60, 50, 60, true);
  return t;
}

tPoint CentreOf(const tPoint& corner) {
  return {corner.x + HandleSize / 2, corner.y + HandleSize / 2};
}

tPoint PixelOf(const tVector2f& p) {
  return {static_cast<int32_t>(std::lround(p.x / 100 * View.Width)),
          static_cast<int32_t>(std::lround(p.y / 100 * View.Height))};
}

}  // namespace

// Vertex, focus and the rim at s = +aperture/2, 30^2 / (4 * 20) = 11.25
// units in front of the vertex and 30 across; a click near the rim handle or
// anywhere near the curve picks the mirror.
TEST(MirrorHandles, VertexFocusAndRimShowAndPick) {
  const tObjectTable t = DefaultMirror();
  EXPECT_EQ(HandlesShown(t[0]), (tHandleFlags{true, true, true, false, false}));
  const auto points = HandlePoints(t[0]);
  EXPECT_EQ(points[0], (tVector2f{80, 50}));
  EXPECT_EQ(points[1], (tVector2f{60, 50}));
  EXPECT_NEAR(points[2].x, 80 - 11.25f, 1e-4);
  EXPECT_NEAR(points[2].y, 20, 1e-4);
  EXPECT_EQ(points[3].x, UnsetPosition);
  EXPECT_EQ(PickObjects(t, 69, 21), (std::vector<int32_t>{0}));  // the rim
  // The curve's point at s = -20: 5 units in front of the vertex, 20 below.
  EXPECT_EQ(PickObjects(t, 75, 70.5f, 1.0f), (std::vector<int32_t>{0}));
  EXPECT_TRUE(PickObjects(t, 75, 70.5f).empty());        // no slot there
  EXPECT_TRUE(PickObjects(t, 70, 70.5f, 1.0f).empty());  // beside the curve
}

// The vertex carries the mirror, the focus sets focal length and axis, the
// rim sets the aperture; every handle then stands on its point.
TEST(MirrorHandles, EachHandleChangesItsPartOfTheMirror) {
  struct tCase {
    int32_t handle;
    tVector2f to;
    tVector2f vertex, focus;
    float aperture;
  };
  const tCase cases[] = {
      {1, {70, 40}, {70, 40}, {50, 40}, 60},  // moved, shape kept
      {2, {80, 30}, {80, 50}, {80, 30}, 60},  // turned upwards, same f
      {2, {70, 50}, {80, 50}, {70, 50}, 60},  // a shorter focal length
      {3, {60, 30}, {80, 50}, {60, 50}, 40},  // 20 across the axis
      {3, {70, 75}, {80, 50}, {60, 50}, 50},  // the other side: its size
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << c.handle << " to " << c.to.x << "," << c.to.y);
    tObjectTable t = DefaultMirror();
    tHandleCorners corners{};
    DragHandle(t, 0, c.handle, PixelOf(c.to), View, corners);
    EXPECT_NEAR(t[0].Position1.x, c.vertex.x, 0.2f);
    EXPECT_NEAR(t[0].Position1.y, c.vertex.y, 0.2f);
    EXPECT_NEAR(t[0].Position2.x, c.focus.x, 0.2f);
    EXPECT_NEAR(t[0].Position2.y, c.focus.y, 0.2f);
    EXPECT_NEAR(t[0].Custom1Single, c.aperture, 0.4f);
    const auto points = HandlePoints(t[0]);
    for (int k = 0; k < 3; ++k) {
      const tPoint centre = CentreOf(corners[k]);
      // A rim beyond the tank's edge has its handle at the edge.
      const tPoint at = PixelOf(points[k]);
      const tPoint expected{std::clamp(at.x, 0, View.Width), std::clamp(at.y, 0, View.Height)};
      EXPECT_NEAR(centre.x, expected.x, 1) << "handle " << k + 1;
      EXPECT_NEAR(centre.y, expected.y, 1) << "handle " << k + 1;
    }
  }
}
