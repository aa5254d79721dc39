#pragma once
// What every writer of files shares — projects, pictures, films: German
// descriptions of system errors (errno values) and the mode a new file gets
// (the writing itself: FileReplacement.h).
// Implemented in SystemFiles.cpp.

#include <sys/types.h>

#include <string>

// One sentence, e.g. "Auf dem Datenträger ist kein Platz mehr frei."
std::string SystemErrorText(int error);

// The mode a file written at `target` gets: the existing file's, so that
// replacing it keeps its rights; otherwise 0666 less the umask.
mode_t ModeForNewFile(const std::string& target);
