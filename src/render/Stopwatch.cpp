#include "Stopwatch.h"

#include <string>

#include "UserTexts.h"

tString StopwatchText(uint64_t steps) {
  const uint64_t hundredths = steps * MillisecondsPerStep / 10;
  const uint64_t fraction = hundredths % 100;
  const std::string seconds = std::to_string(hundredths / 100);
  const std::string digits = (fraction < 10 ? "0" : "") + std::to_string(fraction);
  // The decimal sign of the language in force: "t = 12,48 s", "t = 12.48 s".
  return u"t = " + tString(seconds.begin(), seconds.end()) + CurrentTextLanguage().DecimalSign +
         tString(digits.begin(), digits.end()) + u" s";
}
