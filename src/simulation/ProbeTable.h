#pragma once
// The probes' heights as a CSV table for a lab report: the header line
// "Schritt,Zeit,Messpunkt 1 x=45.0 y=50.0 (mAE),..." (a column per probe,
// named by its number, where it stands in tank units to a tenth and the unit
// of its heights),
// then one line per step: the step since
// the water restarted, its simulated time in seconds, and each probe's height
// (empty where the probe has none at that step) in the grids' own numbers,
// thousandths of the amplitude unit (AmplitudeUnit.h), as --height-csv
// writes them. Numbers in the shortest form that reads back exactly, as the
// other tables. The same in every language. UTF-8, lines end with "\n".
// Implemented in ProbeTable.cpp.

#include <cstdint>
#include <string>

#include "Probes.h"

std::string ProbeTableHeader(const tProbes& probes);

// The line of `step` from what the probes keep.
std::string ProbeTableLine(const tProbes& probes, uint64_t step, uint32_t msPerStep);

// The header and a line for every step any probe keeps, oldest first.
std::string ProbeTable(const tProbes& probes, uint32_t msPerStep);
