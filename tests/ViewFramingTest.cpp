// Where the picture lies in the view: the 2D view's room below the play
// strip, and the tank filling the view ("Wanne einpassen").

#include <gtest/gtest.h>

#include <algorithm>

#include "Matrix3D.h"
#include "UTarvoSceneProcedures.h"
#include "ViewFraming.h"

namespace {

constexpr float Fov = 0.7853982f;  // the renderer's 45 degrees

struct tNdcBox {
  double Left = 1e9, Right = -1e9, Bottom = 1e9, Top = -1e9;
};

// The water square's corners in normalised device coordinates.
tNdcBox TankOnScreen(const tMatrix& look, const tMatrix& projection) {
  tNdcBox box;
  for (const float x : {-10.0f, 10.0f})
    for (const float y : {-10.0f, 10.0f}) {
      const tVector4f p = TransformPoint({x, y, 0}, MatrixMultiply(look, projection));
      box.Left = std::min(box.Left, double(p.x / p.w));
      box.Right = std::max(box.Right, double(p.x / p.w));
      box.Bottom = std::min(box.Bottom, double(p.y / p.w));
      box.Top = std::max(box.Top, double(p.y / p.w));
    }
  return box;
}

struct tPixel {
  double x, y;
};

struct tCamera3 {
  tVector3f Eye, Look;
};

TEST(ViewFraming, NothingAskedLeavesTheProjectionAlone) {
  const tMatrix projection = MatrixPerspectiveFovLH(Fov, 1.6f, 0.1f, 1000);
  const tMatrix look = MatrixLookAtLH(StartupEye, StartupLook, {0, 0, 1});
  EXPECT_EQ(FramedProjection(look, projection, 1280, 800, {}), projection);
  EXPECT_EQ(FramedProjection(look, projection, 1280, 800, {900, false}), projection);  // too tall
}

TEST(ViewFraming, TheTopInsetShrinksThePictureAboutItsBottomEdge) {
  const int width = 940, height = 780, inset = 43;
  const tMatrix projection = MatrixPerspectiveFovLH(Fov, float(width) / height, 0.1f, 1000);
  const tMatrix look = MatrixLookAtLH({0, 0.001f, 25}, {0, 0, 0}, {0, 0, 1});
  const tNdcBox plain = TankOnScreen(look, projection);
  const tNdcBox framed =
      TankOnScreen(look, FramedProjection(look, projection, width, height, {inset, false}));
  const double s = 1 - double(inset) / height;
  EXPECT_NEAR(framed.Top, s * plain.Top + s - 1, 1e-5);
  EXPECT_NEAR(framed.Bottom, s * plain.Bottom + s - 1, 1e-5);
  EXPECT_LT(framed.Top, 1 - 2.0 * inset / height);                                // below the strip
  EXPECT_NEAR(framed.Right - framed.Left, s * (plain.Right - plain.Left), 1e-5);  // still square
}

// The tank fills the view within the margin: it touches the margin on the
// side that limits it and lies centred in the room, from both cameras, wide
// and tall views, below an inset where there is one.
TEST(ViewFraming, FittingFillsTheRoomWithTheTank) {
  struct tCase {
    tCamera3 Camera;
    int Width, Height, Inset;
  };
  const tCase cases[] = {
      {{StartupEye, StartupLook}, 1920, 1080, 0},
      {{StartupEye, StartupLook}, 800, 1200, 0},
      {{{0, 0.001f, 25}, {0, 0, 0}}, 1920, 1080, 43},
      {{{6, 14, 9}, {1, 2, 0}}, 1280, 800, 0},  // an orbited, zoomed camera
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Width);
    const tMatrix projection = MatrixPerspectiveFovLH(Fov, float(c.Width) / c.Height, 0.1f, 1000);
    const tMatrix look = MatrixLookAtLH(c.Camera.Eye, c.Camera.Look, {0, 0, 1});
    const tNdcBox box =
        TankOnScreen(look, FramedProjection(look, projection, c.Width, c.Height, {c.Inset, true}));
    const double m = FramingMargin * std::min(c.Width, c.Height);
    const double left = -1 + 2 * m / c.Width, bottom = -1 + 2 * m / c.Height;
    const double top = 1 - 2 * (c.Inset + m) / c.Height;
    EXPECT_GE(box.Left, left - 1e-4);
    EXPECT_LE(box.Right, -left + 1e-4);
    EXPECT_GE(box.Bottom, bottom - 1e-4);
    EXPECT_LE(box.Top, top + 1e-4);
    const bool widthLimits = std::abs(box.Right - box.Left - 2 * -left) < 1e-4;
    const bool heightLimits = std::abs(box.Top - box.Bottom - (top - bottom)) < 1e-4;
    EXPECT_TRUE(widthLimits || heightLimits);
    EXPECT_NEAR(box.Left + box.Right, 0, 1e-4);
    EXPECT_NEAR(box.Bottom + box.Top, bottom + top, 1e-4);
  }
}

}  // namespace

namespace {

// The pixel a tank point on the water at rest is drawn at (y downwards).
tPixel PixelOf(tVector2f p, const tMatrix& look, const tMatrix& projection, int w, int h) {
  const tVector4f c = TransformPoint({-10 + p.x / 100 * 19.8f, -10 + p.y / 100 * 19.8f, 0},
                                     MatrixMultiply(look, projection));
  return {(c.x / c.w + 1) / 2 * w - 0.5, (1 - c.y / c.w) / 2 * h - 0.5};
}

}  // namespace

// A click on the 3D view finds the tank point drawn under it: from every
// camera, framed or not, back to where the point lies (the Ctrl + click's
// drop), and nothing off the water.
TEST(ViewPick, TheTankPointUnderAPixelIsTheOneDrawnThere) {
  const tFraming water{0, false, -10, 9.8f, -10, 9.8f};
  struct tCase {
    tCamera3 Camera;
    int Width, Height;
    tFraming Framing;
  };
  tFraming fitted = water;
  fitted.FitTank = true;
  const tCase cases[] = {
      {{StartupEye, StartupLook}, 1280, 800, water},
      {{{0, 0.001f, 25}, {0, 0, 0}}, 940, 780, tFraming{43, false, -10, 9.8f, -10, 9.8f}},
      {{{6, 14, 9}, {1, 2, 0}}, 1280, 800, fitted},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Width);
    const tMatrix look = MatrixLookAtLH(c.Camera.Eye, c.Camera.Look, {0, 0, 1});
    const tMatrix projection =
        FramedProjection(look, MatrixPerspectiveFovLH(Fov, float(c.Width) / c.Height, 1, 1000),
                         c.Width, c.Height, c.Framing);
    for (const tVector2f p : {tVector2f{30, 70}, {50, 50}, {5, 95}, {90, 12}}) {
      const tPixel pixel = PixelOf(p, look, projection, c.Width, c.Height);
      if (pixel.x < 0 || pixel.y < 0 || pixel.x >= c.Width || pixel.y >= c.Height) continue;
      const std::optional<tVector2f> back =
          TankPointAtPixel(look, projection, c.Width, c.Height, pixel.x, pixel.y, c.Framing);
      ASSERT_TRUE(back) << p.x << "," << p.y;
      EXPECT_NEAR(back->x, p.x, 0.01);
      EXPECT_NEAR(back->y, p.y, 0.01);
    }
    // The sky above the start-up camera's tank shows no water.
    if (c.Camera.Eye == StartupEye) {
      EXPECT_FALSE(
          TankPointAtPixel(look, projection, c.Width, c.Height, c.Width / 2.0, 0, c.Framing));
    }
  }
}
