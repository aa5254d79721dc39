// The window's start-up as the program starts it (tFormVelmora::Start, the
// order main uses): the 3D view draws its first frame once, when the window
// is on the screen at its size, and that frame shows the started project.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <memory>
#include <optional>

#include "SettingsStore.h"
#include "TarvoClock.h"
#include "UTarvoDiskProcedures.h"
#include "UVelmora3D.h"
#include "support/TempFolder.h"

namespace {

class StartupWindowTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(Path("settings")));
  }
  void TearDown() override {
    window.reset();
    TempFolderTest::TearDown();
  }

  // Makes the window and starts it with `project` (empty: none), with a
  // clock that stands still, so nothing animates between two frames. The
  // test's display has no window manager, so the window keeps the size it
  // is given; a `maximised` size comes after showing, before the window is on
  // the screen, as a window manager's maximising does. The view's first frame
  // shown is read back from its framebuffer as the window shows it, before
  // anything draws again.
  void Start(const QString& project, std::optional<QSize> maximised = std::nullopt) {
    window = std::make_unique<tFormVelmora>(data);
    window->Pump().SetClock(&clock);
    window->resize(1000, 700);
    tView3D* view = window->View();
    view->FirstFrame().OnShown = [this, view] {
      view->makeCurrent();
      firstShown = view->ReadDrawnFrame();
      shownAtSize = view->size() * view->devicePixelRatio();
    };
    window->Start(project);
    if (maximised) window->resize(*maximised);
    QTRY_VERIFY_WITH_TIMEOUT(view->FirstFrame().Shown(), 20000);
  }

  tProgramData data;
  tManualClock clock{1000000};
  std::unique_ptr<tFormVelmora> window;
  QImage firstShown;
  QSize shownAtSize;
};

}  // namespace

TEST_F(StartupWindowTest, TheViewDrawsOnceBeforeItsFirstFrameIsShown) {
  Start(QString());
  EXPECT_EQ(window->View()->FirstFrame().FramesDrawnBeforeShown(), 1);
  EXPECT_EQ(firstShown.size(), shownAtSize);
}

TEST_F(StartupWindowTest, AWindowManagersMaximisingBeforeTheWindowIsShownCostsNoFrame) {
  Start(QString(), QSize(1400, 900));
  EXPECT_EQ(window->size(), QSize(1400, 900));
  EXPECT_EQ(window->View()->FirstFrame().FramesDrawnBeforeShown(), 1);
  EXPECT_EQ(firstShown.size(), shownAtSize);
  EXPECT_EQ(shownAtSize, window->View()->size() * window->View()->devicePixelRatio());
}

// The one frame comes after the window's start-up work: the stored dark
// theme and the project named on the command line are in it, as in every
// frame drawn after it.
TEST_F(StartupWindowTest, TheFirstFrameShowsTheStartedProjectInTheStoredTheme) {
  StoreDarkMode(true);
  tProgramData other;
  SetDefaults(other);
  other.Scene.WaterGrid = true;  // the project's own look
  SaveProject(other, Path("p.velmora3d"));
  Start(QString::fromStdString(Path("p.velmora3d")));
  EXPECT_EQ(window->View()->FirstFrame().FramesDrawnBeforeShown(), 1);
  ASSERT_TRUE(window->IsDarkMode());
  ASSERT_TRUE(data.Scene.WaterGrid);
  // A frame drawn now, of the same state (grabFramebuffer draws afresh; its
  // rows are top first, those read back bottom first).
  const QImage now = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(firstShown.mirrored(), now);
}
