/*
 * Keeps single values between runs, one key each, in a settings store opened anew for every
 * access, so no state is shared between calls. The readers take a value through Store and turn a
 * missing or unusable one into a default; the writers all go through Write. Modes and the language
 * are stored as words, switches as 0 or 1.
 */
#include "SettingsStore.h"

#include <QSettings>

#include "PhysicsMode.h"
#include "RecentFiles.h"
#include "SettingsRules.h"

namespace {

QSettings Store() {
  // QSettings can be neither copied nor moved: the returned temporary is built directly in the
  // caller, and a named local returned here would not compile.
  return QSettings(QStringLiteral("Kestrovan-Media"), QStringLiteral("Velmora3D"));
}

// Writes now; an error (no rights, a full disk) changes nothing else.
void Write(const QString& key, const QVariant& value) {
  QSettings store = Store();
  store.setValue(key, value);
  store.sync();
}

}  // namespace

// Only 1 means on: text that is no number becomes 0 in toInt, and a stored 2 also reads as off.
bool StoredDarkMode() { return Store().value(QStringLiteral("DarkMode"), 0).toInt() == 1; }

void StoreDarkMode(bool dark) { Write(QStringLiteral("DarkMode"), dark ? 1 : 0); }

tPhysicsMode StoredPhysicsMode() {
  const std::string key = Store().value(QStringLiteral("PhysicsMode")).toString().toStdString();
  return PhysicsModeFromKey(key).value_or(tPhysicsMode::Classic);
}

void StorePhysicsMode(tPhysicsMode mode) {
  Write(QStringLiteral("PhysicsMode"),
        QString::fromLatin1(PhysicsModeKey(mode).data(),
                            static_cast<qsizetype>(PhysicsModeKey(mode).size())));
}

int32_t StoredFastForward() {
  // The default 1 covers only a missing key; text that is no number arrives as 0 and is left to
  // ValidFastForward.
  return ValidFastForward(Store().value(QStringLiteral("FastForward"), 1).toInt());
}

void StoreFastForward(int32_t steps) { Write(QStringLiteral("FastForward"), steps); }

tWaterDisplay StoredWaterDisplay() {
  return WaterDisplayFromKey(
      Store().value(QStringLiteral("WaterDisplay")).toString().toStdString());
}

void StoreWaterDisplay(tWaterDisplay display) {
  Write(QStringLiteral("WaterDisplay"), QString::fromLatin1(WaterDisplayKey(display)));
}

bool StoredShowTheory() { return Store().value(QStringLiteral("ShowTheory"), 0).toInt() == 1; }

void StoreShowTheory(bool show) { Write(QStringLiteral("ShowTheory"), show ? 1 : 0); }

bool StoredFitTank() { return Store().value(QStringLiteral("FitTank"), 0).toInt() == 1; }

void StoreFitTank(bool fit) { Write(QStringLiteral("FitTank"), fit ? 1 : 0); }

// The list is cleaned here, on reading; StoreRecentProjects writes its paths as given.
QStringList StoredRecentProjects() {
  std::vector<std::string> stored;
  for (const QString& path : Store().value(QStringLiteral("RecentProjects")).toStringList())
    stored.push_back(path.toStdString());
  QStringList list;
  for (const std::string& path : CleanRecentFiles(stored)) list << QString::fromStdString(path);
  return list;
}

void StoreRecentProjects(const QStringList& paths) {
  Write(QStringLiteral("RecentProjects"), paths);
}

tLanguage StoredLanguage() {
  return LanguageFromCode(Store().value(QStringLiteral("Language")).toString())
      .value_or(tLanguage::German);
}

void StoreLanguage(tLanguage language) {
  Write(QStringLiteral("Language"), LanguageCode(language));
}
