/*
 * Builds the strip of play and zoom buttons and keeps its width and place fitted to what it shows.
 * Showing or hiding the recording mark or the pace label goes through FitWidth, which sets the
 * width and then calls Place. The event filter that KeepClearOf installs on the panel and the
 * parent calls Place too, so both paths end in the same position rule, PlayStripLeft.
 */
#include "PlayControls.h"

#include <QEvent>
#include <QHBoxLayout>

#include "CommandActions.h"
#include "Icons.h"
#include "Language.h"
#include "RecordingIndicator.h"
#include "ViewLayout.h"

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
  pulse_ = MakeGlyphButton("SpeedButtonFirePulse", tGlyph::Pulse, this);
  separator_ = new tFramedPanel(this);
  separator_->setObjectName("PanelSeparator");
  separator_->setFixedWidth(1);
  zoomOut_ = MakeGlyphButton("SpeedButtonZoomOut", tGlyph::ZoomOut, this);
  zoomIn_ = MakeGlyphButton("SpeedButtonZoomIn", tGlyph::ZoomIn, this);
  switch3D_ = MakeGlyphButton("SpeedButtonSwitch3D", tGlyph::View3D, this);
  switch3D_->setCheckable(true);  // down = 3D view
  // Comes after setCheckable, because setChecked does nothing on a button that is not checkable.
  switch3D_->setChecked(true);
  resetView_ = MakeGlyphButton("SpeedButtonResetView", tGlyph::ResetView, this);
  indicator_ = new tRecordingIndicator(this);
  indicator_->hide();
  pace_ = new QLabel(this);
  pace_->setObjectName("LabelPace");
  pace_->setContentsMargins(6, 0, 8, 0);
  pace_->hide();
  for (QWidget* w :
       std::initializer_list<QWidget*>{start_, pause_, next_, reset_, pulse_, separator_, zoomOut_,
                                       zoomIn_, switch3D_, resetView_, indicator_, pace_})
    buttons->addWidget(w);
}

// Asks isHidden, which tells whether the mark itself was hidden; isVisible would also be false
// while the window is not shown yet, and the marks would be left out. With a recording mark 40
// pixels wide, 282 becomes 322. Place comes last because the position depends on the new width.
void tPlayControls::FitWidth() {
  int width = Width;
  if (!indicator_->isHidden()) width += indicator_->width();
  if (!pace_->isHidden()) width += pace_->sizeHint().width();
  setFixedWidth(width);
  Place();
}

// Keeps the tText as well as the shown string, so that changeEvent can render it again in the new
// language.
void tPlayControls::ShowPace(const std::optional<tText>& pace) {
  paceText_ = pace;
  pace_->setText(pace ? Shown(*pace) : QString());
  pace_->setVisible(pace.has_value());
  FitWidth();
}

void tPlayControls::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && paceText_) ShowPace(paceText_);
  tFramedPanel::changeEvent(event);
}

// Start and pause take turns in the layout, so the width needs no new fit.
void tPlayControls::ShowPlayState(bool paused) {
  start_->setVisible(paused);
  pause_->setVisible(!paused);
  next_->setEnabled(paused);
}

void tPlayControls::ShowRecording(bool recording) {
  indicator_->setVisible(recording);
  FitWidth();
}

void tPlayControls::KeepClearOf(QWidget* panel) {
  panel_ = panel;
  panel->installEventFilter(this);
  if (parentWidget()) parentWidget()->installEventFilter(this);
  Place();
}

bool tPlayControls::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A resize counts from the parent and the panel alike; show, hide and move count only from the
  // panel.
  if (type == QEvent::Resize ||
      (watched == panel_ && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move)))
    Place();
  return false;
}

void tPlayControls::Place() {
  if (!parentWidget()) return;
  // QRect::right() is the last column inside the panel: at x = 0 and 300 wide it gives 299, so the
  // first free column is 300.
  const int panelRight = panel_ && !panel_->isHidden() ? panel_->geometry().right() + 1 : 0;
  move(PlayStripLeft(parentWidget()->width(), width(), panelRight), 0);
  raise();
}

void tPlayControls::ShowKeys(const tCommandActions& actions) {
  const auto tip = [&](QToolButton* button, tPlayCommand command) {
    button->setToolTip(ToolTipWithKeys(KeysOf(command).Text, *actions.PlayAction(command)));
  };
  // Start and pause share one command, so both tips name the same keys.
  tip(start_, tPlayCommand::StartPause);
  tip(pause_, tPlayCommand::StartPause);
  tip(next_, tPlayCommand::NextStep);
  tip(reset_, tPlayCommand::Reset);
  tip(pulse_, tPlayCommand::FirePulse);
  tip(zoomOut_, tPlayCommand::ZoomOut);
  tip(zoomIn_, tPlayCommand::ZoomIn);
  tip(resetView_, tPlayCommand::ResetView);
  // One button for two commands: "2" for the top view, "3" for the 3D view.
  std::vector<std::string> views = PortableKeys(*actions.PlayAction(tPlayCommand::View2D));
  for (const std::string& key : PortableKeys(*actions.PlayAction(tPlayCommand::View3D)))
    views.push_back(key);
  switch3D_->setToolTip(
      QString::fromStdString(WithKeys(tText(VELMORA_TEXT("Keys", "2D-/3D-Ansicht")), views)));
}
