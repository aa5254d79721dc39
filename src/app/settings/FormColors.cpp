/*
 * Supplies each theme twice over: as a palette for standard widgets and as named colours for the
 * parts the window paints itself. The dark theme is a fixed set, and its panel and border colours
 * are shared constants so that both forms match. The light theme is read from the current style at
 * each call. ScreenGraphColors then turns some of the named colours into plain colour numbers for
 * the graph.
 */
#include "FormColors.h"

#include <QApplication>
#include <QStyle>

namespace {

// The alpha value is dropped.
tColor ToColor(const QColor& c) {
  return RGB(static_cast<uint32_t>(c.red()), static_cast<uint32_t>(c.green()),
             static_cast<uint32_t>(c.blue()));
}

const QColor DarkPanel(34, 34, 34);
const QColor DarkBorder(51, 51, 51);

QPalette DarkPalette() {
  QPalette p;
  const QColor white(255, 255, 255), grey(128, 128, 128);
  // Active and inactive windows look alike, so losing the focus changes no colour; the disabled
  // group follows separately with grey texts.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, DarkPanel);
    p.setColor(group, QPalette::WindowText, white);
    p.setColor(group, QPalette::Base, QColor(45, 45, 45));
    p.setColor(group, QPalette::AlternateBase, DarkBorder);
    p.setColor(group, QPalette::ToolTipBase, DarkBorder);
    p.setColor(group, QPalette::ToolTipText, white);
    p.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(group, QPalette::Text, white);
    p.setColor(group, QPalette::Button, DarkPanel);
    p.setColor(group, QPalette::ButtonText, white);
    p.setColor(group, QPalette::BrightText, QColor(255, 34, 34));
    p.setColor(group, QPalette::Light, QColor(70, 70, 70));
    p.setColor(group, QPalette::Midlight, QColor(60, 60, 60));
    p.setColor(group, QPalette::Mid, DarkBorder);
    p.setColor(group, QPalette::Dark, DarkBorder);
    p.setColor(group, QPalette::Shadow, QColor(16, 16, 16));
    p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(group, QPalette::HighlightedText, white);
    p.setColor(group, QPalette::Link, QColor(96, 165, 250));
  }
  p.setColor(QPalette::Disabled, QPalette::Window, DarkPanel);
  // Disabled input fields take the panel's colour instead of the lighter 45, 45, 45 and so blend
  // into it.
  p.setColor(QPalette::Disabled, QPalette::Base, DarkPanel);
  p.setColor(QPalette::Disabled, QPalette::Button, DarkPanel);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, grey);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 70));
  p.setColor(QPalette::Disabled, QPalette::HighlightedText, grey);
  return p;
}

}  // namespace

QPalette ThemePalette(bool isDarkMode) {
  // Asks the style and not the application for its palette, which may be the dark one already when
  // the theme is switched back. The application object must exist.
  return isDarkMode ? DarkPalette() : QApplication::style()->standardPalette();
}

tFormColors FormColors(bool isDarkMode) {
  if (isDarkMode) {
    // The values are matched to the fields of tFormColors by position, here and in the light set,
    // so a new or moved field needs both lists changed.
    return {DarkPanel,           DarkBorder,
            Qt::black,           Qt::white,
            QColor(255, 34, 34), QColor(192, 192, 192),
            QColor(128, 0, 0),   QColor(128, 128, 128),
            QColor(80, 160, 255)};
  }
  const QPalette light = ThemePalette(false);
  return {light.color(QPalette::Button),
          light.color(QPalette::Dark),
          Qt::white,
          Qt::black,
          QColor(255, 0, 0),
          QColor(192, 192, 192),
          QColor(255, 0, 0),
          QColor(128, 128, 128),
          QColor(0, 90, 200)};
}

tScreenGraphColors ScreenGraphColors(const tFormColors& colors, tColor gridLine) {
  return {ToColor(colors.colorPanelEquation), ToColor(colors.colorScreenLine),
          ToColor(colors.colorScreenGraph), gridLine, ToColor(colors.colorScreenIntensity)};
}
