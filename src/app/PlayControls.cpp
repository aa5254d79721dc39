#include "PlayControls.h"

#include <QHBoxLayout>

#include "Icons.h"
#include "RecordingIndicator.h"

tPlayControls::tPlayControls(QWidget* parent) : tFramedPanel(parent) {
  setObjectName("PanelZoomControls");
  setFixedSize(Width, Height);
  auto* buttons = new QHBoxLayout(this);
  buttons->setContentsMargins(1, 1, 1, 1);
  buttons->setSpacing(0);
  start_ = MakeGlyphButton("SpeedButtonStart", tGlyph::Play, this);
  pause_ = MakeGlyphButton("SpeedButtonPause", tGlyph::Pause, this);
  next_ = MakeGlyphButton("SpeedButtonNextFrame", tGlyph::NextFrame, this);
  reset_ = MakeGlyphButton("SpeedButtonReset", tGlyph::Reset, this);
  separator_ = new tFramedPanel(this);
  separator_->setObjectName("PanelSeparator");
  separator_->setFixedWidth(1);
  zoomOut_ = MakeGlyphButton("SpeedButtonZoomOut", tGlyph::ZoomOut, this);
  zoomIn_ = MakeGlyphButton("SpeedButtonZoomIn", tGlyph::ZoomIn, this);
  switch3D_ = MakeGlyphButton("SpeedButtonSwitch3D", tGlyph::View3D, this);
  switch3D_->setCheckable(true);  // down = 3D view
  switch3D_->setChecked(true);
  indicator_ = new tRecordingIndicator(this);
  indicator_->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{start_, pause_, next_, reset_, separator_,
                                                    zoomOut_, zoomIn_, switch3D_, indicator_})
    buttons->addWidget(w);
}

void tPlayControls::ShowPlayState(bool paused) {
  start_->setVisible(paused);
  pause_->setVisible(!paused);
  next_->setEnabled(paused);
}

void tPlayControls::ShowRecording(bool recording) {
  indicator_->setVisible(recording);
  setFixedWidth(Width + (recording ? indicator_->width() : 0));
  Place();
}

void tPlayControls::Place() {
  if (parentWidget()) move((parentWidget()->width() - width()) / 2, 0);
  raise();
}
