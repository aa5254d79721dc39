#pragma once
// The probe's tone on the machine's audio output (Qt Multimedia's
// QAudioSink, 16-bit mono at ToneSampleRate, pushed from a timer of its own
// every 10 ms, about 100 ms ahead). The samples are the core's
// (ProbeTone.h); this only asks for the current target and hands them on.
// Implemented in ProbeSound.cpp.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "ProbeTone.h"

class QAudioSink;
class QIODevice;

class tProbeSound final : public QObject {
 public:
  // `target` is asked before every batch of samples: what the tone should
  // sound like now.
  explicit tProbeSound(std::function<tToneTarget()> target, QObject* parent = nullptr);
  ~tProbeSound() override;

  // Opens the default audio output and starts the tone (from silence).
  // Nothing when it plays; else the German reason why not (no audio device,
  // or one that refuses the format), and nothing plays.
  std::optional<QString> Start();
  void Stop();
  bool Playing() const { return sink_ != nullptr; }

 private:
  void Fill();

  std::function<tToneTarget()> target_;
  tToneGenerator generator_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* output_ = nullptr;  // the sink's, while it plays
  QTimer timer_;
};
