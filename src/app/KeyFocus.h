#pragma once
// Lets the control with the keyboard focus keep the keys it uses itself
// (a slider its arrows, a switch its Space): for those keys the window's
// commands step back. Qt asks the focused widget first with a
// ShortcutOverride event; this filter answers for our controls by the rule
// FocusKeepsKey (KeyRules.h).
// Implemented in KeyFocus.cpp.

#include <QObject>

#include "KeyRules.h"

class QWidget;

// What kind of control `widget` is, as far as keys go.
tFocusKind FocusKindOf(const QWidget* widget);

class tKeyFocusFilter final : public QObject {
 public:
  // Watches the key overrides of the widgets inside `window`; installed on
  // the application, because Qt sends them to the focused widget itself.
  explicit tKeyFocusFilter(QWidget* window);
  ~tKeyFocusFilter() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
};
