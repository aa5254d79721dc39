#pragma once
// A probe made audible: a tone at the probe's measured frequency times
// ToneSpeedUp, as loud as the water at the probe moves. Its loudness is the
// amplitude of a sine of the probe's running root mean square height over its
// last measured period, so an antinode sounds loud, a nodal line nearly
// silent, and where two frequencies meet the tone swells and fades with
// the water's own beat, in step with what the graph and the water show.
//
// Why a sine with the water's envelope and not the heights themselves,
// played faster: sped up a hundredfold, a beat of 0.1 Hz in the water
// becomes a 10 Hz flutter and one of 0.5 Hz a 50 Hz roughness, neither heard
// as the beat the class sees; and a few steps of heights fill only a few
// milliseconds of sound, so they would have to be looped with a splice
// every few milliseconds, which clicks unless each splice falls on a whole
// period, which a beating wave does not have.
//
// The samples are 16-bit mono at ToneSampleRate, the same for the sound the
// window plays and for the WAV file (WavFile.h). No Qt: the window's audio
// output only takes the samples. Implemented in ProbeTone.cpp.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Probes.h"

// Samples per second of the tone.
inline constexpr uint32_t ToneSampleRate = 44100;

// The tone's frequency over the water's: 4.27 Hz of simulated time (40° a
// step at 26 ms a step) sounds at 427 Hz.
inline constexpr double ToneSpeedUp = 100;

// The amplitude of the water (grid values: 100 AE) that sounds at full
// loudness. The antinodes of "Zwei punktförmige Erreger" (two exciters of
// 50 AE) 30 units from the exciters move by 35 to 45 AE, at about 0.4 of
// it, the water beside an exciter by about 100 AE; more than this is held at
// full loudness rather than clipped.
inline constexpr double ToneFullScaleHeight = 100000;

// The largest sample, of 32767: a little headroom under the format's limit.
inline constexpr int16_t ToneLargestSample = 29000;

// The time a change of loudness or frequency glides over, in samples: about
// one frame of the window (25 ms), so a frame's new value is reached by the
// next and no jump clicks.
inline constexpr size_t ToneGlideSamples = ToneSampleRate / 40;

// What the tone sounds like at one moment.
struct tToneTarget {
  double Frequency = 0;  // Hz of the sound; 0 where the probe reads no frequency
  double Level = 0;      // 0..1 of full loudness; 0 without a frequency
};

// The tone of heights taken at consecutive steps of `msPerStep` ms, oldest
// first (the span the probe's graph and reading show): the reading's
// frequency times ToneSpeedUp, and the level of the root mean square about
// their mean of the newest whole period (rounded to whole steps), times
// sqrt(2) over ToneFullScaleHeight, held at 1. Where two waves beat, the
// reading (and so the pitch) comes out somewhat below their mean frequency:
// where they cancel, it misses crossings. Silent where the reading has
// no period ("–"), or where a height there is not a number.
tToneTarget ProbeToneTarget(std::span<const float> heights, uint32_t msPerStep);

// Makes the samples of a tone that follows its targets: the phase runs on
// across every change (no clicks), and a new target's level and frequency are
// reached over ToneGlideSamples. Fading out to silence keeps the frequency it
// had; starting from silence takes the new frequency at once. Setting the
// target it has already changes nothing, so it may be set as often as asked.
class tToneGenerator {
 public:
  explicit tToneGenerator(uint32_t sampleRate = ToneSampleRate) : sampleRate_(sampleRate) {}

  void SetTarget(const tToneTarget& target);
  // Fills `samples` with the next ones.
  void Render(std::span<int16_t> samples);
  std::vector<int16_t> Render(size_t count);

  double Level() const { return level_; }
  double Frequency() const { return frequency_; }

 private:
  uint32_t sampleRate_;
  double phase_ = 0;  // in periods, 0..1
  double frequency_ = 0, level_ = 0;
  double frequencyStep_ = 0, levelStep_ = 0;  // per sample while gliding
  size_t glideLeft_ = 0;                      // samples until the target is reached
  tToneTarget target_;
};

// How long "Als WAV speichern" records, in seconds.
inline constexpr double ToneRecordingSeconds = 10;

// The tone of `trace` over its last ToneRecordingSeconds of simulated time,
// as the window would have played it: one target per step (ProbeToneTarget
// over the `spanSteps` heights up to that step), each step lasting its
// `msPerStep` ms, the newest ending the recording. Exactly
// ToneRecordingSeconds × ToneSampleRate samples;
// steps before the trace begins are silent.
std::vector<int16_t> ProbeToneRecording(const tProbeTrace& trace, size_t spanSteps,
                                        uint32_t msPerStep);
