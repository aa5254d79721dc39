// The stopwatch's text: simulated seconds since the water restarted, 26 ms a
// step, with a decimal comma, cut to the hundredth.

#include <gtest/gtest.h>

#include "Stopwatch.h"

TEST(Stopwatch, ShowsTheSimulatedSecondsWithADecimalComma) {
  const struct {
    uint64_t Steps;
    const char16_t* Text;
  } cases[] = {
      {0, u"t = 0,00 s"},
      {1, u"t = 0,02 s"},             // 26 ms: a stopwatch shows no time not yet passed
      {4, u"t = 0,10 s"},             // 104 ms: the hundredths keep their leading zero
      {39, u"t = 1,01 s"},            // 1014 ms
      {480, u"t = 12,48 s"},          // 12480 ms
      {3846154, u"t = 100000,00 s"},  // 100000004 ms: no thousands separator
  };
  for (const auto& c : cases) EXPECT_EQ(StopwatchText(c.Steps), tString(c.Text)) << c.Steps;
}
