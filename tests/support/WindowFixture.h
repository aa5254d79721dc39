#pragma once
// The real main window for a test: shown under the test's window system,
// with a manual clock the test advances, and helpers that pump it and read
// frames back. Header only.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <memory>

#include "TarvoClock.h"
#include "TempFolder.h"
#include "UTarvoData.h"
#include "UVelmora3D.h"

inline bool FlatWater(const tRippleTank& tank) {
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y)
      if (tank.Height[x][y] != 0.0f) return false;
  return true;
}

class tWindowFixture : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The settings store (the theme) lives in this test's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(Path("settings")));
    window = std::make_unique<tFormVelmora>(data);
    window->SetClock(&clock);
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->FormShow(QString());
    QApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    TempFolderTest::TearDown();
  }

  // `ticks` passes of the pump, 26 ms apart.
  void Pump(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      clock.Advance(26);
      window->PumpTick();
      QApplication::processEvents();
    }
  }
  void Click(const char* button) { QTest::mouseClick(window->Button(button), Qt::LeftButton); }
  QImage Frame() { return window->View()->grabFramebuffer(); }

  tProgramData data;
  tManualClock clock{1000000};
  std::unique_ptr<tFormVelmora> window;
};
