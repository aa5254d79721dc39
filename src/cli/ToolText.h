#pragma once
// The headless tool's messages: German texts of the context "CliTool"
// (marked with VELMORA_TEXT), shown in the language a leading --lang chose.

#include <string>
#include <utility>
#include <vector>

#include "UserTexts.h"

// `source` with its pattern's arguments %1, %2, ..., in the tool's language,
// as UTF-8 for an exception's what().
inline std::string ToolText(tTextSource source, std::vector<tText> args = {}) {
  return tText(source, std::move(args)).ShownUtf8();
}
