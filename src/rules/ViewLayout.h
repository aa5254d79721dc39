#pragma once
// Where the panels over the 3D view sit, in pixels of the view: the play
// strip at its top and the settings panel in its upper left corner. The
// settings panel never covers a button of the strip, at any window size.
// Implemented in ViewLayout.cpp.

// Pixels between the open settings panel and the play strip.
inline constexpr int PanelStripGap = 8;

// The left edge of the play strip, `stripWidth` wide, in a view `viewWidth`
// wide: centred, or, while a panel at the view's left edge reaches to
// `panelRight` (0 while none is open), centred in the room right of it, and
// at the view's right edge when that room is too narrow. Never left of 0.
int PlayStripLeft(int viewWidth, int stripWidth, int panelRight);

// The settings panel's height in a view `viewHeight` high: its full height
// when that fits, else the view's (its rows then scroll); at least one row.
int SettingsPanelHeight(int fullHeight, int viewHeight);
