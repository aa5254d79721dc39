#pragma once
// "Zuletzt geöffnet" as a part: an item of the list opens its project after
// the question about unsaved changes; a file that is gone leaves the list
// with a message. Implemented in RecentProjects.cpp.

#include <QString>
#include <functional>

class tRecentMenu;

class tRecentProjects {
 public:
  // `confirm` asks about unsaved changes (false: the user stays); `open`
  // opens a project file; `showError` shows a message.
  tRecentProjects(tRecentMenu& menu, std::function<bool()> confirm,
                  std::function<bool(const QString& path)> open,
                  std::function<void(const QString& message)> showError);

  void Open(const QString& path);

 private:
  tRecentMenu& menu_;
  std::function<bool()> confirm_;
  std::function<bool(const QString&)> open_;
  std::function<void(const QString&)> showError_;
};
