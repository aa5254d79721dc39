#pragma once
// German descriptions of system errors (errno values), for the messages of
// whatever reads or writes files: projects, pictures, films.
// Implemented in SystemErrors.cpp.

#include <string>

// One sentence, e.g. "Auf dem Datenträger ist kein Platz mehr frei."
std::string SystemErrorText(int error);
