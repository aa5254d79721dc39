// A probe made audible, measured on the samples the window would play and
// the WAV file would hold: the tone's pitch is the water's frequency times a
// hundred and its loudness the water's, an antinode of "Zwei punktförmige
// Erreger" loud and a node nearly silent, two frequencies beat, the tone is
// silent while the reading shows "–", glides without clicks, and the WAV
// file has its header and its ten seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "HeadlessProject.h"
#include "PhysicsMode.h"
#include "ProbeGraph.h"
#include "ProbeTone.h"
#include "Probes.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoRippleTankProcedures.h"
#include "WavFile.h"

namespace {

constexpr uint32_t MsPerStep = MillisecondsPerStep;

// The sound's frequency of a wave of `degreesPerStep` in the water.
double ToneOf(double degreesPerStep) {
  return ToneSpeedUp * degreesPerStep / 360.0 * 1000.0 / MsPerStep;
}

// Heights at consecutive steps: the sum of sines of `degreesPerStep` each,
// of `amplitude` grid values each.
std::vector<float> Waves(std::initializer_list<double> degreesPerStep, size_t count,
                         double amplitude) {
  std::vector<float> heights(count, 0.0f);
  for (double degrees : degreesPerStep)
    for (size_t i = 0; i < count; ++i)
      heights[i] += static_cast<float>(
          amplitude * std::sin(degrees * std::numbers::pi / 180.0 * static_cast<double>(i)));
  return heights;
}

tProbeTrace TraceOf(const std::vector<float>& heights) {
  tProbeTrace trace(ProbeTableSteps);
  for (size_t i = 0; i < heights.size(); ++i) trace.Add(i + 1, heights[i]);
  return trace;
}

// The frequency of `samples` from their upward zero crossings, interpolated
// between samples.
double CrossingFrequency(std::span<const int16_t> samples) {
  std::vector<double> crossings;
  for (size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0)
      crossings.push_back(static_cast<double>(i - 1) +
                          static_cast<double>(-samples[i - 1]) / (samples[i] - samples[i - 1]));
  if (crossings.size() < 2) return 0;
  return ToneSampleRate * static_cast<double>(crossings.size() - 1) /
         (crossings.back() - crossings.front());
}

double RootMeanSquare(std::span<const int16_t> samples) {
  double squares = 0;
  for (int16_t s : samples) squares += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(squares / static_cast<double>(samples.size()));
}

// The largest change from one sample to the next.
int LargestJump(std::span<const int16_t> samples) {
  int largest = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

// The largest change a sine of `level` at `frequency` makes between two samples.
double SineSlope(double frequency, double level) {
  return 2 * std::numbers::pi * frequency / ToneSampleRate * level * ToneLargestSample;
}

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}
uint32_t Read16(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

}  // namespace

// The target of a steady wave: its pitch a hundred times the water's, its
// level the amplitude over full scale, whatever its period, phase or offset.
TEST(ProbeTone, ASteadyWaveSoundsAHundredTimesItsFrequencyAsLoudAsItIs) {
  struct tCase {
    double degreesPerStep, amplitude, offset;
    double level;
  };
  const tCase cases[] = {
      {40, 2000, 0, 2000 / ToneFullScaleHeight},    // 9 steps a period: 427 Hz
      {28.8, 5000, 0, 5000 / ToneFullScaleHeight},  // 12.5 steps, not whole
      {12, 500, 300, 500 / ToneFullScaleHeight},    // 30 steps, raised water
      {40, 3 * ToneFullScaleHeight, 0, 1.0},        // beside an exciter: held at full
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degreesPerStep << " degrees, " << c.amplitude);
    std::vector<float> heights = Waves({c.degreesPerStep}, 120, c.amplitude);
    for (float& h : heights) h += static_cast<float>(c.offset);
    const tToneTarget target = ProbeToneTarget(heights, MsPerStep);
    EXPECT_NEAR(target.Frequency, ToneOf(c.degreesPerStep), 0.005 * ToneOf(c.degreesPerStep));
    EXPECT_NEAR(target.Level, c.level, 0.03 * c.level);
  }
}

// Silent wherever the reading shows "–": still water, a wave seen for less
// than two periods, heights that are not numbers.
TEST(ProbeTone, SilentWhileTheReadingHasNoFrequency) {
  std::vector<float> withNaN = Waves({40}, 72, 2000);
  withNaN[70] = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> cases[] = {
      {},
      std::vector<float>(72, 0.0f),
      std::vector<float>(72, 150.0f),
      Waves({40}, 17, 2000),  // under two periods of 9 steps
      withNaN,
  };
  for (const std::vector<float>& heights : cases) {
    SCOPED_TRACE(heights.size());
    const tToneTarget target = ProbeToneTarget(heights, MsPerStep);
    EXPECT_EQ(target.Level, 0.0);
    EXPECT_EQ(target.Frequency, 0.0);
  }
  // And the generator makes nothing of it.
  tToneGenerator generator;
  generator.SetTarget(ProbeToneTarget(cases[3], MsPerStep));
  const std::vector<int16_t> samples = generator.Render(4410);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; }));
}

// The samples have the target's pitch and loudness, for low, middle and
// high tones.
TEST(ProbeTone, TheSamplesHaveTheTargetsPitchAndLoudness) {
  const tToneTarget cases[] = {{120, 0.3}, {427.35, 0.8}, {1500, 1.0}};
  for (const tToneTarget& c : cases) {
    SCOPED_TRACE(c.Frequency);
    tToneGenerator generator;
    generator.SetTarget(c);
    generator.Render(ToneGlideSamples);  // the glide in from silence
    const std::vector<int16_t> samples = generator.Render(ToneSampleRate);
    EXPECT_NEAR(CrossingFrequency(samples), c.Frequency, 0.001 * c.Frequency);
    EXPECT_NEAR(RootMeanSquare(samples), c.Level * ToneLargestSample / std::numbers::sqrt2,
                0.01 * c.Level * ToneLargestSample);
    EXPECT_LE(*std::max_element(samples.begin(), samples.end()), ToneLargestSample);
  }
}

// A new target every frame (25 ms) changing pitch and loudness: no sample
// jumps further than the fastest sine of the tone does (no click), and each
// frame's loudness is reached by the next frame.
TEST(ProbeTone, NewTargetsGlideWithoutClicks) {
  const tToneTarget frames[] = {{400, 0.2}, {400, 0.9}, {480, 0.9}, {350, 0.1},
                                {0, 0},     {500, 0.5}, {500, 0.5}, {0, 0}};
  tToneGenerator generator;
  std::vector<int16_t> all;
  for (const tToneTarget& frame : frames) {
    generator.SetTarget(frame);
    const std::vector<int16_t> samples = generator.Render(ToneGlideSamples);
    all.insert(all.end(), samples.begin(), samples.end());
    EXPECT_DOUBLE_EQ(generator.Level(), frame.Level) << frame.Frequency;
    if (frame.Frequency > 0) {
      EXPECT_DOUBLE_EQ(generator.Frequency(), frame.Frequency);
    }
  }
  EXPECT_LE(LargestJump(all), SineSlope(500, 0.9) + 60);
  // Faded out to nothing at the end, and at the fade into silence its pitch
  // stayed: no slide down to 0 Hz.
  EXPECT_EQ(all.back(), 0);
  EXPECT_GT(generator.Frequency(), 400);
}

// Where two waves of 40 and 44 degrees a step meet, the water's loudness
// swells and fades every 90 steps (2.34 s): the recording does so too, from
// nearly silent to loud, about four times in its ten seconds.
TEST(ProbeTone, TwoFrequenciesBeat) {
  const tProbeTrace trace = TraceOf(Waves({40, 44}, 1000, 20000));
  const std::vector<int16_t> samples = ProbeToneRecording(trace, 72, MsPerStep);
  // The loudness of every 26 ms.
  const size_t window = ToneSampleRate * MsPerStep / 1000;
  std::vector<double> loudness;
  for (size_t at = 0; at + window <= samples.size(); at += window)
    loudness.push_back(RootMeanSquare(std::span<const int16_t>(samples).subspan(at, window)));
  const double loudest = *std::max_element(loudness.begin(), loudness.end());
  EXPECT_GT(loudest, 0.8 * 40000 / ToneFullScaleHeight * ToneLargestSample / std::numbers::sqrt2);
  // The quiet moments: runs below a tenth of the loudest.
  int quiet = 0;
  bool inQuiet = false;
  for (double l : loudness) {
    const bool q = l < 0.1 * loudest;
    quiet += q && !inQuiet;
    inQuiet = q;
  }
  EXPECT_GE(quiet, 4);
  EXPECT_LE(quiet, 5);
  // While it sounds, its pitch is steady about the probe's reading, which
  // reads a beat somewhat low (it misses crossings where the waves cancel),
  // never above the faster wave.
  for (size_t k = 0; k < loudness.size(); ++k) {
    if (loudness[k] < 0.5 * loudest) continue;
    const double pitch =
        CrossingFrequency(std::span<const int16_t>(samples).subspan(k * window, window));
    EXPECT_GT(pitch, 0.8 * ToneOf(40)) << k;
    EXPECT_LT(pitch, 1.03 * ToneOf(44)) << k;
  }
}

// Ten seconds at 44.1 kHz whatever the trace holds; the newest step ends the
// recording, and before the probe's first step it is silent.
TEST(ProbeTone, TheRecordingHoldsTenSecondsTheNewestLast) {
  const tProbeTrace shortTrace = TraceOf(Waves({40}, 100, 20000));
  const std::vector<int16_t> samples = ProbeToneRecording(shortTrace, 72, MsPerStep);
  ASSERT_EQ(samples.size(), 441000u);
  const double perStep = ToneSampleRate * MsPerStep / 1000.0;
  const auto silentUntil = static_cast<size_t>(441000 - 100 * perStep);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(silentUntil),
                          [](int16_t s) { return s == 0; }));
  const std::span<const int16_t> lastSecond = std::span<const int16_t>(samples).last(44100);
  EXPECT_NEAR(CrossingFrequency(lastSecond), ToneOf(40), 0.005 * ToneOf(40));
  EXPECT_NEAR(RootMeanSquare(lastSecond),
              20000 / ToneFullScaleHeight * ToneLargestSample / std::numbers::sqrt2, 30);

  EXPECT_EQ(ProbeToneRecording(tProbeTrace(10), 72, MsPerStep), std::vector<int16_t>(441000, 0));
}

// The header every player reads, the samples little-endian behind it.
TEST(WavFile, TheHeaderDescribesSixteenBitMonoAndTheSamplesFollowIt) {
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 0x1234};
  const std::vector<uint8_t> bytes = WavBytes(samples, 44100);
  ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
  const auto tag = [&](size_t at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
  };
  EXPECT_EQ(tag(0), "RIFF");
  EXPECT_EQ(Read32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(tag(8), "WAVE");
  EXPECT_EQ(tag(12), "fmt ");
  EXPECT_EQ(Read32(bytes, 16), 16u);
  EXPECT_EQ(Read16(bytes, 20), 1u);      // PCM
  EXPECT_EQ(Read16(bytes, 22), 1u);      // mono
  EXPECT_EQ(Read32(bytes, 24), 44100u);  // samples a second
  EXPECT_EQ(Read32(bytes, 28), 88200u);  // bytes a second
  EXPECT_EQ(Read16(bytes, 32), 2u);      // bytes a frame
  EXPECT_EQ(Read16(bytes, 34), 16u);     // bits a sample
  EXPECT_EQ(tag(36), "data");
  EXPECT_EQ(Read32(bytes, 40), 2 * samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(static_cast<int16_t>(Read16(bytes, 44 + 2 * i)), samples[i]) << i;

  // Ten seconds of the tone: 882,044 bytes.
  EXPECT_EQ(WavBytes(std::vector<int16_t>(441000), ToneSampleRate).size(), 882044u);
}

// "Zwei punktförmige Erreger" after 400 steps, in either mode: a probe on the
// middle line between the exciters, an antinode, sounds loud at the
// exciters' 40 degrees a step times a hundred (427 Hz); one on the nodal
// line beside it nearly silent (where r1 - r2 is half the mode's wavelength:
// a little longer in the faithful mode).
TEST(ProbeTone, AnAntinodeOfTwoExcitersSoundsLoudAndANodeNearlySilent) {
  struct tCase {
    tPhysicsMode mode;
    float nodeX;
  };
  for (const tCase& c : {tCase{tPhysicsMode::Classic, 40}, tCase{tPhysicsMode::Faithful, 41}}) {
    const tPhysicsMode mode = c.mode;
    SCOPED_TRACE(PhysicsModeKey(mode));
    const std::unique_ptr<tProgramData> data =
        LoadHeadless({"EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER", ""});
    data->RippleTank->PhysicsMode = mode;
    tProbes probes;
    const int32_t antinode = probes.Add({50, 80}).value();
    const int32_t node = probes.Add({c.nodeX, 80}).value();
    tManualClock clock(1000000);
    tRandomGenerator random(1);
    for (int step = 0; step < 400; ++step) {
      clock.Advance(MsPerStep);
      StepTank(*data->RippleTank, data->Objects, {clock, random});
      probes.Record(*data->RippleTank);
    }
    const size_t span = ProbeGraphSteps(data->Objects);
    const std::vector<int16_t> loud = ProbeToneRecording(probes.Trace(antinode), span, MsPerStep);
    const std::vector<int16_t> quiet = ProbeToneRecording(probes.Trace(node), span, MsPerStep);
    // The last five seconds, when the waves stand.
    const std::span<const int16_t> loudEnd = std::span<const int16_t>(loud).last(5 * 44100);
    const std::span<const int16_t> quietEnd = std::span<const int16_t>(quiet).last(5 * 44100);
    EXPECT_NEAR(CrossingFrequency(loudEnd), ToneOf(40), 0.01 * ToneOf(40));
    EXPECT_GT(RootMeanSquare(loudEnd), 0.2 * ToneLargestSample);
    EXPECT_LT(RootMeanSquare(loudEnd), 0.5 * ToneLargestSample);  // not held at full loudness
    EXPECT_LT(RootMeanSquare(quietEnd), 0.15 * RootMeanSquare(loudEnd));
  }
}
