#pragma once
// The program's UTF-16 strings as Qt strings and back, code unit for code
// unit (names survive unchanged, lone surrogates included). Header only.

#include <QString>

#include "TarvoRecords.h"

inline QString ToQString(const tString& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline tString FromQString(const QString& text) {
  return tString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}
