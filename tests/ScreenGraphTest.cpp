// Screens: what they sample and how the graph is drawn.

#include <gtest/gtest.h>

#include "Intensity.h"
#include "RasterCanvas.h"
#include "ScreenProfile.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

const tScreenGraphColors Light{0xFFFFFF, RGB(128, 128, 128), RGB(255, 0, 0), RGB(221, 221, 221),
                               RGB(0, 90, 200)};

// A tank whose velocity encodes the cell: x * 1000 + y.
std::unique_ptr<tRippleTank> NumberedTank() {
  auto tank = MakeTank();
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) tank->Velocity[x][y] = static_cast<float>(x * 1000 + y);
  return tank;
}

std::vector<float> Samples(const tRippleTank& tank, tVector2f p1, tVector2f p2) {
  tObjectTable objects;
  AddScreen(objects, u"S", true, p1.x, p1.y, p2.x, p2.y, 1.0f);
  return SampleScreen(tank, objects, 0);
}

// The rows of column x painted in the graph colour.
std::vector<int> CurveRows(const tRasterCanvas& image, int x) {
  std::vector<int> rows;
  for (int y = 0; y < image.Height(); ++y)
    if (image.GetPixel(x, y) == Light.colorScreenGraph) rows.push_back(y);
  return rows;
}

}  // namespace

TEST(ScreenSamples, FollowTheLineWalkFromTheSmallerXEnd) {
  const auto tank = NumberedTank();
  const std::vector<float> across = Samples(*tank, {0, 50}, {100, 50});
  ASSERT_EQ(across.size(), 100u);  // cells 0..99 at row Round(49.5) = 50
  EXPECT_EQ(across.front(), 50.0f);
  EXPECT_EQ(across.back(), 99050.0f);

  EXPECT_EQ(Samples(*tank, {30, 30}, {30, 30}), (std::vector<float>{30030.0f}));

  // From (90, 10) to (10, 90): sampled from the (10, 90) end.
  const std::vector<float> falling = Samples(*tank, {90, 10}, {10, 90});
  ASSERT_EQ(falling.size(), 80u);
  EXPECT_EQ(falling.front(), 10089.0f);  // cell (10, 89)
  EXPECT_EQ(falling.back(), 89010.0f);   // cell (89, 10)

  // Ends beyond the tank: only cells of the grid are sampled.
  EXPECT_EQ(Samples(*tank, {-50, 20}, {2, 20}).size(), 3u);
}

TEST(ScreenGraph, RestingTankDrawsTheCurveOnTheZeroLine) {
  const auto tank = MakeTank();
  tObjectTable objects;
  AddScreen(objects, u"S", true, 0, 50, 100, 50, 1.0f);
  tRasterCanvas image(313, 177);
  DrawScreenGraph(*tank, objects, 0, image, 1.0f, Light);
  EXPECT_EQ(image.GetPixel(150, 40), 0xFFFFFFu);           // background
  EXPECT_EQ(image.GetPixel(150, 0), Light.colorGridLine);  // frame
  EXPECT_EQ(image.GetPixel(312, 100), Light.colorGridLine);
  for (int x : {5, 150, 300}) {
    const std::vector<int> rows = CurveRows(image, x);
    ASSERT_FALSE(rows.empty()) << x;
    EXPECT_LE(rows.front(), 88) << x;  // M = 177 div 2 = 88
    EXPECT_GE(rows.back(), 88) << x;
    EXPECT_LE(rows.back() - rows.front(), 2) << x;
  }
}

TEST(ScreenGraph, PositiveVelocityIsDrawnBelowAndStretchScales) {
  auto tank = MakeTank();
  for (int x = 0; x <= 100; ++x) tank->Velocity[x][50] = 2000.0f;  // 20 rows at k = 1
  tObjectTable objects;
  AddScreen(objects, u"S", true, 0, 50, 100, 50, 1.0f);
  struct tCase {
    float stretch;
    int row;
  };
  for (const tCase c : {tCase{1.0f, 108}, tCase{0.5f, 98}, tCase{0.0f, 88}}) {
    tRasterCanvas image(200, 177);
    DrawScreenGraph(*tank, objects, 0, image, c.stretch, Light);
    const std::vector<int> rows = CurveRows(image, 100);
    ASSERT_FALSE(rows.empty()) << c.stretch;
    EXPECT_LE(rows.front(), c.row) << c.stretch;
    EXPECT_GE(rows.back(), c.row) << c.stretch;
    EXPECT_EQ(image.GetPixel(100, 88) == Light.colorScreenLine, c.stretch != 0.0f) << c.stretch;
  }
}

// The second curve, the root mean square over time, lies on the same scale
// but rises above the zero line, so that bright fringes point up: velocities
// of 2000 taken in fully (weight 1), then the water at rest.
TEST(ScreenGraph, TheRootMeanSquareIsTheSecondCurveRisingOnTheSameScale) {
  auto tank = MakeTank();
  for (int x = 0; x <= 100; ++x) tank->Velocity[x][50] = 2000.0f;
  tObjectTable objects;
  AddScreen(objects, u"S", true, 0, 50, 100, 50, 1.0f);
  AverageScreens(*tank, objects, 1.0f);
  for (int x = 0; x <= 100; ++x) tank->Velocity[x][50] = 0.0f;
  struct tCase {
    float stretch;
    int row;  // 88 - 20 k
  };
  for (const tCase c : {tCase{1.0f, 68}, tCase{0.5f, 78}}) {
    tRasterCanvas image(200, 177);
    DrawScreenGraph(*tank, objects, 0, image, c.stretch, Light);
    for (int x : {20, 100, 180}) {
      EXPECT_EQ(image.GetPixel(x, c.row), Light.colorScreenIntensity) << c.stretch << " " << x;
      for (int y = 88; y < image.Height(); ++y)
        EXPECT_NE(image.GetPixel(x, y), Light.colorScreenIntensity) << x << ", " << y;
    }
    const std::vector<int> rows = CurveRows(image, 100);  // the samples, on the zero line
    EXPECT_TRUE(rows.front() <= 88 && rows.back() >= 88 && rows.back() < 100);
  }
}

TEST(ScreenGraph, SingleSampleSpansTheWholeWidthAndWildValuesAreHarmless) {
  auto tank = MakeTank();
  tank->Velocity[50][50] = -1000.0f;  // 10 rows above the zero line
  tank->Velocity[20][20] = -3.0e38f;
  tObjectTable objects;
  AddScreen(objects, u"Punkt", true, 50.5f, 50.5f, 50.5f, 50.5f, 1.0f);
  AddScreen(objects, u"Wild", true, 20.2f, 20.2f, 20.2f, 20.2f, 5.0f);
  tRasterCanvas image(120, 100);
  DrawScreenGraph(*tank, objects, 0, image, 1.0f, Light);
  for (int x : {2, 60, 117}) EXPECT_FALSE(CurveRows(image, x).empty()) << x;
  EXPECT_EQ(CurveRows(image, 60).front(), 39);  // 50 - 10, pen 2 pixels wide
  DrawScreenGraph(*tank, objects, 1, image, 5.0f, Light);
  EXPECT_EQ(image.GetPixel(60, 70), 0xFFFFFFu);
}

// The profile's positions run from 0 at the first sample to the screen's
// length at the last, in tank units, in the order of the samples (the walk
// starts at the smaller x): the end cells stand for the screen's ends.
TEST(ScreenProfile, PlacesEachSampleAlongTheLineFromTheFirstSamplesEnd) {
  struct tCase {
    tVector2f p1, p2;
    double first, last;
  };
  const std::vector<tCase> cases = {
      {{0, 50}, {100, 50}, 0, 100},
      {{100, 50}, {0, 50}, 0, 100},          // walked from its second end
      {{20, 10}, {20, 70}, 0, 60},           // steep: along y
      {{20, 70}, {20, 10}, 0, 60},           // steep and falling: from the smaller y
      {{10, 10}, {40, 50}, 0, 50},           // a 3-4-5 triangle: 50 units long
      {{0.317f, 72}, {100, 72}, 0, 99.683},  // cell 0 lies 0.317 units before the end
      {{-50, 20}, {2, 20}, 50, 52},          // only the cells in the grid are sampled
      {{30, 30}, {30, 30}, 0, 0},            // one sample
  };
  const auto tank = NumberedTank();
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.p1.x << ", " << c.p1.y << " to " << c.p2.x << ", " << c.p2.y);
    tObjectTable objects;
    AddScreen(objects, u"S", true, c.p1.x, c.p1.y, c.p2.x, c.p2.y, 1.0f);
    const auto profile = ScreenProfile(*tank, objects, 0);
    const auto samples = SampleScreen(*tank, objects, 0);
    ASSERT_EQ(profile.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
      EXPECT_EQ(profile[i].Velocity, samples[i]);
      if (i > 0) {
        EXPECT_GT(profile[i].Position, profile[i - 1].Position) << i;
      }
    }
    EXPECT_NEAR(profile.front().Position, c.first, 1e-4);
    EXPECT_NEAR(profile.back().Position, c.last, 1e-4);
  }
  tObjectTable objects;
  AddScreen(objects, u"S", true, 0, 0, 3, 0, 1.0f);
  EXPECT_EQ(ScreenProfileCsv(*tank, objects, 0),
            "Position,Geschwindigkeit,Intensität\n0,0,0\n1,1000,0\n2,2000,0\n3,3000,0\n");
}
