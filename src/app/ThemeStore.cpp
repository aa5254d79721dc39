#include "ThemeStore.h"

#include <QSettings>

namespace {
QSettings Store() {
  return QSettings(QStringLiteral("Kestrovan-Media"), QStringLiteral("Velmora3D"));
}
}  // namespace

bool StoredDarkMode() { return Store().value(QStringLiteral("DarkMode"), 0).toInt() == 1; }

void StoreDarkMode(bool dark) {
  QSettings store = Store();
  store.setValue(QStringLiteral("DarkMode"), dark ? 1 : 0);
  store.sync();  // written now; an error (no rights, a full disk) changes nothing else
}
