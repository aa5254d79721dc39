/*
 * Turns a plate's stored slit count, width and spacing into whole cells of a line. PlanPlateSlits
 * scales the record to cells and PlanSlits fits and centres the row; InSlit and PlatePieces then
 * read that plan. PlatePieces needs the cell count the plan was made with, or its fractions shift.
 */
#include "SlitPlate.h"

#include <algorithm>
#include <cmath>

#include "TarvoRounding.h"

namespace {

// `value` rounded half to even into 0..limit; not-a-number gives 0.
int64_t CellsOf(double value, int64_t limit) {
  // NaN would pass through the clamp, whose comparisons are all false.
  if (std::isnan(value)) return 0;
  return RoundHalfEven(std::clamp(value, 0.0, static_cast<double>(limit)));
}

}  // namespace

int32_t StatedSlitCount(const tObjects& plate) {
  return std::clamp(plate.Custom1Integer, MinSlits, MaxSlits);
}

tSlitPlan PlanSlits(int64_t cells, int32_t count, double width, double spacing) {
  // The slits lie between the two end cells, which stay wall.
  const int64_t room = cells - 2;
  if (room < 1 || count < 1) return {};
  const int64_t slitWidth = std::clamp<int64_t>(CellsOf(width, room), 1, room);
  const int64_t apart = std::max(CellsOf(spacing, room), slitWidth + 1);
  // As many as fit: (n - 1) apart + width <= room.
  const int64_t fit = (room - slitWidth) / apart + 1;
  // With 21 cells, width 3, spacing 8 and count 5, three fit: span 19, first cell 1.
  const int64_t n = std::min<int64_t>(count, fit);
  const int64_t span = (n - 1) * apart + slitWidth;
  return {static_cast<int32_t>(n), static_cast<int32_t>(slitWidth), static_cast<int32_t>(apart),
          (cells - span) / 2};
}

tSlitPlan PlanPlateSlits(const tObjects& plate, int64_t cells, double cellsPerUnit) {
  return PlanSlits(cells, StatedSlitCount(plate),
                   static_cast<double>(plate.Custom1Single) * cellsPerUnit,
                   static_cast<double>(plate.Custom2Single) * cellsPerUnit);
}

bool InSlit(const tSlitPlan& plan, int64_t cell) {
  // Cells before the row must leave here: division truncates towards zero, so they could pass as
  // slit 0.
  if (plan.Count < 1 || cell < plan.First) return false;
  const int64_t from = cell - plan.First;
  const int64_t slit = from / plan.Spacing;
  return slit < plan.Count && from % plan.Spacing < plan.Width;
}

std::vector<tPlatePiece> PlatePieces(const tSlitPlan& plan, int64_t cells) {
  if (cells < 2 || plan.Count < 1) return {{0, 1}};
  const double steps = static_cast<double>(cells - 1);
  // Edges lie half a cell before `edge`: cell 5 of 21 gives 4.5 / 20 = 0.225.
  const auto at = [&](int64_t edge) { return (static_cast<double>(edge) - 0.5) / steps; };
  std::vector<tPlatePiece> pieces;
  double from = 0;
  for (int64_t i = 0; i < plan.Count; ++i) {
    const int64_t first = plan.First + i * plan.Spacing;
    pieces.push_back({from, at(first)});
    from = at(first + plan.Width);
  }
  pieces.push_back({from, 1});
  return pieces;
}
