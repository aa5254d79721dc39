/*
 * Rebuilds the rows from the object table and turns the selected row back into an object index by
 * comparing names, since a row stores no index. A rebuild drops the selection without running the
 * click handler; the two selection functions do run it.
 */
#include "ObjectList.h"

#include "ObjectKinds.h"
#include "UTarvoObjectProcedures.h"

void tObjectList::Clear() {
  rows_.clear();
  selectedRow_ = -1;
}

void tObjectList::AddRow(const tString& text, bool checked) { rows_.push_back({text, checked}); }

void tObjectList::SetSelectedRow(int32_t row) {
  selectedRow_ = (row >= 0 && row < Count()) ? row : -1;
}

void tObjectList::Click() const {
  if (OnClick) OnClick();
}

void UpdateObjectList(tObjectList& list, const tObjectTable& objects) {
  list.Clear();
  list.AddRow(TankRowText, true);
  for (const tObjectFamily family :
       {tObjectFamily::Exciter, tObjectFamily::Wall, tObjectFamily::Prism, tObjectFamily::Screen}) {
    // One pass per family makes the grouping. An object of Unknown family gets no row.
    for (const tObjects& object : objects)
      if (FamilyOf(object) == family) list.AddRow(object.Name, ShowsEnabled(object));
  }
}

int32_t GetSelectedObjectIndex(const tObjectList& list, const tObjectTable& objects) {
  if (list.SelectedRow() < 0) return -1;
  return GetObjectIndexByName(objects, list.Row(list.SelectedRow()).Text);
}

void SelectObjectInList(tObjectList& list, const tObjectTable& objects, int32_t objectNr) {
  const tString target = objectNr == -1 ? TankRowText : objects[objectNr].Name;
  // Without a match the earlier selection stays.
  for (int32_t row = 0; row < list.Count(); ++row)
    if (list.Row(row).Text == target) list.SetSelectedRow(row);
  list.Click();
}

void ClearObjectListSelection(tObjectList& list) {
  list.SetSelectedRow(-1);
  list.Click();
}
