/*
 * Answers lookups from a hash map keyed by context and German text together; the first lookup
 * fills it from the generated table, later ones only read it.
 */
#include "EnglishTexts.h"

#include <unordered_map>

namespace {

// Context and German text, with a separator neither contains.
std::string Key(const char* context, const char* german) {
  return std::string(context) + '\x04' + german;
}

const std::unordered_map<std::string, const char*>& Lookup() {
  static const auto* const lookup = [] {
    auto* map = new std::unordered_map<std::string, const char*>;  // lives as long as the program
    // emplace keeps the first of two entries with the same key.
    for (const tEnglishText& text : EnglishTextTable())
      map->emplace(Key(text.Context, text.German), text.English);
    return map;
  }();
  return *lookup;
}

}  // namespace

std::string EnglishText(const char* context, const char* german) {
  // Checked before Key(), which cannot build a std::string from null.
  if (!context || !german) return {};
  const auto found = Lookup().find(Key(context, german));
  return found == Lookup().end() ? std::string() : std::string(found->second);
}

tTextLanguage EnglishTextLanguage() { return {&EnglishText, u'.'}; }
