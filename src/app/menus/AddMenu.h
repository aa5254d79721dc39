#pragma once
// `PopupMenuAdd`: the kinds of objects the user can add, with
// separators after the exciters, the straight walls... as the program shows
// them. A tall menu (AppStyle.h). Choosing an item reports its kind.
// Implemented in AddMenu.cpp.

#include <QMenu>
#include <functional>
#include <optional>

#include "ObjectKinds.h"
#include "TarvoRecords.h"

class tAddMenu final : public QMenu {
 public:
  explicit tAddMenu(QWidget* parent = nullptr);
  std::function<void(tObjectKind kind)> OnAdd;

  // Opens at `global` for a right click on the top view at tank point
  // `tankPoint`: the object chosen then lies there (ObjectPlacement.h).
  // Opened any other way ("+", the first-start card) it has no place.
  void PopupAt(QPoint global, tVector2f tankPoint);
  // Where the object chosen now lies; nothing: where its add command puts it.
  const std::optional<tVector2f>& Place() const { return place_; }

 protected:
  // The texts again after a change of the language.
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  std::optional<tVector2f> place_;
  bool placing_ = false;  // PopupAt is opening the menu
};
