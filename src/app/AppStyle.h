#pragma once
// The application's style: Qt's Fusion style with one change of ours. Items
// of menus tagged with MarkTallMenu are one and a half times as tall as
// usual (separators keep their height), which makes the add menu, the main
// menu and the choice menu of the tank view easy to hit. On a dark palette
// the sliders' grooves and tick marks are drawn light enough to be seen (the
// base style derives them from the window colour, which would hide them).
// Set once at start.
// Implemented in AppStyle.cpp.

#include <QProxyStyle>

class QMenu;

class tAppStyle final : public QProxyStyle {
 public:
  tAppStyle();
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

// The height in pixels of an item of a tall menu whose plain height is
// `plainHeight`: Round(plainHeight x 1.5), halves to the even neighbour
// (21 -> 32, 23 -> 34).
int TallMenuItemHeight(int plainHeight);

// Tags a menu (and the submenus added to it later must be tagged themselves).
void MarkTallMenu(QMenu* menu);
bool IsTallMenu(const QWidget* menu);
