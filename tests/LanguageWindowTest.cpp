// The language in the real window: the switch in the settings panel, both
// ways and for the next start, with Qt's own texts, the decimal sign of the
// readouts, and project files that do not depend on the language.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "AddMenu.h"
#include "LanguageChoice.h"
#include "RulerRules.h"
#include "SettingsPanel.h"
#include "UTarvoDiskProcedures.h"
#include "support/WindowFixture.h"

namespace {

class LanguageWindow : public tWindowFixture {
 protected:
  void TearDown() override {
    UseLanguage(tLanguage::German);  // the next test starts as the program does
    QApplication::processEvents();
    tWindowFixture::TearDown();
  }
  // Chooses `language` in the panel's list, as the user does.
  void Choose(const QString& caption) {
    QComboBox* list = window->SettingsPanel()->LanguageList();
    list->setCurrentIndex(list->findText(caption));
    QApplication::processEvents();  // Qt delivers QEvent::LanguageChange
  }
  bool PanelShows(const QString& text) const {
    for (const QLabel* label : window->SettingsPanel()->findChildren<QLabel*>())
      if (label->text() == text) return true;
    return false;
  }
  QString FirstAddCaption() const { return window->AddMenu()->actions().front()->text(); }
  static QString CancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
  }
  std::string SavedBytes(const std::string& name) {
    SaveProject(data, Path(name));
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

struct tShownTexts {
  QString language;
  QString title, label, addCaption, question, cancel;
};

TEST_F(LanguageWindow, SwitchesEveryKindOfTextBothWaysWithoutLosingTheProject) {
  window->AddMenu()->OnAdd(tObjectKind::SingleExciter);
  const size_t objects = data.Objects.size();
  ASSERT_GT(objects, 0u);
  const std::vector<tShownTexts> cases = {
      {"English", "Ripple tank", "Wave speed:", "Point exciter", "Save changes to the project?",
       "Cancel"},
      {"Deutsch", "Wellenwanne", "Ausbreitungsgeschwindigkeit:", "Punktförmiger Erreger",
       "Änderungen am Projekt speichern?", "Abbrechen"},
      {"English", "Ripple tank", "Wave speed:", "Point exciter", "Save changes to the project?",
       "Cancel"},
  };
  for (const tShownTexts& c : cases) {
    Choose(c.language);
    const std::string in = c.language.toStdString();
    EXPECT_TRUE(PanelShows(c.title)) << in;
    EXPECT_TRUE(PanelShows(c.label)) << in;
    EXPECT_EQ(FirstAddCaption(), c.addCaption) << in;
    EXPECT_EQ(QCoreApplication::translate("ProjectDialogs", "Änderungen am Projekt speichern?"),
              c.question)
        << in;
    EXPECT_EQ(CancelButtonText(), c.cancel) << in;  // Qt's own translation
    EXPECT_EQ(data.Objects.size(), objects) << in;
  }
  // A new object keeps the German base name in English too: it is data.
  window->AddMenu()->OnAdd(tObjectKind::LinearWall);
  EXPECT_EQ(data.Objects.back().Name.substr(0, 4), u"Wand");
}

TEST_F(LanguageWindow, TheChoiceHoldsForTheNextStartUnlessTheCommandLineSaysOtherwise) {
  EXPECT_EQ(StartLanguage({"velmora3d"}), tLanguage::German);  // nothing stored
  Choose("English");
  EXPECT_EQ(StartLanguage({"velmora3d"}), tLanguage::English);
  EXPECT_EQ(StartLanguage({"velmora3d", "--lang", "de"}), tLanguage::German);
  Choose("Deutsch");
  EXPECT_EQ(StartLanguage({"velmora3d", "--lang=en"}), tLanguage::English);
  EXPECT_EQ(StartLanguage({"velmora3d"}), tLanguage::German);
}

TEST_F(LanguageWindow, ReadoutsUseTheLanguagesDecimalSign) {
  const tRulerReading reading{12.25, 24.5, std::nullopt, 90.0};
  struct tCase {
    QString language;
    std::u16string label;
  };
  for (const tCase& c : {tCase{"English", u"12.3 units · 24.5 cells · 90.0°"},
                         tCase{"Deutsch", u"12,3 Einh. · 24,5 Zellen · 90,0°"}}) {
    Choose(c.language);
    EXPECT_EQ(RulerLabel(reading), c.label) << c.language.toStdString();
  }
}

TEST_F(LanguageWindow, AProjectSavedInEnglishIsByteForByteTheGermanOne) {
  window->AddMenu()->OnAdd(tObjectKind::ParallelExciter);
  window->AddMenu()->OnAdd(tObjectKind::Screen);
  const std::string german = SavedBytes("de.velmora3d");
  Choose("English");
  EXPECT_EQ(SavedBytes("en.velmora3d"), german);
}

}  // namespace
