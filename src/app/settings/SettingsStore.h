#pragma once
// The values the program keeps between runs, outside any project: whether
// the dark theme is on ("DarkMode", 0 or 1), the propagation mode
// ("PhysicsMode", "classic" or "faithful") and the fast-forward
// ("FastForward", a choice of FastForwardSteps: 1, 2, 4, 8 or 16 steps per
// pump tick, -2 or -4 for one step every second or fourth tick), the display of the
// water ("WaterDisplay") and whether the theory's predictions are drawn over
// the water ("ShowTheory", 0 or 1), whether the presentation, pictures and
// films frame the tank ("FitTank", 0 or 1), and the project files last opened or
// saved ("RecentProjects", newest first), and the window's language
// ("Language", "de" or "en"). Stored with QSettings
// (organisation "Kestrovan-Media", application "Velmora3D"). Tests point
// QSettings at a folder of their own (QSettings::setPath).
// Implemented in SettingsStore.cpp.

#include <QStringList>

#include "Intensity.h"
#include "Language.h"
#include "TarvoRecords.h"

// The stored choice; false (light) when nothing is stored or it cannot be read.
bool StoredDarkMode();
// Stores the choice; a store that cannot be written is ignored.
void StoreDarkMode(bool dark);

// The stored mode; classic when nothing (or an unknown word) is stored.
tPhysicsMode StoredPhysicsMode();
void StorePhysicsMode(tPhysicsMode mode);

// The stored display of the water ("WaterDisplay", "displacement" or
// "intensity"); the displacement when nothing (or another word) is stored.
tWaterDisplay StoredWaterDisplay();
void StoreWaterDisplay(tWaterDisplay display);

// The stored steps per tick; 1 when nothing (or another number) is stored.
int32_t StoredFastForward();
void StoreFastForward(int32_t steps);

// Whether the predictions are drawn over the water; off when nothing (or
// anything but 1) is stored.
bool StoredShowTheory();
void StoreShowTheory(bool show);
// "Wanne einpassen" ("FitTank", 0 or 1): the presentation, pictures and
// films framed to the tank.
bool StoredFitTank();
void StoreFitTank(bool fit);

// The list "Zuletzt geöffnet", newest first, at most eight paths; empty when
// nothing is stored.
QStringList StoredRecentProjects();
void StoreRecentProjects(const QStringList& paths);

// The language of the window ("Language", "de" or "en"); German when nothing
// (or another word) is stored.
tLanguage StoredLanguage();
void StoreLanguage(tLanguage language);
