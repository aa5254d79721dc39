/*
 * Builds a popup from one item of its own and three actions handed in by the caller; a language
 * change resets only the text of its own item.
 */
#include "EditMenu.h"

#include <QCoreApplication>
#include <QEvent>

void tEditMenu::Retranslate() {
  focus_->setText(QCoreApplication::translate("EditMenu", "Objekt fokussieren"));
}

void tEditMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}

tEditMenu::tEditMenu(QAction* duplicate, QAction* active, QAction* remove, QWidget* parent)
    : QMenu(parent) {
  setObjectName("PopupMenuEditObject");
  focus_ = addAction(QString());
  Retranslate();
  focus_->setObjectName("Objektfokussieren1");
  addAction(duplicate);
  addAction(active);
  addSeparator();
  addAction(remove);
}

void tEditMenu::Open(const QPoint& globalPosition, bool view3D) {
  // Set at each opening, because one menu serves both views.
  focus_->setEnabled(view3D);
  popup(globalPosition);
}
