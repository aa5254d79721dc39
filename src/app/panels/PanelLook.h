#pragma once
// The look shared by the property panels and the settings panel: fonts in
// pixels (labels 13, titles 15 bold), 30-pixel titles, 40-pixel rows, and a
// label column of 170 pixels or the widest label of a panel in the platform's
// font, so that no label is cut and the sliders stay aligned. Header only.

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

inline constexpr int PanelTitleHeight = 30;
inline constexpr int PanelRowHeight = 40;
inline constexpr int PanelLabelWidth = 170;
inline constexpr int PanelLabelPixels = 13;
// The value beside a slider: its column, and its text's height (two lines
// fit a row: "40° je Schritt =" above "4,27 Hz").
inline constexpr int SliderValueWidth = 84;
inline constexpr int SliderValuePixels = 11;
inline constexpr int PanelTitlePixels = 15;

inline QFont PixelFont(int pixels, bool bold = false) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

inline int LabelColumnWidth(const QStringList& labels) {
  const QFontMetrics metrics(PixelFont(PanelLabelPixels));
  int width = PanelLabelWidth;
  for (const QString& label : labels) width = std::max(width, metrics.horizontalAdvance(label) + 8);
  return width;
}
