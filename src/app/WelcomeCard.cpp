#include "WelcomeCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* Text(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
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

  QLabel* title = Text(QStringLiteral("Willkommen bei Velmora3D"), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  title->setFont(bold);
  column->addWidget(title);
  column->addWidget(Text(QStringLiteral("Die Wanne ist noch leer. Ein Rechtsklick auf die "
                                        "Draufsicht links oder die Schaltfläche „+“ darunter "
                                        "fügt Erreger, Wände, Prismen und Schirme hinzu."),
                         this));
  column->addWidget(Text(QStringLiteral("Fertige Versuche finden Sie im Hauptmenü (Schaltfläche "
                                        "oben links) unter „Beispielprojekte“. Die Leertaste "
                                        "startet und hält die Wellen an."),
                         this));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  openExample_ = new QPushButton(QStringLiteral("Beispiel öffnen"), this);
  openExample_->setObjectName("ButtonBeispielOeffnen");
  addObject_ = new QPushButton(QStringLiteral("Objekt hinzufügen"), this);
  addObject_->setObjectName("ButtonObjektHinzufuegen");
  // Like the window's glyph buttons they never take the keyboard focus: a
  // focused button would keep Space, which starts the water.
  for (QPushButton* button : {openExample_, addObject_}) {
    button->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
  adjustSize();
}

void tWelcomeCard::ShowFor(bool emptyProject, bool presenting) {
  setVisible(emptyProject && !presenting);
}

void tWelcomeCard::Place(int top) {
  if (!parentWidget()) return;
  const QSize area = parentWidget()->size();
  const int height = heightForWidth(Width) > 0 ? heightForWidth(Width) : sizeHint().height();
  resize(Width, height);
  move(std::max(0, (area.width() - Width) / 2), std::max(top, (area.height() - height) / 2));
}
