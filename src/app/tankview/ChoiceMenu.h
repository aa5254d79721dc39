#pragma once
// `PopupMenuSelectObject`: the menu a click on the tank view opens when it
// hits several objects. One item per object, named as the object, in table
// order; choosing one reports that object's name. A tall menu (AppStyle.h).
// Implemented in ChoiceMenu.cpp.

#include <QMenu>
#include <QStringList>
#include <functional>

class tChoiceMenu final : public QMenu {
 public:
  explicit tChoiceMenu(QWidget* parent = nullptr);

  // Rebuilds the items from `names` and opens the menu at `globalPosition`
  // without waiting; the choice arrives through OnChoose.
  void Open(const QStringList& names, const QPoint& globalPosition);

  std::function<void(const QString& name)> OnChoose;
};
