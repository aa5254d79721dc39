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
  tShortcutHelp(std::vector<const QAction*> actions, QWidget* parent = nullptr);

  // Lists the actions' keys and texts as they are now (again after the
  // language changed: the window calls it once the actions have their new texts).
  void Fill();

  // The table as text, one "keys: command" line per row.
  const QStringList& Lines() const { return lines_; }

 private:
  std::vector<const QAction*> actions_;
  QLabel* table_;
  QStringList lines_;
};
