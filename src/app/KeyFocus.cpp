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

tKeyFocusFilter::tKeyFocusFilter(QWidget* window) : QObject(window), window_(window) {
  qApp->installEventFilter(this);
}

tKeyFocusFilter::~tKeyFocusFilter() { qApp->removeEventFilter(this); }

bool tKeyFocusFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // The plain key: Shift and the keypad only choose which sign a key types
  // ("+" needs Shift on many layouts); with Ctrl or Alt it is a command.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString name = QKeySequence(key->key()).toString(QKeySequence::PortableText);
  if (!FocusKeepsKey(FocusKindOf(widget), name.toStdString())) return false;
  event->accept();  // the control gets the key; no command runs
  return true;
}
