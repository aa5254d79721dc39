// The scene's animations (the fade of the surroundings, the deferred
// background colour), the animation tick and the switch between the 3D view
// and the 2D top view.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "UTarvoSceneProcedures.h"
#include "support/TankFixture.h"

namespace {

// Drives a scene and a camera by hand, one UpdateSceneAnimations call per tick, and checks the
// state between ticks. Requests such as SetBackgroundColor, FadeEnvironmentTo and SwitchTo2D
// record a target, and the ticks then move the shown values towards it. The view tests share their
// setup through tViewFixture, which starts them in 3D with no flight running. Order matters
// throughout: starting values are set before the request, and the number of ticks decides whether
// an animation is under way, has arrived or has ended.
tScene WhiteScene() {
  tScene scene;
  scene.BackgroundRed = scene.BackgroundGreen = scene.BackgroundBlue = 255;
  return scene;
}

// ---- Background colour --------------------------------------------------------

TEST(SceneBackground, ANewColourWaitsForTheNextTickButTheModeIsSetAtOnce) {
  tScene scene = WhiteScene();
  tCamera camera;
  SetBackgroundColor(scene, 10, 20, 30, 1);
  EXPECT_TRUE(IsBackgroundColorPending(scene));
  EXPECT_EQ(scene.BackgroundMode, 1);
  EXPECT_EQ(scene.BackgroundRed, 255);
  EXPECT_EQ(scene.BackgroundGreen, 255);
  EXPECT_EQ(scene.BackgroundBlue, 255);

  UpdateSceneAnimations(scene, camera);
  EXPECT_FALSE(IsBackgroundColorPending(scene));
  EXPECT_EQ(scene.BackgroundRed, 10);
  EXPECT_EQ(scene.BackgroundGreen, 20);
  EXPECT_EQ(scene.BackgroundBlue, 30);
}

TEST(SceneBackground, OfTwoChangesBetweenTicksOnlyTheSecondIsApplied) {
  tScene scene = WhiteScene();
  tCamera camera;
  SetBackgroundColor(scene, 32, 32, 32, 1);
  // Replaces the first request before a tick has run. The three channels differ, so a swapped
  // channel would show as well as a wrong colour.
  SetBackgroundColor(scene, 240, 241, 242, 1);
  UpdateSceneAnimations(scene, camera);
  EXPECT_EQ(scene.BackgroundRed, 240);
  EXPECT_EQ(scene.BackgroundGreen, 241);
  EXPECT_EQ(scene.BackgroundBlue, 242);
}

// ---- Fade of the surroundings -------------------------------------------------

struct tFadeCase {
  // Becomes part of the test's name through the lambda of the instantiation, so it must be unique
  // and hold only letters, digits and underscores.
  std::string name;
  int32_t start, target;
  // The distance divided by ten, rounded up: 255 gives 26, 80 gives 8, 5 gives 1 and 0 gives 0.
  int ticks;  // until the opacity reaches the target; the fade ends one tick later
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// tFadeCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const tFadeCase& c, std::ostream* os) { *os << c.name; }

class SceneEnvironmentFade : public ::testing::TestWithParam<tFadeCase> {};

TEST_P(SceneEnvironmentFade, MovesTenPerTickAndEndsOnTheTickAfterArriving) {
  const tFadeCase& c = GetParam();
  tScene scene;
  scene.EnvironmentAlpha = c.start;
  FadeEnvironmentTo(scene, c.target);
  // Holds even where start and target are equal: a request marks the fade as running, and only a
  // tick ends it.
  EXPECT_TRUE(IsEnvironmentFading(scene));
  EXPECT_EQ(scene.NewEnvironmentAlpha, c.target);
  EXPECT_EQ(GetEnvironmentAlpha(scene), c.start) << "starting a fade does not step it";

  for (int tick = 1; tick <= c.ticks; ++tick) {
    const int32_t before = GetEnvironmentAlpha(scene);
    UpdateEnvironmentFade(scene);
    const int32_t after = GetEnvironmentAlpha(scene);
    // The last step is cut short to land on the target: from 250 it goes to 255, not 260, and from
    // 3 to 0, not -7.
    EXPECT_EQ(after, tick < c.ticks ? before + (c.target > c.start ? 10 : -10) : c.target)
        << "tick " << tick;
    EXPECT_TRUE(IsEnvironmentFading(scene)) << "tick " << tick;
  }
  // This extra tick finds the opacity already at its target, leaves it there and only clears the
  // flag. With c.ticks at 0 it is the first tick of the fade.
  UpdateEnvironmentFade(scene);
  EXPECT_EQ(GetEnvironmentAlpha(scene), c.target);
  EXPECT_FALSE(IsEnvironmentFading(scene));
}

INSTANTIATE_TEST_SUITE_P(
    Scene, SceneEnvironmentFade,
    ::testing::Values(
        // 250 after 25 ticks, 255 on the 26th, the flag clears on the 27th.
        tFadeCase{"InFromZero", 0, 255, 26}, tFadeCase{"OutFromFull", 255, 0, 26},
        tFadeCase{"ShortStepUp", 0, 5, 1}, tFadeCase{"ShortStepDown", 3, 0, 1},
        tFadeCase{"WholeSteps", 200, 120, 8},
        // Already there, as after the start-up defaults: ends on the first tick.
        tFadeCase{"AlreadyThere", 0, 0, 0}, tFadeCase{"AlreadyThereMidway", 77, 77, 0}),
    [](const auto& info) { return info.param.name; });

// A plain test may share the suite name because the parameterised cases run under the prefix
// Scene/.
TEST(SceneEnvironmentFade, ANewTargetMidFadeTurnsItAround) {
  tScene scene;
  FadeEnvironmentTo(scene, 255);
  for (int i = 0; i < 5; ++i) UpdateEnvironmentFade(scene);
  // Five steps of ten from the default opacity of 0. An assertion, since the 40 below means
  // nothing from another starting point.
  ASSERT_EQ(GetEnvironmentAlpha(scene), 50);
  FadeEnvironmentTo(scene, 0);
  UpdateEnvironmentFade(scene);
  EXPECT_EQ(GetEnvironmentAlpha(scene), 40);
}

// ---- Animation tick -----------------------------------------------------------

TEST(SceneAnimationTick, StepsTheCameraTheFadeAndThePendingColourOnce) {
  tScene scene = WhiteScene();
  tCamera camera;
  camera.SetPosition({0, 0, 0}, false);
  // A flight takes 20 ticks, so a distance of 20 makes one tick worth exactly 1 unit; stepping the
  // camera twice would give 2.
  camera.SetPosition({20, 0, 0}, true);
  FadeEnvironmentTo(scene, 100);
  SetBackgroundColor(scene, 1, 2, 3, 1);

  UpdateSceneAnimations(scene, camera);
  EXPECT_EQ(camera.GetPosition(), (tVector3f{1, 0, 0}));
  EXPECT_EQ(GetEnvironmentAlpha(scene), 10);
  EXPECT_EQ(scene.BackgroundRed, 1);
}

// Idle animations are left alone even when their target fields differ.
TEST(SceneAnimationTick, LeavesIdleAnimationsAlone) {
  tScene scene = WhiteScene();  // pending colour 0, 0, 0 but not pending
  scene.EnvironmentAlpha = 60;
  scene.NewEnvironmentAlpha = 0;  // not fading
  tCamera camera;
  const tScene before = scene;
  // If the flags were ignored, three ticks would take the opacity from 60 to 30 and turn the white
  // background black.
  for (int i = 0; i < 3; ++i) UpdateSceneAnimations(scene, camera);
  EXPECT_EQ(scene, before);
}

// ---- View switch --------------------------------------------------------------

struct tViewFixture {
  std::unique_ptr<tRippleTank> tank = MakeTank();
  tCamera camera;
  tScene scene;

  // Passing false places the camera at once instead of starting a flight. The opacity of 200 needs
  // 20 ticks to reach 0, as many as a camera flight, so both arrive together.
  tViewFixture() {
    camera.SetPosition({0, 20, 15}, false);
    camera.SetLookPosition({2, 1, 0}, false);
    scene.EnvironmentAlpha = 200;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) UpdateSceneAnimations(scene, camera);
  }
};

TEST(ViewModeSwitch, To2DFliesToTheTopViewAndFadesTheSurroundingsOut) {
  tViewFixture view;
  SwitchTo2D(*view.tank, view.camera, view.scene);
  EXPECT_TRUE(view.tank->Mode2D);
  EXPECT_EQ(view.camera.SwitchTo2DMode, 1);
  EXPECT_TRUE(view.camera.NewPosInProgress);
  EXPECT_TRUE(IsEnvironmentFading(view.scene));
  EXPECT_EQ(view.scene.NewEnvironmentAlpha, 0);

  // Checked on both sides of the arrival: still flying after 19 ticks, at the target after the
  // 20th.
  view.Ticks(19);
  EXPECT_TRUE(view.camera.NewPosInProgress);
  view.Ticks(1);
  EXPECT_EQ(view.camera.GetPosition(), (tVector3f{0, 0.001f, 25}));
  EXPECT_EQ(view.camera.GetLookPosition(), (tVector3f{0, 0, 0}));
  EXPECT_FALSE(view.camera.IsMoving());
  EXPECT_EQ(GetEnvironmentAlpha(view.scene), 0);
  // The fade's flag outlasts the flight by one tick, because it clears only on the tick after the
  // opacity has arrived.
  view.Ticks(1);
  EXPECT_FALSE(IsEnvironmentFading(view.scene));
}

// The view's reset glides back to the start-up camera in 3D and to the top
// view in 2D, whatever zoom and orbit did; the mode stays.
TEST(ViewReset, GlidesBackToTheStartOfItsMode) {
  tViewFixture view;
  view.camera.SetPosition({7, 3, 40}, false);
  ResetView(*view.tank, view.camera);
  EXPECT_TRUE(view.camera.NewPosInProgress);
  view.Ticks(20);
  EXPECT_EQ(view.camera.GetPosition(), StartupEye);
  EXPECT_EQ(view.camera.GetLookPosition(), StartupLook);
  EXPECT_FALSE(view.tank->Mode2D);

  SwitchTo2D(*view.tank, view.camera, view.scene);
  view.Ticks(20);
  view.camera.SetPosition({0, 0.001f, 9}, false);  // zoomed in
  view.camera.SetLookPosition({3, 2, 0}, false);
  // The destination follows from the tank's Mode2D: the same call that went to the start-up camera
  // above now goes to the top view.
  ResetView(*view.tank, view.camera);
  view.Ticks(20);
  EXPECT_EQ(view.camera.GetPosition(), (tVector3f{0, 0.001f, 25}));
  EXPECT_EQ(view.camera.GetLookPosition(), (tVector3f{0, 0, 0}));
  EXPECT_TRUE(view.tank->Mode2D);
}

TEST(ViewModeSwitch, To2DAgainChangesNothing) {
  // After arriving: nothing starts again.
  tViewFixture arrived;
  SwitchTo2D(*arrived.tank, arrived.camera, arrived.scene);
  // More than the 20 ticks of the flight and the 21 of the fade, so nothing is running when the
  // switch is repeated.
  arrived.Ticks(30);
  arrived.scene.EnvironmentAlpha = 90;  // a fade restarted by the second switch would show
  const tScene scene = arrived.scene;
  SwitchTo2D(*arrived.tank, arrived.camera, arrived.scene);
  EXPECT_EQ(arrived.scene, scene);
  EXPECT_FALSE(arrived.camera.IsMoving());
  EXPECT_TRUE(arrived.tank->Mode2D);

  // In flight: the flight keeps its steps and arrives on time, exactly as a
  // single switch does.
  tViewFixture once, twice;
  // Two equal fixtures, of which only the second gets another switch after 5 ticks. A restarted
  // flight would need 20 more and arrive at tick 25, so the paths would part.
  SwitchTo2D(*once.tank, once.camera, once.scene);
  SwitchTo2D(*twice.tank, twice.camera, twice.scene);
  once.Ticks(5);
  twice.Ticks(5);
  SwitchTo2D(*twice.tank, twice.camera, twice.scene);
  for (int tick = 6; tick <= 20; ++tick) {
    once.Ticks(1);
    twice.Ticks(1);
    EXPECT_EQ(twice.camera.GetPosition(), once.camera.GetPosition()) << "tick " << tick;
    EXPECT_EQ(twice.camera.GetLookPosition(), once.camera.GetLookPosition()) << "tick " << tick;
  }
  EXPECT_FALSE(twice.camera.IsMoving());
}

TEST(ViewModeSwitch, To3DFliesBackKeepingTheLookPointAndTheSurroundingsFaded) {
  tViewFixture view;
  SwitchTo2D(*view.tank, view.camera, view.scene);
  view.Ticks(30);
  // Moved away from the origin, where the top view looks, so that a look point reset by the switch
  // back would be noticed.
  view.camera.SetLookPosition({1, 2, 3}, false);

  SwitchTo3D(*view.tank, view.camera);
  EXPECT_FALSE(view.tank->Mode2D);
  EXPECT_EQ(view.camera.SwitchTo2DMode, 0);
  view.Ticks(19);
  EXPECT_TRUE(view.camera.NewPosInProgress);
  view.Ticks(1);
  // A fixed 3D position, not the one the fixture started from, which was {0, 20, 15}.
  EXPECT_EQ(view.camera.GetPosition(), (tVector3f{0, 30, 25}));
  EXPECT_EQ(view.camera.GetLookPosition(), (tVector3f{1, 2, 3}));
  EXPECT_FALSE(view.camera.IsMoving());
  EXPECT_FALSE(IsEnvironmentFading(view.scene));
  EXPECT_EQ(GetEnvironmentAlpha(view.scene), 0);
}

TEST(ViewModeSwitch, To3DIn3DModeChangesNothing) {
  tViewFixture view;
  SwitchTo3D(*view.tank, view.camera);
  EXPECT_FALSE(view.tank->Mode2D);
  EXPECT_EQ(view.camera.SwitchTo2DMode, 0);
  EXPECT_FALSE(view.camera.IsMoving());
  // Lets a flight started by mistake show itself as a changed position.
  view.Ticks(20);
  EXPECT_EQ(view.camera.GetPosition(), (tVector3f{0, 20, 15}));

  // And a second switch back mid-flight keeps the first flight's steps.
  tViewFixture once, twice;
  // Pointers, because a fixture owns its tank through a unique_ptr and cannot be copied into the
  // list.
  for (tViewFixture* v : {&once, &twice}) {
    SwitchTo2D(*v->tank, v->camera, v->scene);
    v->Ticks(30);
    SwitchTo3D(*v->tank, v->camera);
    v->Ticks(5);
  }
  SwitchTo3D(*twice.tank, twice.camera);
  // 5 + 15 ticks complete the first flight; a restarted one would still have 5 to go.
  once.Ticks(15);
  twice.Ticks(15);
  EXPECT_EQ(twice.camera.GetPosition(), (tVector3f{0, 30, 25}));
  EXPECT_EQ(twice.camera.GetPosition(), once.camera.GetPosition());
  EXPECT_FALSE(twice.camera.IsMoving());
}

}  // namespace
