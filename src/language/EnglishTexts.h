#pragma once
// Our English texts without a toolkit: the table that velmora3d-textgen
// generates at build time from translations/velmora3d_en.ts, looked up by
// context and German source text. The command-line tool and the browser
// edition show the same texts as the window's translator.
// Implemented in EnglishTexts.cpp (with the table the build generates).

#include <string>
#include <vector>

#include "UserTexts.h"

struct tEnglishText {
  const char* Context;
  const char* German;   // UTF-8, as marked in the code
  const char* English;  // UTF-8
};

// Every finished translation of the file.
const std::vector<tEnglishText>& EnglishTextTable();

// The English text of `german` in `context`, or an empty string for none.
std::string EnglishText(const char* context, const char* german);

// The core's texts in English: this table and the decimal point.
tTextLanguage EnglishTextLanguage();
