#pragma once
// What every reader and writer of files shares — projects, pictures, films:
// German descriptions of system errors (errno values), the mode a new file
// gets and opening a file to read (the writing itself: FileReplacement.h).
// Paths are UTF-8 on every system.
// Implemented in SystemFiles.cpp; the system's part in PosixFiles.cpp or
// WindowsFiles.cpp.

#include <sys/types.h>

#include <string>

// One sentence, e.g. "Auf dem Datenträger ist kein Platz mehr frei."
std::string SystemErrorText(int error);

// The mode a file written at `target` gets: the existing file's, so that
// replacing it keeps its rights; otherwise 0666 less the umask.
mode_t ModeForNewFile(const std::string& target);

// Opens the file `path` to read its bytes as they are (binary, never
// inherited by a child process; a named pipe does not block). A descriptor,
// or -1 with errno set.
int OpenForReading(const std::string& path);

#if defined(_WIN32)
// Wide text from the system (a path, a program's argument) as UTF-8.
std::string Utf8OfWide(const std::wstring& wide);
#endif
