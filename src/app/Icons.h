#pragma once
// The glyphs of the window's flat buttons, drawn as small vector icons (the
// icon font of the original platform is not available on Linux).
// Implemented in Icons.cpp.

#include <QIcon>

class QToolButton;
class QWidget;

enum class tGlyph {
  Play,
  Pause,
  NextFrame,
  Reset,
  ZoomOut,
  ZoomIn,
  View3D,
  ResetView,
  Menu,
  Settings,
  Add,
  Delete,
  Probe,
  Ruler,
  Pulse
};

// A 16-pixel icon of the glyph in `color` (sharp at any device pixel ratio).
QIcon GlyphIcon(tGlyph glyph, const QColor& color);

// A flat 35 x 35 button showing `glyph`, like every button of the window. It
// keeps its glyph, so the theme can give it another colour.
QToolButton* MakeGlyphButton(const char* name, tGlyph glyph, QWidget* parent);
// The glyph of such a button in `color`; other buttons are left alone.
void SetGlyphColor(QToolButton* button, const QColor& color);
