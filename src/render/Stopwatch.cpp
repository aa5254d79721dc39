#include "Stopwatch.h"

#include <string>

tString StopwatchText(uint64_t steps) {
  const uint64_t hundredths = steps * MillisecondsPerStep / 10;
  const uint64_t fraction = hundredths % 100;
  const std::string text = "t = " + std::to_string(hundredths / 100) + "," +
                           (fraction < 10 ? "0" : "") + std::to_string(fraction) + " s";
  return tString(text.begin(), text.end());
}
