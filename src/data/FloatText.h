#pragma once
// Numbers as text that reads back exactly, for tables written to files.
// Implemented in FloatText.cpp.

#include <optional>
#include <string>
#include <string_view>

// The shortest decimal text that reads back as the same float; "NaN",
// "Infinity" or "-Infinity" for values that are not finite. The text is
// std::to_chars's: the fixed or the scientific form of the shortest digits,
// whichever is shorter (fixed on a tie), e.g. "0.1", "1e+30", "-2.5e-07".
std::string FloatText(float value);

// The same text for a finite value, found with printf and strtof alone: the
// library of em++ 3.1.6 has no std::to_chars for floats. Every compiler
// whose library lacks it uses this; the tests hold it to std::to_chars.
std::string ShortestFloatTextByPrintf(float value);
std::string ShortestDoubleTextByPrintf(double value);

// The shortest decimal text that reads back as the same finite double, in
// std::to_chars's form as FloatText.
std::string DoubleText(double value);

// The float of a decimal text in C form ("12.5", "-3e2"), read as
// std::from_chars reads it: the whole text, no spaces, no plus sign, any
// locale; nothing for any other text. Out-of-range values give nothing where
// std::from_chars is at hand and infinity or zero elsewhere.
std::optional<float> FloatOfText(std::string_view text);
