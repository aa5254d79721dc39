#pragma once
// Numbers as text that reads back exactly, for tables written to files.
// Implemented in FloatText.cpp.

#include <string>

// The shortest decimal text that reads back as the same float; "NaN",
// "Infinity" or "-Infinity" for values that are not finite.
std::string FloatText(float value);
