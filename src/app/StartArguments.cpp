#include "StartArguments.h"

#include <QCommandLineParser>
#include <cstdio>
#include <vector>

#include "VelmoraVersion.h"

namespace {

const QString UsageLine = QStringLiteral("Aufruf: velmora3d [Optionen] [Projektdatei]\n");
const QString HelpHint = QStringLiteral("Weitere Hinweise: velmora3d --help\n");

// Our options, in the order the help lists them.
struct tOptionText {
  QStringList names;
  QString description;
};
const std::vector<tOptionText>& OwnOptions() {
  static const std::vector<tOptionText> options = {
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an.")},
      {{QStringLiteral("v"), QStringLiteral("version")},
       QStringLiteral("Zeigt die Versionsnummer an.")},
  };
  return options;
}

// The options QGuiApplication and QApplication read from argv themselves; we
// accept them so that they reach Qt, and keep them out of the help.
const char* const QtOptionsWithValue[] = {"platform",    "platformpluginpath", "platformtheme",
                                          "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                          "qwindowicon", "qwindowtitle",       "session",
                                          "display",     "geometry",           "name",
                                          "style",       "stylesheet"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString HelpText() {
  QString text = UsageLine;
  text += QStringLiteral(
      "Velmora3D simuliert eine Wellenwanne für den Physikunterricht und zeigt das\n"
      "Wasser als bewegte 3D-Oberfläche.\n\nOptionen:\n");
  for (const tOptionText& option : OwnOptions()) {
    const QString names = QStringLiteral("-%1, --%2").arg(option.names[0], option.names[1]);
    text += QStringLiteral("  %1  %2\n").arg(names, -13).arg(option.description);
  }
  text += QStringLiteral(
      "\nArgumente:\n"
      "  Projektdatei   Ein Velmora3D-Projekt (*.velmora3d), das beim Start geöffnet\n"
      "                 wird.\n");
  return text;
}

tStartArguments UsageError(const QString& message) {
  return {tStartArguments::tAction::UsageError, QString(),
          QStringLiteral("velmora3d: ") + message + QLatin1Char('\n') + UsageLine + HelpHint};
}

// The option `name` as the user wrote it ("-x", "--name", "-name"), for messages.
QString AsWritten(const QString& name, const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (word == QLatin1String("--")) break;
    for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
      const QString written = dashes + name;
      if (word == written || word.startsWith(written + QLatin1Char('='))) return written;
    }
  }
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Why `parser` refused `arguments`, in German. QCommandLineParser names the
// unknown options; the other two refusals are a value given to a flag and a
// value option at the very end (any later word would have become its value).
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const QStringList& flagNames) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty())
    return QStringLiteral("Unbekannte Option „%1“.").arg(AsWritten(unknown.first(), arguments));
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (word == QLatin1String("--")) break;
    const qsizetype equals = word.indexOf(QLatin1Char('='));
    if (!word.startsWith(QLatin1Char('-')) || equals < 0) continue;
    QString name = word.left(equals);
    while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    if (flagNames.contains(name))
      return QStringLiteral("Die Option „%1“ nimmt keinen Wert.").arg(word.left(equals));
  }
  return QStringLiteral("Der Option „%1“ fehlt ein Wert.").arg(arguments.last());
}

}  // namespace

tStartArguments ParseStartArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform xcb" is one option with a value, as Qt reads it, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  QStringList flagNames;
  for (const tOptionText& option : OwnOptions()) {
    parser.addOption(QCommandLineOption(option.names, option.description));
    flagNames += option.names;
  }
  for (const char* name : QtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("Wert"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : QtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
    flagNames += QString::fromLatin1(name);
  }

  // An empty list has no program name for the parser to skip.
  const QStringList words =
      arguments.isEmpty() ? QStringList{QStringLiteral("velmora3d")} : arguments;
  if (!parser.parse(words)) return UsageError(ParseError(parser, words, flagNames));
  // QCommandLineParser::process answers --version before --help; so do we.
  if (parser.isSet(QStringLiteral("version")))
    return {tStartArguments::tAction::Version, QString(),
            QStringLiteral("Velmora3D %1\n").arg(QLatin1String(VelmoraVersion))};
  if (parser.isSet(QStringLiteral("help")))
    return {tStartArguments::tAction::Help, QString(), HelpText()};
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return UsageError(
        QStringLiteral("Zu viele Argumente: es lässt sich nur eine Projektdatei öffnen."));
  return {tStartArguments::tAction::Run, files.isEmpty() ? QString() : files.first(), QString()};
}

QStringList ArgumentList(int argc, char** argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list += QString::fromLocal8Bit(argv[i]);
  return list;
}

int FinishStartArguments(const tStartArguments& arguments) {
  const QByteArray text = arguments.Text.toUtf8();
  const bool error = arguments.Action == tStartArguments::tAction::UsageError;
  std::fputs(text.constData(), error ? stderr : stdout);
  std::fflush(error ? stderr : stdout);
  return error ? 2 : 0;
}
