/*
 * Shows a stored list of project paths as menu items. Add, Remove and Clear all go through Keep,
 * which replaces the list, stores it and rebuilds the items, so the three stay in step. Only
 * construction and a language change rebuild without storing.
 */
#include "RecentMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include "AppStyle.h"
#include "RecentFiles.h"
#include "SettingsStore.h"

namespace {

std::vector<std::string> ToStd(const QStringList& paths) {
  std::vector<std::string> list;
  for (const QString& path : paths) list.push_back(path.toStdString());
  return list;
}

QStringList FromStd(const std::vector<std::string>& list) {
  QStringList paths;
  for (const std::string& path : list) paths << QString::fromStdString(path);
  return paths;
}

// The same file reached by two spellings is one entry.
QString Absolute(const QString& path) {
  // Relative paths are resolved against the working directory, then "." and ".." are removed: in
  // /p, both "b" and "a/../b" become "/p/b". Links are not followed.
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

tRecentMenu::tRecentMenu(QWidget* parent) : QMenu(parent) {
  setObjectName("ZuletztGeoeffnet1");
  setToolTipsVisible(true);  // the folder of each file
  MarkTallMenu(this);
  paths_ = StoredRecentProjects();
  Rebuild();
}

void tRecentMenu::Add(const QString& path) {
  Keep(FromStd(WithRecentFile(ToStd(paths_), Absolute(path).toStdString())));
}

// Normalizes the path as Add does, so that another spelling still finds the entry.
void tRecentMenu::Remove(const QString& path) {
  Keep(FromStd(WithoutRecentFile(ToStd(paths_), Absolute(path).toStdString())));
}

void tRecentMenu::Clear() { Keep({}); }

void tRecentMenu::Keep(const QStringList& paths) {
  paths_ = paths;
  StoreRecentProjects(paths_);
  Rebuild();
}

void tRecentMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Rebuild();
  QMenu::changeEvent(event);
}

// Makes all items anew, including the title and the clearing item, so a language change needs no
// separate path.
void tRecentMenu::Rebuild() {
  setTitle(QCoreApplication::translate("MainMenu", "Zuletzt geöffnet"));
  clear();
  for (const QString& path : paths_) {
    const QFileInfo file(path);
    QAction* item = addAction(file.fileName());
    item->setToolTip(QDir::toNativeSeparators(file.absolutePath()));
    // The path is captured by value, because the list it comes from may be replaced while the menu
    // lives.
    connect(item, &QAction::triggered, this, [this, path] {
      if (OnChoose) OnChoose(path);
    });
  }
  addSeparator();
  QAction* clearList = addAction(QCoreApplication::translate("MainMenu", "Liste leeren"));
  clearList->setObjectName("ListeLeeren1");
  clearList->setEnabled(!paths_.isEmpty());
  connect(clearList, &QAction::triggered, this, [this] { Clear(); });
  // An empty list shows as a greyed submenu.
  menuAction()->setEnabled(!paths_.isEmpty());
}
