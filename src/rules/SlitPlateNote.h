#pragma once
// The line under a slit plate's panel that says what the grid makes of its
// stated values: the slits are whole cells, so on a coarse grid or a slanted
// plate their width and spacing differ from what the sliders state, and a row
// of slits longer than the plate loses its outer ones (SlitPlate.h).
// Implemented in SlitPlateNote.cpp.

#include <string>

#include "TarvoRecords.h"

// Empty while the grid holds the slits as stated (within a thousandth of a
// tank unit); else one line for each value that differs, in the current
// language: "Bei 137 Zellen je Seite: Spaltbreite 2,92 Einh. (4 Zellen)
// statt 3,0 Einh.", "... Spaltabstand ...", "Nur 2 von 3 Spalten passen auf
// die Blende", "Kein Spalt: die Blende ist zu kurz".
std::u16string SlitPlateGridNote(const tRippleTank& tank, const tObjects& plate);
