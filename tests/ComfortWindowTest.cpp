// Everyday comfort in the real window (under Xvfb): the list "Zuletzt
// geöffnet", the first-start card, the presentation mode, the play keys with
// the controls that keep their own keys, the tool tips and the key overview.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "AddMenu.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "Overlay.h"
#include "PresentationMode.h"
#include "PropertyPanel.h"
#include "RecentMenu.h"
#include "RulerTool.h"
#include "SettingsPanel.h"
#include "SettingsStore.h"
#include "ShortcutHelp.h"
#include "ToggleSwitch.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoSceneProcedures.h"
#include "View3D.h"
#include "WelcomeCard.h"
#include "WindowComfort.h"
#include "support/WindowFixture.h"

namespace {

// Shared ground for the window tests. The window's questions and dialogs are replaced by callbacks
// into the members below, so a test decides each answer beforehand and reads afterwards what was
// asked or reported.
class ComfortTest : public tWindowFixture {
 protected:
  // The base set-up has to run first, because the lines after it already use the window.
  void SetUp() override {
    tWindowFixture::SetUp();
    // The callbacks capture the fixture and read the paths when they are called, so a test can set
    // openPath or savePath right before the click that needs it.
    window->Ask.ChooseOpenPath = [this] { return openPath; };
    window->Ask.ChooseSavePath = [this] { return savePath; };
    // The answer is always Cancel, so a command that asks goes no further. A test that wants to
    // replace a changed project must first call MarkSaved; the count shows whether the question
    // came up.
    window->Ask.AskToSave = [this] {
      ++asked;
      return tSaveAnswer::Cancel;
    };
    window->Ask.ShowError = [this](const QString& message) { errors << message; };
    ActivateForKeys();
  }

  // Triggers the first item whose text matches exactly, without opening the menu. A missing item
  // is a failure but does not stop the caller. The assertion on a disabled item leaves only this
  // helper, so the test goes on after it; such an assertion also needs the void return type.
  static void Choose(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) {
        ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
        action->trigger();
        QApplication::processEvents();
        return;
      }
    }
    ADD_FAILURE() << "no item " << caption.toStdString();
  }
  void Add(const char* caption) { Choose(window->AddMenu(), QString::fromUtf8(caption)); }
  // A project file with one object, written through the window's own save.
  QString SavedProject(const std::string& name) {
    // Starting anew works without a question only while the current project has no unsaved
    // changes, since the fixture would answer Cancel. Saving at the end keeps that true for the
    // next call.
    window->MenuItemNewClick();
    Add("Punktförmiger Erreger");
    // Must be set before the save command, which gets its path from the callback.
    savePath = QString::fromStdString(Path(name));
    window->MenuItemSaveAsClick();
    return savePath;
  }
  // Separators are left out, but the item "Liste leeren" is an action like the files and so ends
  // the expected lists.
  QStringList RecentCaptions() const {
    QStringList captions;
    for (QAction* action : window->MainMenu()->Recent()->actions())
      if (!action->isSeparator()) captions << action->text();
    return captions;
  }
  // Without a target the key goes to the window itself. Pending events are then handled, so the
  // effect can be checked on the next line.
  void Key(Qt::Key key, QWidget* to = nullptr) {
    QTest::keyClick(to ? to : window.get(), key);
    QApplication::processEvents();
  }

  // The straight distance from the eye to the point it looks at; zooming in makes it smaller.
  float EyeDistance() const {
    const tVector3f eye = data.Camera->GetPosition(), look = data.Camera->GetLookPosition();
    return std::hypot(eye.x - look.x, eye.y - look.y, eye.z - look.z);
  }

  QString openPath, savePath;
  QStringList errors;
  int asked = 0;
};

}  // namespace

TEST_F(ComfortTest, OpenedAndSavedFilesListNewestFirstAndSurviveARestart) {
  const QString a = SavedProject("a.velmora3d");
  const QString b = SavedProject("b.velmora3d");
  // After the two saves b is the newest. Opening a moves its entry to the front instead of adding
  // a second one, so three file actions leave two entries.
  openPath = a;
  window->MenuItemOpenClick();
  EXPECT_EQ(RecentCaptions(), (QStringList{"a.velmora3d", "b.velmora3d", "Liste leeren"}));
  // Each item names its folder in its tool tip.
  const QAction* first = window->MainMenu()->Recent()->actions().front();
  EXPECT_EQ(first->toolTip(), QDir::toNativeSeparators(QFileInfo(a).absolutePath()));
  // An example never enters the list.
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  EXPECT_EQ(window->MainMenu()->Recent()->Paths().size(), 2);

  // The next start reads the same list; choosing an item opens it.
  tProgramData second;
  // A second window with its own program data stands in for the restart while the first one is
  // still open.
  tFormVelmora again(second);
  again.show();
  again.FormShow(QString());
  // The captions show only file names, but the list holds absolute paths, which are compared here.
  EXPECT_EQ(again.MainMenu()->Recent()->Paths(),
            (QStringList{QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath()}));
  Choose(again.MainMenu()->Recent(), QStringLiteral("b.velmora3d"));
  EXPECT_EQ(again.windowTitle(), QStringLiteral("Velmora3D - [") + b + QStringLiteral("]"));
  // Opening from the list counts as use too: b was second and is now first.
  EXPECT_EQ(again.MainMenu()->Recent()->Paths().front(), QFileInfo(b).absoluteFilePath());

  Choose(again.MainMenu()->Recent(), QStringLiteral("Liste leeren"));
  EXPECT_TRUE(again.MainMenu()->Recent()->Paths().isEmpty());
  EXPECT_FALSE(again.MainMenu()->Recent()->menuAction()->isEnabled());
}

TEST_F(ComfortTest, AFileThatIsGoneIsDroppedWithAMessageAfterTheUnsavedQuestion) {
  const QString a = SavedProject("a.velmora3d");
  const QString gone = SavedProject("gone.velmora3d");
  QFile::remove(gone);
  // Unsaved changes: the question comes first, and "Abbrechen" stops here.
  Add("Gerade Wand");
  ASSERT_TRUE(window->Document().IsModified());
  Choose(window->MainMenu()->Recent(), QStringLiteral("gone.velmora3d"));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(window->MainMenu()->Recent()->Paths().size(), 2);

  window->Document().MarkSaved(gone.toStdString());  // nothing unsaved now
  const size_t objects = data.Objects.size();
  Choose(window->MainMenu()->Recent(), QStringLiteral("gone.velmora3d"));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.front(), QStringLiteral("Die Datei „gone.velmora3d“ gibt es nicht mehr. Sie "
                                           "wurde aus der Liste „Zuletzt geöffnet“ entfernt."));
  EXPECT_EQ(RecentCaptions(), (QStringList{"a.velmora3d", "Liste leeren"}));
  EXPECT_EQ(data.Objects.size(), objects);  // the project stays as it was
  EXPECT_EQ(StoredRecentProjects(), QStringList{QFileInfo(a).absoluteFilePath()});
}

TEST_F(ComfortTest, TheCardShowsForAnEmptyProjectOnlyAndKeepsClearOfThePlayStrip) {
  tWelcomeCard* card = window->Comfort().Card();
  EXPECT_TRUE(card->isVisible());
  EXPECT_FALSE(card->geometry().intersects(window->PlayControls()->geometry()));
  EXPECT_TRUE(window->View()->rect().contains(card->geometry()));

  // "Objekt hinzufügen" opens the add menu; the first object hides the card.
  QTimer::singleShot(0, [this] { window->AddMenu()->close(); });
  QTest::mouseClick(card->AddObject(), Qt::LeftButton);
  Add("Punktförmiger Erreger");
  EXPECT_FALSE(card->isVisible());
  window->Document().Undo();  // undoing the last object brings it back
  QApplication::processEvents();
  EXPECT_TRUE(card->isVisible());
  window->Document().Redo();
  QApplication::processEvents();
  EXPECT_FALSE(card->isVisible());
  window->Document().MarkSaved(std::string());
  window->MenuItemNewClick();
  EXPECT_TRUE(card->isVisible());

  // "Beispiel öffnen" opens the double slit.
  QTest::mouseClick(card->OpenExample(), Qt::LeftButton);
  EXPECT_FALSE(card->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora3D - [Beispielprojekt]"));
  EXPECT_FALSE(data.Objects.empty());
}

TEST_F(ComfortTest, TheCardWearsTheThemesColours) {
  tWelcomeCard* card = window->Comfort().Card();
  for (const bool dark : {false, true}) {
    window->SetTheme(dark, false);
    QApplication::processEvents();
    // The card is drawn into an image, so the check sees the painted colours and not just the
    // palette. The second round proves that a card already shown follows a theme change.
    const QImage picture = card->grab().toImage();
    // A point a little way in from the corner, to read the background and not the border.
    const QColor inside = picture.pixelColor(6, 6);
    EXPECT_EQ(inside, QApplication::palette().color(QPalette::Window)) << dark;
    EXPECT_EQ(dark, inside.lightness() < 100);
    EXPECT_EQ(card->FrameColor(), FormColors(dark).colorPanelBorder);
  }
}

TEST_F(ComfortTest, PresentationShowsOnlyThe3DViewAndReturnsToTheSameLayout) {
  Add("Punktförmiger Erreger");
  const int32_t selected = window->SelectedObject();
  ASSERT_GE(selected, 0);
  QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);
  ASSERT_TRUE(window->SettingsPanel()->isVisible());
  const Qt::WindowStates before = window->windowState();

  Key(Qt::Key_F11);
  QApplication::processEvents();
  EXPECT_TRUE(window->Comfort().Presentation().On());
  EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
  EXPECT_FALSE(window->LeftColumn()->isVisible());
  EXPECT_FALSE(window->SettingsPanel()->isVisible());
  EXPECT_TRUE(window->PlayControls()->isVisible());
  EXPECT_EQ(window->View()->width(), window->centralWidget()->width());  // the view alone
  // The water runs on, fast-forward included.
  window->Pump().SetFastForward(4);
  Key(Qt::Key_Space);
  const uint64_t steps = data.RippleTank->StepsSinceRestart;
  Pump(2);
  EXPECT_EQ(data.RippleTank->StepsSinceRestart, steps + 8);

  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->Comfort().Presentation().On());
  EXPECT_EQ(window->windowState(), before);
  EXPECT_TRUE(window->LeftColumn()->isVisible());
  EXPECT_TRUE(window->SettingsPanel()->isVisible());
  EXPECT_TRUE(window->LeftColumn()->SettingButton()->isChecked());
  EXPECT_EQ(window->SelectedObject(), selected);

  // The menu item and F11 both switch; F11 also leaves.
  Choose(window->MainMenu(), QStringLiteral("Präsentationsmodus"));
  EXPECT_TRUE(window->Comfort().Presentation().On());
  Key(Qt::Key_F11);
  EXPECT_FALSE(window->Comfort().Presentation().On());
  EXPECT_TRUE(window->LeftColumn()->isVisible());
}

TEST_F(ComfortTest, EscapeEndsThePresentationEvenWhileARulerStands) {
  // Escape also removes the ruler; in the presentation only the mode ends.
  window->LeftColumn()->RulerButton()->setChecked(true);
  DragOver(window->TankView()->Image(), QPoint(50, 50), {QPoint(200, 120)});
  ASSERT_TRUE(window->Ruler()->Line().has_value());
  // With both the mode and a ruler present, the first Escape must end only the mode; the second
  // one then reaches the ruler.
  Key(Qt::Key_F11);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->Comfort().Presentation().On());
  EXPECT_TRUE(window->Ruler()->Line().has_value());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->Ruler()->Line().has_value());
}

TEST_F(ComfortTest, PlayKeysRunTheirCommands) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  tRippleTank& tank = *data.RippleTank;
  ASSERT_TRUE(tank.Paused);
  Key(Qt::Key_Space);
  EXPECT_FALSE(tank.Paused);
  EXPECT_TRUE(window->PlayControls()->Pause()->isVisibleTo(window->PlayControls()));
  Pump(3);
  const uint64_t running = tank.StepsSinceRestart;
  Key(Qt::Key_Period);  // no single step while the water runs
  EXPECT_EQ(tank.StepsSinceRestart, running);
  Key(Qt::Key_Space);
  EXPECT_TRUE(tank.Paused);

  for (const Qt::Key step : {Qt::Key_Period, Qt::Key_Right}) {
    const uint64_t steps = tank.StepsSinceRestart;
    Key(step);
    EXPECT_EQ(tank.StepsSinceRestart, steps + 1);
  }
  Key(Qt::Key_Home);
  EXPECT_EQ(tank.StepsSinceRestart, 0u);
  Pump(1);
  EXPECT_TRUE(FlatWater(tank));

  const float far = EyeDistance();
  Key(Qt::Key_Plus);
  EXPECT_LT(EyeDistance(), far);
  Key(Qt::Key_Minus);
  EXPECT_NEAR(EyeDistance(), far, 1e-3f);

  Key(Qt::Key_2);
  EXPECT_TRUE(tank.Mode2D);
  EXPECT_FALSE(window->PlayControls()->Switch3D()->isChecked());
  Key(Qt::Key_3);
  EXPECT_FALSE(tank.Mode2D);
  EXPECT_TRUE(window->PlayControls()->Switch3D()->isChecked());
  for (int i = 0; i < 40 && data.Camera->IsMoving(); ++i) Pump(1);

  // 0 and the strip's button bring back the start-up camera after zooming.
  for (const bool byKey : {true, false}) {
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    ASSERT_NE(data.Camera->GetPosition(), StartupEye);
    if (byKey) {
      Key(Qt::Key_0);
    } else {
      QTest::mouseClick(window->PlayControls()->ResetView(), Qt::LeftButton);
    }
    for (int i = 0; i < 40 && data.Camera->IsMoving(); ++i) Pump(1);
    EXPECT_EQ(data.Camera->GetPosition(), StartupEye);
    EXPECT_EQ(data.Camera->GetLookPosition(), StartupLook);
  }
}

// In the 2D view the tank lies below the play strip: no row the strip covers
// shows water. Pictures keep the whole view (their renderer has no inset).
TEST_F(ComfortTest, InThe2DViewThePlayStripNeverCoversTheWater) {
  Key(Qt::Key_2);
  for (int i = 0; i < 40 && data.Camera->IsMoving(); ++i) Pump(1);
  tView3D* view = window->View();
  view->repaint();
  view->makeCurrent();
  const QImage frame = view->ReadDrawnFrame().mirrored();  // read back bottom row first
  const QRgb clear = frame.pixel(2, 2);
  int waterTop = -1;
  for (int y = 0; y < frame.height() && waterTop < 0; ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) != clear) {
        waterTop = y;
        break;
      }
  const qreal ratio = view->devicePixelRatioF();
  const QRect strip = window->PlayControls()->geometry();
  ASSERT_GE(waterTop, 0);
  EXPECT_GT(waterTop, (strip.bottom() + 1) * ratio);
  EXPECT_LT(waterTop, (strip.bottom() + 40) * ratio);  // and no more room than it needs
}

// The overlay's texts grow with the view: a fiftieth of its height, at least
// 13 pixels (the rule's own table: 600 -> 13, 781 -> 15.6, 1080 -> 21.6).
TEST_F(ComfortTest, TheOverlaysTextsGrowWithTheView) {
  for (const auto& [height, pixels] :
       {std::pair{400, 13.0}, {650, 13.0}, {781, 15.62}, {1080, 21.6}})
    EXPECT_DOUBLE_EQ(OverlayTextPixels(height), pixels) << height;
  tView3D* view = window->View();
  const auto textHeight = [&](int windowHeight) {
    window->resize(1200, windowHeight);
    QApplication::processEvents();
    view->repaint();
    return view->Renderer()->Text->Paint(u"t = 0,00 s").Height;
  };
  const uint32_t small = textHeight(600), large = textHeight(1000);
  EXPECT_GT(large, small + 3);
}

TEST_F(ComfortTest, AFocusedControlKeepsTheKeysItUsesItself) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  tRippleTank& tank = *data.RippleTank;
  QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);

  // A slider the user clicked moves on the arrow and does not step the water ...
  QSlider* slider = window->SettingsPanel()->Sliders().front();
  slider->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  const int value = slider->value();
  const uint64_t steps = tank.StepsSinceRestart;
  Key(Qt::Key_Right, slider);
  EXPECT_EQ(slider->value(), value + slider->singleStep());
  EXPECT_EQ(tank.StepsSinceRestart, steps);
  // ... but Space, which it does not use, still starts the water.
  Key(Qt::Key_Space, slider);
  EXPECT_FALSE(tank.Paused);
  Key(Qt::Key_Space, slider);
  EXPECT_TRUE(tank.Paused);

  // A switch tabbed into turns on Space, and the water stays paused.
  tToggleSwitch* dark = window->SettingsPanel()->DarkModeSwitch();
  QWidget* before = dark->previousInFocusChain();
  while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible())
    before = before->previousInFocusChain();
  before->setFocus(Qt::MouseFocusReason);
  Key(Qt::Key_Tab, before);
  ASSERT_TRUE(dark->hasFocus());
  QApplication::processEvents();
  Key(Qt::Key_Space, dark);
  EXPECT_TRUE(window->IsDarkMode());
  EXPECT_TRUE(tank.Paused);
  // Keys it does not use reach the window's commands.
  Key(Qt::Key_Period, dark);
  EXPECT_EQ(tank.StepsSinceRestart, steps + 1);
}

TEST_F(ComfortTest, IconButtonsNameTheirCommandAndItsKeys) {
  tPlayControls* strip = window->PlayControls();
  tLeftColumn* column = window->LeftColumn();
  const std::pair<QToolButton*, const char*> expected[] = {
      {strip->Start(), "Start/Pause (Leertaste)"},
      {strip->Pause(), "Start/Pause (Leertaste)"},
      {strip->NextFrame(), "Einzelschritt (Pfeil rechts oder .)"},
      {strip->Reset(), "Zurücksetzen (Pos1)"},
      {strip->ZoomOut(), "Verkleinern (-)"},
      {strip->ZoomIn(), "Vergrößern (+)"},
      {strip->Switch3D(), "2D-/3D-Ansicht (2 oder 3)"},
      {strip->ResetView(), "Ansicht zurücksetzen (0)"},
      {column->MainMenuButton(), "Hauptmenü (F10)"},
      {column->SettingButton(), "Einstellungen"},
      {column->AddButton(), "Objekt hinzufügen (Rechtsklick auf die Draufsicht)"},
      {column->ProbeButton(), "Messpunkt setzen"},
      {column->RulerButton(), "Messlineal (Umschalt + Ziehen)"},
      {column->DeleteButton(), "Objekt löschen (Entf)"},
  };
  for (const auto& [button, tip] : expected)
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(tip)) << button->objectName().toStdString();
  // No icon button of the window is left without one.
  for (QToolButton* button : window->findChildren<QToolButton*>())
    EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
}

TEST_F(ComfortTest, TheKeyOverviewListsTheKeysOfTheActions) {
  // After an edit the undo item names its step; the overview names the command.
  AddFromMenu("Punktförmiger Erreger");
  ASSERT_NE(window->Commands().File.Undo->text(), QStringLiteral("Rückgängig"));
  // F10 opens the main menu at its button, so the keyboard reaches every item.
  Key(Qt::Key_F10);
  EXPECT_TRUE(window->MainMenu()->isVisible());
  window->MainMenu()->close();
  Choose(window->MainMenu(), QStringLiteral("Tastenkürzel"));
  tShortcutHelp* help = window->Comfort().ShortcutHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  const QStringList lines = help->Lines();
  for (const char* line :
       {"Leertaste: Start/Pause", "Pfeil rechts oder .: Einzelschritt", "Pos1: Zurücksetzen",
        "2: 2D-Ansicht", "0: Ansicht zurücksetzen", "F11: Präsentationsmodus", "Strg+S: Speichern",
        "Strg+Z: Rückgängig", "Strg+Umschalt+Z oder Strg+Y: Wiederholen", "Entf: Object löschen",
        "Umschalt + Ziehen: Messlineal auf der Draufsicht"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
  help->close();
}
