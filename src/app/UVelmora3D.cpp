#include "UVelmora3D.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "ChoiceMenu.h"
#include "FramedPanel.h"
#include "Icons.h"
#include "LeftColumn.h"
#include "Messages.h"
#include "PropertyPanel.h"
#include "QtStrings.h"
#include "RecordingIndicator.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "TankView.h"
#include "TarvoStrings.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "ZoomSlider.h"

namespace {

const QColor GlyphColor(27, 27, 27);

}  // namespace

tFormVelmora::tFormVelmora(tProgramData& data, QWidget* parent)
    : QMainWindow(parent), data_(data), colors_(FormColors(false)) {
  setObjectName("FormVelmora");
  // Start-up: defaults, then a still tank; the device's creation (when the 3D
  // view first gets its context) runs the reset command.
  SetDefaults(data_);
  ClearTank(*data_.RippleTank);
  SetMessageHook([this](const tString& text) {
    QMessageBox::warning(this, QStringLiteral("Velmora3D"), ToQString(text));
  });
  BuildLayout();
  WireEditor();
  WireSettings();
  SetupCommands();
  SetupHistory();
  SetCaption(QStringLiteral("Velmora3D - []"));
  pumpTimer_.setSingleShot(true);
  pumpTimer_.setTimerType(Qt::PreciseTimer);
  connect(&pumpTimer_, &QTimer::timeout, this, [this] { PumpTick(); });
  recordingTimer_.setTimerType(Qt::PreciseTimer);
  recordingTimer_.setInterval(static_cast<int>(tViewRecording::FrameInterval));
  connect(&recordingTimer_, &QTimer::timeout, this, [this] { RecordingTick(); });
  ShowPlayState();
}

tFormVelmora::~tFormVelmora() { SetMessageHook({}); }

// ---- Layout ----

QToolButton* tFormVelmora::Button(const char* name) const {
  return findChild<QToolButton*>(QString::fromLatin1(name));
}

void tFormVelmora::BuildLayout() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  leftColumn_ = new tLeftColumn(central);
  row->addWidget(leftColumn_);

  view_ = new tView3D(data_, central);
  view_->SelectedObject = [this] { return SelectedObject(); };
  view_->ScreenGraph = {&imageScreen_, ScreenGraphColors(colors_, topViewColors_.colorGridLine)};
  view_->OnDeviceCreated = [this] { SpeedButtonResetClick(); };
  view_->OnCameraInput = [this] { RequestFrame(); };
  view_->OnFrameDrawn = [this] { AfterFrame(); };
  row->addWidget(view_, 1);
  setCentralWidget(central);

  // The caption of the 3D panel until its first frame.
  caption3D_ = new QLabel(QStringLiteral("Initializing OpenGL..."), view_);
  caption3D_->setObjectName("CaptionDirect3D");
  QFont italic(QStringLiteral("Arial"));
  italic.setPixelSize(15);
  italic.setItalic(true);
  caption3D_->setFont(italic);
  caption3D_->setAlignment(Qt::AlignCenter);
  caption3D_->setAutoFillBackground(true);
  QPalette captionPalette = caption3D_->palette();
  captionPalette.setColor(QPalette::Window, Qt::white);
  captionPalette.setColor(QPalette::WindowText, GlyphColor);
  caption3D_->setPalette(captionPalette);

  choiceMenu_ = new tChoiceMenu(this);

  // The play and zoom buttons, centred at the top of the 3D view.
  zoomControls_ = new tFramedPanel(view_);
  zoomControls_->setObjectName("PanelZoomControls");
  zoomControls_->setFixedSize(ZoomControlsWidth, 37);
  auto* buttons = new QHBoxLayout(zoomControls_);
  buttons->setContentsMargins(1, 1, 1, 1);
  buttons->setSpacing(0);
  auto* start = MakeGlyphButton("SpeedButtonStart", tGlyph::Play, zoomControls_);
  auto* pause = MakeGlyphButton("SpeedButtonPause", tGlyph::Pause, zoomControls_);
  auto* next = MakeGlyphButton("SpeedButtonNextFrame", tGlyph::NextFrame, zoomControls_);
  auto* reset = MakeGlyphButton("SpeedButtonReset", tGlyph::Reset, zoomControls_);
  separator_ = new tFramedPanel(zoomControls_);
  separator_->setObjectName("PanelSeparator");
  separator_->setFixedWidth(1);
  auto* zoomOut = MakeGlyphButton("SpeedButtonZoomOut", tGlyph::ZoomOut, zoomControls_);
  auto* zoomIn = MakeGlyphButton("SpeedButtonZoomIn", tGlyph::ZoomIn, zoomControls_);
  auto* switch3D = MakeGlyphButton("SpeedButtonSwitch3D", tGlyph::View3D, zoomControls_);
  switch3D->setCheckable(true);  // down = 3D view
  switch3D->setChecked(true);
  // Shown while a recording runs; the strip then grows by its width.
  recordingIndicator_ = new tRecordingIndicator(zoomControls_);
  recordingIndicator_->hide();
  for (QWidget* w :
       {static_cast<QWidget*>(start), static_cast<QWidget*>(pause), static_cast<QWidget*>(next),
        static_cast<QWidget*>(reset), static_cast<QWidget*>(separator_),
        static_cast<QWidget*>(zoomOut), static_cast<QWidget*>(zoomIn),
        static_cast<QWidget*>(switch3D), static_cast<QWidget*>(recordingIndicator_)})
    buttons->addWidget(w);
  connect(start, &QToolButton::clicked, this, [this] { SpeedButtonStartClick(); });
  connect(pause, &QToolButton::clicked, this, [this] { SpeedButtonStartClick(); });
  connect(next, &QToolButton::clicked, this, [this] { SpeedButtonNextFrameClick(); });
  connect(reset, &QToolButton::clicked, this, [this] { SpeedButtonResetClick(); });
  connect(zoomOut, &QToolButton::clicked, this, [this] { SpeedButtonZoomOutClick(); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { SpeedButtonZoomInClick(); });
  connect(switch3D, &QToolButton::clicked, this, [this] { SpeedButtonSwitch3DClick(); });

  // The settings panel over the top-left corner of the 3D view, shown while
  // the settings button is down.
  settingsPanel_ = new tSettingsPanel(view_);
  settingsPanel_->move(0, 0);
  settingsPanel_->hide();

  // The zoom slider strip at the right edge; nothing in the window shows it.
  auto* slider = new tZoomSlider(
      view_, [this]() -> tCamera& { return *data_.Camera; },
      [this] { return data_.RippleTank->Mode2D; });
  slider->setFixedWidth(34);
  slider->hide();
}

void tFormVelmora::PlaceZoomControls() {
  zoomControls_->move((view_->width() - zoomControls_->width()) / 2, 0);
  zoomControls_->raise();
}

void tFormVelmora::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceZoomControls();
  if (caption3D_) caption3D_->setGeometry(view_->rect());
}

void tFormVelmora::SetCaption(const QString& caption) { setWindowTitle(caption); }

// ---- Start-up and projects ----

void tFormVelmora::FormShow(const QString& projectPath) {
  SetTheme(StoredDarkMode(), false);
  data_.RippleTank->PhysicsMode = StoredPhysicsMode();
  settingsPanel_->ShowPhysicsMode(data_.RippleTank->PhysicsMode);
  settingsPanel_->ShowScene(data_.Scene);
  BuildObstacleMaps();
  UpdateObjectList();
  UpdateVirtualTank();
  ShowRippleTankProperties();
  PlaceZoomControls();
  caption3D_->setGeometry(view_->rect());
  StartNewHistory();
  if (!projectPath.isEmpty()) OpenProjectFile(projectPath);
  RequestFrame();
}

bool tFormVelmora::OpenProjectFile(const QString& path) {
  try {
    const auto result = OpenProject(data_, path.toStdString());
    if (!result) return false;
    SetCaption(ToQString(result->Caption));
    projectFromFile_ = true;
    UpdateProjectAfterLoading();
    StartNewHistory();
    return true;
  } catch (const tProjectError& error) {
    ShowError(QString::fromUtf8(error.what()));
    return false;
  }
}

void tFormVelmora::BuildObstacleMaps() {
  BuildWallMap(*data_.RippleTank, data_.Objects, imageWalls_);
  BuildPrismMap(*data_.RippleTank, data_.Objects, imagePrism_);
}

// ---- Play controls ----

void tFormVelmora::ShowPlayState() {
  const bool paused = data_.RippleTank->Paused;
  Button("SpeedButtonStart")->setVisible(paused);
  Button("SpeedButtonPause")->setVisible(!paused);
  Button("SpeedButtonNextFrame")->setEnabled(paused);
}

void tFormVelmora::SpeedButtonStartClick() {
  data_.RippleTank->Paused = !data_.RippleTank->Paused;
  ShowPlayState();
  RequestFrame();
}

void tFormVelmora::SpeedButtonNextFrameClick() {
  StepTank(*data_.RippleTank, data_.Objects, {*clock_, *random_});
  RequestFrame();
}

// Flat water and every object restarted; the play state and settings stay.
// The water buffers are rebuilt by the frame it asks for.
void tFormVelmora::SpeedButtonResetClick() {
  ResetSimulation(*data_.RippleTank, data_.Objects);
  RequestFrame();
}

void tFormVelmora::SpeedButtonSwitch3DClick() {
  if (Button("SpeedButtonSwitch3D")->isChecked()) {
    SwitchTo3D(*data_.RippleTank, *data_.Camera);
  } else {
    SwitchTo2D(*data_.RippleTank, *data_.Camera, data_.Scene);
  }
  RequestFrame();
}

void tFormVelmora::SpeedButtonZoomInClick() {
  data_.Camera->ZoomCamera(-3);
  RequestFrame();
}

void tFormVelmora::SpeedButtonZoomOutClick() {
  data_.Camera->ZoomCamera(3);
  RequestFrame();
}

// Wheel towards the user zooms out, away from the user zooms in, anywhere in the window.
void tFormVelmora::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta < 0) data_.Camera->ZoomCamera(3);
  if (delta > 0) data_.Camera->ZoomCamera(-3);
  event->accept();
  RequestFrame();
}

// Closing asks first when the project has unsaved changes; "Abbrechen" keeps
// the window open. A running recording is completed and written.
void tFormVelmora::closeEvent(QCloseEvent* event) {
  if (!ConfirmDropChanges()) {
    event->ignore();
    return;
  }
  MenuItemStopRecordingClick();
  pumpTimer_.stop();
  event->accept();
}

// ---- The frame pump ----

// Camera flights, fades, a pending colour or a running tank keep the pump busy.
bool tFormVelmora::AnythingMoving() const {
  return !data_.RippleTank->Paused || data_.Camera->IsMoving() ||
         IsEnvironmentFading(data_.Scene) || IsBackgroundColorPending(data_.Scene);
}

void tFormVelmora::PumpTick() {
  const uint32_t now = clock_->Now();
  const tPumpDecision decision = DecidePump(ticks_, now);
  if (decision.AdvanceAnimations && AnythingMoving()) {
    UpdateSceneAnimations(data_.Scene, *data_.Camera);
    frameDirty_ = true;
  }
  if (decision.StepAndRender) {
    if (!data_.RippleTank->Paused) {
      StepTank(*data_.RippleTank, data_.Objects, {*clock_, *random_});
      frameDirty_ = true;
    }
    // A frame is drawn only when the picture can have changed; the widget
    // keeps showing the last one otherwise.
    if (frameDirty_) {
      frameDirty_ = false;
      ++framesRequested_;
      view_->update();
    }
  }
  SchedulePump();
}

void tFormVelmora::RequestFrame() {
  frameDirty_ = true;
  SchedulePump();
}

// Sleeps until the next work is due; stops altogether while nothing moves
// and the last frame shows the current state.
void tFormVelmora::SchedulePump() {
  if (!frameDirty_ && !AnythingMoving()) {
    pumpTimer_.stop();
    return;
  }
  const uint32_t wait = MillisecondsUntilDue(ticks_, clock_->Now());
  if (!pumpTimer_.isActive() || pumpTimer_.remainingTime() > static_cast<int>(wait))
    pumpTimer_.start(static_cast<int>(wait));
}
