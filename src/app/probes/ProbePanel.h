#pragma once
// The panel "Messpunkte" under the tank view: for each probe a small graph
// of its recent heights in the probe's colour, all on one scale, and beside
// it the reading of what the graph shows: period (steps and seconds),
// frequency and peak-to-peak height in amplitude units. Rows of absent
// probes hide. The panel only shows; when, how often and over how many
// steps is the probe control's.
// Implemented in ProbePanel.cpp.

#include <QFrame>
#include <array>

#include "Probes.h"

class QLabel;
class tProbeGraph;

class tProbePanel final : public QFrame {
 public:
  explicit tProbePanel(QWidget* parent = nullptr);

  // Fills every row from the probes' last `steps` heights (ProbeGraphSteps);
  // `msPerStep` is the simulated time of a step.
  void Show(const tProbes& probes, size_t steps, uint32_t msPerStep);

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
