// Pulses and wave packets in the real window (under Xvfb): the panels' signal
// list (in their title lines) as a user edit with undo and duplicate, in both languages, and
// "Puls auslösen" by its button and by the key P, read back from the frames.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QTest>

#include "CommandActions.h"
#include "Language.h"
#include "PropertyPanel.h"
#include "PulseSignal.h"
#include "SettingsPanel.h"
#include "ShortcutHelp.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "WindowComfort.h"
#include "support/WindowFixture.h"

namespace {

using P = tPropertyPanel;

class PulsesWindow : public tWindowFixture {
 protected:
  void TearDown() override {
    UseLanguage(tLanguage::German);  // the next test starts as the program does
    QApplication::processEvents();
    tWindowFixture::TearDown();
  }
  // Puts the objects of the test into the list and selects object `index`.
  void Select(int index) {
    window->Document().TableChanged();
    SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, index);
    QApplication::processEvents();
  }
  QComboBox* Signal(P panel, const char* name) const { return window->Panel(panel)->Choice(name); }
  QToolButton* FireButton() const { return window->PlayControls()->FirePulse(); }
  int Steps() const { return window->Document().History().Count(); }
  void Key(Qt::Key key) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : window.get(), key);
    QApplication::processEvents();
  }
  void StepOnce() {
    Click(window->PlayControls()->NextFrame());
    QApplication::processEvents();
  }
  // The middle of the 3D view, where the tank's water is: without the strip
  // at the top and the simulated time at the lower left, which runs on.
  QImage Water() {
    const QImage frame = Frame();
    return frame.copy(frame.width() / 4, frame.height() / 4, frame.width() / 2, frame.height() / 2);
  }
  void ChooseLanguage(const QString& caption) {
    QComboBox* list = window->SettingsPanel()->LanguageList();
    list->setCurrentIndex(list->findText(caption));
    QApplication::processEvents();
  }
};

}  // namespace

// Both exciter panels choose the signal; the choice is one step of the
// history that undo takes back, it enables "Puls auslösen", and a duplicate
// keeps it.
TEST_F(PulsesWindow, TheSignalRowIsAUserEditWithUndoAndDuplicate) {
  struct tCase {
    const char* add;
    P panel;
    const char* control;
  };
  const tCase cases[] = {
      {"Punktförmiger Erreger", P::SingleExciter, "ComboBoxPropertiesSingleExciterSignal"},
      {"Linienförmiger Erreger", P::ParallelExciter, "ComboBoxPropertiesParallelExciterSignal"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.add);
    window->ResetProgram();
    QApplication::processEvents();
    AddFromMenu(c.add);
    ASSERT_EQ(data.Objects.size(), 1u);
    QComboBox* signal = Signal(c.panel, c.control);
    ASSERT_NE(signal, nullptr);
    ASSERT_TRUE(signal->isVisible());
    EXPECT_EQ(signal->count(), 3);
    EXPECT_EQ(signal->currentText(), QStringLiteral("Dauerwelle"));
    EXPECT_FALSE(FireButton()->isEnabled());
    const int before = Steps();

    signal->setCurrentIndex(2);  // "Wellenpaket"
    QApplication::processEvents();
    EXPECT_EQ(data.Objects[0].Custom1Integer, 2);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(window->Document().History().Text(before), u"Signal ändern");
    EXPECT_TRUE(FireButton()->isEnabled());
    EXPECT_TRUE(window->Commands().PlayAction(tPlayCommand::FirePulse)->isEnabled());

    window->Commands().Duplicate->trigger();
    QApplication::processEvents();
    ASSERT_EQ(data.Objects.size(), 2u);
    EXPECT_EQ(data.Objects[1].Custom1Integer, 2);
    EXPECT_EQ(Signal(c.panel, c.control)->currentIndex(), 2);  // the copy's panel

    window->Commands().File.Undo->trigger();  // the duplicate
    window->Commands().File.Undo->trigger();  // the signal
    QApplication::processEvents();
    ASSERT_EQ(data.Objects.size(), 1u);
    EXPECT_EQ(data.Objects[0].Custom1Integer, 0);
    EXPECT_EQ(signal->currentIndex(), 0);
    EXPECT_FALSE(FireButton()->isEnabled());
  }
}

TEST_F(PulsesWindow, TheSignalsAndTheButtonSpeakBothLanguages) {
  AddSingleExciter(data.Objects, u"P", 0, 50, 50, 50, 40, 0, true);
  data.Objects[0].Custom1Integer = 1;
  Select(0);
  QComboBox* signal = Signal(P::SingleExciter, "ComboBoxPropertiesSingleExciterSignal");
  window->Comfort().ShowShortcutHelp();
  const struct {
    QString language, items, tip, keyLine;
  } cases[] = {
      {"English", "Continuous wave|Single pulse|Wave packet", "Fire pulse (P)", "P: Fire pulse"},
      {"Deutsch", "Dauerwelle|Einzelpuls|Wellenpaket", "Puls auslösen (P)", "P: Puls auslösen"},
  };
  for (const auto& c : cases) {
    ChooseLanguage(c.language);
    const std::string in = c.language.toStdString();
    QStringList items;
    for (int i = 0; i < signal->count(); ++i) items << signal->itemText(i);
    EXPECT_EQ(items.join("|"), c.items) << in;
    EXPECT_EQ(signal->currentIndex(), 1) << in;  // the language keeps the choice
    EXPECT_EQ(signal->toolTip(), QStringLiteral("Signal")) << in;
    EXPECT_EQ(FireButton()->toolTip(), c.tip) << in;
    EXPECT_TRUE(window->Comfort().ShortcutHelp()->Lines().contains(c.keyLine)) << in;
  }
  EXPECT_EQ(data.Objects[0].Custom1Integer, 1);
  EXPECT_EQ(Steps(), 0);
}

// A pulse that is over leaves the water still; "Puls auslösen" fires it at
// the next step while the water is paused, by the button and by P, and the
// 3D view shows the new wave.
TEST_F(PulsesWindow, TheButtonAndKeyPFireThePulseAtTheNextStep) {
  ActivateForKeys();
  AddSingleExciter(data.Objects, u"P", 1, 100, 50, 50, 40, 0, true);
  AddSingleExciter(data.Objects, u"Aus", 1, 100, 20, 20, 40, 0, false);
  data.Objects[0].Custom1Integer = data.Objects[1].Custom1Integer = 1;
  window->Document().TableChanged();
  QApplication::processEvents();
  ASSERT_TRUE(data.RippleTank->Paused);
  EXPECT_TRUE(FireButton()->isEnabled());
  // The pulse fires at the first step after the restart and is over after
  // one period (9 steps at 40° per step).
  for (int i = 0; i < 12; ++i) StepOnce();
  ASSERT_EQ(data.Objects[0].PulseStep, PulseOver);
  const int32_t offPulse = data.Objects[1].PulseStep;
  // Still water again, the pulse not armed: the steps leave it still.
  ClearTank(*data.RippleTank);
  Pump(1);
  const QImage still = Water();
  for (int i = 0; i < 3; ++i) StepOnce();
  Pump(1);
  EXPECT_TRUE(FlatWater(*data.RippleTank));
  EXPECT_EQ(Water(), still);

  const struct {
    const char* how;
    std::function<void()> fire;
  } ways[] = {
      {"button", [this] { Click(FireButton()); }},
      {"key P", [this] { Key(Qt::Key_P); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    ClearTank(*data.RippleTank);
    data.Objects[0].PulseStep = PulseOver;
    Pump(1);
    way.fire();
    EXPECT_EQ(data.Objects[0].PulseStep, 0);         // armed
    EXPECT_EQ(data.Objects[1].PulseStep, offPulse);  // switched off: not fired
    EXPECT_TRUE(FlatWater(*data.RippleTank));        // paused: nothing yet
    for (int i = 0; i < 3; ++i) StepOnce();
    Pump(1);
    EXPECT_EQ(data.Objects[0].PulseStep, 3);
    EXPECT_FALSE(FlatWater(*data.RippleTank));
    EXPECT_NE(Water(), still);
  }

  // Without an enabled pulse exciter the button and the key do nothing.
  window->Document().SetObjectEnabled(0, false);
  QApplication::processEvents();
  EXPECT_FALSE(FireButton()->isEnabled());
  data.Objects[0].PulseStep = PulseOver;
  Key(Qt::Key_P);
  EXPECT_EQ(data.Objects[0].PulseStep, PulseOver);
}

// A pulse chosen with the mouse fires on P at once: the list the mouse used
// keeps no letters.
TEST_F(PulsesWindow, AfterAPulseIsChosenWithTheMousePFiresIt) {
  ActivateForKeys();
  AddSingleExciter(data.Objects, u"P", 1, 100, 50, 50, 40, 0, true);
  Select(0);
  QComboBox* signal = Signal(P::SingleExciter, "ComboBoxPropertiesSingleExciterSignal");
  QTest::mouseClick(signal, Qt::LeftButton);  // opens its list
  QApplication::processEvents();
  ASSERT_TRUE(signal->view()->isVisible());
  QTest::keyClick(signal->view(), Qt::Key_Down);
  QTest::keyClick(signal->view(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(data.Objects[0].Custom1Integer, 1);
  data.Objects[0].PulseStep = PulseOver;
  Key(Qt::Key_P);
  EXPECT_EQ(data.Objects[0].PulseStep, 0);
}
