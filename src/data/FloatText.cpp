#include "FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The shortest digits of a float that read back as it, with the power of
// ten of the first digit: value = ±D[0].D[1..] · 10^Exponent.
struct tDigits {
  std::string Digits;
  int Exponent = 0;
};

// The `count`-digit decimals next to |value|: printf's correctly rounded
// one, and one unit of its last digit below and above it. At a power of two
// the float's lower neighbour is twice as near as the upper one, so the
// nearest decimal may fall outside what reads back while the one above does
// not: all three are tried.
template <typename T>
T ReadBack(const char* text);
template <>
float ReadBack<float>(const char* text) {
  return std::strtof(text, nullptr);
}
template <>
double ReadBack<double>(const char* text) {
  return std::strtod(text, nullptr);
}

template <typename T>
bool TryDigits(T value, int count, tDigits& out) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(std::fabs(value)));
  std::string digits;
  const char* c = text;
  for (; *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  const int exponent = std::atoi(c + 1);
  const long long rounded = std::atoll(digits.c_str());
  const long double exact = std::fabs(value);
  bool found = false;
  long double nearest = 0;
  for (const long long candidate : {rounded, rounded - 1, rounded + 1}) {
    if (candidate <= 0 && rounded != 0) continue;
    char back[48];
    std::snprintf(back, sizeof back, "%llde%d", candidate, exponent - (count - 1));
    const T read = ReadBack<T>(back);
    if (read != std::fabs(value)) continue;
    const long double distance = std::fabs(std::strtold(back, nullptr) - exact);
    if (found && distance >= nearest) continue;
    found = true;
    nearest = distance;
    std::string chosen = std::to_string(candidate);
    // A carry (999 + 1) adds a digit; the power of ten moves with it.
    out.Exponent = exponent + static_cast<int>(chosen.size()) - count;
    out.Digits = chosen;
  }
  if (!found) return false;
  while (out.Digits.size() > 1 && out.Digits.back() == '0') out.Digits.pop_back();
  return true;
}

// Nine digits always read back a float, seventeen a double.
template <typename T>
tDigits ShortestDigits(T value) {
  constexpr int Enough = sizeof(T) == sizeof(float) ? 9 : 17;
  tDigits digits;
  for (int count = 1; count < Enough; ++count)
    if (TryDigits(value, count, digits)) return digits;
  TryDigits(value, Enough, digits);
  return digits;
}

std::string ScientificText(const tDigits& d) {
  std::string text(1, d.Digits[0]);
  if (d.Digits.size() > 1) text += "." + d.Digits.substr(1);
  const int power = std::abs(d.Exponent);
  text += d.Exponent < 0 ? "e-" : "e+";
  if (power < 10) text += '0';
  return text + std::to_string(power);
}

// A whole number shows all its digits exactly (printf's "%.0f"), not the
// shortest digits padded with zeros: 1358385512448, not 1358385500000.
std::string FixedText(const tDigits& d, double magnitude) {
  const int count = static_cast<int>(d.Digits.size());
  if (d.Exponent < 0) return "0." + std::string(-d.Exponent - 1, '0') + d.Digits;
  if (count <= d.Exponent + 1) {
    char text[320];  // the largest double has 309 digits
    std::snprintf(text, sizeof text, "%.0f", magnitude);
    return text;
  }
  return d.Digits.substr(0, d.Exponent + 1) + "." + d.Digits.substr(d.Exponent + 1);
}

template <typename T>
std::string ShortestTextByPrintf(T value) {
  const tDigits digits = ShortestDigits(value);
  const std::string fixed = FixedText(digits, std::fabs(static_cast<double>(value))),
                    scientific = ScientificText(digits);
  const std::string sign = std::signbit(value) ? "-" : "";
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

template <typename T>
std::string ShortestText(T value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  return ShortestTextByPrintf(value);
#endif
}

}  // namespace

std::string ShortestFloatTextByPrintf(float value) { return ShortestTextByPrintf(value); }

std::string ShortestDoubleTextByPrintf(double value) { return ShortestTextByPrintf(value); }

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return ShortestText(value);
}

std::string DoubleText(double value) { return ShortestText(value); }

std::optional<float> FloatOfText(std::string_view text) {
#if defined(__cpp_lib_to_chars)
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
#else
  // strtof reads more forms than from_chars (spaces, a plus sign, hexadecimal,
  // "inf"): only the characters of from_chars's decimal form pass to it.
  if (text.empty() || text.front() == '+' ||
      text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
    return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
#endif
}
