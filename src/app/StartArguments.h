#pragma once
// The command line of the program velmora3d, read before any QApplication
// exists: --help and --version then work without a display, and every text is
// German (QCommandLineParser::process would print English and exit with 1).
//
//   velmora3d [Optionen] [Projektdatei]
//   velmora3d --lang en ...   English for this run, whatever the settings store holds
//   velmora3d --exit-after-first-frame [Projektdatei]
//                             ends with status 0 once the window's first frame
//                             is on the screen: for timing the start-up
//
// Exit status of a run that ends here: 0 for --help and --version, 2 for a
// usage error. Qt's own options (-platform NAME, -style NAME, -reverse, ...)
// are accepted and left for QApplication, which reads them from argv itself.

#include <QString>
#include <QStringList>
#include <optional>

#include "Language.h"

struct tStartArguments {
  enum class tAction { Run, Help, Version, UsageError };
  tAction Action = tAction::Run;
  // Run: the project file to open at start; empty for none.
  QString ProjectPath;
  // Help and Version: the text for standard output. UsageError: the German
  // message for standard error. Each ends with a line break.
  QString Text;
  // Run: the language given with --lang ("de" or "en"); empty for none.
  QString Language = {};
  // Run: --exit-after-first-frame was given.
  bool ExitAfterFirstFrame = false;
};

// Reads `arguments` (the program's name first, as in argv).
tStartArguments ParseStartArguments(const QStringList& arguments);

// The language --lang names, read before the arguments are parsed, so that
// the help and the usage errors already speak it; nothing when --lang is
// missing or names no language (the parse then reports that).
std::optional<tLanguage> LanguageArgument(const QStringList& arguments);

// argv as Qt strings (the local 8-bit encoding), usable before QApplication.
QStringList ArgumentList(int argc, char** argv);

// The exit status of a run that ends after the command line (Help, Version,
// UsageError), after writing its text to standard output or standard error.
int FinishStartArguments(const tStartArguments& arguments);
