#include "StartArguments.h"

#include <QCommandLineParser>
#include <cstdio>
#include <vector>

#include "Language.h"
#include "VelmoraVersion.h"

namespace {

// The texts are made when needed: main chooses the language first.
QString Text(tTextSource source, const QStringList& args = {}) {
  std::vector<tText> pieces;
  for (const QString& arg : args) pieces.push_back(Verbatim(arg));
  return Shown(tText(source, std::move(pieces)));
}

QString UsageLine() {
  return Text(VELMORA_TEXT("StartArguments", "Aufruf: velmora3d [Optionen] [Projektdatei]\n"));
}
QString HelpHint() {
  return Text(VELMORA_TEXT("StartArguments", "Weitere Hinweise: velmora3d --help\n"));
}

// Our options, in the order the help lists them: a flag has a short and a
// long name or a long name alone, an option with a value only a long one.
struct tOptionText {
  QStringList names;
  tTextSource description;
  QString valueName = {};  // empty for a flag
};
const std::vector<tOptionText>& OwnOptions() {
  static const std::vector<tOptionText> options = {
      {{QStringLiteral("h"), QStringLiteral("help")},
       VELMORA_TEXT("StartArguments", "Zeigt diese Hilfe an.")},
      {{QStringLiteral("v"), QStringLiteral("version")},
       VELMORA_TEXT("StartArguments", "Zeigt die Versionsnummer an.")},
      {{QStringLiteral("lang")},
       VELMORA_TEXT("StartArguments", "Sprache der Oberfläche: de (Deutsch) oder en (English)."),
       QStringLiteral("de|en")},
      {{QStringLiteral("exit-after-first-frame")},
       VELMORA_TEXT("StartArguments",
                    "Endet, sobald das erste Bild gezeigt ist (misst den Start).")},
  };
  return options;
}

QString ShownNames(const tOptionText& option) {
  if (!option.valueName.isEmpty())
    return QStringLiteral("    --%1 %2").arg(option.names[0], option.valueName);
  if (option.names.size() == 1) return QStringLiteral("    --%1").arg(option.names[0]);
  return QStringLiteral("-%1, --%2").arg(option.names[0], option.names[1]);
}

// One option's lines of the help: its names in a column of 16 characters and
// its description beside them, or below them when the names are wider.
QString HelpLines(const tOptionText& option) {
  constexpr int NameColumn = 16;
  const QString names = ShownNames(option);
  const QString description = Text(option.description);
  if (names.size() <= NameColumn)
    return QStringLiteral("  %1  %2\n").arg(names, -NameColumn).arg(description);
  return QStringLiteral("  %1\n  %2  %3\n")
      .arg(names, QString(NameColumn, QLatin1Char(' ')), description);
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
  QString text = UsageLine();
  text += Text(
      VELMORA_TEXT("StartArguments",
                   "Velmora3D simuliert eine Wellenwanne für den Physikunterricht und zeigt das\n"
                   "Wasser als bewegte 3D-Oberfläche.\n\nOptionen:\n"));
  for (const tOptionText& option : OwnOptions()) text += HelpLines(option);
  text +=
      Text(VELMORA_TEXT("StartArguments",
                        "\nArgumente:\n"
                        "  Projektdatei      Ein Velmora3D-Projekt (*.velmora3d), das beim Start\n"
                        "                    geöffnet wird.\n"));
  return text;
}

tStartArguments UsageError(const QString& message) {
  return {tStartArguments::tAction::UsageError, QString(),
          QStringLiteral("velmora3d: ") + message + QLatin1Char('\n') + UsageLine() + HelpHint()};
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
    return Text(VELMORA_TEXT("StartArguments", "Unbekannte Option „%1“."),
                {AsWritten(unknown.first(), arguments)});
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (word == QLatin1String("--")) break;
    const qsizetype equals = word.indexOf(QLatin1Char('='));
    if (!word.startsWith(QLatin1Char('-')) || equals < 0) continue;
    QString name = word.left(equals);
    while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    if (flagNames.contains(name))
      return Text(VELMORA_TEXT("StartArguments", "Die Option „%1“ nimmt keinen Wert."),
                  {word.left(equals)});
  }
  return Text(VELMORA_TEXT("StartArguments", "Der Option „%1“ fehlt ein Wert."),
              {arguments.last()});
}

}  // namespace

tStartArguments ParseStartArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform xcb" is one option with a value, as Qt reads it, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  QStringList flagNames;
  for (const tOptionText& option : OwnOptions()) {
    if (option.valueName.isEmpty()) {
      parser.addOption(QCommandLineOption(option.names));
      flagNames += option.names;
    } else {
      parser.addOption(QCommandLineOption(option.names, QString(), option.valueName));
    }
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
  const QString language = parser.value(QStringLiteral("lang"));
  if (parser.isSet(QStringLiteral("lang")) && !LanguageFromCode(language))
    return UsageError(
        Text(VELMORA_TEXT("StartArguments", "Unbekannte Sprache „%1“: möglich sind de und en."),
             {language}));
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return UsageError(Text(VELMORA_TEXT(
        "StartArguments", "Zu viele Argumente: es lässt sich nur eine Projektdatei öffnen.")));
  return {tStartArguments::tAction::Run, files.isEmpty() ? QString() : files.first(), QString(),
          language, parser.isSet(QStringLiteral("exit-after-first-frame"))};
}

std::optional<tLanguage> LanguageArgument(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (word == QLatin1String("--")) break;
    for (const QString& written : {QStringLiteral("--lang"), QStringLiteral("-lang")}) {
      if (word == written && i + 1 < arguments.size()) return LanguageFromCode(arguments[i + 1]);
      if (word.startsWith(written + QLatin1Char('=')))
        return LanguageFromCode(word.mid(written.size() + 1));
    }
  }
  return std::nullopt;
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
