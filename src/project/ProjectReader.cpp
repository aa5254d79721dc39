#include "ProjectReader.h"

#include <cstring>

namespace {

uint32_t LittleEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

void tProjectReader::Fail(const std::string& problem) const {
  throw tProjectError("Die Projektdatei „" + sourceName_ + "“ ist fehlerhaft: " + problem);
}

const uint8_t* tProjectReader::Take(size_t count, const char* field, const char* what) {
  if (Remaining() < count) {
    Fail(std::string("Die Daten enden mitten in ") + what + " (Feld " + field + ", Byte " +
         std::to_string(position_) + ").");
  }
  const uint8_t* p = bytes_.data() + position_;
  position_ += count;
  return p;
}

int32_t tProjectReader::ReadProjectInteger(const char* field) {
  return static_cast<int32_t>(LittleEndian32(Take(4, field, "einer Zahl")));
}

uint32_t tProjectReader::ReadProjectCardinal(const char* field) {
  return LittleEndian32(Take(4, field, "einer Zahl"));
}

float tProjectReader::ReadProjectSingle(const char* field) {
  const uint32_t bits = LittleEndian32(Take(4, field, "einer Zahl"));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint8_t tProjectReader::ReadProjectByte(const char* field) { return *Take(1, field, "einer Zahl"); }

tVector2f tProjectReader::ReadProjectVector(const char* field) {
  tVector2f v;
  v.x = ReadProjectSingle(field);
  v.y = ReadProjectSingle(field);
  return v;
}

tString tProjectReader::ReadProjectString(const char* field) {
  const int32_t length = static_cast<int32_t>(LittleEndian32(Take(4, field, "einer Zeichenkette")));
  if (length <= 0) return {};
  // Checked before anything is allocated, so a broken length costs nothing.
  if (Remaining() / 2 < static_cast<uint64_t>(length)) {
    Fail("Die Zeichenkette im Feld " + std::string(field) + " (Byte " +
         std::to_string(position_ - 4) + ") soll " + std::to_string(length) +
         " Zeichen lang sein, aber die Daten enden mitten in der Zeichenkette.");
  }
  const uint8_t* p = Take(2 * static_cast<size_t>(length), field, "einer Zeichenkette");
  tString text(static_cast<size_t>(length), u'\0');
  for (int32_t i = 0; i < length; ++i)
    text[i] = static_cast<char16_t>(p[2 * i] | p[2 * i + 1] << 8);
  return text;
}
