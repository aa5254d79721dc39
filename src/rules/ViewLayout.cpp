/*
 * Integer arithmetic places the play strip and limits the settings panel's height.
 */
#include "ViewLayout.h"

#include <algorithm>

int PlayStripLeft(int viewWidth, int stripWidth, int panelRight) {
  const int centred = (viewWidth - stripWidth) / 2;
  if (panelRight <= 0 || centred >= panelRight + PanelStripGap) return std::max(0, centred);
  const int roomLeft = panelRight + PanelStripGap;
  const int inRoom = roomLeft + (viewWidth - roomLeft - stripWidth) / 2;
  // View 600, strip 300, panelRight 400: inRoom 354 is raised to 408, then capped at 300.
  return std::max(0, std::min(std::max(inRoom, roomLeft), viewWidth - stripWidth));
}

int SettingsPanelHeight(int fullHeight, int viewHeight) {
  constexpr int OneRow = 40;
  return std::max(std::min(fullHeight, viewHeight), std::min(fullHeight, OneRow));
}
