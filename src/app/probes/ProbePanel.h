#pragma once
// The panel "Messpunkte" under the tank view: for each probe a small graph
// of its height over the last ten seconds of simulated time in the probe's
// colour, and beside it the reading: period (steps and seconds), frequency
// and peak-to-peak height. Rows of absent probes hide. The panel only shows;
// when, and how often, is the probe control's.
// Implemented in ProbePanel.cpp.

#include <QFrame>
#include <array>

#include "Probes.h"

class QLabel;
class tProbeGraph;

class tProbePanel final : public QFrame {
 public:
  explicit tProbePanel(QWidget* parent = nullptr);

  // Fills every row from the probes; `msPerStep` is the simulated time of a step.
  void Show(const tProbes& probes, uint32_t msPerStep);

  QWidget* Row(int32_t number) const;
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
  };
  std::array<tRow, MaxProbes> rows_{};
};
