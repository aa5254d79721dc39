#pragma once
// The probes' heights as a CSV table for a lab report: the header line
// "Schritt,Zeit,Messpunkt 1,..." (a column per probe, named by its number),
// then one line per step: the step since the water restarted, its simulated
// time in seconds, and each probe's height (empty where the probe has none
// at that step). Numbers in the shortest form that reads back exactly, as the
// other tables. UTF-8, lines end with "\n".
// Implemented in ProbeTable.cpp.

#include <cstdint>
#include <string>

#include "Probes.h"

std::string ProbeTableHeader(const tProbes& probes);

// The line of `step` from what the probes keep.
std::string ProbeTableLine(const tProbes& probes, uint64_t step, uint32_t msPerStep);

// The header and a line for every step any probe keeps, oldest first.
std::string ProbeTable(const tProbes& probes, uint32_t msPerStep);
