#pragma once
// A program's arguments in UTF-8, as the file layer takes paths: Windows
// hands main its arguments in the system's code page, which cannot hold
// every name ("Übung" in a Greek one); they are read again as wide text.
// Implemented in Utf8Arguments.cpp.

#include <string>
#include <vector>

std::vector<std::string> Utf8Arguments(int argc, char** argv);
