/*
 * Decodes numbers, vectors and strings from the bytes of one project, moving a cursor forward.
 * Each read goes through Take, which checks the remaining bytes before it advances position_, and
 * then assembles the value. Nothing in the data marks a field, so callers must read in the order
 * of the format; the field name serves the error messages alone. A refusal ends in Fail, which
 * throws, so no partial value is returned.
 */
#include "ProjectReader.h"

#include <cstring>

#include "UserTexts.h"

namespace {

// Shifting single bytes works on any byte order and alignment: 01 02 00 00 becomes 1 + 2 * 256 =
// 513.
uint32_t LittleEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The data end inside a field (%1) that begins at a byte (%2).
constexpr tTextSource CutInNumber =
    VELMORA_TEXT("ProjectFiles", "Die Daten enden mitten in einer Zahl (Feld %1, Byte %2).");
constexpr tTextSource CutInString = VELMORA_TEXT(
    "ProjectFiles", "Die Daten enden mitten in einer Zeichenkette (Feld %1, Byte %2).");

tText Number(uint64_t value) { return tText::Verbatim(std::to_string(value)); }

}  // namespace

void tProjectReader::Fail(const std::string& problem) const {
  throw tProjectError(
      tText(VELMORA_TEXT("ProjectFiles", "Die Projektdatei „%1“ ist fehlerhaft: %2"),
            {tText::Verbatim(sourceName_), tText::Verbatim(problem)})
          .ShownUtf8());
}

const uint8_t* tProjectReader::Take(size_t count, const char* field, tTextSource cut) {
  // Fail throws, so a refused read leaves position_ at the start of the field.
  if (Remaining() < count)
    Fail(tText(cut, {tText::Verbatim(std::string(field)), Number(position_)}).ShownUtf8());
  const uint8_t* p = bytes_.data() + position_;
  position_ += count;
  return p;
}

int32_t tProjectReader::ReadProjectInteger(const char* field) {
  return static_cast<int32_t>(LittleEndian32(Take(4, field, CutInNumber)));
}

uint32_t tProjectReader::ReadProjectCardinal(const char* field) {
  return LittleEndian32(Take(4, field, CutInNumber));
}

float tProjectReader::ReadProjectSingle(const char* field) {
  const uint32_t bits = LittleEndian32(Take(4, field, CutInNumber));
  float value;
  // Copies the bit pattern; a cast would convert the number instead.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint8_t tProjectReader::ReadProjectByte(const char* field) { return *Take(1, field, CutInNumber); }

tVector2f tProjectReader::ReadProjectVector(const char* field) {
  tVector2f v;
  v.x = ReadProjectSingle(field);
  v.y = ReadProjectSingle(field);
  return v;
}

tString tProjectReader::ReadProjectString(const char* field) {
  const int32_t length = static_cast<int32_t>(LittleEndian32(Take(4, field, CutInString)));
  if (length <= 0) return {};
  // Checked before anything is allocated, so a broken length costs nothing.
  if (Remaining() / 2 < static_cast<uint64_t>(length)) {
    // The length is already consumed, so position_ - 4 is where the field begins.
    Fail(tText(VELMORA_TEXT("ProjectFiles",
                            "Die Zeichenkette im Feld %1 (Byte %2) soll %3 Zeichen lang sein, aber "
                            "die Daten enden mitten in der Zeichenkette."),
               {tText::Verbatim(std::string(field)), Number(position_ - 4),
                Number(static_cast<uint64_t>(length))})
             .ShownUtf8());
  }
  // Doubling cannot overflow after the check above, which halves Remaining() instead: 7 bytes left
  // hold 3 code units.
  const uint8_t* p = Take(2 * static_cast<size_t>(length), field, CutInString);
  tString text(static_cast<size_t>(length), u'\0');
  for (int32_t i = 0; i < length; ++i)
    text[i] = static_cast<char16_t>(p[2 * i] | p[2 * i + 1] << 8);
  return text;
}
