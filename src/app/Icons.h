#pragma once
// The glyphs of the window's flat buttons, drawn as small vector icons (the
// icon font of the original platform is not available on Linux).
// Implemented in Icons.cpp.

#include <QIcon>

enum class tGlyph {
  Play,
  Pause,
  NextFrame,
  Reset,
  ZoomOut,
  ZoomIn,
  View3D,
  Menu,
  Settings,
  Add,
  Delete
};

// A 16-pixel icon of the glyph in `color` (sharp at any device pixel ratio).
QIcon GlyphIcon(tGlyph glyph, const QColor& color);
