#pragma once
// Conversions between the program's UTF-16 strings and UTF-8 text.
// Implemented in TarvoStrings.cpp.

#include <cstdint>
#include <string>
#include <string_view>

#include "TarvoRecords.h"

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(const tString& text);

// Appends the code point `c` (at most U+10FFFF) to `out` in UTF-8.
void AppendUtf8(std::string& out, uint32_t c);

// UTF-8 to UTF-16; a malformed byte sequence becomes U+FFFD.
tString FromUtf8(std::string_view text);

// `value` with `decimals` decimals and a decimal comma, whatever the locale,
// as the German texts show numbers ("5,37"); a value that rounds to zero
// shows without a minus sign, and one too large to write shows as "–".
tString GermanDecimal(double value, int decimals);
