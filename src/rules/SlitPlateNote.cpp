#include "SlitPlateNote.h"

#include <cmath>

#include "SlitPlateMap.h"
#include "UserTexts.h"

namespace {

// How far a mapped length may lie from the stated one and still count as it.
constexpr double SameLength = 1e-3;  // tank units

bool Differs(double mapped, float stated) {
  return !(std::fabs(mapped - static_cast<double>(stated)) <= SameLength);
}

void AddLine(std::u16string& note, const std::u16string& line) {
  if (!note.empty()) note += u"\n";
  note += line;
}

tText Whole(int64_t n) { return tText::Verbatim(std::to_string(n)); }

// A line for a length the grid holds as `mapped` cells of `tank`'s grid,
// `cellsPerUnit` to the tank unit, where `stated` tank units were asked
// for; nothing where they are the same. `pattern` takes the cells per
// side, the mapped length, its cells and the stated length.
void AddLengthLine(std::u16string& note, tTextSource pattern, const tRippleTank& tank,
                   int32_t mapped, double cellsPerUnit, float stated) {
  const double units = mapped / cellsPerUnit;
  if (!Differs(units, stated)) return;
  AddLine(note, tText(pattern, {Whole(tank.SizeX), tText::Decimal(units, 2), Whole(mapped),
                                tText::Decimal(stated, 1)})
                    .Shown());
}

}  // namespace

std::u16string SlitPlateGridNote(const tRippleTank& tank, const tObjects& plate) {
  const tPlateLine line = PlateLineOnGrid(tank, plate);
  const tSlitPlan plan = PlanPlateSlits(plate, line.Cells, line.CellsPerUnit);
  if (plan.Count < 1)
    return tText(VELMORA_TEXT("Panels", "Kein Spalt: die Blende ist zu kurz")).Shown();
  std::u16string note;
  AddLengthLine(
      note,
      VELMORA_TEXT("Panels",
                   "Bei %1 Zellen je Seite: Spaltbreite %2 Einh. (%3 Zellen) statt %4 Einh."),
      tank, plan.Width, line.CellsPerUnit, plate.Custom1Single);
  if (plan.Count > 1)
    AddLengthLine(
        note,
        VELMORA_TEXT("Panels",
                     "Bei %1 Zellen je Seite: Spaltabstand %2 Einh. (%3 Zellen) statt %4 Einh."),
        tank, plan.Spacing, line.CellsPerUnit, plate.Custom2Single);
  const int32_t stated = StatedSlitCount(plate);
  if (plan.Count < stated)
    AddLine(note, tText(VELMORA_TEXT("Panels", "Nur %1 von %2 Spalten passen auf die Blende"),
                        {Whole(plan.Count), Whole(stated)})
                      .Shown());
  return note;
}
