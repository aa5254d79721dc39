#pragma once
// The submenu "Zuletzt geöffnet" of the main menu: the project files last
// opened or saved, newest first, each item named by its file name with its
// folder as tool tip, then "Liste leeren". The list is the program's, kept
// in the settings store from one run to the next; examples never enter it.
// The menu keeps the list; what choosing an item does is the window's.
// Implemented in RecentMenu.cpp.

#include <QMenu>
#include <QStringList>
#include <functional>

class tRecentMenu final : public QMenu {
 public:
  explicit tRecentMenu(QWidget* parent = nullptr);

  // The stored list, absolute paths, newest first.
  const QStringList& Paths() const { return paths_; }
  // A file was opened or saved: it moves to the front (and is stored).
  void Add(const QString& path);
  // A file that is gone leaves the list (and the store).
  void Remove(const QString& path);
  void Clear();  // "Liste leeren"

  // An item was chosen: the window opens `path`.
  std::function<void(const QString& path)> OnChoose;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Keep(const QStringList& paths);  // stores the list and rebuilds the items
  void Rebuild();
  QStringList paths_;
};
