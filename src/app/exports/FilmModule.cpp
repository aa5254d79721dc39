/*
 * Opens films through a shared library found at run time. The first OpenFilm tries the paths of
 * FilmModulePlaces in order, takes the first library that resolves the entry symbol and keeps the
 * pointer in a static, so later films call it directly.
 */
#include "FilmModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "Language.h"

namespace {

// The module's entry, resolved once; a library that loads stays loaded.
tOpenFilm* LoadedEntry() {
  // A throw leaves the static uninitialised, so the next film searches again.
  static tOpenFilm* const entry = []() -> tOpenFilm* {
    QStringList reasons;
    for (const QString& place : FilmModulePlaces()) {
      // A missing file adds no reason; only a file that exists but fails to load or resolve does.
      if (!QFileInfo::exists(place)) continue;
      QLibrary module(place);
      if (auto* found = reinterpret_cast<tOpenFilm*>(module.resolve(OpenFilmEntry))) return found;
      reasons += module.errorString();
    }
    const QString shownPlaces = FilmModulePlaces().join(QStringLiteral(", "));
    throw tFilmError(FilmText(
        VELMORA_TEXT("Film", "Das Modul für Filme lässt sich nicht laden (gesucht: %1). %2"),
        {tText::Verbatim(shownPlaces.toStdString()),
         tText::Verbatim(reasons.join(QStringLiteral(" ")).toStdString())}));
  }();
  return entry;
}

}  // namespace

QStringList FilmModulePlaces() {
  const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  return {folder + QStringLiteral("libvelmora3d-film.so"),
          QFileInfo(folder + QStringLiteral(VELMORA_FILM_MODULE_FROM_BINDIR)).absoluteFilePath()};
}

std::unique_ptr<tFilm> OpenFilm(const std::string& path, const tFilmOptions& options) {
  return std::unique_ptr<tFilm>(LoadedEntry()(path, options, CurrentTextLanguage()));
}
