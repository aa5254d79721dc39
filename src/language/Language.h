#pragma once
// The language the program speaks: German (our texts as they are written,
// Qt's own texts from qtbase_de) or English (our translation file, embedded
// as a resource, and qtbase_en). Switching installs the translators, the
// locale of numbers and the core's text hook at once; with an application
// object Qt then sends every widget QEvent::LanguageChange, so that each
// sets its texts again. Without one (the command-line tool) only the core's
// texts and QCoreApplication::translate's lookups through our translator
// follow. Implemented in Language.cpp.

#include <QString>
#include <optional>

#include "UserTexts.h"

enum class tLanguage { German, English };

// "de" and "en"; nothing for any other word.
std::optional<tLanguage> LanguageFromCode(const QString& code);
QString LanguageCode(tLanguage language);

// Makes `language` the program's language. False when a translation could
// not be loaded (Qt's own texts then stay as they are; ours is embedded).
bool UseLanguage(tLanguage language);
tLanguage CurrentLanguage();

// The current language's translation of one of our texts: the Qt side of the
// core's texts (UserTexts.h).
QString Shown(const tText& text);
// A piece shown as it is in every language (a file name, an option).
tText Verbatim(const QString& text);
// A German table text of `context` (VELMORA_TEXT16) in the current language.
QString Translated(const char* context, const tString& german);
