#pragma once
// Where the window's keys go. A control that the user clicked or tabbed into
// keeps the keys it uses itself (a slider its arrows, a switch its Space):
// for those keys the window's commands step back. Everywhere else the play
// keys run their commands: on the views, and on a control that the program
// or the toolkit handed the focus to (after a dialog or a menu closed, after
// the panel with the focused control hid, after a theme change). Qt asks
// the focused widget first with a ShortcutOverride event; this filter
// answers for our controls by the rule FocusKeepsKey (KeyRules.h).
//
// The views take the keys back: a click on the 3D view or the top view
// gives the focus to that view, and when the focused control hides (a panel
// closes, a project loads, the presentation mode starts) the focus goes to
// the 3D view before Qt could hand it to the next control in the window.
// Implemented in KeyFocus.cpp.

#include <QObject>
#include <QPointer>
#include <vector>

#include "KeyRules.h"

class QKeyEvent;
class QWidget;

// What kind of control `widget` is, as far as keys go.
tFocusKind FocusKindOf(const QWidget* widget);

class tKeyFocusFilter final : public QObject {
 public:
  // Watches the focus, the clicks and the key overrides of the widgets
  // inside `window`; installed on the application, because Qt sends them to
  // the widgets themselves. `views` take the focus on a click anywhere on
  // them; the first is where the focus goes when its holder hides.
  tKeyFocusFilter(QWidget* window, std::vector<QWidget*> views);
  ~tKeyFocusFilter() override;

  // The presentation mode: while on, only the view takes keys.
  void SetPresenting(bool on);
  // Gives the focus to the first view (the keys' home).
  void FocusHome();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusArrived(QWidget* widget, Qt::FocusReason reason);
  void MousePressed(QWidget* widget);
  void Hidden(QWidget* widget);
  bool KeepsKey(QWidget* widget, const QKeyEvent& key) const;

  QWidget* window_;
  std::vector<QWidget*> views_;
  QPointer<QWidget> chosen_;  // the control the user put the focus on last
  bool tabPressed_ = false;   // a Tab key is being handled now
  bool presenting_ = false;
};
