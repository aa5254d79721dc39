#pragma once
// The project document: the project's data with its edit history, the
// modified state and its clean point, the selection (by name, through the
// object list), the file the project came from and the window's caption.
// New, open, the examples and save go through it, and so does every edit of
// the user. It holds no widgets and needs no Qt, so every shell (the window,
// the headless tool, tests) drives it alike.
//
// Every change the user makes is a named operation on the document and one
// step of the history. A held slider thumb or a handle drag is one gesture
// and one step, taken when the gesture ends; every other operation, undo,
// redo and the question before unsaved changes end an open gesture first.
// The program's own writes (filling panels after a load, a selection or an
// undo) run inside a Fill and make no step. After every operation the
// listeners hear what changed.
//
// The document keeps the obstacle maps in step with the project: an edit
// that moves or changes a wall or a prism draws the maps anew at once, but
// a handle drag only when it ends (the waves see the change on mouse-up).
// Implemented in ProjectDocument.cpp (the project as a whole, the history,
// the selection) and DocumentEdits.cpp (the edits).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EditState.h"
#include "HandlePlacement.h"
#include "ObjectKinds.h"
#include "ObjectList.h"
#include "PanelRules.h"
#include "ProjectMaps.h"
#include "SettingsRules.h"
#include "SnapshotHistory.h"
#include "TarvoRandom.h"
#include "UTarvoData.h"
#include "UTarvoDiskProcedures.h"
#include "UserTexts.h"

// What an operation changed; listeners refresh what shows it.
struct tDocumentChange {
  bool Objects = false;    // the object table
  bool Geometry = false;   // the obstacle maps were drawn anew
  bool Tank = false;       // the tank's settings
  bool Grid = false;       // the grid has another size: flat water, maps anew
  bool Selection = false;  // the object list was clicked: the selection may differ
  bool Opened = false;     // another project: new, opened or an example (all else changed too)
  bool Loaded = false;     // with Opened: read from a file or an example, not made new
  bool File = false;       // another project, or the same under another file: the caption
  bool Modified = false;   // IsModified may differ
  bool History = false;    // a step was taken, undone or redone, or the steps renamed
  bool Restored = false;   // undo or redo put a whole edit state back
  // With Restored: what the restore rebuilt (the water restarted for a new
  // start phase or grid), and the object it selected when it exists.
  tRestoreEffects Effects{false, false, false};
  tString Select;
};

class tProjectDocument {
 public:
  static constexpr int MaxHistorySteps = 200;

  // Works on `data`, the program's one project, which the renderer and the
  // pump read too; the obstacle maps are drawn on `rasters`.
  tProjectDocument(tProgramData& data, tMapRasters rasters);
  tProjectDocument(const tProjectDocument&) = delete;
  tProjectDocument& operator=(const tProjectDocument&) = delete;

  tProgramData& Data() { return data_; }
  const tProgramData& Data() const { return data_; }
  const tObjectTable& Objects() const { return data_.Objects; }

  // ---- Listeners ----
  using tListener = std::function<void(const tDocumentChange&)>;
  void AddListener(tListener listener) { listeners_.push_back(std::move(listener)); }

  // ---- The project as a whole ----
  // A fresh project: the program's defaults, flat water, no objects, no
  // file, a fresh history.
  void New();
  // Makes the project file `bytes` the project, read from `file` (UTF-8
  // path): all or nothing, a tProjectError (German, naming the file) for
  // bytes that are no project, with the project as it was.
  void Open(const tBytes& bytes, const std::string& file);
  // Opens the example `resourceName` from `source`; it has no file, so
  // "Speichern" asks where. Throws tProjectError and changes nothing for an
  // unknown name or broken data.
  void OpenExample(const std::string& resourceName, const tExampleSource& source);
  // The project as its file holds it; an open gesture is ended first, so
  // that what is saved is a step of its own.
  tBytes Save();
  // The project's bytes were written to `file` (UTF-8 path): that is now
  // its file and the clean state.
  void MarkSaved(const std::string& file);
  // The file the project came from or was last saved to; empty for a new
  // project or an example.
  const std::string& File() const { return file_; }
  // The resource name of the example the project is, as it was opened;
  // empty for a new project, one from a file and an example once saved (the
  // saved copy is a project of its own). Announced with File.
  const std::string& ExampleName() const { return example_; }
  // The project's name in the window's title, "Velmora3D - [<file>]",
  // "Velmora3D - [Beispielprojekt]" or "Velmora3D - []": a text, so that it
  // can be shown again in another language.
  const tText& Caption() const { return caption_; }
  // Starts the current data afresh as the project: a fresh history, nothing
  // unsaved, the caption of a new project (the window's start).
  void StartNew();
  // The object table was filled outside the document (a scene a test or a
  // tool puts in): the list is rebuilt with nothing selected, the maps are
  // drawn, and the listeners hear of the objects. No step; the history
  // stays, and the next step starts from the table as it is now.
  void TableChanged();
  // True when the user changed the project since it was made, loaded or
  // saved: a step away from the clean point (undoing back to it counts as
  // unchanged), an open gesture, or a display setting changed.
  bool IsModified() const;
  // A display setting of the project (scheme, contrast, transparency, grid)
  // changed by the user: saved with the project, so it is unsaved, but no
  // step of the history.
  void DisplaySettingChanged();

  // ---- The history ----
  const tSnapshotHistory& History() const { return history_; }
  void Undo();
  void Redo();
  // Takes the step of an open gesture (a held thumb, a handle drag); nothing
  // when none is open. Safe to call at any time.
  void EndGesture();
  bool GestureOpen() const { return static_cast<bool>(pendingText_); }
  // The steps' names are made in the language in force whenever they are
  // read; this tells the listeners that the language changed.
  void RetranslateHistory();

  // ---- The program's own writes ----
  // Runs `fill` as the program's doing: what it changes is no step, and the
  // state after it is the committed one. Fills nest.
  void Fill(const std::function<void()>& fill);
  bool Filling() const { return filling_ > 0; }

  // ---- The selection ----
  // The object list holds the selection: the object whose name the selected
  // row shows. A click on it (SelectObjectInList and friends) tells the
  // listeners with Selection set. The document rebuilds the list when the
  // table changes shape: another project (nothing selected), an object added
  // or duplicated (the new one selected), deleted (nothing selected), or a
  // state put back (the step's object selected again when it is there); the
  // announcement then has Selection set.
  tObjectList& List() { return list_; }
  const tObjectList& List() const { return list_; }
  int32_t SelectedIndex() const;  // -1 for none (or the tank row)
  tString SelectedName() const;   // empty for none

  // ---- Edits: each one step of the history ----
  // Adds an object of `kind` with its defaults; its name (empty when none was made).
  // At `place` (a right click on the top view, PlaceAtClick) where given.
  tString AddObject(tObjectKind kind, tRandomGenerator& random,
                    std::optional<tVector2f> place = std::nullopt);
  // Duplicates the selected object; the copy's name (empty when none is selected).
  tString DuplicateSelected();
  // Deletes the selected object; false when none is selected.
  bool DeleteSelected();
  // Switches object `index` on or off.
  void SetObjectEnabled(int32_t index, bool on);
  // One move of a handle drag of the selected object (a gesture); false when
  // nothing is selected. EndGesture takes the step "<name> verschieben".
  bool MoveHandle(int32_t handle, tPoint mouse, tViewSize view, tHandleCorners& corners);
  // A slider of the selected object's panel at `position`; `held` while the
  // user still holds the thumb. False when nothing is selected. A start
  // phase restarts the water and every object (also when filling writes it).
  bool SetProperty(const tSliderRow& row, int32_t position, bool held);
  // The drop mode of the selected object; false when nothing is selected.
  bool SetDropMode(bool random);
  // A choice row of the selected object's panel at item `index`; false when
  // nothing is selected. A new signal arms the exciter's pulse, so that a
  // pulse or packet just chosen fires at the next step.
  bool SetChoice(const tChoiceRow& row, int32_t index);
  // A control of the tank section at `value`; `held` while its thumb is held.
  void SetTankSetting(const tTankRow& row, int32_t value, bool held);
  // The grid becomes n x n cells (1..500; another n, or the size in force,
  // changes nothing): one step, and the water restarts on the new grid with
  // its maps (RestartOnGrid).
  void SetGridSize(int32_t n);

 private:
  // A change of the user named `text`, about the object `name`, just made:
  // one step, unless the program made it (a fill) or it is part of a gesture
  // still open (`held`), whose step waits for EndGesture. Callers end an
  // open gesture before they change anything.
  void Record(const tStepText& text, const tString& name, bool held);
  // Ends an open gesture of another name, runs `change`, records it.
  void Edit(const tStepText& text, const tString& name, bool held,
            const std::function<void()>& change);
  void PushPending();
  // The maps anew, for a change of walls and prisms, or only of prisms.
  void RedrawMaps();
  void RedrawPrismMap();
  // The list of the table as it is, with the object `select` selected when
  // there is one of that name.
  void RebuildList(const tString& select);
  void Restore(const tEditState& from, const tEditState& to, const tString& name);
  // A new project in the data: a fresh history, `file` and `caption`, and
  // every listener told that all of it changed.
  void Started(const std::string& file, tText caption, bool loaded,
               const std::string& example = std::string());
  void Notify(const tDocumentChange& change);
  // Tells the listeners that one kind of thing changed, e.g. &tDocumentChange::Objects.
  void Notify(bool tDocumentChange::*what);
  // The history moved: the names of undo and redo and the modified state.
  void NotifyHistory();

  tProgramData& data_;
  tMapRasters rasters_;
  tObjectList list_;
  tSnapshotHistory history_{MaxHistorySteps};
  tEditState committed_;   // the state the last step (or fill) ended in
  tStepText pendingText_;  // the step of an open gesture; empty for none
  tString pendingName_;
  bool pendingMaps_ = false;  // the open gesture moved a handle: the maps follow at its end
  bool displayChanged_ = false;
  int filling_ = 0;
  std::string file_;
  std::string example_;
  tText caption_;
  std::vector<tListener> listeners_;
};
