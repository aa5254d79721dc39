// The panel "Hinweise" in the real window (under Xvfb, pixels read back):
// shown with its note when an example opens from either menu, with the
// numbers the theory gives for the scene and the mode it runs in; hidden for
// a new project, a project from a file and an example once saved; closable;
// in both languages and both themes; readable at 1280 x 800.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <fstream>

#include "ExampleHints.h"
#include "ExampleNotes.h"
#include "ExampleProjects.h"
#include "HintsPanel.h"
#include "Language.h"
#include "MainMenu.h"
#include "PresentationMode.h"
#include "SettingsPanel.h"
#include "View3D.h"
#include "WindowComfort.h"
#include "support/WindowFixture.h"

namespace {

class ExampleHintsTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    window->Ask.ChooseSavePath = [this] { return QString::fromStdString(Path("copy.velmora3d")); };
  }
  void TearDown() override {
    UseLanguage(tLanguage::German);  // the next test starts as the program does
    QApplication::processEvents();
    tWindowFixture::TearDown();
  }
  tHintsPanel* Panel() { return window->Comfort().ExampleHints().Panel(); }
  QString Note() { return Panel()->Note()->text(); }
  bool Shown() { return Panel()->isVisible(); }
  QMenu* Group(int index) {
    return window->MainMenu()->FurtherExamples()->actions()[index]->menu();
  }
  // The note as the theory fills it for the scene open now.
  QString Expected(const char* resource) {
    return QString::fromStdU16String(ExampleNoteText(*FindExample(resource), *data.RippleTank,
                                                     data.Objects, data.RippleTank->PhysicsMode));
  }
};

}  // namespace

TEST_F(ExampleHintsTest, AnExampleFromEitherMenuShowsItsNote) {
  EXPECT_FALSE(Shown());  // the window starts with a new project
  Choose(window->MainMenu()->Examples(), QStringLiteral("Einzelspalt"));
  ASSERT_TRUE(Shown());
  EXPECT_EQ(window->Document().ExampleName(), "EXAMPLE_EINZELSPALT");
  EXPECT_TRUE(Note().startsWith(QStringLiteral("Zeigen: "))) << Note().toStdString();
  EXPECT_TRUE(Note().contains(QStringLiteral("\nErwartet: λ = ")));
  EXPECT_FALSE(Note().contains(u'%'));
  EXPECT_FALSE(Note().contains(QStringLiteral("–")));
  EXPECT_EQ(Note(), Expected("EXAMPLE_EINZELSPALT"));

  Choose(Group(1), QStringLiteral("Stehende Welle vor einer Wand"));
  ASSERT_TRUE(Shown());
  EXPECT_EQ(window->Document().ExampleName(), "EXAMPLE_STEHENDE_WELLE");
  EXPECT_TRUE(Note().contains(QStringLiteral("λ/2 = ")));
  EXPECT_EQ(Note(), Expected("EXAMPLE_STEHENDE_WELLE"));
}

TEST_F(ExampleHintsTest, NoNoteForANewProjectAFileOrASavedCopy) {
  window->MenuLoadExample("EXAMPLE_DIPOL");
  ASSERT_TRUE(Shown());
  // The saved copy is a project of its own.
  ASSERT_TRUE(window->MenuItemSaveAsClick());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(window->Document().ExampleName(), "");
  // Opened again from its file: no note either.
  window->MenuLoadExample("EXAMPLE_DIPOL");
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(Path("copy.velmora3d"))));
  EXPECT_FALSE(Shown());
  window->MenuLoadExample("EXAMPLE_DIPOL");
  ASSERT_TRUE(Shown());
  window->MenuItemNewClick();
  EXPECT_FALSE(Shown());
}

TEST_F(ExampleHintsTest, ClosedUntilTheNextExampleOpens) {
  window->MenuLoadExample("EXAMPLE_LINSE");
  ASSERT_TRUE(Shown());
  QTest::mouseClick(Panel()->CloseButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(Shown());
  // An edit does not bring it back; the next example does.
  window->SpeedButtonResetClick();
  EXPECT_FALSE(Shown());
  window->MenuLoadExample("EXAMPLE_LINSE");
  EXPECT_TRUE(Shown());
}

// The numbers are the theory's for the mode the tank runs in: the classic
// law's wave is shorter than the faithful one's at this frequency.
TEST_F(ExampleHintsTest, TheNumbersFollowTheModeAndTheLanguage) {
  window->MenuLoadExample("EXAMPLE_WELLENFRONT");
  ASSERT_EQ(data.RippleTank->PhysicsMode, tPhysicsMode::Classic);
  const QString classic = Note();
  window->SettingsPanel()->PhysicsModeList()->setCurrentIndex(1);
  QApplication::processEvents();
  ASSERT_EQ(data.RippleTank->PhysicsMode, tPhysicsMode::Faithful);
  EXPECT_NE(Note(), classic);
  EXPECT_EQ(Note(), Expected("EXAMPLE_WELLENFRONT"));
  window->SettingsPanel()->PhysicsModeList()->setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_EQ(Note(), classic);

  UseLanguage(tLanguage::English);
  QApplication::processEvents();
  EXPECT_TRUE(Note().startsWith(QStringLiteral("Show: "))) << Note().toStdString();
  EXPECT_TRUE(Note().contains(QStringLiteral("T = 0.234 s")));
  EXPECT_EQ(Note(), Expected("EXAMPLE_WELLENFRONT"));
}

// At 1280 x 800 the whole note stands in the view, clear of the play strip's
// row and of the view's lower edge; its pixels show the theme's colours.
TEST_F(ExampleHintsTest, ReadableInBothThemesAt1280x800) {
  window->resize(1280, 800);
  QApplication::processEvents();
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    window->SetTheme(dark, false);
    window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
    QApplication::processEvents();
    ASSERT_TRUE(Shown());
    const QRect view = window->View()->rect();
    const QRect panel = Panel()->geometry();
    EXPECT_TRUE(view.contains(panel))
        << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
    QLabel* note = Panel()->Note();
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));  // nothing cut off
    const QImage image = Panel()->grab().toImage();
    const QColor background = image.pixelColor(image.width() / 2, 4);
    EXPECT_EQ(background.lightness() < 128, dark);
    // Text in the contrasting colour.
    int text = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 100) ++text;
    EXPECT_GT(text, 500);
  }
}

TEST_F(ExampleHintsTest, ThePresentationModeHidesIt) {
  window->MenuLoadExample("EXAMPLE_DIPOL");
  ASSERT_TRUE(Shown());
  window->Comfort().Presentation().Toggle();
  QApplication::processEvents();
  EXPECT_FALSE(Shown());
  window->Comfort().Presentation().Toggle();
  QApplication::processEvents();
  EXPECT_TRUE(Shown());
}
