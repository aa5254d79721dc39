#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "QtStrings.h"

namespace {

tLanguage Current = tLanguage::German;

// Our English texts, loaded once and never changed afterwards, so that the
// core's hook may read it from any thread.
QTranslator& OurEnglish() {
  static QTranslator* const translator = [] {
    auto* english = new QTranslator;  // lives as long as the program
    // Embedded, so it loads; should it not, the texts stay German and
    // UseLanguage reports it (isEmpty).
    [[maybe_unused]] const bool loaded = english->load(QStringLiteral(":/i18n/velmora3d_en.qm"));
    return english;
  }();
  return *translator;
}

std::string TranslateToEnglish(const char* context, const char* german) {
  return OurEnglish().translate(context, german).toStdString();
}

// Qt's own texts of the current language, installed while it is in use.
std::unique_ptr<QTranslator>& QtTexts() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

bool InstallQtTexts(tLanguage language) {
  auto translator = std::make_unique<QTranslator>();
  const QString name =
      language == tLanguage::German ? QStringLiteral("qtbase_de") : QStringLiteral("qtbase_en");
  const bool loaded = translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (QtTexts()) QCoreApplication::removeTranslator(QtTexts().get());
  QtTexts().reset();
  if (!loaded) return false;
  QCoreApplication::installTranslator(translator.get());
  QtTexts() = std::move(translator);
  return true;
}

}  // namespace

std::optional<tLanguage> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("de")) return tLanguage::German;
  if (code == QLatin1String("en")) return tLanguage::English;
  return std::nullopt;
}

QString LanguageCode(tLanguage language) {
  return language == tLanguage::German ? QStringLiteral("de") : QStringLiteral("en");
}

bool UseLanguage(tLanguage language) {
  const bool english = language == tLanguage::English;
  Current = language;
  QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                              : QLocale(QLocale::German, QLocale::Germany));
  SetTextLanguage(english ? tTextLanguage{&TranslateToEnglish, u'.'} : tTextLanguage{});
  bool complete = !english || !OurEnglish().isEmpty();
  if (QCoreApplication::instance()) {
    // Ours first: the last one installed is asked first, and Qt's own texts
    // never hide ours.
    if (english) {
      QCoreApplication::installTranslator(&OurEnglish());
    } else {
      QCoreApplication::removeTranslator(&OurEnglish());
    }
    complete = InstallQtTexts(language) && complete;
  }
  return complete;
}

tLanguage CurrentLanguage() { return Current; }

QString Shown(const tText& text) { return ToQString(text.Shown()); }

tText Verbatim(const QString& text) { return tText::Verbatim(FromQString(text)); }

QString Translated(const char* context, const tString& german) {
  return ToQString(ShownText(context, german));
}
