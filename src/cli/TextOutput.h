#pragma once
// Text forms of the program's data for the headless tool: numbers that read
// back exactly, JSON of a loaded project, and grids as CSV.
// Implemented in TextOutput.cpp.

#include <string>

#include "FloatText.h"  // FloatText, the form of every number written
#include "Theory.h"
#include "UTarvoData.h"

// A JSON string literal of a UTF-16 string (lone surrogates as \u escapes).
std::string JsonString(const tString& text);

// The loaded project as one JSON object with "tank", "scene" and "objects".
std::string ProjectJson(const tProgramData& data);

// A grid of the tank as CSV: SizeY lines (y = 0 first) of SizeX values (x = 0 first).
std::string GridCsv(const tRippleTank& tank, const tTankGrid<float>& grid);
std::string GridCsv(const tRippleTank& tank, const tTankGrid<int32_t>& grid);
// The intensity (Intensity.h), the root mean square height of every cell, in
// the same layout and number form.
std::string IntensityCsv(const tRippleTank& tank);

// The theory's predictions (Theory.h) as JSON: "wavelengths", per periodic
// exciter its object index, name, wavelength in tank units (a pulse's is its
// carrier's) and signal ("continuous", "pulse", "packet"), and "lines",
// each with its kind ("nodal", "maximum", "minimum", "ray"), m, label (the
// caller predicts in German: the file is the same in every language) and
// points [x, y] in tank coordinates; every number reads back exactly.
std::string TheoryJson(const tTheory& theory, const tObjectTable& objects);
