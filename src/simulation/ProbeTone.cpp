#include "ProbeTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ProbeReading.h"

namespace {

// The root mean square about their mean of the newest `steps` heights (all
// of them when fewer); not a number where one of them is not.
double RecentRootMeanSquare(std::span<const float> heights, size_t steps) {
  const std::span<const float> recent = heights.last(std::min(steps, heights.size()));
  if (recent.empty()) return 0;
  double sum = 0;
  for (float h : recent) sum += h;
  const double mean = sum / static_cast<double>(recent.size());
  double squares = 0;
  for (float h : recent) squares += (h - mean) * (h - mean);
  return std::sqrt(squares / static_cast<double>(recent.size()));
}

}  // namespace

tToneTarget ProbeToneTarget(std::span<const float> heights, uint32_t msPerStep) {
  const tProbeReading reading = ReadProbe(heights);
  const std::optional<double> frequency = reading.Frequency(msPerStep);
  if (!reading.PeriodSteps || !frequency) return {};
  const auto period = static_cast<size_t>(std::max(1L, std::lround(*reading.PeriodSteps)));
  const double level =
      std::numbers::sqrt2 * RecentRootMeanSquare(heights, period) / ToneFullScaleHeight;
  if (!std::isfinite(level)) return {};
  return {*frequency * ToneSpeedUp, std::min(level, 1.0)};
}

void tToneGenerator::SetTarget(const tToneTarget& target) {
  // The same target again goes on gliding as it did.
  if (target.Frequency == target_.Frequency && target.Level == target_.Level) return;
  target_ = target;
  // From silence the new pitch starts at once; into silence the old one
  // fades out. Either way no pitch glides while it cannot be heard.
  if (level_ == 0 && target.Frequency > 0) frequency_ = target.Frequency;
  const double frequency = target.Frequency > 0 ? target.Frequency : frequency_;
  glideLeft_ = ToneGlideSamples;
  levelStep_ = (target.Level - level_) / static_cast<double>(glideLeft_);
  frequencyStep_ = (frequency - frequency_) / static_cast<double>(glideLeft_);
}

void tToneGenerator::Render(std::span<int16_t> samples) {
  for (int16_t& sample : samples) {
    if (glideLeft_ > 0) {
      level_ += levelStep_;
      frequency_ += frequencyStep_;
      if (--glideLeft_ == 0) {
        level_ = target_.Level;  // exactly, whatever the sums rounded
        if (target_.Frequency > 0) frequency_ = target_.Frequency;
      }
    }
    sample = static_cast<int16_t>(
        std::lrint(level_ * ToneLargestSample * std::sin(2 * std::numbers::pi * phase_)));
    phase_ += frequency_ / sampleRate_;
    phase_ -= std::floor(phase_);
  }
}

std::vector<int16_t> tToneGenerator::Render(size_t count) {
  std::vector<int16_t> samples(count);
  Render(std::span<int16_t>(samples));
  return samples;
}

std::vector<int16_t> ProbeToneRecording(const tProbeTrace& trace, size_t spanSteps,
                                        uint32_t msPerStep) {
  const auto total = static_cast<size_t>(ToneRecordingSeconds * ToneSampleRate);
  std::vector<int16_t> samples(total, 0);
  const double samplesPerStep = static_cast<double>(msPerStep) * ToneSampleRate / 1000.0;
  // The steps the recording spans, the newest ending with it, the oldest cut
  // at its start; and the span before the oldest, which its reading reads.
  const auto steps = static_cast<size_t>(std::ceil(static_cast<double>(total) / samplesPerStep));
  const std::vector<float> heights = trace.Recent(steps + spanSteps);
  // Where the samples of the step `back` steps before the newest one begin.
  const auto startOf = [&](size_t back) {
    const auto before =
        static_cast<size_t>(std::lrint(static_cast<double>(back + 1) * samplesPerStep));
    return total - std::min(before, total);
  };
  tToneGenerator generator;
  for (size_t back = std::min(steps, heights.size()); back-- > 0;) {
    const size_t last = heights.size() - 1 - back;  // the index of this step's height
    const size_t first = last + 1 > spanSteps ? last + 1 - spanSteps : 0;
    generator.SetTarget(ProbeToneTarget(
        std::span<const float>(heights).subspan(first, last + 1 - first), msPerStep));
    const size_t begin = startOf(back), end = back == 0 ? total : startOf(back - 1);
    generator.Render(std::span<int16_t>(samples).subspan(begin, end - begin));
  }
  return samples;
}
