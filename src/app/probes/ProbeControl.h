#pragma once
// The probes of the window: the latching tool button that places them, their
// markers on the tank view (dragged like handles, removed from their right-
// click menu "Messpunkt entfernen"), their recording after every step of the
// tank and their panel "Messpunkte", where one probe at a time can be
// listened to ("Anhören", ProbeSound.h: another's "Anhören" takes its place,
// so the class always knows which point it hears). Probes belong to the
// view: nothing of them enters the project, its history or its modified state.
// Implemented in ProbeControl.cpp.

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "ProbeMarkers.h"
#include "ProbeTone.h"
#include "Probes.h"
#include "TopViewTool.h"

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class tProbePanel;
class tProbeSound;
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

  // "Anhören" of probe `number` latched (on) or released: on, it is the one
  // probe heard; without an audio output ShowError says why and no button
  // stays down. Off, or when the probe goes, the tone stops.
  void Listen(int32_t number, bool on);
  // The probe heard, 0 for none.
  int32_t Listening() const { return listening_; }
  // What the tone sounds like now: the heard probe's (ProbeToneTarget over
  // what its graph shows), silent while the water does not run.
  tToneTarget ListenedTarget() const;
  // The last ten seconds of probe `number`'s tone (ProbeToneRecording).
  std::vector<int16_t> Recording(int32_t number) const;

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
  // Whether the water runs (else the tone is silent).
  std::function<bool()> Running;
  // A German message for the user (no audio output).
  std::function<void(const QString& message)> ShowError;
  // "Als WAV speichern" of probe `number`.
  std::function<void(int32_t number)> OnSaveSound;

 private:
  void Drag(int32_t number, QPoint pixel);
  void OpenMenu(int32_t number, QPoint globalPosition);
  void Changed();
  void StopListening();
  // The steps the graphs span, and the readings and tones read.
  size_t GraphSteps() const;

  tProbes probes_;
  QToolButton& tool_;
  tTankView& view_;
  tProbePanel& panel_;
  QWidget& window_;
  tProbeMarkers markers_;
  QMenu* menu_ = nullptr;
  QAction* remove_ = nullptr;
  int32_t menuProbe_ = 0;  // the probe the open menu is about
  std::unique_ptr<tProbeSound> sound_;
  int32_t listening_ = 0;
};
