/*
 * Builds a fixed-width panel of wrapped texts and two buttons, whose clicks are left to whoever
 * fetches the buttons through the accessors. The constructor creates the labels and buttons empty,
 * then fills them through the same function that a language change runs again. New wording can
 * change the card's height, so a language change also repeats the placement with the last top edge
 * given.
 */
#include "WelcomeCard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Word wrap makes a label's height depend on its width, which is why Place asks for the height at
// the fixed width.
QLabel* Text(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

tWelcomeCard::tWelcomeCard(QWidget* parent) : tFramedPanel(parent) {
  setObjectName("WelcomeCard");
  setFixedWidth(Width);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 16, 20, 16);
  column->setSpacing(10);

  title_ = Text(this);
  QFont bold = title_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  title_->setFont(bold);
  adding_ = Text(this);
  examples_ = Text(this);
  for (QLabel* label : {title_, adding_, examples_}) column->addWidget(label);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  openExample_ = new QPushButton(this);
  openExample_->setObjectName("ButtonBeispielOeffnen");
  addObject_ = new QPushButton(this);
  addObject_->setObjectName("ButtonObjektHinzufuegen");
  // Like the window's glyph buttons they never take the keyboard focus: a
  // focused button would keep Space, which starts the water.
  for (QPushButton* button : {openExample_, addObject_}) {
    button->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
  // Comes last because it writes to all the labels and buttons created above.
  Retranslate();
}

void tWelcomeCard::Retranslate() {
  title_->setText(QCoreApplication::translate("WelcomeCard", "Willkommen bei Velmora3D"));
  adding_->setText(QCoreApplication::translate(
      "WelcomeCard",
      "Die Wanne ist noch leer. Ein Rechtsklick auf die Draufsicht links oder die "
      "Schaltfläche „+“ darunter fügt Erreger, Wände, Prismen und Schirme hinzu."));
  examples_->setText(QCoreApplication::translate(
      "WelcomeCard",
      "Fertige Versuche finden Sie im Hauptmenü (Schaltfläche oben links) unter "
      "„Beispielprojekte“. Die Leertaste startet und hält die Wellen an."));
  openExample_->setText(QCoreApplication::translate("WelcomeCard", "Beispiel öffnen"));
  addObject_->setText(QCoreApplication::translate("WelcomeCard", "Objekt hinzufügen"));
  adjustSize();
}

void tWelcomeCard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Retranslate();
    if (parentWidget()) Place(top_);
  }
  tFramedPanel::changeEvent(event);
}

void tWelcomeCard::ShowFor(bool emptyProject, bool presenting) {
  setVisible(emptyProject && !presenting);
}

void tWelcomeCard::Place(int top) {
  top_ = top;
  if (!parentWidget()) return;
  const QSize area = parentWidget()->size();
  // heightForWidth gives -1 when a widget has no width-dependent height; the size hint then serves
  // instead.
  const int height = heightForWidth(Width) > 0 ? heightForWidth(Width) : sizeHint().height();
  resize(Width, height);
  // With a parent of 1000 x 600, a card 200 high and top 60, the card lands at (290, 200). In a
  // parent 300 high the centre would be 50, so top wins with 60. A parent narrower than the card
  // gives x = 0.
  move(std::max(0, (area.width() - Width) / 2), std::max(top, (area.height() - height) / 2));
}
