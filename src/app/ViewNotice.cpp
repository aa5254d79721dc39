/*
 * Keeps a list of keyed lines and shows them as one label laid over the view. Each Show puts the
 * label back to full strength and restarts the hold timer; when that runs out the fade animation
 * starts, and its end empties the list and hides the label. The event filter on the view and the
 * language change event keep position and text up to date meanwhile.
 */
#include "ViewNotice.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <algorithm>

#include "Language.h"

namespace {

constexpr int MaxWidth = 560;     // pixels; longer lines wrap
constexpr int BottomMargin = 44;  // pixels above the view's lower edge, clear of the stopwatch

}  // namespace

tViewNotice::tViewNotice(QWidget* view) : QLabel(view) {
  setObjectName("ViewNotice");
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setAttribute(Qt::WA_TransparentForMouseEvents);  // the view keeps its mouse
  // Light text on a dark, half-clear band reads over every water colour and
  // in both themes.
  setStyleSheet(
      QStringLiteral("QLabel#ViewNotice { color: white; background: rgba(20, 20, 20, 200);"
                     " border-radius: 6px; padding: 8px 14px; }"));
  opacity_ = new QGraphicsOpacityEffect(this);
  opacity_->setOpacity(1.0);
  setGraphicsEffect(opacity_);
  fade_ = new QPropertyAnimation(opacity_, "opacity", this);
  fade_->setDuration(FadeMs);
  fade_->setStartValue(1.0);
  fade_->setEndValue(0.0);
  connect(fade_, &QPropertyAnimation::finished, this, [this] { Faded(); });
  hold_.setSingleShot(true);
  hold_.setInterval(HoldMs);
  connect(&hold_, &QTimer::timeout, fade_, [this] { fade_->start(); });
  view->installEventFilter(this);
  hide();
}

bool tViewNotice::eventFilter(QObject* watched, QEvent* event) {
  // isHidden() rather than isVisible(): a notice raised before the view itself is on the screen
  // still gets placed. The false returned below lets the view handle its own resize.
  if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) Place();
  return false;
}

void tViewNotice::SetTimes(int holdMs, int fadeMs) {
  hold_.setInterval(holdMs);
  fade_->setDuration(fadeMs);
}

void tViewNotice::Show(const std::string& key, tText text) {
  const auto same = std::find_if(lines_.begin(), lines_.end(),
                                 [&](const auto& line) { return line.first == key; });
  if (same != lines_.end()) {
    // A known key keeps its place in the list, so repeating a notice changes its text without
    // reordering the lines.
    same->second = std::move(text);
  } else {
    lines_.emplace_back(key, std::move(text));
  }
  // Stopping a fade halfway does not emit finished, so Faded does not run and the lines survive.
  // The opacity must then be reset by hand.
  fade_->stop();
  opacity_->setOpacity(1.0);
  ShowLines();
  show();
  raise();
  hold_.start();
}

void tViewNotice::Clear() {
  hold_.stop();
  fade_->stop();
  Faded();
}

void tViewNotice::Faded() {
  lines_.clear();
  hide();
  opacity_->setOpacity(1.0);
}

QStringList tViewNotice::Lines() const {
  QStringList lines;
  for (const auto& line : lines_) lines << Shown(line.second);
  return lines;
}

void tViewNotice::ShowLines() {
  setText(Lines().join(QLatin1Char('\n')));
  Place();
}

void tViewNotice::Place() {
  if (!parentWidget()) return;
  const int width = std::min(MaxWidth, parentWidget()->width() - 40);
  // The width is fixed before adjustSize so that the height follows the wrapped text. In a view
  // 800 x 600 a notice 40 high gets width 560 and lands at x = 120, y = 600 - 44 - 40 = 516.
  setFixedWidth(std::max(width, 100));
  adjustSize();
  move((parentWidget()->width() - this->width()) / 2,
       std::max(0, parentWidget()->height() - BottomMargin - height()));
}

void tViewNotice::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && !lines_.empty()) ShowLines();
  QLabel::changeEvent(event);
}
