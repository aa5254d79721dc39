#include "ProjectDocument.h"

#include <utility>

#include "TarvoStrings.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// The caption of a project that has no file and is no example.
tText NewProjectCaption() { return tText::Verbatim(std::string("Velmora3D - []")); }

}  // namespace

tProjectDocument::tProjectDocument(tProgramData& data, tMapRasters rasters)
    : data_(data),
      rasters_(rasters),
      committed_(CaptureEditState(data)),
      caption_(NewProjectCaption()) {
  list_.OnClick = [this] { Notify(&tDocumentChange::Selection); };
}

void tProjectDocument::Notify(const tDocumentChange& change) {
  for (const tListener& listener : listeners_) listener(change);
}

void tProjectDocument::Notify(bool tDocumentChange::*what) {
  tDocumentChange change;
  change.*what = true;
  Notify(change);
}

void tProjectDocument::NotifyHistory() {
  tDocumentChange change;
  change.History = change.Modified = true;
  Notify(change);
}

// ---- The project as a whole ----

void tProjectDocument::New() {
  SetDefaults(data_);
  ResetSimulation(*data_.RippleTank, data_.Objects);
  Started(std::string(), NewProjectCaption(), false);
}

void tProjectDocument::Open(const tBytes& bytes, const std::string& file) {
  // Everything is read and checked before the project is touched.
  tProjectData project = ParseProject(bytes, file);
  ApplyProject(data_, std::move(project), FromUtf8(file));
  Started(file, ProjectCaption(file), true);
}

void tProjectDocument::OpenExample(const std::string& resourceName, const tExampleSource& source) {
  const std::optional<tLoadResult> result = OpenExampleProject(data_, resourceName, source);
  if (!result) return;  // no name: nothing opened
  // An example has no file: "Speichern" asks where.
  Started(std::string(), result->Caption, true, resourceName);
}

void tProjectDocument::StartNew() { Started(std::string(), NewProjectCaption(), false); }

void tProjectDocument::Started(const std::string& file, tText caption, bool loaded,
                               const std::string& example) {
  pendingText_ = nullptr;
  pendingMaps_ = false;
  RedrawMaps();
  displayChanged_ = false;
  file_ = file;
  example_ = example;
  caption_ = std::move(caption);
  history_.Clear();
  committed_ = CaptureEditState(data_);
  tDocumentChange change;
  RebuildList(tString());
  change.Loaded = loaded;
  change.Opened = change.Objects = change.Geometry = change.Tank = change.Grid = change.File =
      change.Modified = change.History = change.Selection = true;
  // The listeners' refresh (lists, panels, maps) writes nothing of the user's.
  Fill([&] { Notify(change); });
}

void tProjectDocument::TableChanged() {
  RebuildList(tString());
  RedrawMaps();
  if (!GestureOpen()) committed_ = CaptureEditState(data_);
  tDocumentChange change;
  change.Objects = change.Geometry = change.Selection = true;
  Notify(change);
}

tBytes tProjectDocument::Save() {
  EndGesture();
  return SerializeProject(CaptureProject(data_));
}

void tProjectDocument::MarkSaved(const std::string& file) {
  EndGesture();
  file_ = file;
  example_.clear();
  data_.ProjectFileName = FromUtf8(file);
  caption_ = ProjectCaption(file);
  displayChanged_ = false;
  history_.SetClean();
  tDocumentChange change;
  change.File = change.Modified = change.History = true;
  Notify(change);
}

bool tProjectDocument::IsModified() const {
  return !history_.IsClean() || GestureOpen() || displayChanged_;
}

void tProjectDocument::DisplaySettingChanged() {
  if (Filling() || displayChanged_) return;
  displayChanged_ = true;
  NotifyHistory();
}

// ---- The history ----

void tProjectDocument::Undo() {
  EndGesture();
  if (const tHistoryStep* step = history_.Undo()) {
    Restore(step->After, step->Before, step->Name);
    NotifyHistory();
  }
}

void tProjectDocument::Redo() {
  EndGesture();
  if (const tHistoryStep* step = history_.Redo()) {
    Restore(step->Before, step->After, step->Name);
    NotifyHistory();
  }
}

void tProjectDocument::RetranslateHistory() { Notify(&tDocumentChange::History); }

void tProjectDocument::Record(const tStepText& text, const tString& name, bool held) {
  if (Filling()) return;  // the program's own doing
  pendingText_ = text;
  pendingName_ = name;
  if (!held) PushPending();
}

void tProjectDocument::Edit(const tStepText& text, const tString& name, bool held,
                            const std::function<void()>& change) {
  // Another change than the open gesture's ends that gesture first, so its
  // step holds only what the gesture did.
  if (!Filling() && GestureOpen() && (text() != pendingText_() || name != pendingName_))
    PushPending();
  change();
  Record(text, name, held);
}

void tProjectDocument::EndGesture() {
  if (GestureOpen() && !Filling()) PushPending();
}

void tProjectDocument::PushPending() {
  if (std::exchange(pendingMaps_, false)) RedrawMaps();
  tEditState after = CaptureEditState(data_);
  const tStepText text = std::exchange(pendingText_, nullptr);
  // A change that changes nothing (a slider moved and back) is no step.
  if (after == committed_) {
    committed_ = std::move(after);
    return;
  }
  tEditState before = std::exchange(committed_, after);
  history_.Push({std::move(before), std::move(after), text, pendingName_});
  NotifyHistory();
}

void tProjectDocument::Fill(const std::function<void()>& fill) {
  ++filling_;
  fill();
  --filling_;
  // What the fill wrote back is part of the committed state, unless a
  // gesture is open: its step then takes it along.
  if (filling_ == 0 && !GestureOpen()) committed_ = CaptureEditState(data_);
}

void tProjectDocument::Restore(const tEditState& from, const tEditState& to, const tString& name) {
  RestoreEditState(data_, to);
  tDocumentChange change;
  change.Objects = change.Geometry = change.Tank = change.Restored = change.Selection = true;
  change.Effects = RestoreEffects(from, to);
  change.Grid = change.Effects.GridChanged;
  change.Select = name;
  if (change.Grid) {
    RestartOnGrid(data_, rasters_);
  } else {
    RedrawMaps();
    if (change.Effects.PhaseChanged) ResetSimulation(*data_.RippleTank, data_.Objects);
  }
  RebuildList(name);
  // The listeners' refresh (lists, panels, maps) writes nothing of the user's.
  Fill([&] { Notify(change); });
}

void tProjectDocument::RedrawMaps() { RebuildObstacleMaps(data_, rasters_); }

void tProjectDocument::RedrawPrismMap() {
  BuildPrismMap(*data_.RippleTank, data_.Objects, rasters_.Prisms);
}

// ---- The selection ----

void tProjectDocument::RebuildList(const tString& select) {
  UpdateObjectList(list_, data_.Objects);
  if (select.empty()) return;
  for (int32_t row = list_.Count() - 1; row >= 0; --row)
    if (list_.Row(row).Text == select) return list_.SetSelectedRow(row);
}

int32_t tProjectDocument::SelectedIndex() const {
  return GetSelectedObjectIndex(list_, data_.Objects);
}

tString tProjectDocument::SelectedName() const {
  const int32_t index = SelectedIndex();
  return index >= 0 ? data_.Objects[index].Name : tString();
}
