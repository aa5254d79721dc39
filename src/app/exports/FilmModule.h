#pragma once
// The window's films come from the film module (Film.h), loaded at the first
// film and kept for the rest of the run. It is looked for beside the program
// (the build tree; the test and benchmark programs get a copy beside them)
// and where the package installs it.
// Implemented in FilmModule.cpp.

#include <QStringList>
#include <memory>
#include <string>

#include "Film.h"

// The places looked in, first to last.
QStringList FilmModulePlaces();

// Opens a film through the module, in the current language. Throws
// tFilmError: the film's own errors, or in German why no module loads.
std::unique_ptr<tFilm> OpenFilm(const std::string& path, const tFilmOptions& options);
