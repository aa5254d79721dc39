// The camera: smooth moves, step and continuous zoom, the drag orbit, the
// automatic orbit, the stereo pair and the animation state.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include "UTarvoCameraProcedures.h"

namespace {

// The measurements below are in degrees because the camera's drag unit is a quarter of a degree,
// so expected values such as 1.75 can stand in the tables as they are.
constexpr double RadToDeg = 180.0 / std::numbers::pi;

std::string Describe(const tVector3f& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

::testing::AssertionResult Near(const tVector3f& actual, const tVector3f& expected,
                                double tolerance) {
  // The tolerance applies to each axis by itself, so it describes a box and not a sphere. A NaN
  // coordinate makes its comparison false and therefore counts as a failure.
  const bool near = std::fabs(actual.x - expected.x) <= tolerance &&
                    std::fabs(actual.y - expected.y) <= tolerance &&
                    std::fabs(actual.z - expected.z) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  // The result carries its own text, so an EXPECT_TRUE around Near reports both points and not
  // just "false".
  return ::testing::AssertionFailure()
         << Describe(actual) << " is not within " << tolerance << " of " << Describe(expected);
}

// The eye as seen from the look point, measured independently of the camera.
struct tEyeAngles {
  double azimuth;    // degrees, counter-clockwise from +x
  double elevation;  // degrees above the look point
  double distance;   // world units
};

// Turns the camera's two public points into angles without using the camera's own trigonometry, so
// an error there cannot cancel itself out in the tests. For an offset of (8, 6, 5) the horizontal
// part is 10, the elevation atan(0.5) = 26.565 degrees and the distance sqrt(125).
tEyeAngles Measure(const tCamera& camera) {
  const tVector3f p = camera.GetPosition();
  const tVector3f l = camera.GetLookPosition();
  // Widened to double before subtracting, so that the measurement adds no single-precision
  // rounding of its own to the tight tolerances.
  const double dx = static_cast<double>(p.x) - l.x;
  const double dy = static_cast<double>(p.y) - l.y;
  const double dz = static_cast<double>(p.z) - l.z;
  // The horizontal part is never negative, which keeps the elevation within -90 to 90 degrees.
  // Straight above the look point it is 0, and atan2 still gives 90.
  const double h = std::hypot(dx, dy);
  return {std::atan2(dy, dx) * RadToDeg, std::atan2(dz, h) * RadToDeg,
          std::sqrt(dx * dx + dy * dy + dz * dz)};
}

// Angle difference b - a in degrees, in (-180, 180].
double Turn(double a, double b) {
  // fmod keeps the sign of b - a and stays inside (-360, 360), so a single correction is enough.
  // From 179 to -179 the difference is -358, which becomes a turn of 2.
  double d = std::fmod(b - a, 360.0);
  // The comparison includes -180, so a half turn comes out as 180 whichever way it was reached.
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

// Both points are set at once (second argument false), so the camera comes back with no move
// pending. Its saved points remain those of its creation, so a test that restores a point must
// save one first.
tCamera CameraAt(const tVector3f& eye, const tVector3f& look) {
  tCamera camera;
  camera.SetPosition(eye, false);
  camera.SetLookPosition(look, false);
  return camera;
}

// One Update is one animation step. The tests count steps and need neither a timer nor a clock.
void Updates(tCamera& camera, int updates) {
  for (int i = 0; i < updates; ++i) camera.Update();
}

// ---- Creation ---------------------------------------------------------------

TEST(CameraCreation, StartsAtItsDefaultPlaceWithNothingRunning) {
  tCamera camera;
  EXPECT_EQ(camera.GetPosition(), (tVector3f{54, 10, 41}));
  EXPECT_EQ(camera.GetLookPosition(), (tVector3f{0, 0, 0}));
  EXPECT_FALSE(camera.IsMoving());
  EXPECT_FALSE(camera.NewPosInProgress);
  EXPECT_FALSE(camera.UseAutoRotationAndZoom);
  EXPECT_EQ(camera.ViewAngle, 45);
  EXPECT_EQ(camera.SwitchTo2DMode, 0);
  // Before the first drag there is no pointer movement that could forbid picking.
  EXPECT_TRUE(camera.PickingAfterRotationAllowed());

  // The saved points are the creation points.
  camera.SetPosition({1, 2, 3}, false);
  camera.SetLookPosition({4, 5, 6}, false);
  // Restoring must bring back the creation points although both points have just been set: setting
  // a point does not save it.
  camera.RestorePosition(false);
  camera.RestoreLookPosition(false);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{54, 10, 41}));
  EXPECT_EQ(camera.GetLookPosition(), (tVector3f{0, 0, 0}));
}

// ---- Smooth moves -----------------------------------------------------------

enum class tPoint { Eye, Look };

// One row moves one of the two points from `from` to `to`. The test body places the other point
// itself and checks that it stays where it is.
struct tSmoothMoveCase {
  std::string name;
  tPoint point;
  tVector3f from, to;
  int updates;  // until the point rests on `to`
};

// GoogleTest finds this overload through the namespace of the parameter type and prints the case
// name with it, instead of a dump of the struct's bytes.
void PrintTo(const tSmoothMoveCase& c, std::ostream* os) { *os << c.name; }

class CameraSmoothMove : public ::testing::TestWithParam<tSmoothMoveCase> {};

// Brackets the arrival: one update before the expected count the move must still be running, and
// with that update it must be over. A move that ends too early fails as surely as one that ends
// too late.
TEST_P(CameraSmoothMove, ArrivesAfterTheExpectedNumberOfUpdates) {
  const tSmoothMoveCase& c = GetParam();
  const bool eye = c.point == tPoint::Eye;
  // The resting point gets a place of its own, away from the moving one in every row.
  tCamera camera = eye ? CameraAt(c.from, {7, 7, 7}) : CameraAt({30, 30, 30}, c.from);
  const tVector3f other = eye ? camera.GetLookPosition() : camera.GetPosition();
  // The two lambdas read the camera anew at every call, so the checks below serve both eye and
  // look rows without a second copy of the test.
  auto moving = [&] { return eye ? camera.GetPosition() : camera.GetLookPosition(); };
  auto still = [&] { return eye ? camera.GetLookPosition() : camera.GetPosition(); };

  if (eye)
    camera.SetPosition(c.to, true);
  else
    camera.SetLookPosition(c.to, true);
  EXPECT_EQ(moving(), c.from) << "a smooth move starts on the next update";

  // For rows with updates = 1 this runs no update at all. The checks after it then show that a
  // move counts as running from the moment it is set, even if the point is already on its target.
  Updates(camera, c.updates - 1);
  EXPECT_TRUE(camera.IsMoving());
  // The flag follows the eye alone. During a look move it stays false although IsMoving is true.
  EXPECT_EQ(camera.NewPosInProgress, eye);
  // In the "AlreadyThere" rows start and target are equal, so the point cannot differ from its
  // target while the move is pending.
  if (!(c.from == c.to)) {
    EXPECT_NE(moving(), c.to);
  }

  camera.Update();
  // Compared exactly, not with Near: the last update has to put the point on the target itself,
  // without the rounding left over from adding up twenty steps.
  EXPECT_EQ(moving(), c.to);
  EXPECT_FALSE(camera.IsMoving());
  EXPECT_FALSE(camera.NewPosInProgress);
  EXPECT_EQ(still(), other);

  // Extra updates show that the finished move adds no further step and does not overshoot.
  Updates(camera, 5);
  EXPECT_EQ(moving(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraSmoothMove,
    ::testing::Values(
        tSmoothMoveCase{"EyeIntoTheTopView", tPoint::Eye, {0, 20, 15}, {0, 0.001f, 25}, 20},
        tSmoothMoveCase{"LookAcrossTheTank", tPoint::Look, {1, 2, 3}, {-1, -2, -3}, 20},
        // Step 0.0075: the eye snaps within 0.1 (after 7 updates), the look
        // point only within 0.01 (after 19).
        tSmoothMoveCase{"EyeShortMoveSnaps", tPoint::Eye, {0, 0, 0}, {0, 0, 0.15f}, 7},
        tSmoothMoveCase{"LookShortMoveSnaps", tPoint::Look, {0, 0, 0}, {0, 0, 0.15f}, 19},
        tSmoothMoveCase{"EyeWithinSnapDistance", tPoint::Eye, {0, 0, 0}, {0.05f, -0.05f, 0}, 1},
        tSmoothMoveCase{"EyeAlreadyThere", tPoint::Eye, {3, 3, 3}, {3, 3, 3}, 1},
        tSmoothMoveCase{"LookAlreadyThere", tPoint::Look, {3, 3, 3}, {3, 3, 3}, 1}),
    [](const auto& info) { return info.param.name; });

// The way is 20 units long, so a step is exactly 1 unit and the positions can be read off the
// number of updates.
TEST(CameraSmoothMove, GlidesInEqualStepsAndANewTargetRestartsTheTwentySteps) {
  tCamera camera = CameraAt({0, 0, 0}, {0, 0, -50});
  camera.SetPosition({20, 0, 0}, true);
  Updates(camera, 5);
  EXPECT_TRUE(Near(camera.GetPosition(), {5, 0, 0}, 1e-5));

  // Set in mid-flight at (5, 0, 0). The new steps must be worked out from there: x stays at 5 and
  // z gains 1 per update. If the old step or the old count lived on, the eye would miss (5, 0, 10)
  // after ten updates.
  camera.SetPosition({5, 0, 20}, true);
  Updates(camera, 10);
  EXPECT_TRUE(Near(camera.GetPosition(), {5, 0, 10}, 1e-5)) << "half way after 10 of 20";
  Updates(camera, 9);
  // One unit is still missing after 19 updates, more than the eye's snap distance, so the flight
  // has to be running.
  EXPECT_TRUE(camera.NewPosInProgress);
  camera.Update();
  EXPECT_EQ(camera.GetPosition(), (tVector3f{5, 0, 20}));
  EXPECT_FALSE(camera.NewPosInProgress);
}

// A step zoom during the flight into the top view (allowed in 2D mode) pushes
// the eye off its track; the flight must still end on its target.
TEST(CameraSmoothMove, AStepZoomInFlightStillEndsOnTheTarget) {
  tCamera camera = CameraAt({0, 20, 15}, {0, 0, 0});
  camera.SetPosition({0, 0.001f, 25}, true);
  Updates(camera, 5);
  camera.ZoomCamera(3);
  // The undisturbed flight would need 15 more updates. The wide margin leaves open how many the
  // pushed flight takes and checks only where and that it ends.
  Updates(camera, 40);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0.001f, 25}));
  EXPECT_FALSE(camera.NewPosInProgress);
}

// Eye and look point have separate saved places, and both return at the same time here. Half way,
// after 10 of 20 updates, y has gone from 30 to 20 and the look point from 3 to 2 on each axis.
TEST(CameraSmoothMove, SavedPointsComeBackSmoothlyOrAtOnce) {
  tCamera camera = CameraAt({0, 10, 10}, {1, 1, 1});
  camera.SavePosition();
  camera.SaveLookPosition();
  camera.SetPosition({0, 30, 10}, false);
  camera.SetLookPosition({3, 3, 3}, false);

  camera.RestorePosition(true);
  camera.RestoreLookPosition(true);
  Updates(camera, 10);
  EXPECT_TRUE(Near(camera.GetPosition(), {0, 20, 10}, 1e-5));
  EXPECT_TRUE(Near(camera.GetLookPosition(), {2, 2, 2}, 1e-5));
  Updates(camera, 10);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 10, 10}));
  EXPECT_EQ(camera.GetLookPosition(), (tVector3f{1, 1, 1}));
  EXPECT_FALSE(camera.IsMoving());

  // Restoring does not use up the saved point: the same place comes back a second time, now at
  // once and without a pending move.
  camera.SetPosition({5, 5, 5}, false);
  camera.RestorePosition(false);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 10, 10}));
  EXPECT_FALSE(camera.IsMoving());
}

// Starting a drag or the continuous zoom leaves the eye where the flight had
// brought it; a running look move goes on.
TEST(CameraSmoothMove, ADragOrTheContinuousZoomCancelsTheEyeFlight) {
  const std::function<void(tCamera&)> starters[] = {
      [](tCamera& c) { c.StartManualRotation(100, 100); },
      [](tCamera& c) { c.StartAutoZoom(0, 0); },
  };
  // Both starters have to hold the eye still by themselves: the drag gets no pointer movement and
  // the zoom has a rate of 0. Any change of the eye after the start would come from a flight that
  // was not cancelled.
  for (const auto& start : starters) {
    tCamera camera = CameraAt({0, 0, 10}, {0, 0, 0});
    camera.SetPosition({20, 0, 10}, true);
    camera.SetLookPosition({0, 2, 0}, true);
    // After 5 updates the eye has gone 5 of its 20 units and the look point 0.5 of its 2 units.
    Updates(camera, 5);
    start(camera);
    EXPECT_FALSE(camera.NewPosInProgress);
    // More than the 15 updates the look move still needs, so it must have arrived, while the eye
    // stays at x = 5.
    Updates(camera, 30);
    EXPECT_TRUE(Near(camera.GetPosition(), {5, 0, 10}, 1e-5));
    EXPECT_EQ(camera.GetLookPosition(), (tVector3f{0, 2, 0}));
  }
}

// ---- Step zoom --------------------------------------------------------------

struct tStepZoomCase {
  // `value` is in world units along the line of sight: positive moves the eye away from the look
  // point, negative towards it.
  std::string name;
  tVector3f look, eye;
  int32_t value;
  tVector3f expected;
};

void PrintTo(const tStepZoomCase& c, std::ostream* os) { *os << c.name; }

class CameraStepZoom : public ::testing::TestWithParam<tStepZoomCase> {};

// A step that would bring the eye within 5 units of the look point on every axis is refused whole,
// not shortened: the eye stays exactly where it was.
TEST_P(CameraStepZoom, MovesAlongTheLineOfSightUnlessTooClose) {
  const tStepZoomCase& c = GetParam();
  tCamera camera = CameraAt(c.eye, c.look);
  camera.ZoomCamera(c.value);
  EXPECT_TRUE(Near(camera.GetPosition(), c.expected, 1e-4));
  EXPECT_EQ(camera.GetLookPosition(), c.look);
  // A step zoom acts inside the call. No update is needed and none is left pending.
  EXPECT_FALSE(camera.IsMoving());
}

// From (0, 8, 6) the unit direction is (0, 0.8, 0.6), so -3 gives (0, 5.6, 4.2). From (0, 4, 3) it
// would give (0, 1.6, 1.2), which is too close. The row with the offset look point shows that
// offsets count and not coordinates: the eye would be at z = 6 but only 3 above the look point.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraStepZoom,
    ::testing::Values(
        // 3 units above: every axis within 5, refused.
        tStepZoomCase{"InFromSixAboveRefused", {0, 0, 0}, {0, 0, 6}, -3, {0, 0, 6}},
        tStepZoomCase{"InFromNineAbove", {0, 0, 0}, {0, 0, 9}, -3, {0, 0, 6}},
        tStepZoomCase{"OutFromSixAbove", {0, 0, 0}, {0, 0, 6}, 3, {0, 0, 9}},
        tStepZoomCase{"RelativeToAnOffsetLookPoint", {1, 2, 3}, {1, 2, 9}, -3, {1, 2, 9}},
        // (0, 5.6, 4.2): y is still beyond 5, so the step is taken.
        tStepZoomCase{"OneAxisBeyondFiveSuffices", {0, 0, 0}, {0, 8, 6}, -3, {0, 5.6f, 4.2f}},
        tStepZoomCase{"DiagonalRefused", {0, 0, 0}, {0, 4, 3}, -3, {0, 4, 3}},
        tStepZoomCase{"NoUpperLimit", {0, 0, 0}, {0, 0, 6}, 1000, {0, 0, 1006}},
        // No line of sight to move along.
        tStepZoomCase{"EyeOnTheLookPoint", {1, 1, 1}, {1, 1, 1}, 3, {1, 1, 1}}),
    [](const auto& info) { return info.param.name; });

// ---- Drag orbit -------------------------------------------------------------

constexpr int32_t StartX = 400, StartY = 300;

struct tDragCase {
  std::string name;
  tVector3f offset;  // eye minus look point
  int32_t dx, dy;    // pixels from the start of the drag
  double turn;       // expected azimuth change, degrees
  double rise;       // expected elevation change, degrees
};

void PrintTo(const tDragCase& c, std::ostream* os) { *os << c.name; }

class CameraDragOrbit : public ::testing::TestWithParam<tDragCase> {};

// Pixels are first rounded to whole units and the units then turned into quarter degrees. 10
// pixels down are 7 units or 1.75 degrees, and 5 pixels up are -3.5, rounded to -4 units or -1
// degree.
TEST_P(CameraDragOrbit, TurnsByAQuarterDegreePerRoundedUnit) {
  const tDragCase& c = GetParam();
  // A look point away from the origin, so that an orbit around the origin would change the
  // measured distance and fail.
  const tVector3f look{1, 2, 3};
  tCamera camera = CameraAt({look.x + c.offset.x, look.y + c.offset.y, look.z + c.offset.z}, look);
  const tEyeAngles before = Measure(camera);

  camera.StartManualRotation(StartX, StartY);
  // The drag acts within this call, so no Update follows before the measurement.
  camera.ManualRotation(StartX + c.dx, StartY + c.dy);
  const tEyeAngles after = Measure(camera);

  EXPECT_NEAR(Turn(before.azimuth, after.azimuth), c.turn, 1e-3);
  EXPECT_NEAR(after.elevation - before.elevation, c.rise, 1e-3);
  EXPECT_NEAR(after.distance, before.distance, 1e-4);
  EXPECT_EQ(camera.GetLookPosition(), look);
}

// Units are Round(dx * 0.5) and Round(dy * 0.7), halves to even.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraDragOrbit,
    ::testing::Values(tDragCase{"RightEightPixels", {8, 6, 5}, 8, 0, 1.0, 0},
                      tDragCase{"LeftEightPixels", {8, 6, 5}, -8, 0, -1.0, 0},
                      tDragCase{"OnePixelRoundsToZero", {8, 6, 5}, 1, 0, 0.0, 0},
                      tDragCase{"ThreePixelsRoundUpToTwoUnits", {8, 6, 5}, 3, 0, 0.5, 0},
                      tDragCase{"FivePixelsRoundDownToTwoUnits", {8, 6, 5}, 5, 0, 0.5, 0},
                      tDragCase{"SevenPixelsRoundUpToFourUnits", {8, 6, 5}, 7, 0, 1.0, 0},
                      tDragCase{"DownTenPixels", {8, 6, 5}, 0, 10, 0, 1.75},
                      tDragCase{"UpFivePixels", {8, 6, 5}, 0, -5, 0, -1.0},
                      tDragCase{"EyeWestOfTheLookPoint", {-8, -6, 5}, 8, 0, 1.0, 0},
                      tDragCase{"EyeBelowAndWest", {-8, 6, -5}, 16, 20, 2.0, 3.5}),
    [](const auto& info) { return info.param.name; });

// Three calls with the same pointer position must turn the eye by 1 degree in total. If each call
// built on the result of the one before, it would be 3 degrees.
TEST(CameraDragOrbit, IsComputedFromTheEyeOfTheDragsStart) {
  tCamera camera = CameraAt({8, 6, 5}, {0, 0, 0});
  const tEyeAngles start = Measure(camera);
  camera.StartManualRotation(StartX, StartY);
  for (int i = 0; i < 3; ++i) camera.ManualRotation(StartX + 8, StartY);
  EXPECT_NEAR(Turn(start.azimuth, Measure(camera).azimuth), 1.0, 1e-3);
  camera.ManualRotation(StartX + 16, StartY);
  EXPECT_NEAR(Turn(start.azimuth, Measure(camera).azimuth), 2.0, 1e-3);
}

// The drag goes 15 degrees round and 12.25 degrees down before it returns, staying inside the
// elevation limits. Because the angles are taken from the start of the drag, a pointer offset of 0
// has to give the start again.
TEST(CameraDragOrbit, EndingWhereItBeganReturnsTheEye) {
  struct {
    tVector3f eye, look;
    double tolerance;  // single precision, plus the 0.001 nudge of an axis the eye shares
  } const cases[] = {
      {{9, 8, 8}, {1, 2, 3}, 1e-5},
      {{0, 10, 5}, {0, 0, 0}, 1.5e-3},
  };
  for (const auto& c : cases) {
    tCamera camera = CameraAt(c.eye, c.look);
    camera.StartManualRotation(StartX, StartY);
    camera.ManualRotation(StartX + 120, StartY - 70);
    camera.ManualRotation(StartX, StartY);
    camera.StopManualRotation();
    EXPECT_TRUE(Near(camera.GetPosition(), c.eye, c.tolerance));
  }
}

// 1000 pixels are 700 units or 175 degrees, far past the vertical from a start of 26.565 degrees.
// The elevation is held at 89.9 degrees on either side, so the eye does not tip over to the other
// side of the look point.
TEST(CameraDragOrbit, ElevationStopsShortOfTheVertical) {
  struct {
    tVector3f eye;
    int32_t dy;
    double elevation;
  } const cases[] = {
      {{8, 6, 5}, -1000, -89.9},  // dragged up
      {{8, 6, 5}, 1000, 89.9},    // dragged down
      // Straight above: the nudges give it a direction, the limit takes it off the vertical.
      {{0, 0, 10}, 0, 89.9},
  };
  for (const auto& c : cases) {
    tCamera camera = CameraAt(c.eye, {0, 0, 0});
    const double distance = Measure(camera).distance;
    camera.StartManualRotation(StartX, StartY);
    // Called even for dy = 0: the limit is applied by a pointer event without movement too, which
    // takes the eye from 90 to 89.9 degrees.
    camera.ManualRotation(StartX, StartY + c.dy);
    EXPECT_NEAR(Measure(camera).elevation, c.elevation, 1e-3) << "dy " << c.dy;
    // Holding the angle must not shorten or lengthen the line of sight.
    EXPECT_NEAR(Measure(camera).distance, distance, 1e-4) << "dy " << c.dy;
  }
}

// From (3, 4, 5) the elevation is exactly 45 degrees, and 257 pixels up give
// Round(-179.9) = -180 units, -45 degrees: exactly level, which becomes 0.001
// degrees instead of collapsing the eye onto the look point.
TEST(CameraDragOrbit, ExactlyLevelBecomesOneThousandthOfADegree) {
  tCamera camera = CameraAt({3, 4, 5}, {0, 0, 0});
  const tEyeAngles before = Measure(camera);
  camera.StartManualRotation(StartX, StartY);
  camera.ManualRotation(StartX, StartY - 257);
  const tEyeAngles after = Measure(camera);
  // The tolerance is a hundredth of the expected angle, so an elevation of exactly 0 would fail.
  EXPECT_NEAR(after.elevation, 0.001, 1e-5);
  EXPECT_NEAR(after.distance, before.distance, 1e-4);
  EXPECT_NEAR(Turn(before.azimuth, after.azimuth), 0.0, 1e-3);
}

TEST(CameraDragOrbit, PointerMovesOutsideADragMoveNothing) {
  tCamera camera = CameraAt({8, 6, 5}, {0, 0, 0});
  // No drag has been started on this camera, so the event must leave the eye alone.
  camera.ManualRotation(StartX + 100, StartY + 100);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{8, 6, 5}));

  camera.StartManualRotation(StartX, StartY);
  camera.StopManualRotation();
  // The drag is over, so the eye stays. The event still replaces the last pointer position, now
  // 100 pixels from the start on both axes, and that is what the picking rule looks at.
  camera.ManualRotation(StartX + 100, StartY + 100);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{8, 6, 5}));
  EXPECT_FALSE(camera.PickingAfterRotationAllowed()) << "the pointer position is still recorded";
}

// The last pointer position as an offset from the start of the drag, and whether a click there may
// still pick an object.
struct tPickingCase {
  int32_t dx, dy;
  bool allowed;
};

void PrintTo(const tPickingCase& c, std::ostream* os) { *os << "(" << c.dx << ", " << c.dy << ")"; }

class CameraPicking : public ::testing::TestWithParam<tPickingCase> {};

// The limit holds for each axis alone and includes 5 itself: (5, -5) is allowed although it is
// about 7 pixels away in a straight line.
TEST_P(CameraPicking, AllowedAfterADragOfAtMostFivePixelsPerAxis) {
  const tPickingCase& c = GetParam();
  tCamera camera;
  camera.StartManualRotation(StartX, StartY);
  camera.ManualRotation(StartX + 40, StartY + 40);  // only the last position counts
  camera.ManualRotation(StartX + c.dx, StartY + c.dy);
  camera.StopManualRotation();
  EXPECT_EQ(camera.PickingAfterRotationAllowed(), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraPicking,
                         ::testing::Values(tPickingCase{0, 0, true}, tPickingCase{5, -5, true},
                                           tPickingCase{-5, 5, true}, tPickingCase{6, 0, false},
                                           tPickingCase{0, -6, false}, tPickingCase{-6, 6, false}));

// ---- Continuous zoom --------------------------------------------------------

struct tAutoZoomCase {
  std::string name;
  tVector3f eye;  // look point at the origin
  int32_t dy;
  int updates;
  tVector3f expected;
};

void PrintTo(const tAutoZoomCase& c, std::ostream* os) { *os << c.name; }

class CameraAutoZoom : public ::testing::TestWithParam<tAutoZoomCase> {};

// Each unit of dy is worth 0.005 world units per update, so -100 moves the eye 0.5 closer. A
// negative dy zooms in, a positive one out.
TEST_P(CameraAutoZoom, MovesAHundredthOfTheRatePerUpdateUntilTwoUnitsClose) {
  const tAutoZoomCase& c = GetParam();
  tCamera camera = CameraAt(c.eye, {0, 0, 0});
  camera.StartAutoZoom(250, c.dy);  // the horizontal distance plays no part
  Updates(camera, c.updates);
  EXPECT_TRUE(Near(camera.GetPosition(), c.expected, 1e-4));
  // The zoom counts as running even with rate 0 or when the eye has come as close as it may. It is
  // ended by StopAutoZoom, not by reaching the limit.
  EXPECT_TRUE(camera.IsMoving());

  camera.StopAutoZoom();
  const tVector3f stopped = camera.GetPosition();
  // After the stop further updates must leave the eye exactly in place.
  Updates(camera, 3);
  EXPECT_EQ(camera.GetPosition(), stopped);
}

// From 10 above, 16 updates of 0.5 end at 2 and the next one is refused. (0, 1.5, 2) is 2.5 away
// in a straight line and stays put all the same, so closeness is judged by axis here too. Along
// the diagonal, 3 updates of 1 shorten 10 to 7, which gives (0, 4.2, 5.6).
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraAutoZoom,
    ::testing::Values(tAutoZoomCase{"ZeroRateStaysPut", {0, 0, 10}, 0, 50, {0, 0, 10}},
                      tAutoZoomCase{"InHalfAUnit", {0, 0, 10}, -100, 1, {0, 0, 9.5f}},
                      tAutoZoomCase{"InUntilTwoAbove", {0, 0, 10}, -100, 16, {0, 0, 2}},
                      tAutoZoomCase{"InStopsAtTwoAbove", {0, 0, 10}, -100, 100, {0, 0, 2}},
                      tAutoZoomCase{"InAlongADiagonal", {0, 6, 8}, -200, 3, {0, 4.2f, 5.6f}},
                      tAutoZoomCase{"AlreadyWithinTwo", {0, 1.5f, 2}, -100, 5, {0, 1.5f, 2}},
                      tAutoZoomCase{"OutWithoutLimit", {0, 6, 8}, 100, 10, {0, 9, 12}}),
    [](const auto& info) { return info.param.name; });

// ---- Automatic orbit --------------------------------------------------------

struct tAutoRotationCase {
  std::string name;
  int32_t dx, dy;  // as given to StartAutoRotation
  int updates;
  double turn;       // expected azimuth change, degrees
  double elevation;  // expected elevation afterwards, degrees
};

void PrintTo(const tAutoRotationCase& c, std::ostream* os) { *os << c.name; }

class CameraAutoRotation : public ::testing::TestWithParam<tAutoRotationCase> {};

// The eye starts at (8, 6, 5) from the look point: elevation atan(0.5).
const double StartElevation = std::atan(0.5) * RadToDeg;

// An input of 50 turns the eye by 1 degree per update. Here each update goes on from the last one,
// unlike a drag, which refers back to its start.
TEST_P(CameraAutoRotation, TurnsAFiftiethOfTheRatePerUpdate) {
  const tAutoRotationCase& c = GetParam();
  tCamera camera = CameraAt({9, 8, 8}, {1, 2, 3});
  const tEyeAngles before = Measure(camera);
  camera.StartAutoRotation(c.dx, c.dy);
  Updates(camera, c.updates);
  const tEyeAngles after = Measure(camera);
  EXPECT_NEAR(Turn(before.azimuth, after.azimuth), c.turn, 1e-3);
  EXPECT_NEAR(after.elevation, c.elevation, 1e-3);
  EXPECT_NEAR(after.distance, before.distance, 1e-3);

  // Ending the orbit keeps the angle reached. It does not lead back to the start.
  camera.StopAutoRotation();
  const tVector3f stopped = camera.GetPosition();
  Updates(camera, 3);
  EXPECT_EQ(camera.GetPosition(), stopped);
}

// For (-100, -25) an update gives 2 degrees of turn and -0.5 of elevation, so 4 updates make 8 and
// -2. The last two rows ask for 100 and 200 degrees, more than there is up to the vertical, and
// must rest at the limit.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraAutoRotation,
    ::testing::Values(
        // The horizontal input turns the other way round than it is given.
        tAutoRotationCase{"LeftInputTurnsCounterClockwise", -50, 0, 10, 10.0, StartElevation},
        tAutoRotationCase{"RightInputTurnsClockwise", 50, 0, 10, -10.0, StartElevation},
        tAutoRotationCase{"Rises", 0, 50, 10, 0, StartElevation + 10.0},
        tAutoRotationCase{"Sinks", 0, -50, 10, 0, StartElevation - 10.0},
        tAutoRotationCase{"TurnsAndSinks", -100, -25, 4, 8.0, StartElevation - 2.0},
        tAutoRotationCase{"RisesToTheLimit", 0, 50, 100, 0, 89.9},
        tAutoRotationCase{"SinksToTheLimit", 0, -50, 200, 0, -89.9}),
    [](const auto& info) { return info.param.name; });

// ---- Stereo pair ------------------------------------------------------------

struct tStereoCase {
  std::string name;
  tVector3f eye, look;
  float eyeDistance;
  tVector3f leftEye, rightEye, leftLook, rightLook;
};

void PrintTo(const tStereoCase& c, std::ostream* os) { *os << c.name; }

class CameraStereo : public ::testing::TestWithParam<tStereoCase> {};

// Eye and look point move by the same horizontal vector, so the two lines of sight stay parallel
// and do not converge on the look point.
TEST_P(CameraStereo, ShiftsBothPointsSidewaysByHalfTheEyeDistance) {
  const tStereoCase& c = GetParam();
  const tCamera camera = CameraAt(c.eye, c.look);
  EXPECT_TRUE(Near(camera.GetPositionLeftEye(c.eyeDistance), c.leftEye, 1e-5));
  EXPECT_TRUE(Near(camera.GetPositionRightEye(c.eyeDistance), c.rightEye, 1e-5));
  EXPECT_TRUE(Near(camera.GetLookPositionLeftEye(c.eyeDistance), c.leftLook, 1e-5));
  EXPECT_TRUE(Near(camera.GetLookPositionRightEye(c.eyeDistance), c.rightLook, 1e-5));
  // The stereo points are only computed. The camera's own eye must be unchanged afterwards.
  EXPECT_EQ(camera.GetPosition(), c.eye);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraStereo,
    ::testing::Values(
        // Looking towards -y from above: the left eye lies towards +x.
        tStereoCase{"LookingAlongMinusY", {0, 10, 5}, {0, 0, 0}, 2,
                    {1, 10, 5}, {-1, 10, 5}, {1, 0, 0}, {-1, 0, 0}},
        // Horizontal line of sight (-3, 4) / 5; offset (-4, -3) / 5 * 5; heights unchanged.
        tStereoCase{"Oblique", {4, -3, 7}, {1, 1, 2}, 10,
                    {0, -6, 7}, {8, 0, 7}, {-3, -2, 2}, {5, 4, 2}}),
    [](const auto& info) { return info.param.name; });

// ---- Animation state --------------------------------------------------------

struct tActivityCase {
  // `stop` ends the activity by whatever means it has: a stop call for the zoom and the orbits, or
  // the remaining updates for a flight.
  std::string name;
  std::function<void(tCamera&)> start, stop;
};

void PrintTo(const tActivityCase& c, std::ostream* os) { *os << c.name; }

class CameraIsMoving : public ::testing::TestWithParam<tActivityCase> {};

TEST_P(CameraIsMoving, WhileAnActivityRuns) {
  const tActivityCase& c = GetParam();
  tCamera camera = CameraAt({8, 6, 5}, {0, 0, 0});
  EXPECT_FALSE(camera.IsMoving());
  // clang-format on
  c.start(camera);
  // One update shows that the activity lasts beyond its start. For the flights it is also the
  // first of their twenty steps.
  camera.Update();
  EXPECT_TRUE(camera.IsMoving());
  c.stop(camera);
  EXPECT_FALSE(camera.IsMoving());
}

// Zoom and orbit run with rate 0 and the drag without a pointer event, so the eye does not move at
// all. IsMoving reports a running activity, not a changed position.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraIsMoving,
    ::testing::Values(tActivityCase{"EyeFlight",
                                    [](tCamera& c) {
                                      c.SetPosition({0, 30, 25}, true);
                                    },
                                    [](tCamera& c) {
                                      // Together with the one update in the test body this makes
                                      // the twenty a flight needs.
                                      for (int i = 0; i < 19; ++i) c.Update();
                                    }},
                      tActivityCase{"LookFlight",
                                    [](tCamera& c) {
                                      c.SetLookPosition({1, 1, 1}, true);
                                    },
                                    [](tCamera& c) {
                                      for (int i = 0; i < 19; ++i) c.Update();
                                    }},
                      tActivityCase{"ContinuousZoom", [](tCamera& c) { c.StartAutoZoom(0, 0); },
                                    [](tCamera& c) { c.StopAutoZoom(); }},
                      tActivityCase{"AutomaticOrbit", [](tCamera& c) { c.StartAutoRotation(0, 0); },
                                    [](tCamera& c) { c.StopAutoRotation(); }},
                      tActivityCase{"DragOrbit", [](tCamera& c) { c.StartManualRotation(1, 1); },
                                    [](tCamera& c) { c.StopManualRotation(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
