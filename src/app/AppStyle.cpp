/*
 * Wraps Fusion and corrects two of its results: the height of items in tagged menus and the slider
 * colours on dark windows. The tag is a dynamic property set on the menu itself.
 */
#include "AppStyle.h"

#include <QMenu>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>

#include "TarvoRounding.h"

namespace {
constexpr const char* TallMenuProperty = "velmoraTallItems";
}

tAppStyle::tAppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize tAppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type != CT_MenuItem || !IsTallMenu(widget)) return result;
  // The cast gives null for an option of another type; such an item still gets the tall height.
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (item && item->menuItemType == QStyleOptionMenuItem::Separator) return result;
  result.setHeight(TallMenuItemHeight(result.height()));
  return result;
}

void tAppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (control != CC_Slider || option->palette.color(QPalette::Window).lightness() >= 128) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The option is const and belongs to the caller, so the lighter window colour goes into a copy.
  QStyleOptionSlider slider = *qstyleoption_cast<const QStyleOptionSlider*>(option);
  slider.palette.setColor(QPalette::Window, QColor(140, 140, 140));
  QProxyStyle::drawComplexControl(control, &slider, painter, widget);
}

int TallMenuItemHeight(int plainHeight) { return RoundHalfEven(plainHeight * 1.5L); }

void MarkTallMenu(QMenu* menu) { menu->setProperty(TallMenuProperty, true); }

// A menu that was not tagged yields an invalid variant, which reads as false.
bool IsTallMenu(const QWidget* menu) { return menu && menu->property(TallMenuProperty).toBool(); }
