#pragma once
// The panel "Messpunkte" under the tank view: for each probe a small graph
// of its recent heights in the probe's colour, all on one scale, and beside
// it the reading of what the graph shows: period (steps and seconds),
// frequency and peak-to-peak height in amplitude units; under them the
// buttons "Anhören" (latching: the probe's tone, ProbeTone.h) and "Als WAV
// speichern". Rows of absent probes hide. The panel only shows; when, how often and over how many
// steps is the probe control's.
// Implemented in ProbePanel.cpp.

#include <QFrame>
#include <array>
#include <functional>

#include "Probes.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class tProbeGraph;

class tProbePanel final : public QFrame {
 public:
  explicit tProbePanel(QWidget* parent = nullptr);

  // Fills every row from the probes' last `steps` heights (ProbeGraphSteps);
  // `msPerStep` is the simulated time of a step.
  void Show(const tProbes& probes, size_t steps, uint32_t msPerStep);

  // Latches "Anhören" of probe `number` alone (0: of none).
  void SetListening(int32_t number);

  // A click on "Anhören" of a probe: its number and the button's new state.
  std::function<void(int32_t number, bool on)> OnListen;
  // A click on "Als WAV speichern" of a probe.
  std::function<void(int32_t number)> OnSave;

  QWidget* Row(int32_t number) const;
  QPushButton* ListenButton(int32_t number) const;
  QPushButton* SaveButton(int32_t number) const;
  QWidget* Graph(int32_t number) const;
  // The reading's three lines, joined by line breaks.
  QString ReadingText(int32_t number) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* title_ = nullptr;
  struct tRow {
    QWidget* Row = nullptr;
    tProbeGraph* Graph = nullptr;
    QLabel* Reading = nullptr;
    QPushButton* Listen = nullptr;
    QPushButton* Save = nullptr;
  };
  QHBoxLayout* SoundLine(int32_t number, tRow& row);
  static void NameSoundButtons(const tRow& row);
  std::array<tRow, MaxProbes> rows_{};
};
