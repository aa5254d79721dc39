#pragma once
// The probe's tone on the machine's audio output (Qt Multimedia's
// QAudioSink, 16-bit mono at ToneSampleRate). The samples are the core's
// (ProbeTone.h). They are made and pushed on a thread of their own, every
// 10 ms and about 100 ms ahead, so that a slow frame of the window (software
// OpenGL takes longer than that) never starves the output, which would click;
// the window's thread only asks for the current target every 20 ms, about
// once a frame, and hands it over.
// Implemented in ProbeSound.cpp.

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <optional>

#include "ProbeTone.h"

class tToneStream;

class tProbeSound final : public QObject {
 public:
  // `target` is asked on the window's thread: what the tone should sound
  // like now.
  explicit tProbeSound(std::function<tToneTarget()> target, QObject* parent = nullptr);
  ~tProbeSound() override;

  // Opens the default audio output and starts the tone (from silence).
  // Nothing when it plays; else the German reason why not (no audio device,
  // or one that refuses the format), and nothing plays.
  std::optional<QString> Start();
  void Stop();
  bool Playing() const { return playing_; }

 private:
  std::function<tToneTarget()> target_;
  QThread thread_;
  tToneStream* stream_ = nullptr;  // lives on thread_
  QTimer ask_;                     // asks for the target on the window's thread
  bool playing_ = false;
};
