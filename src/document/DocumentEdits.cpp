// The document's edits: each changes the project and records one step of
// the history, named for the user ("Wand hinzufügen", "Amplitude ändern").

#include <QCoreApplication>

#include "ProjectDocument.h"
#include "QtStrings.h"
#include "UTarvoObjectProcedures.h"

// The open gesture must end before the object is made: a step captures the whole edit state, so
// the gesture's step would otherwise include the new object. Edit isn't used here because the
// step's name is known only after the object exists.
tString tProjectDocument::AddObject(tObjectKind kind, tRandomGenerator& random) {
  EndGesture();
  const tString name = AddDefaultObject(data_.Objects, kind, random);
  if (name.empty()) return name;
  Record(
      [name] {
        return QCoreApplication::translate("History", "%1 hinzufügen").arg(ToQString(name));
      },
      name, false);
  Notify(&tDocumentChange::Objects);
  return name;
}

tString tProjectDocument::DuplicateSelected() {
  EndGesture();
  const int32_t index = SelectedIndex();
  const tString name = DuplicateObject(data_.Objects, index);
  if (name.empty()) return name;  // nothing selected: nothing made
  // The step's words name the original, but the name given to Record is the copy's, which undo and
  // redo pass to the listeners as the object to select.
  Record(
      [original = data_.Objects[index].Name] {
        return QCoreApplication::translate("History", "%1 duplizieren").arg(ToQString(original));
      },
      name, false);
  Notify(&tDocumentChange::Objects);
  return name;
}

bool tProjectDocument::DeleteSelected() {
  EndGesture();
  const int32_t index = SelectedIndex();
  // Copied before the deletion, since the step needs the name after the object has gone from the
  // table.
  const tString name = index >= 0 ? data_.Objects[index].Name : tString();
  if (!DeleteObject(data_.Objects, index)) return false;
  Record(
      [name] { return QCoreApplication::translate("History", "%1 löschen").arg(ToQString(name)); },
      name, false);
  Notify(&tDocumentChange::Objects);
  return true;
}

void tProjectDocument::SetObjectEnabled(int32_t index, bool on) {
  // The index comes from the caller and not from the selection, so it is checked before anything
  // happens, even before the gesture ends.
  if (index < 0 || index >= static_cast<int32_t>(data_.Objects.size())) return;
  EndGesture();
  ::SetObjectEnabled(data_.Objects, index, on);
  const tString& name = data_.Objects[index].Name;
  // The lambda holds its own copy of the name, because the history calls it again after a change
  // of language, when the object may be renamed or gone.
  Record(
      [on, name] {
        return (on ? QCoreApplication::translate("History", "%1 einschalten")
                   : QCoreApplication::translate("History", "%1 ausschalten"))
            .arg(ToQString(name));
      },
      name, false);
  Notify(&tDocumentChange::Objects);
}

bool tProjectDocument::MoveHandle(int32_t handle, tPoint mouse, tViewSize view,
                                  tHandleCorners& corners) {
  const int32_t index = SelectedIndex();
  if (index < 0) return false;
  const tString name = data_.Objects[index].Name;
  // Held, so this leaves the step pending. Later moves of the same object give the same text and
  // name and extend the gesture: fifty moves and one EndGesture make a single step, from the state
  // before the first move to that after the last.
  Edit(
      [name] {
        return QCoreApplication::translate("History", "%1 verschieben").arg(ToQString(name));
      },
      name, true, [&] { DragHandle(data_.Objects, index, handle, mouse, view, corners); });
  Notify(&tDocumentChange::Objects);
  return true;
}

bool tProjectDocument::SetProperty(const tSliderRow& row, int32_t position, bool held) {
  const int32_t index = SelectedIndex();
  if (index < 0) return false;
  tObjects& object = data_.Objects[index];
  // Edit compares this text and the object's name with the pending ones, so moving another slider,
  // or the same one on another object, first closes the open gesture. A call with `held` false
  // takes the step at once.
  Edit([label = row.Label] { return ToQString(EditName(label)); }, object.Name, held,
       [&] { WriteSlider(object, row, position); });
  Notify(&tDocumentChange::Objects);
  return true;
}

bool tProjectDocument::SetDropMode(bool random) {
  const int32_t index = SelectedIndex();
  if (index < 0) return false;
  tObjects& object = data_.Objects[index];
  Edit([] { return QCoreApplication::translate("History", "Tropfenmodus ändern"); }, object.Name,
       false, [&] { object.DropRandom = random ? 1 : 0; });
  Notify(&tDocumentChange::Objects);
  return true;
}

void tProjectDocument::SetGridSize(int32_t n) {
  tTankSettings& tank = data_.RippleTank->Settings();
  // Both sizes must match for the call to be ignored: a 200 x 100 tank set to 200 still becomes
  // 200 x 200. Returning here also spares the listeners a Tank change when nothing is different.
  if (n < 1 || n > MaxGridSize || (tank.SizeX == n && tank.SizeY == n)) return;
  Edit([] { return ToQString(GridSizeEditName()); }, SelectedName(), false,
       [&] { tank.SizeX = tank.SizeY = n; });
  Notify(&tDocumentChange::Tank);
}

void tProjectDocument::SetTankSetting(const tTankRow& row, int32_t value, bool held) {
  // The step names the selected object, which undo selects again.
  Edit([row, value] { return ToQString(TankEditName(row, value)); }, SelectedName(), held,
       [&] { WriteTank(data_.RippleTank->Settings(), row, value); });
  Notify(&tDocumentChange::Tank);
}
