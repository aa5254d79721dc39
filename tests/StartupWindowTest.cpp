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

  // Makes a window and starts it with `project` (empty: none), with a clock
  // that stands still. The test's display has no window manager, so the
  // window keeps the size it is given; a `maximised` size comes after
  // showing, before the window is on the screen, as a window manager's
  // maximising does. The view's first frame shown is read back from its
  // framebuffer as the window shows it, before anything draws again.
  void Start(const QString& project, std::optional<QSize> maximised = std::nullopt) {
    window.reset();
    data = std::make_unique<tProgramData>();
    window = std::make_unique<tFormVelmora>(*data);
    window->Pump().SetClock(&clock);
    window->resize(1000, 700);
    tView3D* view = window->View();
    view->FirstFrame().OnShown = [this, view] {
      view->makeCurrent();
      firstShown = view->ReadDrawnFrame().mirrored();  // read back bottom row first
      shownAtSize = view->size() * view->devicePixelRatio();
      titleWhenShown = window->windowTitle();
    };
    window->Start(project);
    if (maximised) window->resize(*maximised);
    QTRY_VERIFY_WITH_TIMEOUT(view->FirstFrame().Shown(), 20000);
  }

  tManualClock clock{1000000};
  std::unique_ptr<tProgramData> data;
  std::unique_ptr<tFormVelmora> window;
  QImage firstShown;
  QSize shownAtSize;
  QString titleWhenShown;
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

// The one frame comes after the window's start-up work: the stored theme and
// the project named on the command line are in it.
TEST_F(StartupWindowTest, TheFirstFrameShowsTheStoredThemeAndTheStartedProject) {
  tProgramData other;
  SetDefaults(other);
  const std::string project = Path("p.velmora3d");
  SaveProject(other, project);
  for (const bool dark : {false, true}) {
    StoreDarkMode(dark);
    Start(QString::fromStdString(project));
    EXPECT_EQ(window->View()->FirstFrame().FramesDrawnBeforeShown(), 1) << dark;
    EXPECT_EQ(titleWhenShown.toStdString(), "Velmora3D - [" + project + "]") << dark;
    // The corner shows the clear colour: black in the dark theme only.
    EXPECT_EQ((firstShown.pixel(2, 2) & 0xFFFFFFu) == 0u, dark) << dark;
  }
}
