#include "EditMenu.h"

tEditMenu::tEditMenu(QAction* duplicate, QAction* active, QAction* remove, QWidget* parent)
    : QMenu(parent) {
  setObjectName("PopupMenuEditObject");
  focus_ = addAction(QStringLiteral("Objekt fokussieren"));
  focus_->setObjectName("Objektfokussieren1");
  addAction(duplicate);
  addAction(active);
  addSeparator();
  addAction(remove);
}

void tEditMenu::Open(const QPoint& globalPosition, bool view3D) {
  focus_->setEnabled(view3D);
  popup(globalPosition);
}
