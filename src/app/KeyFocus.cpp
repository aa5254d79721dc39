#include "KeyFocus.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

tFocusKind FocusKindOf(const QWidget* widget) {
  if (!widget) return tFocusKind::Other;
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
    return tFocusKind::TextField;
  if (const auto* choice = qobject_cast<const QComboBox*>(widget))
    return choice->isEditable() ? tFocusKind::TextField : tFocusKind::Choice;
  if (qobject_cast<const QAbstractSlider*>(widget)) return tFocusKind::Slider;
  if (qobject_cast<const QAbstractButton*>(widget)) return tFocusKind::Button;
  return tFocusKind::Other;
}

namespace {

tFocusCause CauseOf(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
      return tFocusCause::Click;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      return tFocusCause::Tab;
    case Qt::ActiveWindowFocusReason:
      return tFocusCause::ActiveWindow;
    case Qt::PopupFocusReason:
      return tFocusCause::Popup;
    default:
      return tFocusCause::Other;
  }
}

// `widget` is `ancestor` or lies inside it.
bool Within(const QWidget* widget, const QWidget* ancestor) {
  return widget == ancestor || ancestor->isAncestorOf(widget);
}

}  // namespace

tKeyFocusFilter::tKeyFocusFilter(QWidget* window, std::vector<QWidget*> views)
    : QObject(window), window_(window), views_(std::move(views)) {
  for (QWidget* view : views_) view->setFocusPolicy(Qt::ClickFocus);
  // The keys start at home; Qt gives them back there after a dialog, instead
  // of handing them to the first control in the window.
  views_.front()->setFocus(Qt::OtherFocusReason);
  qApp->installEventFilter(this);
}

tKeyFocusFilter::~tKeyFocusFilter() { qApp->removeEventFilter(this); }

void tKeyFocusFilter::SetPresenting(bool on) {
  presenting_ = on;
  if (on) FocusHome();
}

void tKeyFocusFilter::FocusHome() {
  for (QWidget* view : views_) {
    if (!view->isVisible()) continue;
    view->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (QWidget* focus = window_->focusWidget()) focus->clearFocus();
}

bool tKeyFocusFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The focus moves while Qt handles this key; the flag ends with it.
        tabPressed_ = true;
        QTimer::singleShot(0, this, [this] { tabPressed_ = false; });
      }
      return false;
    }
    case QEvent::FocusIn:
      FocusArrived(widget, static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      MousePressed(widget);
      return false;
    case QEvent::Hide:
      Hidden(widget);
      return false;
    case QEvent::ShortcutOverride:
      if (!KeepsKey(widget, *static_cast<QKeyEvent*>(event))) return false;
      event->accept();  // the control gets the key; no command runs
      return true;
    default:
      return false;
  }
}

void tKeyFocusFilter::FocusArrived(QWidget* widget, Qt::FocusReason reason) {
  chosen_ = FocusChosenByUser(CauseOf(reason), tabPressed_) ? widget : nullptr;
}

void tKeyFocusFilter::MousePressed(QWidget* widget) {
  // A control that takes the focus on a click keeps it; anything else on a
  // view (the picture, a handle, a button of the play strip) gives the keys
  // to that view.
  if (widget->focusPolicy() & Qt::ClickFocus) return;
  const auto view = std::find_if(views_.begin(), views_.end(),
                                 [&](const QWidget* v) { return Within(widget, v); });
  if (view != views_.end() && !(*view)->hasFocus()) (*view)->setFocus(Qt::MouseFocusReason);
}

void tKeyFocusFilter::Hidden(QWidget* widget) {
  // Also while the window is not active (a dialog is open): its focus widget
  // is what Qt gives the focus back to when the window is active again.
  const QWidget* focus = window_->focusWidget();
  if (focus && Within(focus, widget)) FocusHome();
}

bool tKeyFocusFilter::KeepsKey(QWidget* widget, const QKeyEvent& key) const {
  // The plain key: Shift and the keypad only choose which sign a key types
  // ("+" needs Shift on many layouts); with Ctrl or Alt it is a command.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString name = QKeySequence(key.key()).toString(QKeySequence::PortableText);
  const tFocusHolder holder{FocusKindOf(widget), widget->isVisible(), widget == chosen_,
                            presenting_};
  return FocusKeepsKey(holder, name.toStdString());
}
