#include "UVelmora3D.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "AddMenu.h"
#include "ChoiceMenu.h"
#include "CommandStates.h"
#include "DropTool.h"
#include "ExampleHints.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "Messages.h"
#include "PlayControls.h"
#include "ProbeControl.h"
#include "ProbePanel.h"
#include "ProjectHints.h"
#include "PropertyPanel.h"
#include "PulseSignal.h"
#include "QtStrings.h"
#include "RecentMenu.h"
#include "RulerTool.h"
#include "SelectTool.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "ShowingErrors.h"
#include "TankView.h"
#include "TheoryDisplay.h"
#include "TopView.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "ViewOverlay.h"
#include "WindowComfort.h"
#include "ZoomSlider.h"

namespace {

const QColor GlyphColor(27, 27, 27);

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
  Ask = DialogQuestions(this);
  document_ = std::make_unique<tProjectDocument>(data_, tMapRasters{imageWalls_, imagePrism_});
  pump_ = std::make_unique<tPump>(data_, [this] { view_->update(); });
  BuildLayout();
  probes_ = std::make_unique<tProbeControl>(*leftColumn_->ProbeButton(), *TankView(),
                                            *leftColumn_->ProbePanel(), *this);
  actions_ = MakeCommandActions(this);
  commandStates_ = std::make_unique<tCommandStates>(*document_, actions_);
  recording_ = std::make_unique<tRecordingControl>(
      *view_, *playControls_, *actions_.File.StartRecording, *actions_.File.StopRecording);
  recording_->ChooseFilmPath = [this](const QString& suggested) {
    return Ask.ChooseFilmPath(suggested);
  };
  recording_->ShowError = [this](const QString& message) { Ask.ShowError(message); };
  recording_->Clock = [this]() -> const tMillisecondClock& { return pump_->Clock(); };
  WireEditor();
  WireSettings();
  WireCommands();
  WireHistory();
  WireProbes();
  WireComfort();
  WireTheme();
  pump_->OnPaceNote = [this](const std::optional<tText>& pace) { playControls_->ShowPace(pace); };
  hints_ = std::make_unique<tProjectHints>(data_, *document_, *settingsPanel_, view_);
  hints_->OnModeChanged = [this] {
    comfort_->ExampleHints().Update();
    UpdateResolutionHint();
    UpdateWaveReadout();
    RequestFrame();
  };
  ShowCaption();
  playControls_->ShowPlayState(data_.RippleTank->Paused);
}

// Runs before the members are destroyed, so no later message can reach a window that is gone.
tFormVelmora::~tFormVelmora() { SetMessageHook({}); }

// The comfort's parts get the neighbours they work with and the commands
// they run, the same handlers as the buttons.
void tFormVelmora::WireComfort() {
  tPlayCommands play;
  play.StartPause = [this] { SpeedButtonStartClick(); };
  play.NextStep = [this] {
    if (data_.RippleTank->Paused) SpeedButtonNextFrameClick();  // as its button
  };
  play.Reset = [this] { SpeedButtonResetClick(); };
  play.FirePulse = [this] { SpeedButtonFirePulseClick(); };
  // The strip's button runs its key's action and is enabled as that is.
  QAction* fire = actions_.PlayAction(tPlayCommand::FirePulse);
  connect(playControls_->FirePulse(), &QToolButton::clicked, fire, &QAction::trigger);
  const auto followFire = [this, fire] {
    playControls_->FirePulse()->setEnabled(fire->isEnabled());
  };
  connect(fire, &QAction::changed, this, followFire);
  followFire();
  play.ZoomIn = [this] { SpeedButtonZoomInClick(); };
  play.ZoomOut = [this] { SpeedButtonZoomOutClick(); };
  play.ResetView = [this] {
    ResetView(*data_.RippleTank, *data_.Camera);
    RequestFrame();
  };
  // The strip's button runs its key's action, as the key does.
  connect(playControls_->ResetView(), &QToolButton::clicked,
          actions_.PlayAction(tPlayCommand::ResetView), &QAction::trigger);
  play.ShowView = [this](bool in3D) {
    QToolButton* switch3D = playControls_->Switch3D();
    if (switch3D->isChecked() == in3D) return;
    switch3D->setChecked(in3D);
    SpeedButtonSwitch3DClick();
  };
  tComfortCommands commands{std::move(play),
                            [this] { return ConfirmDropChanges(); },
                            [this](const std::string& example) { MenuLoadExample(example); },
                            [this](const QString& path) { return OpenProjectFile(path); },
                            [this](const QString& message) { Ask.ShowError(message); },
                            [this] { RequestFrame(); }};
  comfort_ = std::make_unique<tWindowComfort>(
      tComfortNeighbours{*this, actions_, *document_, *view_, *TankView(), *leftColumn_,
                         *settingsPanel_, *playControls_, *mainMenu_, *addMenu_},
      std::move(commands));
}

// ---- Layout ----

void tFormVelmora::BuildLayout() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  leftColumn_ = new tLeftColumn(central);
  row->addWidget(leftColumn_);
  topView_ = new tTopView(*document_, theme_, *leftColumn_->TankView());

  view_ = new tView3D(data_, central);
  view_->SelectedObject = [this] { return SelectedObject(); };
  view_->ScreenGraph = {&imageScreen_,
                        ScreenGraphColors(theme_.Colors(), topView_->Colors().colorGridLine)};
  // The screen graph's frame takes the grid line colour of the top view's last drawing.
  topView_->OnDrawn = [this] {
    view_->ScreenGraph.Colors =
        ScreenGraphColors(theme_.Colors(), topView_->Colors().colorGridLine);
  };
  view_->OnDeviceCreated = [this] { SpeedButtonResetClick(); };
  view_->OnCameraInput = [this] { RequestFrame(); };
  view_->OnDropAt = [this](tVector2f at) {
    LetDropFall(*data_.RippleTank, at);
    RequestFrame();
  };
  view_->OnFrameDrawn = [this] { AfterFrame(); };
  view_->FillOverlay = [this](tOverlay& overlay) {
    FillViewOverlay(data_,
                    {ruler_ ? ruler_->Line() : std::nullopt, probes_ ? &probes_->Probes() : nullptr,
                     theory_ ? theory_->Current() : nullptr},
                    overlay);
  };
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
  playControls_ = new tPlayControls(view_);
  view_->TopInset2D = tPlayControls::Height + 6;  // the strip and a little air
  connect(playControls_->Start(), &QToolButton::clicked, this, [this] { SpeedButtonStartClick(); });
  connect(playControls_->Pause(), &QToolButton::clicked, this, [this] { SpeedButtonStartClick(); });
  connect(playControls_->NextFrame(), &QToolButton::clicked, this,
          [this] { SpeedButtonNextFrameClick(); });
  connect(playControls_->Reset(), &QToolButton::clicked, this, [this] { SpeedButtonResetClick(); });
  connect(playControls_->ZoomOut(), &QToolButton::clicked, this,
          [this] { SpeedButtonZoomOutClick(); });
  connect(playControls_->ZoomIn(), &QToolButton::clicked, this,
          [this] { SpeedButtonZoomInClick(); });
  connect(playControls_->Switch3D(), &QToolButton::clicked, this,
          [this] { SpeedButtonSwitch3DClick(); });

  // The settings panel over the top-left corner of the 3D view, shown while
  // the settings button is down.
  settingsPanel_ = new tSettingsPanel(view_);
  settingsPanel_->move(0, 0);
  settingsPanel_->hide();
  playControls_->KeepClearOf(settingsPanel_);

  // The zoom slider strip at the right edge; nothing in the window shows it.
  auto* slider = new tZoomSlider(
      view_, [this]() -> tCamera& { return *data_.Camera; },
      [this] { return data_.RippleTank->Mode2D; });
  slider->setFixedWidth(34);
  slider->hide();
}

// Overlays on the view lie in no layout, so they are placed again by hand. comfort_ is created
// last in the constructor and may still be null at an early resize.
void tFormVelmora::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  playControls_->Place();
  if (comfort_) comfort_->Place();
  if (caption3D_) caption3D_->setGeometry(view_->rect());
}

void tFormVelmora::ShowCaption() { setWindowTitle(Shown(document_->Caption())); }

// ---- Start-up and projects ----

// The window shows first (the 3D view gets its context and device, which
// runs the reset), then its controls fill and the project opens; the view
// draws its first frame when the window is on the screen (View3D.cpp).
void tFormVelmora::Start(const QString& projectPath) {
  showMaximized();
  FormShow(projectPath);
}

void tFormVelmora::FormShow(const QString& projectPath) {
  SetTheme(StoredDarkMode(), false);
  hints_->SetStoredMode(StoredPhysicsMode());
  settingsPanel_->ShowFastForward(StoredFastForward());
  view_->WaterDisplay = StoredWaterDisplay();
  settingsPanel_->ShowWaterDisplay(view_->WaterDisplay);
  theory_->SetShown(StoredShowTheory());
  settingsPanel_->ShowTheorySwitch(theory_->Shown());
  view_->FitTank = StoredFitTank();
  settingsPanel_->ShowFitTank(view_->FitTank);
  pump_->SetFastForward(StoredFastForward());
  settingsPanel_->ShowScene(data_.Scene);
  ShowRippleTankProperties();
  playControls_->Place();
  caption3D_->setGeometry(view_->rect());
  document_->StartNew();
  if (!projectPath.isEmpty()) OpenProjectFile(projectPath);
  RequestFrame();
}

bool tFormVelmora::OpenProjectFile(const QString& path) {
  if (path.isEmpty()) return false;
  const std::string file = path.toStdString();
  if (!RunShowingError(Ask.ShowError, [&] { document_->Open(ReadWholeFile(file), file); }))
    return false;
  mainMenu_->Recent()->Add(path);
  return true;
}

// ---- Play controls ----

void tFormVelmora::SpeedButtonStartClick() {
  data_.RippleTank->Paused = !data_.RippleTank->Paused;
  playControls_->ShowPlayState(data_.RippleTank->Paused);
  RequestFrame();
}

void tFormVelmora::SpeedButtonNextFrameClick() { pump_->StepOnce(); }

// Flat water and every object restarted; the play state and settings stay.
// The water buffers are rebuilt by the frame it asks for.
void tFormVelmora::SpeedButtonResetClick() {
  ResetSimulation(*data_.RippleTank, data_.Objects);
  RequestFrame();
}

// Every enabled pulse exciter fires at the next step, also a paused one's
// when the water goes on; one that is still running starts over.
void tFormVelmora::SpeedButtonFirePulseClick() {
  FirePulses(data_.Objects);
  RequestFrame();
}

void tFormVelmora::SpeedButtonSwitch3DClick() {
  // Qt flips a checkable button before it emits clicked, so isChecked is already the wanted view:
  // down means 3D.
  if (playControls_->Switch3D()->isChecked()) {
    SwitchTo3D(*data_.RippleTank, *data_.Camera);
  } else {
    SwitchTo2D(*data_.RippleTank, *data_.Camera, data_.Scene);
  }
  RequestFrame();
}

void tFormVelmora::SpeedButtonZoomInClick() {
  // A negative step zooms in, a positive one out; the wheel uses the same 3, so one event equals
  // one click.
  data_.Camera->ZoomCamera(-3);
  RequestFrame();
}

void tFormVelmora::SpeedButtonZoomOutClick() {
  data_.Camera->ZoomCamera(3);
  RequestFrame();
}

// Wheel towards the user zooms out, away from the user zooms in, anywhere in the window.
void tFormVelmora::wheelEvent(QWheelEvent* event) {
  // Only the sign counts: a delta of 120 and one of 15 both zoom by 3. A purely sideways scroll
  // gives 0 and leaves the camera alone, though a frame is still requested.
  const int delta = event->angleDelta().y();
  if (delta < 0) data_.Camera->ZoomCamera(3);
  if (delta > 0) data_.Camera->ZoomCamera(-3);
  event->accept();
  RequestFrame();
}

// Closing asks first when the project has unsaved changes; "Abbrechen" keeps
// the window open. A running recording is completed and written.
void tFormVelmora::closeEvent(QCloseEvent* event) {
  // The question comes first, so a cancelled close leaves the recording and the pump running.
  if (!ConfirmDropChanges()) {
    event->ignore();
    return;
  }
  // Ends the recording while the pump, whose clock the recording reads, has not been stopped yet.
  MenuItemStopRecordingClick();
  pump_->Stop();
  event->accept();
}
