// What the core does in place of library parts that other compilers lack:
// its printf-based shortest float text must be std::to_chars's, byte for
// byte, or tables written in the browser would differ from the desktop's.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "FloatText.h"
#include "Portability.h"

namespace {

template <typename T>
std::string ToChars(T value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(Portability, ShortestFloatTextByPrintfIsToCharsText) {
  // Each case names a corner: both forms' switch-over, carries, the power of
  // two whose nearest short decimal does not read back, denormals, extremes.
  const float cases[] = {0.0f,
                         -0.0f,
                         1.0f,
                         -1.0f,
                         0.1f,
                         0.3f,
                         1.5f,
                         100.0f,
                         1e5f,
                         1e6f,
                         1e7f,
                         1e8f,
                         1e9f,
                         1e10f,
                         1e15f,
                         1e16f,
                         1e20f,
                         1e30f,
                         3e38f,
                         1e-3f,
                         1e-4f,
                         1e-5f,
                         1e-6f,
                         1e-7f,
                         1.25e-7f,
                         123456.0f,
                         1234567.0f,
                         12345678.0f,
                         9.999999e9f,
                         0.999999f,
                         16777216.0f,
                         33554432.0f,
                         8388608.0f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         1.17549421e-38f,
                         std::ldexp(1.0f, 90),
                         std::ldexp(1.0f, -90),
                         0.0849f,
                         4.27f};
  for (const float value : cases)
    EXPECT_EQ(ShortestFloatTextByPrintf(value), ToChars(value)) << value;
}

TEST(Portability, ShortestFloatTextByPrintfMatchesOnRandomBits) {
  std::mt19937 random(20261231);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const float value = BitCast<float>(static_cast<uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ShortestFloatTextByPrintf(value), ToChars(value))
        << "bits " << BitCast<uint32_t>(value);
    ++checked;
  }
  EXPECT_GT(checked, 190000);
  // Every power of two, where the float's neighbours lie at unequal distances.
  for (int power = -149; power <= 127; ++power) {
    const float value = std::ldexp(1.0f, power);
    ASSERT_EQ(ShortestFloatTextByPrintf(value), ToChars(value)) << "2^" << power;
  }
}

TEST(Portability, ShortestDoubleTextByPrintfIsToCharsText) {
  std::mt19937_64 random(20261231);
  int checked = 0;
  for (int i = 0; i < 100000; ++i) {
    const double value = BitCast<double>(static_cast<uint64_t>(random()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ShortestDoubleTextByPrintf(value), ToChars(value))
        << "bits " << BitCast<uint64_t>(value);
    ++checked;
  }
  EXPECT_GT(checked, 99000);
  for (const double value :
       {0.0, -0.0, 0.1, 1.0 / 3.0, 21.25, 5.6, 1e15, 1e16, 1e17, 1e22, 1e23, 123456789012345678.0,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min()})
    EXPECT_EQ(ShortestDoubleTextByPrintf(value), ToChars(value)) << value;
  for (int power = -1074; power <= 1023; ++power) {
    const double value = std::ldexp(1.0, power);
    ASSERT_EQ(ShortestDoubleTextByPrintf(value), ToChars(value)) << "2^" << power;
  }
}

// A coordinate typed on the command line reads as std::from_chars reads it,
// with every compiler's library.
TEST(Portability, FloatOfTextReadsWhatFromCharsReads) {
  for (const char* text :
       {"12.5", "0",  "100", "-3",   "1e2", "1E-2", ".5",  "5.", "0.0849", "",
        " 5",   "5 ", "+5",  "0x10", "inf", "nan",  "1,5", "1e", "--1",    "5e+1"}) {
    float expected = 0;
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), expected);
    const bool whole = !view.empty() && error == std::errc() && end == view.data() + view.size();
    const std::optional<float> read = FloatOfText(view);
    ASSERT_EQ(read.has_value(), whole) << '"' << text << '"';
    if (whole) {
      EXPECT_EQ(BitCast<uint32_t>(*read), BitCast<uint32_t>(expected)) << text;
    }
  }
}

}  // namespace
