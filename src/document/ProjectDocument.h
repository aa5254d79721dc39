#pragma once
// The project document behind the window: the project's data with its edit
// history, the modified state and its clean point, the selection (by name,
// through the object list) and the file the project came from. It holds no
// widgets, so tests drive it without a window.
//
// Every change the user makes is a named operation on the document and one
// step of the history. A held slider thumb or a handle drag is one gesture
// and one step, taken when the gesture ends; every other operation, undo,
// redo and the question before unsaved changes end an open gesture first.
// The program's own writes (filling panels after a load, a selection or an
// undo) run inside a Fill and make no step. Listeners hear what changed.
// Implemented in ProjectDocument.cpp and DocumentEdits.cpp.

#include <QString>
#include <QUndoStack>
#include <functional>
#include <vector>

#include "EditState.h"
#include "HandlePlacement.h"
#include "ObjectKinds.h"
#include "ObjectList.h"
#include "PanelRules.h"
#include "SettingsRules.h"
#include "TarvoRandom.h"
#include "UTarvoData.h"
#include "UserTexts.h"

// What a change touched; listeners refresh what shows it.
struct tDocumentChange {
  bool Objects = false;    // the object table
  bool Tank = false;       // the tank's settings
  bool Selection = false;  // the object list was clicked: the selection may differ
  bool History = false;    // a step was taken, undone or redone; the modified state may differ
  bool Restored = false;   // undo or redo put a whole edit state back
  // With Restored: what the restore must rebuild beyond the list, the top
  // view and the obstacle maps, and the object to select when it exists.
  tRestoreEffects Effects{false, false, false};
  tString Select;
};

class tProjectDocument {
 public:
  static constexpr int MaxHistorySteps = 200;

  explicit tProjectDocument(tProgramData& data);
  ~tProjectDocument();
  tProjectDocument(const tProjectDocument&) = delete;
  tProjectDocument& operator=(const tProjectDocument&) = delete;

  tProgramData& Data() { return data_; }
  const tProgramData& Data() const { return data_; }
  const tObjectTable& Objects() const { return data_.Objects; }

  // ---- Listeners ----
  using tListener = std::function<void(const tDocumentChange&)>;
  void AddListener(tListener listener) { listeners_.push_back(std::move(listener)); }

  // ---- The project as a whole ----
  // A new, loaded or reset project: a fresh history, nothing unsaved. `file`
  // names the file it came from; empty for a new project or an example.
  void StartNew(const QString& file = QString());
  // The project was written to `file`: that is now the clean state.
  void MarkSaved(const QString& file);
  // The file the project came from or was last saved to; empty for a new
  // project or an example (whose "Speichern" then asks where).
  const QString& File() const { return file_; }
  // The project's name in the window's title, "Velmora3D - [<file>]" or
  // "Velmora3D - [Beispielprojekt]": kept as a text, so that it can be shown
  // again in another language.
  void SetCaption(tText caption) { caption_ = std::move(caption); }
  const tText& Caption() const { return caption_; }
  // True when the user changed the project since it was made, loaded or
  // saved: a step away from the clean point (undoing back to it counts as
  // unchanged), an open gesture, or a display setting changed.
  bool IsModified() const;
  // A display setting of the project (scheme, contrast, transparency, grid)
  // changed by the user: saved with the project, so it is unsaved, but no
  // step of the history.
  void DisplaySettingChanged();

  // ---- The history ----
  const QUndoStack& History() const { return history_; }
  void Undo();
  void Redo();
  // Takes the step of an open gesture (a held thumb, a handle drag); nothing
  // when none is open. Safe to call at any time.
  void EndGesture();
  bool GestureOpen() const { return static_cast<bool>(pendingText_); }
  // Names every step again in the language now in force (the steps keep how
  // their names are made, not the words) and tells the listeners.
  void RetranslateHistory();

  // ---- The program's own writes ----
  // Runs `fill` as the program's doing: what it changes is no step, and the
  // state after it is the committed one. Fills nest.
  void Fill(const std::function<void()>& fill);
  bool Filling() const { return filling_ > 0; }

  // ---- The selection ----
  // The object list holds the selection: the object whose name the selected
  // row shows. A click on it (SelectObjectInList and friends) tells the
  // listeners with Selection set.
  tObjectList& List() { return list_; }
  const tObjectList& List() const { return list_; }
  int32_t SelectedIndex() const;  // -1 for none (or the tank row)
  tString SelectedName() const;   // empty for none

  // ---- Edits: each one step of the history ----
  // Adds an object of `kind` with its defaults; its name (empty when none was made).
  tString AddObject(tObjectKind kind, tRandomGenerator& random);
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
  // user still holds the thumb. False when nothing is selected.
  bool SetProperty(const tSliderRow& row, int32_t position, bool held);
  // The drop mode of the selected object; false when nothing is selected.
  bool SetDropMode(bool random);
  // A control of the tank section at `value`; `held` while its thumb is held.
  void SetTankSetting(const tTankRow& row, int32_t value, bool held);
  // The grid becomes n x n cells (1..500; another n changes nothing): the
  // settings only, the window restarts the water and rebuilds the maps.
  void SetGridSize(int32_t n);

 private:
  friend class tHistoryStep;
  // How a step's name is made, in the language in force when it is called.
  using tStepText = std::function<QString()>;
  // A change of the user named `text`, about the object `name`, just made:
  // one step, unless the program made it (a fill) or it is part of a gesture
  // still open (`held`), whose step waits for EndGesture. Callers end an
  // open gesture before they change anything.
  void Record(const tStepText& text, const tString& name, bool held);
  // Ends an open gesture of another name, runs `change`, records it.
  void Edit(const tStepText& text, const tString& name, bool held,
            const std::function<void()>& change);
  void PushPending();
  void Restore(const tEditState& from, const tEditState& to, const tString& name);
  void Notify(const tDocumentChange& change);
  // Tells the listeners that one kind of thing changed, e.g. &tDocumentChange::History.
  void Notify(bool tDocumentChange::*what);

  tProgramData& data_;
  tObjectList list_;
  QUndoStack history_;
  tEditState committed_;   // the state the last step (or fill) ended in
  tStepText pendingText_;  // the step of an open gesture; empty for none
  tString pendingName_;
  bool displayChanged_ = false;
  int filling_ = 0;
  QString file_;
  tText caption_ = tText::Verbatim(std::string("Velmora3D - []"));
  std::vector<tListener> listeners_;
};
