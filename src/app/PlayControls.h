#pragma once
// `PanelZoomControls`: the strip of play and zoom buttons centred at the top
// of the 3D view — start and pause (one shows at a time), next frame, reset,
// "Puls auslösen" (enabled while the project has an enabled pulse exciter), a separator, zoom out,
// zoom in, the latching 3D switch (down = 3D) and the view's reset — and, while a recording runs,
// its red mark, by whose width the strip grows. It keeps clear of the open settings panel. The
// strip shows and reports; what the buttons do is the window's. Implemented in PlayControls.cpp.

#include <QLabel>
#include <QToolButton>
#include <optional>

#include "FramedPanel.h"
#include "UserTexts.h"

class tRecordingIndicator;
struct tCommandActions;

class tPlayControls final : public tFramedPanel {
 public:
  static constexpr int Width = 282, Height = 37;  // without the recording mark

  explicit tPlayControls(QWidget* parent = nullptr);

  QToolButton* Start() const { return start_; }
  QToolButton* Pause() const { return pause_; }
  QToolButton* NextFrame() const { return next_; }
  QToolButton* Reset() const { return reset_; }
  QToolButton* FirePulse() const { return pulse_; }
  QToolButton* ZoomOut() const { return zoomOut_; }
  QToolButton* ZoomIn() const { return zoomIn_; }
  QToolButton* Switch3D() const { return switch3D_; }
  QToolButton* ResetView() const { return resetView_; }
  tFramedPanel* Separator() const { return separator_; }
  tRecordingIndicator* Indicator() const { return indicator_; }

  // Start while paused, pause while running; the single step only while paused.
  void ShowPlayState(bool paused);
  // The red mark and the strip's width; the strip stays centred in its parent.
  void ShowRecording(bool recording);
  // The pace the water reaches when it falls short of the chosen one
  // ("Zeitraffer: 4,5×"), at the strip's right end; nothing hides it.
  void ShowPace(const std::optional<tText>& pace);
  QLabel* PaceLabel() const { return pace_; }
  // At the top of the parent: centred, or clear of `panel` (a child of the
  // same parent at its left edge) while that shows. The strip places itself
  // again whenever the parent resizes or the panel shows, hides or resizes.
  void KeepClearOf(QWidget* panel);
  void Place();
  // The buttons' tool tips, each with the keys of its command.
  void ShowKeys(const tCommandActions& actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The width for the buttons and whatever marks show beside them.
  void FitWidth();
  QToolButton *start_, *pause_, *next_, *reset_, *pulse_, *zoomOut_, *zoomIn_, *switch3D_,
      *resetView_;
  tFramedPanel* separator_;
  tRecordingIndicator* indicator_;
  QLabel* pace_;
  std::optional<tText> paceText_;
  QWidget* panel_ = nullptr;
};
