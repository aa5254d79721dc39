#pragma once
// The rules of the measuring ruler, without widgets: what a ruler from tank
// point A to B reads (length in tank units and in cells, in wavelengths of
// one periodic exciter, its angle) and the German label that shows it. The
// ruler is view state: nothing here touches the project.
// Implemented in RulerRules.cpp.

#include <cstdint>
#include <optional>
#include <string>

#include "TarvoMath.h"
#include "TarvoRecords.h"

// A ruler as the views draw it: its ends in tank coordinates (0..100, y as
// the tank counts it, i.e. downwards on the top view) and its label.
struct tRulerLine {
  tVector2f From;
  tVector2f To;
  std::u16string Label;

  bool operator==(const tRulerLine&) const = default;
};

struct tRulerReading {
  double Length = 0.0;  // tank units
  double Cells = 0.0;   // Length x N / 100 on an N x N grid
  // Length in wavelengths of the measuring exciter; nothing without one.
  std::optional<double> Wavelengths;
  // Degrees in (-180, 180]: the direction from A to B against the x axis,
  // counter-clockwise as the top view shows it (its y axis points down, so a
  // ruler drawn up and to the right reads a positive angle). 0 for a ruler of
  // zero length.
  double Angle = 0.0;
};

// The index of the exciter whose wavelength the ruler counts: the selected
// object when it is a point or line exciter (switched on or not: the user
// asked for that one); else the first point or line exciter that takes part
// in the tank, when all that take part make waves of one length in `tank`
// (one frequency in one water: two sources of a double-source experiment).
// Nothing when their wavelengths differ and none is selected, or for none.
// `selected` is an index into `objects`, -1 for no selection.
std::optional<int32_t> RulerExciter(const tRippleTank& tank, const tObjectTable& objects,
                                    int32_t selected);

// The wavelength in cells of that exciter in the tank's mode (the core's one
// wavelength law); nothing when there is no such exciter or it makes no
// travelling wave.
std::optional<double> RulerWavelength(const tRippleTank& tank, const tObjectTable& objects,
                                      int32_t selected);

// The reading of a ruler from `from` to `to` on a grid of `gridSize` cells a
// side, with the wave `wavelengthCells` cells long (nothing, or not above 0:
// no wavelength count).
tRulerReading ReadRuler(tVector2f from, tVector2f to, int32_t gridSize,
                        std::optional<double> wavelengthCells);

// The label, German with a decimal comma, the parts joined by " · ":
// "12,5 Einh. · 25,0 Zellen · 2,13 λ · 30,0°"; the λ part only with a
// wavelength. Length, cells and angle to one decimal, wavelengths to two;
// a value that rounds to zero shows without a minus sign.
std::u16string RulerLabel(const tRulerReading& reading);

// All of it for the current scene: the ends and the label of a ruler from
// `from` to `to` on `tank` with `objects` and the selection `selected`.
tRulerLine MeasureRuler(tVector2f from, tVector2f to, const tRippleTank& tank,
                        const tObjectTable& objects, int32_t selected);
