#pragma once
// The window's colour fields for the light and the dark theme: panels, frames,
// labels, the delete glyph, the handles and the screen graph.
// Implemented in FormColors.cpp.

#include <QColor>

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
};

// The light set (button face and shadow from the palette) or the dark set.
tFormColors FormColors(bool isDarkMode);

// The colours the screen graph is drawn with; its frame takes the top view's
// grid line colour of the last redraw.
tScreenGraphColors ScreenGraphColors(const tFormColors& colors, tColor gridLine);
