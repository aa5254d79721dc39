/*
 * Builds a framed panel with a title, a close button and a word-wrapped note, laid over its parent
 * widget. ShowNote keeps the upper edge and fills the label, then Place fits the panel to the note
 * and the parent's room. A language change renews the panel's own texts before the owner is asked
 * for a new note.
 */
#include "HintsPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Pixels kept free above the view's lower edge: the simulated time's line.
constexpr int BottomFree = 40;

}  // namespace

tHintsPanel::tHintsPanel(QWidget* parent) : tFramedPanel(parent) {
  setObjectName("PanelHinweise");
  setFixedWidth(Width);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 8, 8, 12);
  column->setSpacing(6);

  auto* head = new QHBoxLayout;
  title_ = new QLabel(this);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  head->addWidget(title_, 1);
  close_ = new QToolButton(this);
  close_->setObjectName("ButtonHinweiseSchliessen");
  close_->setAutoRaise(true);
  close_->setText(QStringLiteral("✕"));
  // Like the window's glyph buttons it never takes the keyboard focus: a
  // focused button would keep Space, which starts the water.
  close_->setFocusPolicy(Qt::NoFocus);
  head->addWidget(close_);
  column->addLayout(head);

  note_ = new QLabel(this);
  note_->setObjectName("LabelHinweis");
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(note_);
  connect(close_, &QToolButton::clicked, this, &QWidget::hide);
  Retranslate();
  hide();
}

void tHintsPanel::Retranslate() {
  title_->setText(QCoreApplication::translate("HintsPanel", "Hinweise"));
  close_->setToolTip(QCoreApplication::translate("HintsPanel", "Hinweise schließen"));
}

void tHintsPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Retranslate();
    if (OnLanguageChange) OnLanguageChange();
  }
  tFramedPanel::changeEvent(event);
}

void tHintsPanel::ShowNote(const QString& note, int top) {
  top_ = top;
  note_->setText(note);
  show();
  Place();
}

void tHintsPanel::Place() {
  if (!parentWidget()) return;
  // With a parent 600 high and top_ at 60, 500 pixels remain; a taller note is cut there, and a
  // very low parent gives 0 instead of a negative height.
  const int room = std::max(0, parentWidget()->height() - top_ - BottomFree);
  // Wrapping makes the height depend on the width; the size hint steps in when the layout reports
  // no such height.
  const int wanted = heightForWidth(Width) > 0 ? heightForWidth(Width) : sizeHint().height();
  resize(Width, std::min(wanted, room));
  move(Margin, top_);
}
