// The window's probes: the probe control gets every step of the pump, and
// the main menu's "Messdaten exportieren ..." is there while a probe stands.
// A probe's tone is silent while the tank is paused (the water stands), its
// audio's failures show as messages, and its "Als WAV speichern" asks for a
// file (SaveProbeSound).
// Placing, dragging, removing and the panel are the control's
// (ProbeControl.h); the window calls it where its handlers need it (a click
// on the tank view, the selection, a frame); another project removes them.

#include "ProbeControl.h"
#include "UVelmora3D.h"

void tFormVelmora::WireProbes() {
  pump_->AfterStep = [this] { probes_->Record(*data_.RippleTank); };
  probes_->ObjectSelected = [this] { return SelectedObject() >= 0; };
  probes_->Objects = [this]() -> const tObjectTable& { return data_.Objects; };
  const auto followCount = [this] {
    actions_.File.ExportProbes->setEnabled(probes_->Probes().Count() > 0);
  };
  probes_->OnCountChanged = followCount;
  probes_->OnMarksChanged = [this] { RequestFrame(); };
  probes_->Running = [this] { return !data_.RippleTank->Paused; };
  probes_->ShowError = [this](const QString& message) { Ask.ShowError(message); };
  probes_->OnSaveSound = [this](int32_t number) { SaveProbeSound(number); };
  probes_->Follow(*document_);
  followCount();
}
