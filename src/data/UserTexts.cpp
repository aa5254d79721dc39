/*
 * Keeps user texts as trees of pieces and turns them into strings only when they are shown, so a
 * stored tText follows a later change of language. Rendering goes depth first: the arguments
 * become strings, then the translated pattern takes them in. The language is process-wide state, a
 * translate function and a decimal sign, read afresh at each rendering. The German form takes the
 * same path but bypasses both.
 */
#include "UserTexts.h"

#include <atomic>
#include <utility>

#include "TarvoStrings.h"

namespace {

std::atomic<tTranslateFunction> CurrentTranslate{nullptr};
std::atomic<char16_t> CurrentDecimalSign{u','};

// The translation of `german`, or the German text itself.
tString Translated(const char* context, const std::string& german, bool forceGerman) {
  // Loaded once, so that the null test and the call below use the same function even if another
  // thread switches the language in between.
  const tTranslateFunction translate = CurrentTranslate.load();
  if (forceGerman || !translate || !context) return FromUtf8(german);
  const std::string translation = translate(context, german.c_str());
  return FromUtf8(translation.empty() ? german : translation);
}

}  // namespace

tText::tText(tTextSource source, std::vector<tText> args)
    : kind_(tKind::Source),
      context_(source.Context),
      pattern_(source.German),
      args_(std::move(args)) {}

tText tText::Verbatim(tString text) {
  tText piece;
  piece.verbatim_ = std::move(text);
  return piece;
}

tText tText::Verbatim(const std::string& utf8) { return Verbatim(FromUtf8(utf8)); }

tText tText::Decimal(double value, int decimals) {
  tText number;
  number.kind_ = tKind::Decimal;
  number.value_ = value;
  number.decimals_ = decimals;
  return number;
}

tText tText::Table(const char* context, tString german) {
  tText text;
  text.kind_ = tKind::Table;
  text.context_ = context;
  // Stored as UTF-8 because the translate function takes its key in that form.
  text.pattern_ = ToUtf8(german);
  return text;
}

tString tText::Shown() const { return Render(false); }
std::string tText::ShownUtf8() const { return ToUtf8(Shown()); }
tString tText::German() const { return Render(true); }

tString tText::Render(bool german) const {
  switch (kind_) {
    case tKind::Verbatim:
      return verbatim_;
    case tKind::Decimal: {
      tString number = GermanDecimal(value_, decimals_);
      const char16_t sign = german ? u',' : CurrentDecimalSign.load();
      // The number holds at most one comma, as no thousands are grouped, so only the decimal sign
      // is replaced. The "–" of a number too large passes unchanged.
      for (char16_t& c : number)
        if (c == u',') c = sign;
      return number;
    }
    case tKind::Table:
      // Returns without FillPattern, so a "%1" in a table text is shown as it stands.
      return Translated(context_, pattern_, german);
    case tKind::Source:
      break;
  }
  std::vector<tString> args;
  args.reserve(args_.size());
  // The arguments get the same `german` flag, so a nested text or number can't come out in another
  // language than its pattern.
  for (const tText& arg : args_) args.push_back(arg.Render(german));
  return FillPattern(Translated(context_, pattern_, german), args);
}

tString ShownText(const char* context, const tString& german) {
  return Translated(context, ToUtf8(german), false);
}

tString FillPattern(const tString& pattern, const std::vector<tString>& args) {
  tString text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
    // Meaningful only for a digit 1 to 9; otherwise it may wrap to a huge value, which the range
    // test on `next` keeps from being used. "%2" with one argument gives index 1, fails the size
    // test and stays in the text.
    const size_t index = static_cast<size_t>(next - u'1');
    if (pattern[i] == u'%' && next >= u'1' && next <= u'9' && index < args.size()) {
      text += args[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

tTextLanguage SetTextLanguage(tTextLanguage language) {
  // The exchange hands back the old values, so passing the result to this function again restores
  // the previous language.
  return {CurrentTranslate.exchange(language.Translate),
          CurrentDecimalSign.exchange(language.DecimalSign)};
}

tTextLanguage CurrentTextLanguage() { return {CurrentTranslate.load(), CurrentDecimalSign.load()}; }
