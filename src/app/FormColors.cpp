/*
 * Chooses the window's colours for a theme and converts some of them for the screen graph.
 */
#include "FormColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
tColor ToColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
}  // namespace

tFormColors FormColors(bool isDarkMode) {
  if (isDarkMode) {
    // Both lists are filled by position and must keep the field order of tFormColors.
    return {QColor(34, 34, 34),  QColor(51, 51, 51),    Qt::black,         Qt::white,
            QColor(255, 34, 34), QColor(192, 192, 192), QColor(128, 0, 0), QColor(128, 128, 128)};
  }
  // Read at each call, so a changed palette shows only in a newly fetched set.
  const QPalette palette = QGuiApplication::palette();
  return {palette.color(QPalette::Button),
          palette.color(QPalette::Dark),
          Qt::white,
          Qt::black,
          QColor(255, 0, 0),
          QColor(192, 192, 192),
          QColor(255, 0, 0),
          QColor(128, 128, 128)};
}

tScreenGraphColors ScreenGraphColors(const tFormColors& colors, tColor gridLine) {
  return {ToColor(colors.colorPanelEquation), ToColor(colors.colorScreenLine),
          ToColor(colors.colorScreenGraph), gridLine};
}
