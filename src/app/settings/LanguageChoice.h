#pragma once
// Which language the program speaks: --lang for one run, otherwise the
// settings store's choice; the settings panel changes and stores it.
// Implemented in LanguageChoice.cpp.

#include <QStringList>

#include "Language.h"

// The language of a run started with `arguments` (argv, program name first).
tLanguage StartLanguage(const QStringList& arguments);

// Switches the running program to `language` at once and keeps the choice
// for the next start.
void ChooseLanguage(tLanguage language);
