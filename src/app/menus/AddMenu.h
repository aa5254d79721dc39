#pragma once
// `PopupMenuAdd`: the thirteen kinds of objects the user can add, with
// separators after the exciters, the straight walls... as the program shows
// them. A tall menu (AppStyle.h). Choosing an item reports its kind.
// Implemented in AddMenu.cpp.

#include <QMenu>
#include <functional>

#include "ObjectKinds.h"

class tAddMenu final : public QMenu {
 public:
  explicit tAddMenu(QWidget* parent = nullptr);
  std::function<void(tObjectKind kind)> OnAdd;

 protected:
  // The texts again after a change of the language.
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
};
