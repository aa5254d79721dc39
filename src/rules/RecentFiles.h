#pragma once
// The list "Zuletzt geöffnet": the project files last opened or saved,
// newest first, each once, at most eight. A plain list of paths; the window
// keeps it in the settings store and shows it as a menu.
// Implemented in RecentFiles.cpp.

#include <string>
#include <vector>

inline constexpr size_t MaxRecentFiles = 8;

// `list` with `path` moved (or put) in front; the oldest beyond eight drop
// out. Paths are compared as given: the caller makes them absolute.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);

// `list` without `path`.
std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path);

// What a stored list may hold: no empty entries, no repeats, at most eight.
std::vector<std::string> CleanRecentFiles(const std::vector<std::string>& stored);
