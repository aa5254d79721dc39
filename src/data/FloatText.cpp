/*
 * Turns a float into its shortest exact decimal text, handling NaN and the infinities before the
 * conversion.
 */
#include "FloatText.h"

#include <charconv>
#include <cmath>

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  // Writes no terminating zero, so result.ptr marks the end.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
