// The document's edits: each changes the project and records one step of
// the history, named for the user ("Wand hinzufügen", "Amplitude ändern"),
// and keeps the obstacle maps in step.

#include "ObjectPlacement.h"
#include "ProjectDocument.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// Objects and maps changed; with `listed`, the list was rebuilt too.
tDocumentChange ObjectsAndMaps(bool listed = false) {
  tDocumentChange change;
  change.Objects = change.Geometry = true;
  change.Selection = listed;
  return change;
}

// A step's name made from a pattern of the history's texts and an object's name.
tStepText AboutObject(tTextSource pattern, tString name) {
  return
      [pattern, name = std::move(name)] { return tText(pattern, {tText::Verbatim(name)}).Shown(); };
}

}  // namespace

tString tProjectDocument::AddObject(tObjectKind kind, tRandomGenerator& random,
                                    std::optional<tVector2f> place) {
  EndGesture();
  const tString name = AddDefaultObject(data_.Objects, kind, random);
  if (name.empty()) return name;
  if (place) PlaceAtClick(data_.Objects.back(), kind, *place);
  Record(AboutObject(VELMORA_TEXT("History", "%1 hinzufügen"), name), name, false);
  RedrawMaps();
  RebuildList(name);
  Notify(ObjectsAndMaps(true));
  return name;
}

tString tProjectDocument::DuplicateSelected() {
  EndGesture();
  const int32_t index = SelectedIndex();
  const tString name = DuplicateObject(data_.Objects, index);
  if (name.empty()) return name;  // nothing selected: nothing made
  Record(AboutObject(VELMORA_TEXT("History", "%1 duplizieren"), data_.Objects[index].Name), name,
         false);
  RedrawMaps();
  RebuildList(name);
  Notify(ObjectsAndMaps(true));
  return name;
}

bool tProjectDocument::DeleteSelected() {
  EndGesture();
  const int32_t index = SelectedIndex();
  const tString name = index >= 0 ? data_.Objects[index].Name : tString();
  if (!DeleteObject(data_.Objects, index)) return false;
  Record(AboutObject(VELMORA_TEXT("History", "%1 löschen"), name), name, false);
  RedrawMaps();
  RebuildList(tString());
  Notify(ObjectsAndMaps(true));
  return true;
}

void tProjectDocument::SetObjectEnabled(int32_t index, bool on) {
  if (index < 0 || index >= static_cast<int32_t>(data_.Objects.size())) return;
  EndGesture();
  ::SetObjectEnabled(data_.Objects, index, on);
  const tString& name = data_.Objects[index].Name;
  Record(AboutObject(on ? VELMORA_TEXT("History", "%1 einschalten")
                        : VELMORA_TEXT("History", "%1 ausschalten"),
                     name),
         name, false);
  RedrawMaps();
  Notify(ObjectsAndMaps());
}

bool tProjectDocument::MoveHandle(int32_t handle, tPoint mouse, tViewSize view,
                                  tHandleCorners& corners) {
  const int32_t index = SelectedIndex();
  if (index < 0) return false;
  const tString name = data_.Objects[index].Name;
  Edit(AboutObject(VELMORA_TEXT("History", "%1 verschieben"), name), name, true,
       [&] { DragHandle(data_.Objects, index, handle, mouse, view, corners); });
  pendingMaps_ = GestureOpen();  // drawn when the drag ends
  Notify(&tDocumentChange::Objects);
  return true;
}

bool tProjectDocument::SetProperty(const tSliderRow& row, int32_t position, bool held) {
  const int32_t index = SelectedIndex();
  if (index < 0) return false;
  tObjects& object = data_.Objects[index];
  Edit([label = row.Label] { return EditName(label); }, object.Name, held,
       [&] { WriteSlider(object, row, position); });
  // The walls' gaps and barriers, a mirror's shape, a slit plate's slits and
  // a prism's speed show in the waves at once, also while the thumb is held.
  tDocumentChange change;
  change.Objects = true;
  if (ShapesTheWalls(row.Field)) {
    BuildWallMap(*data_.RippleTank, data_.Objects, rasters_.Walls);
    change.Geometry = true;
  } else if (row.Field == tSliderField::Amplitude && FamilyOf(object) == tObjectFamily::Prism) {
    RedrawPrismMap();
    change.Geometry = true;
  }
  // A new start phase restarts every exciter on flat water.
  if (row.Field == tSliderField::InitPhase) ResetSimulation(*data_.RippleTank, data_.Objects);
  Notify(change);
  return true;
}

bool tProjectDocument::SetDropMode(bool random) {
  const int32_t index = SelectedIndex();
  if (index < 0) return false;
  tObjects& object = data_.Objects[index];
  Edit([] { return tText(VELMORA_TEXT("History", "Tropfenmodus ändern")).Shown(); }, object.Name,
       false, [&] { object.DropRandom = random ? 1 : 0; });
  Notify(&tDocumentChange::Objects);
  return true;
}

bool tProjectDocument::SetChoice(const tChoiceRow& row, int32_t index) {
  const int32_t selected = SelectedIndex();
  if (selected < 0) return false;
  tObjects& object = data_.Objects[selected];
  const int32_t signalBefore = object.Custom1Integer;
  Edit([label = row.Label] { return EditName(label); }, object.Name, false,
       [&] { WriteChoice(object, row, index); });
  if (row.Field == tChoiceField::Signal && object.Custom1Integer != signalBefore)
    object.PulseStep = 0;
  if (row.Field == tChoiceField::Edge) {
    // The swallowing cells are part of the wall map.
    BuildWallMap(*data_.RippleTank, data_.Objects, rasters_.Walls);
    tDocumentChange change;
    change.Objects = change.Geometry = true;
    Notify(change);
    return true;
  }
  Notify(&tDocumentChange::Objects);
  return true;
}

void tProjectDocument::SetGridSize(int32_t n) {
  tTankSettings& tank = data_.RippleTank->Settings();
  if (n < 1 || n > MaxGridSize || (tank.SizeX == n && tank.SizeY == n)) return;
  Edit([] { return GridSizeEditName(); }, SelectedName(), false,
       [&] { ChangeGridSize(data_, n, rasters_); });
  tDocumentChange change;
  change.Tank = change.Grid = change.Geometry = true;
  Notify(change);
}

void tProjectDocument::SetTankSetting(const tTankRow& row, int32_t value, bool held) {
  // The step names the selected object, which undo selects again.
  Edit([row, value] { return TankEditName(row, value); }, SelectedName(), held,
       [&] { WriteTank(data_.RippleTank->Settings(), row, value); });
  tDocumentChange change;
  change.Tank = true;
  if (row.Field == tTankField::Speed) {
    // The open water of the new speed, the prisms over it.
    tRippleTank& tank = *data_.RippleTank;
    FillSpeedMap(tank, tank.Speed);
    RedrawPrismMap();
    change.Geometry = true;
  }
  Notify(change);
}
