#pragma once
// The real main window for a test: shown under the test's window system,
// with a manual clock the test advances, and helpers that pump it and read
// frames back. Header only.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <memory>

#include "AddMenu.h"
#include "PlayControls.h"
#include "TankView.h"
#include "TarvoClock.h"
#include "TempFolder.h"
#include "UTarvoData.h"
#include "UVelmora3D.h"

inline bool FlatWater(const tRippleTank& tank) {
  for (int x = 0; x < tank.SizeX; ++x)
    for (int y = 0; y < tank.SizeY; ++y)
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
    window->Pump().SetClock(&clock);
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
      window->Pump().Tick();
      QApplication::processEvents();
    }
  }
  // Keys reach the window's commands while it is the active window.
  void ActivateForKeys() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  QWidget* Handle(int k) const { return window->TankView()->Handle(k); }
  // The centre of handle k in picture pixels.
  QPoint HandleCentre(int k) const {
    return window->TankView()->Image()->mapFromGlobal(Handle(k)->mapToGlobal(QPoint(12, 12)));
  }

  // Presses handle k, moves the mouse through `path` (picture pixels) with
  // the left button held, and releases it at the end unless `release` is false.
  void DragHandle(int k, std::initializer_list<QPoint> path, bool release = true) {
    DragOver(Handle(k), HandleCentre(k), path, release);
  }

  // Presses `target` (a widget on the top view) at `start`, moves through
  // `path` with the left button held and releases it at the end unless
  // `release` is false; every point in picture pixels.
  void DragOver(QWidget* target, QPoint start, std::initializer_list<QPoint> path,
                bool release = true) {
    QWidget* image = window->TankView()->Image();
    const auto send = [&](QEvent::Type type, QPoint picture, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
      const QPoint global = image->mapToGlobal(picture);
      QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons,
                        Qt::NoModifier);
      QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QPoint last = start;
    for (const QPoint& p : path) {
      send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
      last = p;
    }
    if (release) send(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
  }

  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Chooses the item `caption` (German) of the add menu, as the user does.
  // Chooses the item of `menu` with this caption.
  static void Choose(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) {
        action->trigger();
        QApplication::processEvents();
        return;
      }
    }
    ADD_FAILURE() << "no item " << caption.toStdString();
  }
  void AddFromMenu(const char* caption) { Choose(window->AddMenu(), QString::fromUtf8(caption)); }
  QImage Frame() { return window->View()->grabFramebuffer(); }

  tProgramData data;
  tManualClock clock{1000000};
  std::unique_ptr<tFormVelmora> window;
};
