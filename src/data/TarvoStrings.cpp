/*
 * Converts strings one code point at a time: each direction decodes a code point, checks it and
 * hands it to the appender of the other encoding. Both replace what they cannot decode with U+FFFD
 * and carry on, so neither reports an error. The number formatter stands apart from them. Nothing
 * here keeps state between calls.
 */
#include "TarvoStrings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Takes a code point up to U+10FFFF that is no surrogate; FromUtf8 checks this first. U+1F600 less
// 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
void AppendUtf16(tString& out, uint32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

bool IsHighSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToUtf8(const tString& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // The `++i` consumes the low half, so the loop does not meet it again as an unpaired
      // surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

tString FromUtf8(std::string_view text) {
  tString out;
  // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || i + extra >= text.size()) {  // bad lead byte or cut short
      AppendUtf16(out, 0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
    uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 a two-byte sequence must
    // reach.
    if (!valid || c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      AppendUtf16(out, 0xFFFD);
      // Only the lead byte is skipped, so a valid character right after it is still read; E2 41
      // gives U+FFFD and "A".
      ++i;
      continue;
    }
    AppendUtf16(out, c);
    i += extra + 1;
  }
  return out;
}

tString GermanDecimal(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding first takes halves away from zero: 0.125 with 2 decimals becomes 0.13, where printf
  // alone may give 0.12.
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;  // no "-0,00"
  // printf's fixed form is std::to_chars's, exactly rounded; em++'s library
  // has no std::to_chars for floating-point values.
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  if (length < 0 || length >= static_cast<int>(sizeof buffer)) return u"–";
  tString text;
  for (const char* c = buffer; c != buffer + length; ++c) text.push_back(*c == '.' ? u',' : *c);
  return text;
}
