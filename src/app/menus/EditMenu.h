#pragma once
// `PopupMenuEditObject`: the commands on the selected object, opened by a
// right click on one of its handles. A plain menu (standard item height):
// "Objekt fokussieren" (3D view only), "Objekt duplizieren", "Objekt aktiv"
// and, after a separator, "Object löschen...". The duplicate, switch and
// delete items are the window's actions, so their keys work without the menu.
// Implemented in EditMenu.cpp.

#include <QMenu>

class tEditMenu final : public QMenu {
 public:
  tEditMenu(QAction* duplicate, QAction* active, QAction* remove, QWidget* parent = nullptr);

  QAction* Focus() const { return focus_; }

  // Opens the menu at `globalPosition`; "Objekt fokussieren" only in the 3D view.
  void Open(const QPoint& globalPosition, bool view3D);

 private:
  QAction* focus_;

 protected:
  // The texts again after a change of the language.
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
};
