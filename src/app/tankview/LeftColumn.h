#pragma once
// The left column `PanelLeft` of the main window, 341 pixels wide with a
// 1-pixel frame: the strip `PanelMenu` (main menu button left, the latching
// settings button right), then `PanelControls` with the tank view, the strip
// `PanelFooter` (add left, then the latching probe and ruler tools, which
// latch one at a time, delete right) and `PanelProperties`, which holds the
// object property panels, at most one of them visible, and below them the
// probe panel. The column only builds and holds these widgets; the window
// wires them.
// Implemented in LeftColumn.cpp.

#include <QToolButton>
#include <array>
#include <optional>

#include "FramedPanel.h"
#include "PanelRules.h"

class tTankView;
class tPropertyPanelWidget;
class tProbePanel;
struct tCommandActions;

class tLeftColumn final : public tFramedPanel {
 public:
  static constexpr int Width = 341;
  static constexpr int StripHeight = 35;

  explicit tLeftColumn(QWidget* parent = nullptr);

  QToolButton* MainMenuButton() const { return mainMenu_; }
  QToolButton* SettingButton() const { return setting_; }
  QToolButton* AddButton() const { return add_; }
  QToolButton* RulerButton() const { return ruler_; }
  QToolButton* DeleteButton() const { return delete_; }
  QToolButton* ProbeButton() const { return probe_; }
  tTankView* TankView() const { return tankView_; }
  tProbePanel* ProbePanel() const { return probePanel_; }
  tPropertyPanelWidget* Panel(tPropertyPanel panel) const {
    return panels_[static_cast<size_t>(panel)];
  }
  const std::array<tPropertyPanelWidget*, PropertyPanelCount>& Panels() const { return panels_; }

  // The buttons' tool tips, with the keys of their commands.
  void ShowKeys(const tCommandActions& actions);

  // Shows `panel` and hides the others; nullptr-like `std::nullopt` hides all.
  void ShowOnlyPanel(std::optional<tPropertyPanel> panel);

 private:
  QToolButton* mainMenu_ = nullptr;
  QToolButton* setting_ = nullptr;
  QToolButton* add_ = nullptr;
  QToolButton* ruler_ = nullptr;
  QToolButton* delete_ = nullptr;
  QToolButton* probe_ = nullptr;
  tTankView* tankView_ = nullptr;
  tProbePanel* probePanel_ = nullptr;
  std::array<tPropertyPanelWidget*, PropertyPanelCount> panels_{};
};
