#pragma once
// The small red mark with the elapsed time ("● 1:05") that the 3D view's
// button strip shows while a recording runs.
// Implemented in RecordingIndicator.cpp.

#include <QWidget>
#include <cstdint>

class tRecordingIndicator final : public QWidget {
 public:
  explicit tRecordingIndicator(QWidget* parent = nullptr);
  void SetElapsed(uint32_t milliseconds);  // shown as minutes:seconds
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_ = QStringLiteral("0:00");

 protected:
  // The texts again after a change of the language.
  void changeEvent(QEvent* event) override;
};
