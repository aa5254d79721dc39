#include "AppStyle.h"

#include <QMenu>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {
constexpr const char* TallMenuProperty = "velmoraTallItems";
}

tAppStyle::tAppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize tAppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type != CT_MenuItem || !IsTallMenu(widget)) return result;
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (item && item->menuItemType == QStyleOptionMenuItem::Separator) return result;
  result.setHeight(result.height() * 3 / 2);
  return result;
}

void MarkTallMenu(QMenu* menu) { menu->setProperty(TallMenuProperty, true); }

bool IsTallMenu(const QWidget* menu) { return menu && menu->property(TallMenuProperty).toBool(); }
