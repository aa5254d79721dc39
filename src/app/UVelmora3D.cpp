#include "UVelmora3D.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "Icons.h"
#include "Messages.h"
#include "TarvoStrings.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "ZoomSlider.h"

namespace {

constexpr int ButtonSize = 35;
constexpr int LeftColumnWidth = 341;
const QColor GlyphColor(27, 27, 27);

QString ToQString(const tString& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

tFormVelmora::tFormVelmora(tProgramData& data, QWidget* parent) : QMainWindow(parent), data_(data) {
  setObjectName("FormVelmora");
  // Start-up: defaults, then a still tank; the device's creation (when the 3D
  // view first gets its context) runs the reset command.
  SetDefaults(data_);
  ClearTank(*data_.RippleTank);
  SetMessageHook([this](const tString& text) {
    QMessageBox::warning(this, QStringLiteral("Velmora3D"), ToQString(text));
  });
  BuildLayout();
  SetCaption(QStringLiteral("Velmora3D - []"));
  pumpTimer_.setSingleShot(true);
  pumpTimer_.setTimerType(Qt::PreciseTimer);
  connect(&pumpTimer_, &QTimer::timeout, this, [this] { PumpTick(); });
  ShowPlayState();
}

tFormVelmora::~tFormVelmora() { SetMessageHook({}); }

// ---- Layout ----

QToolButton* tFormVelmora::MakeButton(const char* name, QIcon icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFixedSize(ButtonSize, ButtonSize);
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QToolButton* tFormVelmora::Button(const char* name) const {
  return findChild<QToolButton*>(QString::fromLatin1(name));
}

void tFormVelmora::BuildLayout() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // The editor column; its panels and menus come later, the top view is here.
  auto* left = new QFrame(central);
  left->setObjectName("PanelLeft");
  left->setFixedWidth(LeftColumnWidth);
  left->setFrameShape(QFrame::Box);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(12, 40, 12, 5);
  imageVirtualTank_ = new QLabel(left);
  imageVirtualTank_->setObjectName("ImageVirtualTank");
  imageVirtualTank_->setFixedSize(315, 315);
  column->addWidget(imageVirtualTank_);
  column->addStretch(1);
  row->addWidget(left);

  view_ = new tView3D(data_, central);
  view_->SelectedObject = [this] { return GetSelectedObjectIndex(objectList_, data_.Objects); };
  view_->OnDeviceCreated = [this] { SpeedButtonResetClick(); };
  view_->OnCameraInput = [this] { RequestFrame(); };
  row->addWidget(view_, 1);
  setCentralWidget(central);

  // The play and zoom buttons, centred at the top of the 3D view.
  zoomControls_ = new QFrame(view_);
  zoomControls_->setObjectName("PanelZoomControls");
  zoomControls_->setFixedSize(212, 37);
  zoomControls_->setAutoFillBackground(true);
  static_cast<QFrame*>(zoomControls_)->setFrameShape(QFrame::Box);
  auto* buttons = new QHBoxLayout(zoomControls_);
  buttons->setContentsMargins(1, 1, 1, 1);
  buttons->setSpacing(0);
  auto* start = MakeButton("SpeedButtonStart", GlyphIcon(tGlyph::Play, GlyphColor), zoomControls_);
  auto* pause = MakeButton("SpeedButtonPause", GlyphIcon(tGlyph::Pause, GlyphColor), zoomControls_);
  auto* next =
      MakeButton("SpeedButtonNextFrame", GlyphIcon(tGlyph::NextFrame, GlyphColor), zoomControls_);
  auto* reset = MakeButton("SpeedButtonReset", GlyphIcon(tGlyph::Reset, GlyphColor), zoomControls_);
  auto* separator = new QFrame(zoomControls_);
  separator->setObjectName("PanelSeparator");
  separator->setFrameShape(QFrame::VLine);
  separator->setFixedWidth(1);
  auto* zoomOut =
      MakeButton("SpeedButtonZoomOut", GlyphIcon(tGlyph::ZoomOut, GlyphColor), zoomControls_);
  auto* zoomIn =
      MakeButton("SpeedButtonZoomIn", GlyphIcon(tGlyph::ZoomIn, GlyphColor), zoomControls_);
  auto* switch3D =
      MakeButton("SpeedButtonSwitch3D", GlyphIcon(tGlyph::View3D, GlyphColor), zoomControls_);
  switch3D->setCheckable(true);  // down = 3D view
  switch3D->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(start), static_cast<QWidget*>(pause),
                     static_cast<QWidget*>(next), static_cast<QWidget*>(reset),
                     static_cast<QWidget*>(separator), static_cast<QWidget*>(zoomOut),
                     static_cast<QWidget*>(zoomIn), static_cast<QWidget*>(switch3D)})
    buttons->addWidget(w);
  connect(start, &QToolButton::clicked, this, [this] { SpeedButtonStartClick(); });
  connect(pause, &QToolButton::clicked, this, [this] { SpeedButtonStartClick(); });
  connect(next, &QToolButton::clicked, this, [this] { SpeedButtonNextFrameClick(); });
  connect(reset, &QToolButton::clicked, this, [this] { SpeedButtonResetClick(); });
  connect(zoomOut, &QToolButton::clicked, this, [this] { SpeedButtonZoomOutClick(); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { SpeedButtonZoomInClick(); });
  connect(switch3D, &QToolButton::clicked, this, [this] { SpeedButtonSwitch3DClick(); });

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
}

void tFormVelmora::SetCaption(const QString& caption) { setWindowTitle(caption); }

// ---- Start-up and projects ----

void tFormVelmora::FormShow(const QString& projectPath) {
  BuildObstacleMaps();
  UpdateObjectList(objectList_, data_.Objects);
  UpdateVirtualTank();
  PlaceZoomControls();
  if (!projectPath.isEmpty()) OpenProjectFile(projectPath);
  RequestFrame();
}

bool tFormVelmora::OpenProjectFile(const QString& path) {
  try {
    const auto result = OpenProject(data_, path.toStdString());
    if (result) AfterProjectLoaded(ToQString(result->Caption));
    return true;
  } catch (const tProjectError& error) {
    QMessageBox::warning(this, QStringLiteral("Velmora3D"), QString::fromUtf8(error.what()));
    return false;
  }
}

// What the window refreshes after a load: play buttons for the paused tank,
// the view button for the stored mode, caption, list, top view and maps. The
// load itself already flattened the water and restarted the objects.
void tFormVelmora::AfterProjectLoaded(const QString& caption) {
  SetCaption(caption);
  ShowPlayState();
  Button("SpeedButtonSwitch3D")->setChecked(!data_.RippleTank->Mode2D);
  UpdateObjectList(objectList_, data_.Objects);
  UpdateVirtualTank();
  BuildObstacleMaps();
  RequestFrame();
}

void tFormVelmora::BuildObstacleMaps() {
  BuildWallMap(*data_.RippleTank, data_.Objects, imageWalls_);
  BuildPrismMap(*data_.RippleTank, data_.Objects, imagePrism_);
}

void tFormVelmora::UpdateVirtualTank() {
  DrawVirtualTank(virtualTank_, *data_.RippleTank, data_.Objects, isDarkMode_, true, filters_,
                  topViewColors_);
  imageVirtualTank_->setPixmap(QPixmap::fromImage(virtualTank_.Image()));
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

void tFormVelmora::closeEvent(QCloseEvent* event) {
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
