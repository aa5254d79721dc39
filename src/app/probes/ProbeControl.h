#pragma once
// The probes of the window: the latching tool button that places them, their
// markers on the tank view (dragged like handles, removed from their right-
// click menu "Messpunkt entfernen"), their recording after every step of the
// tank and their panel "Messpunkte". Probes belong to the view: nothing of
// them enters the project, its history or its modified state.
// Implemented in ProbeControl.cpp.

#include <QPoint>
#include <functional>
#include <memory>
#include <string>

#include "ProbeMarkers.h"
#include "Probes.h"
#include "TopViewTool.h"

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class tProbePanel;
class tTankView;
class tProjectDocument;

class tProbeControl final : public tTopViewTool {
 public:
  // `window` parents the menu and the hint.
  tProbeControl(QToolButton& tool, tTankView& view, tProbePanel& panel, QWidget& window);
  ~tProbeControl();

  // A left click on the top view at `pixel` (picture pixels): with the tool
  // latched a new probe stands there (past the fourth a hint says why not),
  // and the click is taken (true); else it is left to the objects (false).
  bool Click(QPoint pixel);
  // The probe tool on the top view: a left click on the picture is Click's.
  bool Release(const tToolEvent& event) override;
  bool Latched() const override;

  // After every step of the tank.
  void Record(const tRippleTank& tank);
  // Once per drawn frame: the graphs start over when the water restarted
  // (a reset, a new grid size), and the panel shows the probes' state.
  void Refresh(const tRippleTank& tank);
  // The panel shows while a probe stands and no object is selected.
  void UpdatePanel();
  // "Neu" and loading: every probe goes.
  void RemoveAll();
  // From now on every probe goes when the document has another project
  // (the probes were the old project's view).
  void Follow(tProjectDocument& document);
  void Remove(int32_t number);

  const tProbes& Probes() const { return probes_; }
  // The table of "Messdaten exportieren ...".
  std::string Table() const;

  tProbeMarkers& Markers() { return markers_; }
  QMenu* Menu() const { return menu_; }
  QAction* RemoveAction() const { return remove_; }

  std::function<bool()> ObjectSelected;
  // The project's objects: their slowest periodic exciter sets the steps the
  // graphs span (ProbeGraphSteps).
  std::function<const tObjectTable&()> Objects;
  // A probe came or went (the export command follows).
  std::function<void()> OnCountChanged;
  // A probe came, went or moved (the 3D view draws the probes too).
  std::function<void()> OnMarksChanged;

 private:
  void Drag(int32_t number, QPoint pixel);
  void OpenMenu(int32_t number, QPoint globalPosition);
  void Changed();

  tProbes probes_;
  QToolButton& tool_;
  tTankView& view_;
  tProbePanel& panel_;
  QWidget& window_;
  tProbeMarkers markers_;
  QMenu* menu_ = nullptr;
  QAction* remove_ = nullptr;
  int32_t menuProbe_ = 0;  // the probe the open menu is about
};
