#include "WavFile.h"

namespace {

// Writes the fields of the header and the samples one after another into a
// buffer of the file's size.
class tLittleEndianWriter {
 public:
  explicit tLittleEndianWriter(size_t size) : bytes_(size) {}
  void Put16(uint32_t value) {
    bytes_[at_++] = static_cast<uint8_t>(value & 0xFFu);
    bytes_[at_++] = static_cast<uint8_t>((value >> 8) & 0xFFu);
  }
  void Put32(uint32_t value) {
    Put16(value & 0xFFFFu);
    Put16(value >> 16);
  }
  void PutTag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) bytes_[at_++] = static_cast<uint8_t>(tag[i]);
  }
  std::vector<uint8_t> Bytes() && { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> WavBytes(std::span<const int16_t> samples, uint32_t sampleRate) {
  constexpr uint32_t Channels = 1, BytesPerSample = 2, HeaderBytes = 44;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * BytesPerSample);
  tLittleEndianWriter file(HeaderBytes + dataBytes);
  file.PutTag("RIFF");
  file.Put32(HeaderBytes - 8 + dataBytes);  // what follows this field
  file.PutTag("WAVE");
  file.PutTag("fmt ");
  file.Put32(16);  // the size of the format chunk
  file.Put16(1);   // PCM
  file.Put16(Channels);
  file.Put32(sampleRate);
  file.Put32(sampleRate * Channels * BytesPerSample);  // bytes a second
  file.Put16(Channels * BytesPerSample);               // bytes a frame
  file.Put16(BytesPerSample * 8);                      // bits a sample
  file.PutTag("data");
  file.Put32(dataBytes);
  for (int16_t sample : samples) file.Put16(static_cast<uint16_t>(sample));
  return std::move(file).Bytes();
}
