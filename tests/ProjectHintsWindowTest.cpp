// What the real window says about a project without being asked (under
// Xvfb): a project with a moving exciter runs in the faithful mode while the
// stored mode is the classic one, and the tank's reflecting edges are named
// in the settings panel and, once per project, in the 3D view.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "AddMenu.h"
#include "LeftColumn.h"
#include "ProjectHints.h"
#include "PropertyPanel.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "ToggleSwitch.h"
#include "ViewNotice.h"
#include "support/WindowFixture.h"

namespace {

class ProjectHintsTest : public tWindowFixture {
 protected:
  tSettingsPanel* Settings() { return window->SettingsPanel(); }
  tViewNotice* Notice() { return window->Hints().Notice(); }
  QString ModeShown() { return Settings()->PhysicsModeList()->currentText(); }
  tPhysicsMode Running() const { return data.RippleTank->PhysicsMode; }
  QString PanelHint() { return Settings()->ResolutionHint()->text(); }
  bool NoticeSays(const char* start) {
    for (const QString& line : Notice()->Lines())
      if (line.startsWith(QString::fromUtf8(start))) return Notice()->isVisible();
    return false;
  }
  void SetMach(int position) {
    window->Panel(tPropertyPanel::SingleExciter)
        ->Slider("TrackBarPropertiesSingleExciterMach")
        ->setValue(position);
    QApplication::processEvents();
  }
};

}  // namespace

TEST_F(ProjectHintsTest, AMovingExciterRunsFaithfullyWhileClassicIsStored) {
  ASSERT_EQ(StoredPhysicsMode(), tPhysicsMode::Classic);
  window->MenuLoadExample("EXAMPLE_DOPPLER");
  EXPECT_EQ(Running(), tPhysicsMode::Faithful);
  EXPECT_EQ(ModeShown(), QStringLiteral("wellengetreu"));
  EXPECT_TRUE(NoticeSays("Wellengetreu gerechnet"));
  EXPECT_EQ(StoredPhysicsMode(), tPhysicsMode::Classic);  // nothing stored
  EXPECT_FALSE(window->Document().IsModified());

  // The next project without a moving exciter runs in the stored mode again.
  window->MenuItemNewClick();
  EXPECT_EQ(Running(), tPhysicsMode::Classic);
  EXPECT_EQ(ModeShown(), QStringLiteral("klassisch"));
  EXPECT_FALSE(NoticeSays("Wellengetreu gerechnet"));

  // Built by hand: the override starts when the exciter starts to move, and
  // stays when it stops, until the next project.
  AddFromMenu("Punktförmiger Erreger");
  EXPECT_EQ(Running(), tPhysicsMode::Classic);
  SetMach(5);
  EXPECT_EQ(Running(), tPhysicsMode::Faithful);
  EXPECT_TRUE(NoticeSays("Wellengetreu gerechnet"));
  window->Document().Undo();
  EXPECT_EQ(Running(), tPhysicsMode::Faithful);
  window->MenuLoadExample("EXAMPLE_DIPOL");
  EXPECT_EQ(Running(), tPhysicsMode::Classic);
  EXPECT_EQ(StoredPhysicsMode(), tPhysicsMode::Classic);
}

TEST_F(ProjectHintsTest, AModeTheUserChoosesIsStoredAndRuns) {
  window->MenuLoadExample("EXAMPLE_DOPPLER");
  ASSERT_EQ(Running(), tPhysicsMode::Faithful);
  // Classic chosen for this very project: the teacher wants to see it.
  Settings()->PhysicsModeList()->setCurrentIndex(0);
  EXPECT_EQ(Running(), tPhysicsMode::Classic);
  EXPECT_EQ(StoredPhysicsMode(), tPhysicsMode::Classic);
  window->MenuLoadExample("EXAMPLE_UEBERSCHALL");  // a new project: the override again
  EXPECT_EQ(Running(), tPhysicsMode::Faithful);

  // The item shown chosen again: faithful is stored; nothing to override,
  // nothing to say.
  emit Settings()->PhysicsModeList()->activated(1);
  EXPECT_EQ(StoredPhysicsMode(), tPhysicsMode::Faithful);
  Notice()->Clear();
  window->MenuLoadExample("EXAMPLE_DOPPLER");
  EXPECT_EQ(Running(), tPhysicsMode::Faithful);
  EXPECT_FALSE(NoticeSays("Wellengetreu gerechnet"));
  window->MenuItemNewClick();
  EXPECT_EQ(Running(), tPhysicsMode::Faithful);
}

TEST_F(ProjectHintsTest, TheModeControlSaysWhatEachModeIsFor) {
  const QString tip = Settings()->PhysicsModeList()->toolTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("klassisch")));
  EXPECT_TRUE(tip.contains(QStringLiteral("wellengetreu")));
}

TEST_F(ProjectHintsTest, TheNoticeFadesAndNeverShowsInAPicture) {
  Notice()->SetTimes(30, 30);
  window->MenuLoadExample("EXAMPLE_DOPPLER");
  ASSERT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(
      window->View()->geometry().contains(Notice()->geometry().translated(window->View()->pos())));
  // Pictures and films are the view's frames: the notice is not in them.
  const QImage with = Frame();
  Notice()->Clear();
  EXPECT_EQ(Frame(), with);
  window->MenuLoadExample("EXAMPLE_DOPPLER");
  ASSERT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Notice()->isVisible(); }, 5000));
  EXPECT_TRUE(Notice()->Lines().isEmpty());
}

TEST_F(ProjectHintsTest, ReflectingEdgesAreNamedInThePanelAndOncePerProjectInTheView) {
  const char* line = "Die Ränder werfen die Wellen zurück";
  EXPECT_FALSE(PanelHint().contains(QString::fromUtf8(line)));  // no exciter yet
  EXPECT_FALSE(NoticeSays(line));
  AddFromMenu("Punktförmiger Erreger");
  EXPECT_TRUE(PanelHint().contains(QString::fromUtf8(line)));
  EXPECT_TRUE(NoticeSays(line));
  EXPECT_TRUE(PanelHint().contains(QStringLiteral("„Dämpfung an den Rändern“")));

  // Once per project: another exciter says nothing new in the view.
  Notice()->Clear();
  AddFromMenu("Linienförmiger Erreger");
  EXPECT_FALSE(NoticeSays(line));
  // The switch it names stops it; the panel follows.
  QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);
  QTest::mouseClick(Settings()->Switch("ToggleSwitchDamping"), Qt::LeftButton);
  EXPECT_FALSE(PanelHint().contains(QString::fromUtf8(line)));
  QTest::mouseClick(Settings()->Switch("ToggleSwitchDamping"), Qt::LeftButton);
  EXPECT_TRUE(PanelHint().contains(QString::fromUtf8(line)));
  EXPECT_FALSE(NoticeSays(line));
  // The whole hint shows: its row grows with its lines.
  QLabel* hint = Settings()->ResolutionHint();
  EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));

  // A project of its own says it again; one with damping does not.
  window->MenuLoadExample("EXAMPLE_DIPOL");
  EXPECT_EQ(NoticeSays(line), !data.RippleTank->BorderDamping);
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  EXPECT_EQ(PanelHint().contains(QString::fromUtf8(line)), !data.RippleTank->BorderDamping);
}
