/*
 * Tells the user where the grid forces a slit plate away from its stated measures. The plate is
 * first laid onto the grid, then its slits are planned in whole cells, and the plan is converted
 * back to tank units for comparison. Each deviation adds one line, so an empty note means that the
 * plate fits as stated.
 */
#include "SlitPlateNote.h"

#include <cmath>

#include "SlitPlateMap.h"
#include "UserTexts.h"

namespace {

// How far a mapped length may lie from the stated one and still count as it.
constexpr double SameLength = 1e-3;  // tank units

bool Differs(double mapped, float stated) {
  // The negated comparison makes a NaN count as a difference; a plain "greater than" would let it
  // pass silently.
  return !(std::fabs(mapped - static_cast<double>(stated)) <= SameLength);
}

void AddLine(std::u16string& note, const std::u16string& line) {
  if (!note.empty()) note += u"\n";
  note += line;
}

}  // namespace

std::u16string SlitPlateGridNote(const tRippleTank& tank, const tObjects& plate) {
  const tPlateLine line = PlateLineOnGrid(tank, plate);
  const tSlitPlan plan = PlanPlateSlits(plate, line.Cells, line.CellsPerUnit);
  if (plan.Count < 1)
    return tText(VELMORA_TEXT("Panels", "Kein Spalt: die Blende ist zu kurz")).Shown();
  const tText cells = tText::Verbatim(std::to_string(tank.SizeX));
  std::u16string note;
  // Whole cells rarely meet the stated length: with 2.56 cells per unit, 5 cells are 1.953 units,
  // which differs from a stated 2.0 by more than SameLength and is reported.
  const double width = plan.Width / line.CellsPerUnit;
  if (Differs(width, plate.Custom1Single))
    AddLine(note,
            tText(VELMORA_TEXT(
                      "Panels",
                      "Bei %1 Zellen je Seite: Spaltbreite %2 Einh. (%3 Zellen) statt %4 Einh."),
                  {cells, tText::Decimal(width, 2), tText::Verbatim(std::to_string(plan.Width)),
                   tText::Decimal(plate.Custom1Single, 1)})
                .Shown());
  const double spacing = plan.Spacing / line.CellsPerUnit;
  // A single slit has no neighbour, so its spacing is not compared.
  if (plan.Count > 1 && Differs(spacing, plate.Custom2Single))
    AddLine(note,
            tText(VELMORA_TEXT(
                      "Panels",
                      "Bei %1 Zellen je Seite: Spaltabstand %2 Einh. (%3 Zellen) statt %4 Einh."),
                  {cells, tText::Decimal(spacing, 2), tText::Verbatim(std::to_string(plan.Spacing)),
                   tText::Decimal(plate.Custom2Single, 1)})
                .Shown());
  const int32_t stated = StatedSlitCount(plate);
  if (plan.Count < stated)
    AddLine(note, tText(VELMORA_TEXT("Panels", "Nur %1 von %2 Spalten passen auf die Blende"),
                        {tText::Verbatim(std::to_string(plan.Count)),
                         tText::Verbatim(std::to_string(stated))})
                      .Shown());
  return note;
}
