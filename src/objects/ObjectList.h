#pragma once
// The object list: rows of text with a check mark each, one selected row, and
// a click callback. It is never shown; it holds the current selection, which
// is the object whose Name equals the selected row's text.
// Implemented in ObjectList.cpp.

#include <cstdint>
#include <functional>
#include <vector>

#include "TarvoRecords.h"

// Row 0: the tank and the scene (no object). Note the trailing blank.
inline const tString TankRowText = u"Wellenwanne / Szene ";

class tObjectList {
 public:
  struct tRow {
    tString Text;
    bool Checked = false;
  };

  void Clear();
  void AddRow(const tString& text, bool checked);
  int32_t Count() const { return static_cast<int32_t>(rows_.size()); }
  const tRow& Row(int32_t index) const { return rows_.at(index); }
  void SetChecked(int32_t index, bool checked) { rows_.at(index).Checked = checked; }

  // -1 when no row is selected.
  int32_t SelectedRow() const { return selectedRow_; }
  // Selects `row`; -1 (or any index outside the rows) selects none.
  void SetSelectedRow(int32_t row);

  // The click handler; Click() runs it when set.
  std::function<void()> OnClick;
  void Click() const;

 private:
  std::vector<tRow> rows_;
  int32_t selectedRow_ = -1;
};

// Rebuilds the rows: the tank row (checked), then the names of every "EXCITER",
// "WALL", "PRISM" and "SCREEN" in this grouping, each group in table order,
// checked when enabled. The selection is dropped.
void UpdateObjectList(tObjectList& list, const tObjectTable& objects);

// Index of the last object named like the selected row; -1 when no row is
// selected or the row names no object (the tank row).
int32_t GetSelectedObjectIndex(const tObjectList& list, const tObjectTable& objects);

// Selects the last row whose text is the object's name (the tank row for -1),
// then runs the click handler, also when no row matched.
void SelectObjectInList(tObjectList& list, const tObjectTable& objects, int32_t objectNr);

// Selects no row, then runs the click handler.
void ClearObjectListSelection(tObjectList& list);
