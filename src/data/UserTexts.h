#pragma once
// Texts shown to the user, without Qt. German is the source language: every
// text is written here in German, marked with VELMORA_TEXT or VELMORA_TEXT16
// so that lupdate extracts it (told to read both as QT_TRANSLATE_NOOP), and
// shown in the current language, which the application chooses through a
// hook (German without one, so the core's tests see the German texts).
//
// Texts built from pieces are one pattern with %1..%9 and arguments: a
// verbatim piece (a file name, an object's name), a nested text, or a number
// with decimals, which shows with the language's decimal sign.
//
// Stored or exchanged strings (project file words, object names, CSV and
// JSON headers) are no user texts: they are never marked and never change.
// Implemented in UserTexts.cpp.

#include <string>
#include <vector>

#include "TarvoRecords.h"

// A German source text of `context` for the translation file, as it stands
// (a UTF-8 literal). `context` groups the texts for the translator.
struct tTextSource {
  const char* Context;
  const char* German;
};
#define VELMORA_TEXT(context, text) (::tTextSource{context, text})
// The same text as a UTF-16 literal, for tables of German strings that the
// application translates at display time with ShownText(context, text).
#define VELMORA_TEXT16(context, text) u"" text

class tText {
 public:
  // The text `source` with its pattern's arguments %1, %2, ... in order.
  tText(tTextSource source, std::vector<tText> args = {});
  // A piece shown as it is in every language.
  static tText Verbatim(tString text);
  static tText Verbatim(const std::string& utf8);
  // A number with `decimals` decimals (see GermanDecimal): "2,50" in German,
  // "2.50" in English.
  static tText Decimal(double value, int decimals);
  // A German table text of `context` (VELMORA_TEXT16), translated when shown.
  static tText Table(const char* context, tString german);

  // In the current language, and always in German.
  tString Shown() const;
  std::string ShownUtf8() const;
  tString German() const;

 private:
  enum class tKind { Source, Verbatim, Decimal, Table };
  tText() = default;
  tString Render(bool german) const;

  tKind kind_ = tKind::Verbatim;
  const char* context_ = nullptr;
  std::string pattern_;  // Source and Table: the German text in UTF-8
  tString verbatim_;
  double value_ = 0;
  int decimals_ = 0;
  std::vector<tText> args_;
};

// `german` (a text of `context`, marked in its table) in the current language.
tString ShownText(const char* context, const tString& german);

// `pattern` with %1..%9 replaced by args[0..8] in one pass: a replaced
// piece is never read again; "%" followed by anything else stays as it is.
tString FillPattern(const tString& pattern, const std::vector<tString>& args);

// ---- The language hook ----

// Looks `german` (UTF-8) up among the texts of `context` and returns the
// translation, or an empty string for none (the German text is shown then).
// Called from any thread; it must not change while texts are being shown.
using tTranslateFunction = std::string (*)(const char* context, const char* german);

struct tTextLanguage {
  tTranslateFunction Translate = nullptr;  // nullptr: German
  char16_t DecimalSign = u',';
};

// Installs `language` for every text shown from now on; returns the previous.
tTextLanguage SetTextLanguage(tTextLanguage language);
tTextLanguage CurrentTextLanguage();
