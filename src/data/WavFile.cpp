#include "WavFile.h"

namespace {

void Put16(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.push_back(static_cast<uint8_t>(value & 0xFFu));
  bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<uint8_t>& bytes, uint32_t value) {
  Put16(bytes, value & 0xFFFFu);
  Put16(bytes, value >> 16);
}

void PutTag(std::vector<uint8_t>& bytes, const char (&tag)[5]) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> WavBytes(std::span<const int16_t> samples, uint32_t sampleRate) {
  constexpr uint32_t Channels = 1, BytesPerSample = 2, HeaderBytes = 44;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * BytesPerSample);
  std::vector<uint8_t> bytes;
  bytes.reserve(HeaderBytes + dataBytes);
  PutTag(bytes, "RIFF");
  Put32(bytes, HeaderBytes - 8 + dataBytes);  // what follows this field
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);  // the size of the format chunk
  Put16(bytes, 1);   // PCM
  Put16(bytes, Channels);
  Put32(bytes, sampleRate);
  Put32(bytes, sampleRate * Channels * BytesPerSample);  // bytes a second
  Put16(bytes, Channels * BytesPerSample);               // bytes a frame
  Put16(bytes, BytesPerSample * 8);                      // bits a sample
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  for (int16_t sample : samples) Put16(bytes, static_cast<uint16_t>(sample));
  return bytes;
}
