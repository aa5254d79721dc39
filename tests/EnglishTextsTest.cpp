// The table of English texts that the build generates from the translation
// file, against the window's translator that reads the same file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EnglishTexts.h"
#include "Language.h"
#include "TarvoStrings.h"

namespace {

// A file that cannot be opened yields an empty string, which the caller has to check for.
std::string TranslationFile() {
  std::ifstream in(VELMORA_TRANSLATION_FILE);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Overlapping matches count too, since the search resumes one character further on: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

}  // namespace

// The count looks for the bare opening tag, so an entry whose tag carries an attribute, such as
// type="unfinished", is left out.
TEST(EnglishTexts, TheTableSaysWhatTheTranslatorSaysForEveryText) {
  const std::string file = TranslationFile();
  ASSERT_FALSE(file.empty());
  // Every finished translation of the file is in the table.
  EXPECT_EQ(EnglishTextTable().size(), Count(file, "<translation>"));
  // Translated takes no language argument, so the language must be set before the loop and put
  // back after it.
  ASSERT_TRUE(UseLanguage(tLanguage::English));
  for (const tEnglishText& text : EnglishTextTable()) {
    // Names the failing entry, which the loop's shared expectation could not.
    SCOPED_TRACE(std::string(text.Context) + ": " + text.German);
    EXPECT_EQ(EnglishText(text.Context, text.German),
              Translated(text.Context, FromUtf8(text.German)).toStdString());
  }
  UseLanguage(tLanguage::German);
}

TEST(EnglishTexts, UnknownTextsHaveNoTranslationAndShowInGerman) {
  EXPECT_EQ(EnglishText("CliTool", "Es fehlt ein Befehl."), "A command is missing.");
  EXPECT_EQ(EnglishText("CliTool", "Kein solcher Text"), "");
  // Context and text must both match: the text found above is unknown under another context.
  EXPECT_EQ(EnglishText("KeinKontext", "Es fehlt ein Befehl."), "");
  EXPECT_EQ(EnglishText(nullptr, nullptr), "");
  // The setter returns the language it replaces, kept here to be restored at the end.
  const tTextLanguage previous = SetTextLanguage(EnglishTextLanguage());
  EXPECT_EQ(tText(VELMORA_TEXT("CliTool", "Kein solcher Text")).ShownUtf8(), "Kein solcher Text");
  EXPECT_EQ(tText::Decimal(2.5, 2).ShownUtf8(), "2.50");
  SetTextLanguage(previous);
}
