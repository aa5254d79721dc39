#pragma once
// The one value the program keeps between runs: whether the dark theme is on.
// Stored with QSettings (organisation "Kestrovan-Media", application
// "Velmora3D") under "DarkMode" as 0 or 1. Tests point QSettings at a folder
// of their own (QSettings::setPath).
// Implemented in ThemeStore.cpp.

// The stored choice; false (light) when nothing is stored or it cannot be read.
bool StoredDarkMode();
// Stores the choice; a store that cannot be written is ignored.
void StoreDarkMode(bool dark);
