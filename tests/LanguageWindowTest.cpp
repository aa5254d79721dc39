// The language in the real window: the switch in the settings panel, both
// ways and for the next start, with Qt's own texts, the decimal sign of the
// readouts, and project files that do not depend on the language.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <fstream>
#include <iterator>

#include "AddMenu.h"
#include "LanguageChoice.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "PanelRules.h"
#include "PlayControls.h"
#include "ProbeLook.h"
#include "PropertyPanel.h"
#include "RecentMenu.h"
#include "RulerRules.h"
#include "SettingsPanel.h"
#include "ShortcutHelp.h"
#include "SliderValue.h"
#include "Stopwatch.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "WelcomeCard.h"
#include "WindowComfort.h"
#include "support/WindowFixture.h"

namespace {

// Every test here switches the language of one window that is already open, so a caption passes
// only if its widget is renamed in place; building new widgets in the new language would not be
// enough. The choice reaches beyond the window, which is why it has to be put back after each
// test.
class LanguageWindow : public tWindowFixture {
 protected:
  // Runs even when an ASSERT has left the test early, so a failed test cannot hand English on to
  // the next one.
  void TearDown() override {
    UseLanguage(tLanguage::German);  // the next test starts as the program does
    // Delivers the queued language change before the base class's teardown starts.
    QApplication::processEvents();
    tWindowFixture::TearDown();
  }
  // Chooses `language` in the panel's list, as the user does.
  void Choose(const QString& caption) {
    QComboBox* list = window->SettingsPanel()->LanguageList();
    // The captions "English" and "Deutsch" are found in either language, so the switch works both
    // ways. An unknown caption gives -1, which clears the selection and chooses no language.
    list->setCurrentIndex(list->findText(caption));
    QApplication::processEvents();  // Qt delivers QEvent::LanguageChange
  }
  // Compares whole label texts, colon included, and searches nested labels too. Hidden labels
  // count, so the panel need not be open.
  bool PanelShows(const QString& text) const {
    for (const QLabel* label : window->SettingsPanel()->findChildren<QLabel*>())
      if (label->text() == text) return true;
    return false;
  }
  // Relies on the point exciter being the first entry of the menu; a new order there changes what
  // the tests expect.
  QString FirstAddCaption() const { return window->AddMenu()->actions().front()->text(); }
  // Builds a new box on each call, so the text comes from the translation installed at that moment
  // and not from renaming an existing button.
  static QString CancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
  }
  // Reads the file back in binary mode, so no line end conversion can hide a difference between
  // two saves.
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

// The window starts in German, so the three rows switch to English, back, and to English again.
// The last row would catch texts that can be translated only once, from their German start.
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
    // No dialog is opened; the text is looked up directly. The German sentence is itself the key,
    // and Qt returns the key when it finds no translation.
    EXPECT_EQ(QCoreApplication::translate("ProjectDialogs", "Änderungen am Projekt speichern?"),
              c.question)
        << in;
    EXPECT_EQ(CancelButtonText(), c.cancel) << in;  // Qt's own translation
    EXPECT_EQ(data.Objects.size(), objects) << in;
  }
  // The names already in the project stay as they are stored.
  EXPECT_EQ(data.Objects.front().Name, u"Punktförmiger Erreger");
}

// A wall's edge list reads in the language, its name and both choices,
// and keeps the wall's choice through the switch.
TEST_F(LanguageWindow, TheWallsEdgeListFollowsBothWays) {
  tPropertyPanelWidget* panel = window->Panel(tPropertyPanel::WallPlain);
  QComboBox* edge = panel->Choice("ComboBoxPropertiesWallEdge");
  ASSERT_NE(edge, nullptr);
  edge->blockSignals(true);  // no wall selected: only the list's own texts
  // The second entry, on purpose: a list that is cleared and refilled falls back to index 0, so a
  // switch that loses the wall's choice shows up in the index check below.
  edge->setCurrentIndex(1);
  edge->blockSignals(false);
  struct tCase {
    QString language, label, reflecting, absorbing;
  };
  for (const tCase& c : {tCase{"English", "Edge", "reflecting", "absorbing"},
                         tCase{"Deutsch", "Rand", "reflektierend", "schluckend"}}) {
    Choose(c.language);
    const std::string in = c.language.toStdString();
    // The list stands in the title line, named by its label.
    EXPECT_EQ(edge->toolTip(), c.label) << in;
    EXPECT_EQ(edge->accessibleName(), c.label) << in;
    EXPECT_EQ(edge->itemText(0), c.reflecting) << in;
    EXPECT_EQ(edge->itemText(1), c.absorbing) << in;
    EXPECT_EQ(edge->currentIndex(), 1) << in;
  }
}

// An object gets its name when it is added, in the language of that moment. A copy takes its base
// from the stored name instead, whatever the language is now.
TEST_F(LanguageWindow, NewObjectsAreNamedInTheLanguageAndDuplicatesKeepTheStoredBase) {
  window->AddMenu()->OnAdd(tObjectKind::SingleExciter);  // German: "Punktförmiger Erreger"
  Choose("English");
  window->AddMenu()->OnAdd(tObjectKind::SingleExciter);
  window->AddMenu()->OnAdd(tObjectKind::SingleExciter);
  EXPECT_EQ(data.Objects[1].Name, u"Point exciter");
  EXPECT_EQ(data.Objects[2].Name, u"Point exciter (1)");
  // The number is taken off before the next free one is sought: "Point exciter (1)" has the base
  // "Point exciter", whose plain name and (1) are in use, so the copy becomes (2).
  window->MenuItemDuplicateClick();  // the selected "Point exciter (1)"
  EXPECT_EQ(data.Objects.back().Name, u"Point exciter (2)");
  // The undo text names the object that was copied, not the copy.
  EXPECT_EQ(window->Commands().File.Undo->text(), "Undo: Duplicate Point exciter (1)");
  // A German name of the project is its own base: the copy follows it.
  SelectObjectInList(window->Document().List(), data.Objects, 0);
  // Still in English, yet the copy is "Punktförmiger Erreger (1)", because the base is read from
  // the project and not translated.
  window->MenuItemDuplicateClick();
  EXPECT_EQ(data.Objects.back().Name, u"Punktförmiger Erreger (1)");
  const std::pair<tObjectKind, const char16_t*> kinds[] = {
      {tObjectKind::ParallelExciter, u"Line exciter"},
      {tObjectKind::LinearWall, u"Wall"},
      {tObjectKind::Prism3, u"3-sided prism"},
      {tObjectKind::Screen, u"Screen"}};
  for (const auto& [kind, name] : kinds) {
    window->AddMenu()->OnAdd(kind);
    EXPECT_EQ(data.Objects.back().Name, name);
  }
  // Back in German, new objects are named in German again.
  Choose("Deutsch");
  // Gets no number although a "Wall" exists already: "Wand" is a different base and still free.
  window->AddMenu()->OnAdd(tObjectKind::LinearWall);
  EXPECT_EQ(data.Objects.back().Name, u"Wand");
}

TEST_F(LanguageWindow, TheChoiceHoldsForTheNextStartUnlessTheCommandLineSaysOtherwise) {
  EXPECT_EQ(StartLanguage({"velmora3d"}), tLanguage::German);  // nothing stored
  Choose("English");
  EXPECT_EQ(StartLanguage({"velmora3d"}), tLanguage::English);
  // English is stored at this point, so German can come only from the argument.
  EXPECT_EQ(StartLanguage({"velmora3d", "--lang", "de"}), tLanguage::German);
  Choose("Deutsch");
  EXPECT_EQ(StartLanguage({"velmora3d", "--lang=en"}), tLanguage::English);
  // The --lang=en of the call before was not stored: without an argument the last choice in the
  // panel counts again.
  EXPECT_EQ(StartLanguage({"velmora3d"}), tLanguage::German);
}

TEST_F(LanguageWindow, ReadoutsUseTheLanguagesDecimalSign) {
  // 12.25 is exact in binary and so a true tie; the label rounds it up to 12.3, where rounding to
  // even would give 12.2. The empty third value adds no part to the label.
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

// The probes' heights and the amplitude slider name the amplitude unit in
// the language: "AE" in German, "AU" in English.
TEST_F(LanguageWindow, TheAmplitudeUnitIsNamedInTheLanguage) {
  // Fetched once, before any switch, so the unit has to be put into the language when the value
  // text is made.
  const tSliderRow& amplitude = LayoutOf(tPropertyPanel::SingleExciter).Sliders.front();
  struct tCase {
    QString language;
    std::u16string peakToPeak, tip;
  };
  for (const tCase& c : {tCase{"English", u"Peak to peak: 98.6 AU", u"50 AU"},
                         tCase{"Deutsch", u"Spitze-Spitze: 98,6 AE", u"50 AE"}}) {
    Choose(c.language);
    // A height of 98625 reads 98.6: a thousand to one amplitude unit, with one decimal.
    EXPECT_EQ(ProbeReadingTexts({9.0, 98625}, 26).PeakToPeak, c.peakToPeak)
        << c.language.toStdString();
    EXPECT_EQ(SliderValueText(amplitude, 50), c.tip) << c.language.toStdString();
  }
}

// Both objects are added before the first save and nothing changes them afterwards, so any
// difference in the bytes comes from the language reaching the writer, for example as a decimal
// comma.
TEST_F(LanguageWindow, AProjectSavedInEnglishIsByteForByteTheGermanOne) {
  window->AddMenu()->OnAdd(tObjectKind::ParallelExciter);
  window->AddMenu()->OnAdd(tObjectKind::Screen);
  const std::string german = SavedBytes("de.velmora3d");
  Choose("English");
  EXPECT_EQ(SavedBytes("en.velmora3d"), german);
}

TEST_F(LanguageWindow, TheHistorysStepsAreNamedAgainInTheNewLanguage) {
  window->AddMenu()->OnAdd(tObjectKind::LinearWall);  // "Wand", selected
  QSlider* gap = window->Panel(tPropertyPanel::Wall)->Sliders().front();
  // The value has to change really, as a slider sends no signal when it is set to the value it
  // has.
  gap->setValue(gap->value() + 5);
  // Closes the slider's movement as a step of its own, so that the undo below takes back the gap
  // alone.
  window->Document().EndGesture();
  window->Document().Undo();  // the add waits for undo, the gap for redo
  // "Wand" stays German in the English text because it is the object's stored name; "Gap width" is
  // the program's own caption and is translated.
  const std::pair<QString, QString> cases[] = {
      {"English", "Undo: Add Wand|Redo: Change Gap width"},
      {"Deutsch", "Rückgängig: Wand hinzufügen|Wiederholen: Spaltbreite ändern"},
  };
  for (const auto& [language, texts] : cases) {
    Choose(language);
    EXPECT_EQ(window->Commands().File.Undo->text() + "|" + window->Commands().File.Redo->text(),
              texts)
        << language.toStdString();
  }
}

TEST_F(LanguageWindow, TheWindowsOwnTextsFollowBothWays) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  // Opened once, before the first switch, so its lines have to be rewritten while it is showing.
  window->Comfort().ShowShortcutHelp();
  struct tCase {
    QString language;
    QString caption, open, recent, examples, firstExample, startTip, deleteTip, card, keyLine;
    std::u16string stopwatch;
  };
  const tCase cases[] = {
      {"English", "Velmora3D - [Example project]", "Open ...", "Recent projects",
       "Example projects", "Refraction 1", "Start/pause (Space)", "Delete object (Del)",
       "Open an example", "Right arrow or .: Single step", u"t = 0.00 s"},
      {"Deutsch", "Velmora3D - [Beispielprojekt]", "Öffnen ...", "Zuletzt geöffnet",
       "Beispielprojekte", "Brechung 1", "Start/Pause (Leertaste)", "Objekt löschen (Entf)",
       "Beispiel öffnen", "Pfeil rechts oder .: Einzelschritt", u"t = 0,00 s"},
  };
  for (const tCase& c : cases) {
    Choose(c.language);
    const std::string in = c.language.toStdString();
    EXPECT_EQ(window->windowTitle(), c.caption) << in;
    EXPECT_EQ(window->Commands().File.Open->text(), c.open) << in;
    EXPECT_EQ(window->MainMenu()->Recent()->title(), c.recent) << in;
    EXPECT_EQ(window->MainMenu()->Examples()->title(), c.examples) << in;
    EXPECT_EQ(window->MainMenu()->Examples()->actions().front()->text(), c.firstExample) << in;
    EXPECT_EQ(window->PlayControls()->Start()->toolTip(), c.startTip) << in;
    EXPECT_EQ(window->LeftColumn()->DeleteButton()->toolTip(), c.deleteTip) << in;
    EXPECT_EQ(window->Comfort().Card()->OpenExample()->text(), c.card) << in;
    EXPECT_TRUE(window->Comfort().ShortcutHelp()->Lines().contains(c.keyLine)) << in;
    EXPECT_EQ(StopwatchText(0), c.stopwatch) << in;
  }
}

}  // namespace

// The slit plate in English: its add item, its name, its panel's rows and
// values, and the note of what the grid makes of it.
TEST_F(LanguageWindow, TheSlitPlateSpeaksEnglish) {
  Choose("English");
  // Finds the entry by its English caption, so the switch must come first. The cast gives both
  // returns the same type, which the lambda's deduced return type needs.
  const auto item = [&] {
    for (QAction* action : window->AddMenu()->actions())
      if (action->text() == "Slit plate") return action;
    return static_cast<QAction*>(nullptr);
  }();
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  ASSERT_EQ(data.Objects.size(), 1u);
  EXPECT_EQ(data.Objects[0].Name, u"Slit plate");
  const int32_t index = 0;
  SelectObjectInList(window->Document().List(), data.Objects, index);
  QApplication::processEvents();
  tPropertyPanelWidget* panel = window->Panel(tPropertyPanel::SlitPlate);
  // Visible only if the selection has really brought up this panel and its parents are showing.
  ASSERT_TRUE(panel->isVisible());
  QStringList labels;
  for (const QLabel* label : panel->findChildren<QLabel*>()) labels << label->text();
  for (const char* text : {"Slit plate", "Number of slits:", "Slit width:", "Slit spacing:"})
    EXPECT_TRUE(labels.contains(text)) << text;
  EXPECT_EQ(panel->Value("TrackBarPropertiesSlitPlateWidth")->Shown()->text(), "6.0 units");
  // At 137 cells a cell is 100 / 137 = 0.73 units wide. A slit of 6.0 units is 8.2 cells, which
  // becomes 8, and 8 cells are 5.84 units: the numbers in the note below.
  window->Document().SetGridSize(137);
  QApplication::processEvents();
  // Only the first line of the note, the one about the slit width, is compared.
  EXPECT_EQ(panel->ReadoutLine("LabelPropertiesSlitPlateGrid")->text().section('\n', 0, 0),
            "At 137 cells a side: slit width 5.84 units (8 cells) instead of 6.0 units");
}
