/*
 * Takes a path chosen in the menu through the question, then a check of the disk, and only then to
 * the opener.
 */
#include "RecentProjects.h"

#include <QFileInfo>

#include "Language.h"
#include "RecentMenu.h"

tRecentProjects::tRecentProjects(tRecentMenu& menu, std::function<bool()> confirm,
                                 std::function<bool(const QString& path)> open,
                                 std::function<void(const QString& message)> showError)
    : menu_(menu),
      confirm_(std::move(confirm)),
      open_(std::move(open)),
      showError_(std::move(showError)) {
  // The handler keeps this object's address, so the object must outlive the menu's calls.
  menu.OnChoose = [this](const QString& path) { Open(path); };
}

void tRecentProjects::Open(const QString& path) {
  if (!confirm_()) return;
  // Also false for a folder; checked after the question, so a refusal leaves the list untouched.
  if (!QFileInfo(path).isFile()) {
    menu_.Remove(path);
    showError_(Shown(tText(VELMORA_TEXT("MainMenu",
                                        "Die Datei „%1“ gibt es nicht mehr. Sie "
                                        "wurde aus der Liste „Zuletzt geöffnet“ "
                                        "entfernt."),
                           {Verbatim(QFileInfo(path).fileName())})));
    return;
  }
  open_(path);
}
