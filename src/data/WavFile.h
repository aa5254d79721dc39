#pragma once
// Sound as a WAV file: 16-bit PCM mono, the RIFF header of 44 bytes ("RIFF",
// the size of the rest, "WAVE", the "fmt " chunk of 16 bytes, the "data"
// chunk), then the samples, all little-endian, as every player and
// spreadsheet reads it. Implemented in WavFile.cpp.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The bytes of a WAV file holding `samples` at `sampleRate` samples a second.
std::vector<uint8_t> WavBytes(std::span<const int16_t> samples, uint32_t sampleRate);
