#include "ExampleHints.h"

#include "ExampleNotes.h"
#include "HintsPanel.h"
#include "PlayControls.h"

namespace {

// Pixels from the view's upper edge: below the play strip.
constexpr int PanelTop = tPlayControls::Height + tHintsPanel::Margin;

}  // namespace

tExampleHints::tExampleHints(QWidget& view, QWidget& settingsPanel, tProjectDocument& document)
    : document_(document), panel_(new tHintsPanel(&view)) {
  panel_->stackUnder(&settingsPanel);  // under the settings panel when both show
  QObject::connect(panel_->CloseButton(), &QToolButton::clicked, panel_,
                   [this] { closed_ = true; });
  panel_->OnLanguageChange = [this] { Update(); };
  document.AddListener([this](const tDocumentChange& change) {
    if (change.Opened) closed_ = false;
    // A held thumb or a handle drag: the numbers follow when it ends.
    if (!document_.GestureOpen()) Update();
  });
}

void tExampleHints::Update() {
  const tExampleProject* example = FindExample(document_.ExampleName());
  const bool show =
      example && !example->Note.Text.empty() && !closed_ && !(Presenting && Presenting());
  if (!show) {
    panel_->hide();
    return;
  }
  const tProgramData& data = document_.Data();
  const tString note =
      ExampleNoteText(*example, *data.RippleTank, data.Objects, data.RippleTank->PhysicsMode);
  panel_->ShowNote(QString::fromStdU16String(note), PanelTop);
}

void tExampleHints::Place() { panel_->Place(); }
