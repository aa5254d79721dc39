#pragma once
// The two themes: the application palette of each (so menus and dialogs
// follow the window), and the window's colour fields for the light and the
// dark theme: panels, frames, labels, the delete glyph, the handles and the
// screen graph. The about box takes its colours from here too.
// Implemented in FormColors.cpp.

#include <QColor>
#include <QPalette>

#include "UTarvoRippleTankProcedures.h"

struct tFormColors {
  QColor colorNormalPanel;    // background of every panel and slider
  QColor colorPanelBorder;    // the framing panels
  QColor colorPanelEquation;  // handle fill, screen graph background
  QColor colorNormalLabel;    // text, glyphs, handle outline
  QColor colorDeleteLabel;    // the delete button's glyph
  QColor colorDisabledLabel;
  QColor colorScreenGraph;  // the curve of a screen's graph
  QColor colorScreenLine;   // its zero line
  // The graph's second curve, the root mean square over time: a blue apart
  // from the red curve on either background.
  QColor colorScreenIntensity;
};

// The light set (the platform's button face and shadow) or the dark set.
tFormColors FormColors(bool isDarkMode);

// The application palette of a theme: the style's standard palette for the
// light one; for the dark one panels 34, 34, 34, white texts, frames and
// shadows 51, 51, 51.
QPalette ThemePalette(bool isDarkMode);

// The colours the screen graph is drawn with; its frame takes the top view's
// grid line colour of the last redraw.
tScreenGraphColors ScreenGraphColors(const tFormColors& colors, tColor gridLine);
