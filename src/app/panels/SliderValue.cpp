/*
 * Shows a slider's value as text and swaps it for an input field on demand, as two pages of a
 * stack. The slider holds the only value: the text is derived from it in Refresh, and a typed
 * entry goes through the typed_ function to the slider and comes back as text. One event filter on
 * the label, the field and the slider opens and cancels the field and catches repaints.
 */
#include "SliderValue.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "PanelLook.h"

// The slider needs its object name before this runs, since the names of the label and the field
// are derived from it.
tSliderValue::tSliderValue(QSlider* slider, std::function<QString(int)> text,
                           std::function<std::optional<int>(const QString&)> typed, QWidget* parent)
    : QStackedWidget(parent), slider_(slider), text_(std::move(text)), typed_(std::move(typed)) {
  shown_ = new QLabel(this);
  shown_->setObjectName(slider->objectName() + "Value");
  shown_->setWordWrap(true);  // "40° je Schritt = 4,27 Hz" takes two lines
  shown_->setFont(PixelFont(SliderValuePixels));
  shown_->setContentsMargins(6, 0, 0, 0);
  setFixedWidth(SliderValueWidth);
  shown_->setCursor(Qt::IBeamCursor);
  shown_->setFocusPolicy(Qt::TabFocus);  // after its slider: Enter opens the field
  shown_->installEventFilter(this);
  field_ = new QLineEdit(this);
  field_->setObjectName(slider->objectName() + "Field");
  field_->installEventFilter(this);
  // The first widget added becomes the current page, so the value shows at first and not the
  // field.
  addWidget(shown_);
  addWidget(field_);
  connect(slider, &QSlider::valueChanged, this, [this] { Refresh(); });
  // A value set with the slider's signals blocked (filling a panel) still
  // repaints the slider: the value follows then.
  slider->installEventFilter(this);
  connect(field_, &QLineEdit::returnPressed, this, [this] { Commit(); });
  Refresh();
}

void tSliderValue::Refresh() {
  const QString text = text_(slider_->value());
  // Refresh runs at every repaint of the slider, so an unchanged text is left alone.
  if (shown_->text() != text) shown_->setText(text);
}

void tSliderValue::OpenField() {
  // The field starts with the bare slider position, without the unit, and fully selected, so that
  // typing replaces it.
  field_->setText(QString::number(slider_->value()));
  setCurrentWidget(field_);
  field_->setFocus(Qt::MouseFocusReason);
  field_->selectAll();
}

void tSliderValue::Commit() {
  // An entry that typed_ cannot read leaves the slider as it was, and the field closes all the
  // same.
  if (const std::optional<int> position = typed_(field_->text())) {
    // A keyboard step of the slider: one change, not a held drag.
    slider_->setValue(*position);
  }
  Close();
}

void tSliderValue::Close() {
  setCurrentWidget(shown_);
  Refresh();  // the clamped value, or the value as it was
}

void tSliderValue::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Refresh();
  QStackedWidget::changeEvent(event);
}

bool tSliderValue::eventFilter(QObject* watched, QEvent* event) {
  if (watched == slider_ && event->type() == QEvent::Paint) Refresh();
  // With the slider disabled the value can be read but not opened for typing.
  if (watched == shown_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && slider_->isEnabled()) {
    OpenField();
    return true;
  }
  if (watched == shown_ && event->type() == QEvent::KeyPress && slider_->isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenField();
      return true;
    }
  }
  if (watched == field_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Close();
    // Taking the key here keeps Escape from travelling on to the parent widgets.
    return true;
  }
  // The event is passed on, because the line edit needs it for its own handling of the focus. The
  // test of the page limits this to a field that is still open.
  if (watched == field_ && event->type() == QEvent::FocusOut && currentWidget() == field_) Close();
  return QStackedWidget::eventFilter(watched, event);
}
