#pragma once
// The main window: the editor column on the left (for now the top view) and
// the 3D view with its play and zoom buttons on the right. The frame pump,
// the play controls, the view switch and opening a project from the command
// line live here; everything else is done by the core's procedures.
// Implemented in UVelmora3D.cpp.

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "FramePump.h"
#include "ImageCanvas.h"
#include "ObjectList.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoData.h"
#include "View3D.h"

class tFormVelmora final : public QMainWindow {
 public:
  explicit tFormVelmora(tProgramData& data, QWidget* parent = nullptr);
  ~tFormVelmora() override;

  // First fill of the controls, then the project named on the command line
  // (an empty path opens nothing). Errors are shown in a message box.
  void FormShow(const QString& projectPath);

  // Opens a project file; false (after a message box) when it cannot be read.
  bool OpenProjectFile(const QString& path);

  // ---- Play controls ----
  void SpeedButtonStartClick();      // start / pause
  void SpeedButtonNextFrameClick();  // one step while paused
  void SpeedButtonResetClick();      // flat water, phases and timers restarted
  void SpeedButtonSwitch3DClick();   // 3D when the button is down, else 2D
  void SpeedButtonZoomInClick();
  void SpeedButtonZoomOutClick();

  // ---- The frame pump ----
  // One pass of the pump; the timer calls it at the next due time.
  void PumpTick();
  // Something changed that the picture shows: draw it at the next due time.
  void RequestFrame();
  // The millisecond clock of the pump and of the exciters' timed drops (the
  // system's by default), and the generator of random drops and positions
  // (the program's one, seeded at start, by default). Tests put in their own.
  void SetClock(const tMillisecondClock* clock) { clock_ = clock; }
  void SetRandomGenerator(tRandomGenerator* random) { random_ = random; }
  // True while the pump has work pending (running, animating, or a frame due).
  bool IsPumpActive() const { return pumpTimer_.isActive(); }
  int FramesRequested() const { return framesRequested_; }

  tView3D* View() { return view_; }
  QToolButton* Button(const char* name) const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  QToolButton* MakeButton(const char* name, QIcon icon, QWidget* parent);
  void PlaceZoomControls();
  void ShowPlayState();
  void SetCaption(const QString& caption);
  void BuildObstacleMaps();
  void UpdateVirtualTank();
  void AfterProjectLoaded(const QString& caption);
  bool AnythingMoving() const;
  void SchedulePump();

  tProgramData& data_;
  tObjectList objectList_;
  tImageCanvas imageWalls_{100, 100};
  tImageCanvas imagePrism_{100, 100};
  tImageCanvas virtualTank_{315, 315};
  tTopViewFilters filters_;
  tTopViewColors topViewColors_{};
  bool isDarkMode_ = false;

  QLabel* imageVirtualTank_ = nullptr;
  tView3D* view_ = nullptr;
  QWidget* zoomControls_ = nullptr;

  QTimer pumpTimer_;
  tPumpTicks ticks_;
  const tMillisecondClock* clock_ = &SystemClock();
  tRandomGenerator* random_ = &ProcessRandom();
  bool frameDirty_ = true;
  int framesRequested_ = 0;
};
