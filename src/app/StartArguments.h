#pragma once
// The command line of the program velmora3d, read before any QApplication
// exists: --help and --version then work without a display, and every text is
// German (QCommandLineParser::process would print English and exit with 1).
//
//   velmora3d [Optionen] [Projektdatei]
//
// Exit status of a run that ends here: 0 for --help and --version, 2 for a
// usage error. Qt's own options (-platform NAME, -style NAME, -reverse, ...)
// are accepted and left for QApplication, which reads them from argv itself.

#include <QString>
#include <QStringList>

struct tStartArguments {
  enum class tAction { Run, Help, Version, UsageError };
  tAction Action = tAction::Run;
  // Run: the project file to open at start; empty for none.
  QString ProjectPath;
  // Help and Version: the text for standard output. UsageError: the German
  // message for standard error. Each ends with a line break.
  QString Text;
};

// Reads `arguments` (the program's name first, as in argv).
tStartArguments ParseStartArguments(const QStringList& arguments);

// argv as Qt strings (the local 8-bit encoding), usable before QApplication.
QStringList ArgumentList(int argc, char** argv);

// The exit status of a run that ends after the command line (Help, Version,
// UsageError), after writing its text to standard output or standard error.
int FinishStartArguments(const tStartArguments& arguments);
