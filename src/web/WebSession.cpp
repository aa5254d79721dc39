/*
 * Keeps one project, its simulation and its renderer working on the same data_. Changes to the
 * document come back through the listener set in the constructor, which collects them as bits for
 * the page, settles the physics mode and restarts the clock when a project opens. Step moves the
 * water on; Draw only shows the present state and needs a renderer from AttachDevice first.
 * Failures to open a project are caught here and become false plus a stored message.
 */
#include "WebSession.h"

#include <cstdlib>
#include <exception>
#include <iterator>

#include "EnglishTexts.h"
#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "FieldHash.h"
#include "ObjectKinds.h"
#include "PhysicsMode.h"
#include "Stopwatch.h"
#include "TarvoStrings.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UTarvoSceneProcedures.h"

namespace {

// The defaults come first, then the tank is cleared, so the document is built on data that is
// already filled in.
std::unique_ptr<tProgramData> StartData() {
  auto data = std::make_unique<tProgramData>();
  SetDefaults(*data);
  ClearTank(*data->RippleTank);
  return data;
}

}  // namespace

// Bit i stands for entry i of the array: a change of Objects and Grid gives 1 + 8 = 9. The page
// relies on these positions, so new parts belong at the end.
uint32_t ChangeBits(const tDocumentChange& change) {
  const bool parts[] = {change.Objects,   change.Geometry, change.Tank,    change.Grid,
                        change.Selection, change.Opened,   change.Loaded,  change.File,
                        change.Modified,  change.History,  change.Restored};
  uint32_t bits = 0;
  for (size_t i = 0; i < std::size(parts); ++i)
    if (parts[i]) bits |= 1u << i;
  return bits;
}

// Members are built in the order of their declaration: owned_ must stay before data_, and data_,
// walls_ and prisms_ before document_, which is given all three.
tWebSession::tWebSession()
    : owned_(StartData()), data_(*owned_), document_(data_, tMapRasters{walls_, prisms_}) {
  // Registered before StartNew below, so whatever that call announces already passes through here.
  document_.AddListener([this](const tDocumentChange& change) {
    changes_ |= ChangeBits(change);
    // Opened goes first: a change that reports both Opened and Objects is treated as a new project
    // only.
    if (change.Opened) {
      mode_.ProjectOpened(data_.Objects);
      Restart();
    } else if (change.Objects) {
      mode_.ObjectsChanged(data_.Objects);
    }
    // After both branches, since either may have changed which mode is to run.
    data_.RippleTank->PhysicsMode = mode_.Running();
  });
  document_.StartNew();
}

tWebSession::~tWebSession() {
  if (renderer_) renderer_->Close();
}

// ---- The project ----

void tWebSession::New() { document_.New(); }

bool tWebSession::OpenExample(const std::string& resourceName) {
  try {
    document_.OpenExample(resourceName, ExampleResources());
    return true;
  } catch (const std::exception& error) {
    lastError_ = error.what();
    return false;
  }
}

bool tWebSession::Open(const std::vector<uint8_t>& bytes, const std::string& name) {
  try {
    document_.Open(bytes, name);
    return true;
  } catch (const std::exception& error) {
    lastError_ = error.what();
    return false;
  }
}

std::vector<uint8_t> tWebSession::Save(const std::string& name) {
  // The bytes are made first: if that throws, the project does not count as saved.
  const tBytes bytes = document_.Save();
  document_.MarkSaved(name);
  return bytes;
}

std::string tWebSession::Caption() const { return document_.Caption().ShownUtf8(); }
std::string tWebSession::AddObject(const std::string& category, uint32_t seed) {
  const tString word = FromUtf8(category);
  const tObjectKind kind = KindOfCategory(word);
  // The kind counts only if CategoryName turns it back into the very same word; otherwise nothing
  // is added.
  if (word.empty() || word != CategoryName(kind)) return "";
  // A generator of its own leaves random_ alone, so adding an object does not shift the random
  // numbers of the running simulation.
  tRandomGenerator random(seed);
  return ToUtf8(document_.AddObject(kind, random));
}

bool tWebSession::CanUndo() const { return document_.History().CanUndo(); }
bool tWebSession::CanRedo() const { return document_.History().CanRedo(); }

uint32_t tWebSession::TakeChanges() {
  const uint32_t changes = changes_;
  changes_ = 0;
  return changes;
}

std::vector<tExampleEntry> tWebSession::Examples() const {
  std::vector<tExampleEntry> entries;
  for (const tExampleProject& example : ExampleProjects()) {
    if (example.MenuCaption.empty()) continue;  // the example without a menu item
    entries.push_back({example.ResourceName, ToUtf8(ShownText("Examples", example.MenuCaption)),
                       example.Further()});
  }
  return entries;
}

// ---- The simulation ----

void tWebSession::Restart() {
  // Clock, random numbers and step count go back together, as a repeatable run needs all of them.
  // The water is not touched; Reset does that separately.
  clock_.Set(SessionClockStart);
  random_ = tRandomGenerator(SessionRandomSeed);
  steps_ = 0;
}

void tWebSession::Step(uint32_t count) {
  const tExciterEnvironment environment{clock_, random_};
  for (uint32_t i = 0; i < count; ++i) {
    clock_.Advance(MillisecondsPerStep);
    StepTank(*data_.RippleTank, data_.Objects, environment);
    ++steps_;
  }
}

void tWebSession::Reset() {
  ResetSimulation(*data_.RippleTank, data_.Objects);
  Restart();
}

bool tWebSession::SetPhysicsMode(const std::string& key) {
  const std::optional<tPhysicsMode> mode = PhysicsModeFromKey(key);
  if (!mode) return false;
  mode_.Chosen(*mode);
  // Running may differ from the mode just chosen, so true means that the key was known, not that
  // the water now uses that mode.
  data_.RippleTank->PhysicsMode = mode_.Running();
  return true;
}

std::string tWebSession::PhysicsMode() const {
  return std::string(PhysicsModeKey(data_.RippleTank->PhysicsMode));
}

uint64_t tWebSession::HeightHash() const {
  return FieldHash(data_.RippleTank->Height, *data_.RippleTank);
}

// ---- The language ----

bool tWebSession::SetLanguage(const std::string& code) {
  if (code == "de") {
    SetTextLanguage(tTextLanguage{});
  } else if (code == "en") {
    SetTextLanguage(EnglishTextLanguage());
  } else {
    return false;
  }
  language_ = code;
  // Comes after SetTextLanguage, so the history's texts are made in the new language.
  document_.RetranslateHistory();
  return true;
}

// ---- The view ----

void tWebSession::AttachDevice(tDevice3D& device, tTextPainter* text) {
  if (renderer_) renderer_->Close();
  renderer_ = std::make_unique<tRenderer>(device, data_);
  renderer_->Text = text;
}

void tWebSession::Animate() { UpdateSceneAnimations(data_.Scene, *data_.Camera); }

bool tWebSession::Animating() const {
  return data_.Camera->IsMoving() || IsEnvironmentFading(data_.Scene) ||
         IsBackgroundColorPending(data_.Scene);
}

void tWebSession::Draw(int32_t width, int32_t height, bool dark) {
  if (!renderer_ || width <= 0 || height <= 0) return;
  renderer_->isDarkMode = dark;
  renderer_->SelectedObject = document_.SelectedIndex();
  // The simulated time in the lower left corner, as the desktop's view shows it.
  renderer_->Overlay.Clear();
  // Added anew for each frame; without the Clear above, the texts would pile up.
  renderer_->Overlay.CornerTexts.push_back(
      {tOverlayCorner::BottomLeft, {StopwatchText(data_.RippleTank->StepsSinceRestart)}});
  renderer_->RenderFrame(width, height);
}

void tWebSession::SetMode2D(bool flat) {
  if (flat)
    SwitchTo2D(*data_.RippleTank, *data_.Camera, data_.Scene);
  else
    SwitchTo3D(*data_.RippleTank, *data_.Camera);
}

void tWebSession::SetWaterGrid(bool on) {
  data_.Scene.WaterGrid = on;
  document_.DisplaySettingChanged();
}

void tWebSession::StartOrbit(int32_t x, int32_t y) {
  if (!data_.RippleTank->Mode2D) data_.Camera->StartManualRotation(x, y);
}

void tWebSession::Orbit(int32_t x, int32_t y) {
  if (!data_.RippleTank->Mode2D) data_.Camera->ManualRotation(x, y);
}

// Not tied to the 3D view, so a drag begun in 3D still ends if the view went flat in between.
void tWebSession::StopOrbit() { data_.Camera->StopManualRotation(); }

// The leading :: picks the free function; without it the name would find this member, which takes
// no arguments.
void tWebSession::ResetView() { ::ResetView(*data_.RippleTank, *data_.Camera); }

void tWebSession::Zoom(int32_t steps) {
  // A value of -2 makes two calls with -3; 0 makes none.
  for (int32_t i = 0; i < std::abs(steps); ++i) data_.Camera->ZoomCamera(steps > 0 ? 3 : -3);
}
