#pragma once
// The dialog "Tastenkürzel" of the main menu: every key of the window with
// what it does, read from the actions themselves (so it cannot drift from
// them), then what the mouse does with a key held. Themed by the
// application palette like every dialog.
// Implemented in ShortcutHelp.cpp.

#include <QDialog>
#include <QStringList>
#include <vector>

class QAction;
class QLabel;

class tShortcutHelp final : public QDialog {
 public:
  // `actions`: the commands with keys, in the order they are listed.
  tShortcutHelp(const std::vector<const QAction*>& actions, QWidget* parent = nullptr);

  // The table as text, one "keys: command" line per row.
  const QStringList& Lines() const { return lines_; }

 private:
  QLabel* table_;
  QStringList lines_;
};
