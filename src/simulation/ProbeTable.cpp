/*
 * Builds the CSV text from the probes' traces. ProbeTable joins the header and one line per step,
 * and header and lines both walk Numbers(), which keeps their columns in the same order.
 */
#include "ProbeTable.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "AmplitudeUnit.h"
#include "FloatText.h"

std::string ProbeTableHeader(const tProbes& probes) {
  std::string header = "Schritt,Zeit";
  for (int32_t number : probes.Numbers()) {
    // To a tenth of a tank unit, as a teacher reads a position.
    const tVector2f at = probes.Position(number);
    char place[64];
    std::snprintf(place, sizeof place, " x=%.1f y=%.1f", static_cast<double>(at.x),
                  static_cast<double>(at.y));
    header += ",Messpunkt " + std::to_string(number) + place + " (" + GridValueUnitLabel + ")";
  }
  return header + "\n";
}

std::string ProbeTableLine(const tProbes& probes, uint64_t step, uint32_t msPerStep) {
  // Step 100 at 26 ms a step reads 2.6 seconds.
  const double seconds = static_cast<double>(step) * msPerStep / 1000.0;
  std::string line = std::to_string(step) + "," + FloatText(static_cast<float>(seconds));
  for (int32_t number : probes.Numbers()) {
    // The comma is written even when the height is missing, so later columns stay under their
    // headings.
    line += ",";
    if (const std::optional<float> height = probes.Trace(number).At(step))
      line += FloatText(*height);
  }
  return line + "\n";
}

std::string ProbeTable(const tProbes& probes, uint32_t msPerStep) {
  std::string table = ProbeTableHeader(probes);
  // Starting with first above last marks the empty case: if no trace holds a height, the test
  // below returns the header alone.
  uint64_t first = std::numeric_limits<uint64_t>::max(), last = 0;
  for (int32_t number : probes.Numbers()) {
    const tProbeTrace& trace = probes.Trace(number);
    if (trace.Empty()) continue;
    first = std::min(first, trace.FirstStep());
    last = std::max(last, trace.LastStep());
  }
  if (first > last) return table;  // nothing recorded yet
  for (uint64_t step = first; step <= last; ++step)
    table += ProbeTableLine(probes, step, msPerStep);
  return table;
}
