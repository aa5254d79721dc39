#pragma once
// The reading primitives over the bytes of one project. Every primitive
// refuses data that end inside its field with a tProjectError naming the
// source, the field and the byte offset.
// Implemented in ProjectReader.cpp.

#include <cstdint>
#include <string>

#include "UTarvoDiskProcedures.h"
#include "UserTexts.h"

class tProjectReader {
 public:
  tProjectReader(const tBytes& bytes, std::string sourceName)
      : bytes_(bytes), sourceName_(std::move(sourceName)) {}

  int32_t ReadProjectInteger(const char* field);
  uint32_t ReadProjectCardinal(const char* field);
  float ReadProjectSingle(const char* field);
  uint8_t ReadProjectByte(const char* field);
  tVector2f ReadProjectVector(const char* field);
  // A length N in UTF-16 code units, then N code units; N <= 0 is the empty string.
  tString ReadProjectString(const char* field);

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }

  // Throws a tProjectError: "Die Projektdatei „<source>“ ist fehlerhaft: <problem>".
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  // The next `count` bytes; refuses when fewer remain.
  // `cut` is the problem when the data end inside the field: a text with
  // the field's name (%1) and the byte where it begins (%2).
  const uint8_t* Take(size_t count, const char* field, tTextSource cut);

  const tBytes& bytes_;
  std::string sourceName_;
  size_t position_ = 0;
};
