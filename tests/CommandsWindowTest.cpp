// Building scenes and the project commands in the real window: the add,
// edit and main menus, their keys, saving and loading, the question before
// unsaved changes are dropped, and the about box (under Xvfb).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <filesystem>

#include "AddMenu.h"
#include "AppStyle.h"
#include "DialogInfo.h"
#include "EditMenu.h"
#include "ExampleProjects.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "ObjectKinds.h"
#include "ProjectDialogs.h"
#include "PropertyPanel.h"
#include "RecentMenu.h"
#include "SettingsPanel.h"
#include "TarvoStrings.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "support/WindowFixture.h"

namespace {

// Puts a real window under test with the user's part played by the fixture: the four callbacks of
// `Ask` return what a test has stored in `openPath`, `savePath` and `answer`, and count or record
// the calls. A test sets the answer first, then sends the key or menu command, then checks the
// data, the caption and the counters.
class CommandsTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    // The pump is given a pointer to the fixture's own generator, whose fixed seed of 11 makes it
    // deliver the same sequence in each run.
    window->Pump().SetRandomGenerator(&random);
    // The user's answers, as the test gives them.
    window->Ask.ChooseOpenPath = [this] {
      // Counting before returning lets a test tell a cancelled dialog from one that was not asked
      // for. An empty path, the value `openPath` starts with, plays the cancelled dialog.
      ++opened;
      return openPath;
    };
    window->Ask.ChooseSavePath = [this] {
      ++saved;
      return savePath;
    };
    window->Ask.AskToSave = [this] {
      ++asked;
      return answer;
    };
    // Messages are collected instead of shown, in order and over the whole test, so a second
    // failure is found at `errors[1]`.
    window->Ask.ShowError = [this](const QString& message) { errors << message; };
    // Qt matches shortcuts against the active window, so the window is made active before a test
    // body calls `Key`.
    ActivateForKeys();
  }

  void Add(const char* caption) { Choose(window->AddMenu(), QString::fromUtf8(caption)); }
  // Ctrl is the default, so `Key(Qt::Key_S)` means Ctrl+S; a plain key such as Delete has to pass
  // `Qt::NoModifier`. Events are processed afterwards so that queued work is done before the test
  // looks at the result.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  // Copies the names in table order, so comparing the result checks the order of the objects as
  // well as their names.
  std::vector<tString> Names() const {
    std::vector<tString> names;
    for (const tObjects& o : data.Objects) names.push_back(o.Name);
    return names;
  }
  std::string Caption() const { return window->windowTitle().toStdString(); }

  tRandomGenerator random{11};
  QString openPath, savePath;
  // Cancel is the starting value: a question a test did not expect stops the command, and the
  // checks after it fail.
  tSaveAnswer answer = tSaveAnswer::Cancel;
  // These count over the whole test and are not reset between steps, so an expected value includes
  // the calls of earlier steps.
  int opened = 0, saved = 0, asked = 0;
  QStringList errors;
};

// ---- Adding, deleting, duplicating ----

TEST_F(CommandsTest, AddedObjectsGetUniqueNamesAndAreSelected) {
  Add("Gerade Wand");
  Add("Gerade Wand");
  Add("Gerade Wand");
  EXPECT_EQ(Names(), (std::vector<tString>{u"Wand", u"Wand (1)", u"Wand (2)"}));
  EXPECT_EQ(window->SelectedObject(), 2);  // the new one
  EXPECT_TRUE(window->LeftColumn()->DeleteButton()->isVisible());

  // `ObjectList()` gives a const reference, while selecting changes the list, hence the cast.
  // Index 1 is "Wand (1)", the middle one of the three.
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 1);
  QTest::mouseClick(window->LeftColumn()->DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(Names(), (std::vector<tString>{u"Wand", u"Wand (2)"}));
  EXPECT_EQ(window->SelectedObject(), -1);
  EXPECT_FALSE(window->LeftColumn()->DeleteButton()->isVisible());
  // The lowest free number is taken, not the next higher one: with "Wand" and "Wand (2)" left, the
  // new wall becomes "Wand (1)" although it stands last in the table.
  Add("Gerade Wand");
  EXPECT_EQ(data.Objects.back().Name, u"Wand (1)");

  // The menu caption and the object's name can differ: "Linienförmiger Erreger" creates a
  // "Parallelerreger". Three walls occupy indices 0 to 2 again, so these three objects land at 3,
  // 4 and 5.
  Add("Linienförmiger Erreger");
  Add("Regenfeld");
  Add("Prisma mit 5-seitiger Grundfläche");
  EXPECT_EQ(data.Objects[3].Name, u"Parallelerreger");
  EXPECT_EQ(data.Objects[4].Name, u"Regen");
  EXPECT_EQ(KindOf(data.Objects[5]), tObjectKind::Prism5);
  EXPECT_EQ(data.Objects[5].Position5.x, 50.0f);  // prisms appear at their fixed place
}

TEST_F(CommandsTest, DeletingTheThirdOfFiveKeepsTheOrderAndSelectsNothing) {
  for (int i = 0; i < 5; ++i) Add("Punktförmiger Erreger");
  // Index 2 holds the name with "(2)", as the first object has no number. The survivors keep their
  // old numbers and are not renumbered to close the gap.
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 2);
  Key(Qt::Key_Delete, Qt::NoModifier);  // the key does what the button does
  EXPECT_EQ(Names(),
            (std::vector<tString>{u"Punktförmiger Erreger", u"Punktförmiger Erreger (1)",
                                  u"Punktförmiger Erreger (3)", u"Punktförmiger Erreger (4)"}));
  EXPECT_EQ(window->SelectedObject(), -1);
  // With nothing selected the delete command has no target, so the shared action is disabled too.
  EXPECT_FALSE(window->Commands().Remove->isEnabled());
}

TEST_F(CommandsTest, DuplicatesKeepTheirKindAndSettings) {
  AddDropExciter(data.Objects, u"Wassertropfen", 1, 50, 30, 30, 3000, false, 10, true);
  AddEllipseWall(data.Objects, u"Ellipsenförmige Wand", 1, 0, 60, 60, 80, 70, true);
  // The objects were put straight into the table, past the window. The window has to be told
  // before the selection, or its list would not yet show them.
  window->Document().TableChanged();
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 0);
  Key(Qt::Key_D);
  ASSERT_EQ(data.Objects.size(), 3u);
  // The copy goes to the end of the table, index 2 behind the two originals, and takes the next
  // free name. It also becomes the selected object.
  EXPECT_EQ(data.Objects[2].Name, u"Wassertropfen (1)");
  EXPECT_EQ(data.Objects[2].Frequency, 3000);
  EXPECT_EQ(window->SelectedObject(), 2);
  // The slider counts in thousands, so a `Frequency` of 3000 stands at 3. This shows that the
  // panel was filled from the copy.
  EXPECT_EQ(window->Panel(tPropertyPanel::DropExciter)
                ->Slider("TrackbarPropertiesDropExciterFrequency")
                ->value(),
            3);

  // The second copy is made through the menu instead of the key and becomes index 3, as the first
  // copy already holds index 2. Being selected in turn, it is the object the `Active` action below
  // switches.
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 1);
  Choose(window->EditMenu(), QStringLiteral("Objekt duplizieren"));
  EXPECT_EQ(data.Objects[3].Category, u"ELLIPSE WALL");
  EXPECT_EQ(data.Objects[3].Name, u"Ellipsenförmige Wand (1)");

  // "Objekt aktiv" switches the selected object off and on again.
  window->Commands().Active->trigger();
  EXPECT_EQ(data.Objects[3].Enabled, 0);
  window->Commands().Active->trigger();
  EXPECT_EQ(data.Objects[3].Enabled, 1);
}

TEST_F(CommandsTest, FocusingGlidesTheCameraToTheObjectIn3DOnly) {
  AddSingleExciter(data.Objects, u"E", 0, 50, 100, 100, 40, 0, true);
  window->Document().TableChanged();
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 0);
  // The second argument says whether the view is in 3D; the same call with false further down
  // leaves the focus entry disabled.
  window->EditMenu()->Open(QPoint(10, 10), true);
  EXPECT_TRUE(window->EditMenu()->Focus()->isEnabled());
  window->EditMenu()->Focus()->trigger();
  window->EditMenu()->close();
  // The glide takes several pumps. The limit of 400 ends the loop even if the camera does not come
  // to rest, so the test then fails on the position instead of hanging.
  for (int i = 0; i < 400 && data.Camera->IsMoving(); ++i) Pump(1);
  EXPECT_NEAR(data.Camera->GetLookPosition().x, 9.8f, 1e-3);
  EXPECT_NEAR(data.Camera->GetLookPosition().y, 9.8f, 1e-3);
  window->EditMenu()->Open(QPoint(10, 10), false);
  EXPECT_FALSE(window->EditMenu()->Focus()->isEnabled());
  window->EditMenu()->close();
}

TEST_F(CommandsTest, TallMenusMakeItemsOneAndAHalfTimesAsHighButNotSeparators) {
  // An ordinary menu supplies the reference heights, so the test holds no pixel numbers that would
  // depend on the style or font.
  QMenu plain;
  QAction* item = plain.addAction(QStringLiteral("Schirm"));
  QAction* line = plain.addSeparator();
  plain.addAction(QStringLiteral("Wand"));  // a separator at the end would be collapsed
  plain.popup(QPoint(0, 0));
  const int itemHeight = plain.actionGeometry(item).height();
  const int lineHeight = plain.actionGeometry(line).height();
  plain.close();
  // The casts give the elements one common type, which a braced list in a range-based for needs;
  // the two submenus are already `QMenu*`.
  for (QMenu* menu :
       {static_cast<QMenu*>(window->AddMenu()), static_cast<QMenu*>(window->MainMenu()),
        window->MainMenu()->Examples(), window->MainMenu()->FurtherExamples()}) {
    // The same check runs for four menus, so a failure has to name the menu it happened in.
    SCOPED_TRACE(menu->objectName().toStdString());
    menu->popup(QPoint(0, 0));
    for (QAction* action : menu->actions()) {
      // Separators are held to the height of the plain menu's line, and entries to the enlarged
      // height computed from the plain entry.
      EXPECT_EQ(menu->actionGeometry(action).height(),
                action->isSeparator() ? lineHeight : TallMenuItemHeight(itemHeight));
    }
    menu->close();
  }
  // The edit menu is a plain one.
  window->EditMenu()->popup(QPoint(0, 0));
  EXPECT_EQ(window->EditMenu()->actionGeometry(window->EditMenu()->Focus()).height(), itemHeight);
  window->EditMenu()->close();
}

// ---- The project commands ----

TEST_F(CommandsTest, NewLeavesNothingSelectedOrOpen) {
  Add("Rechteckförmige Wand");
  QTest::mouseClick(window->LeftColumn()->SettingButton(), Qt::LeftButton);
  ASSERT_TRUE(window->SettingsPanel()->isVisible());
  // The default answer would cancel the command, so it is set to Discard before Ctrl+N.
  answer = tSaveAnswer::Discard;
  Key(Qt::Key_N);
  EXPECT_EQ(asked, 1);  // the added wall was unsaved work
  EXPECT_TRUE(data.Objects.empty());
  EXPECT_EQ(Caption(), "Velmora3D - []");
  EXPECT_FALSE(window->SettingsPanel()->isVisible());
  EXPECT_FALSE(window->LeftColumn()->SettingButton()->isChecked());
  EXPECT_FALSE(window->LeftColumn()->DeleteButton()->isVisible());
  EXPECT_FALSE(window->Panel(tPropertyPanel::WallPlain)->isVisible());
  EXPECT_TRUE(data.RippleTank->Paused);
  EXPECT_TRUE(window->PlayControls()->Switch3D()->isChecked());
  EXPECT_FALSE(window->Document().IsModified());
}

// The twenty examples stay as they were; after a separator, "Weitere
// Beispiele" holds the further ones in four groups' submenus, the moving
// exciters' in "Bewegte Quellen", and they load like the others.
TEST_F(CommandsTest, FurtherExamplesSitInTheirGroupsAfterTheTwenty) {
  const QList<QAction*> items = window->MainMenu()->Examples()->actions();
  // Twenty examples, one separator and one submenu make 22 entries. Indices 19, 20 and 21 below
  // rely on this count, so the test stops here if it differs.
  ASSERT_EQ(items.size(), 22);
  EXPECT_EQ(items[19]->text(), QStringLiteral("Zwei punktförmige Erreger"));
  EXPECT_TRUE(items[20]->isSeparator());
  QMenu* further = items[21]->menu();
  ASSERT_NE(further, nullptr);
  EXPECT_EQ(items[21]->text(), QStringLiteral("Weitere Beispiele"));
  const QList<QAction*> groups = further->actions();
  const QStringList titles = {QStringLiteral("Beugung und Interferenz"),
                              QStringLiteral("Brechung und Reflexion"),
                              QStringLiteral("Bewegte Quellen"), QStringLiteral("Grundlagen")};
  ASSERT_EQ(groups.size(), titles.size());
  int examples = 0;
  for (int i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i]->text(), titles[i]);
    // The menu is used in the next lines, so a group without one has to end the test here.
    ASSERT_NE(groups[i]->menu(), nullptr);
    EXPECT_FALSE(groups[i]->menu()->actions().isEmpty());
    examples += static_cast<int>(groups[i]->menu()->actions().size());
  }
  // The entries of the four groups together must equal the number of further examples, so one left
  // out of the menus shows up as a difference.
  EXPECT_EQ(examples, static_cast<int>(FurtherExamples().size()));
  QMenu* moving = groups[2]->menu();
  Choose(moving, QStringLiteral("Überschallknall"));
  EXPECT_EQ(Caption(), "Velmora3D - [Beispielprojekt]");
  ASSERT_EQ(data.Objects.size(), 1u);
  // 1.5 lies above the speed of the waves, as a sonic boom needs, and the Doppler example's 0.5
  // below it. Both values are exact as floats, so they can be compared with `EXPECT_EQ`.
  EXPECT_EQ(MachNumber(data.Objects[0]), 1.5f);
  Choose(moving, QStringLiteral("Doppler-Effekt"));
  ASSERT_EQ(data.Objects.size(), 1u);
  EXPECT_EQ(MachNumber(data.Objects[0]), 0.5f);
  // Every item of every group opens its own example.
  for (QAction* group : groups) {
    for (QAction* item : group->menu()->actions()) {
      // No answer is set for the question about unsaved changes. If loading an example counted as
      // a change, the next one would be cancelled and the check of its name would fail.
      item->trigger();
      QApplication::processEvents();
      const tExampleProject* example = nullptr;
      // The example is found by its caption, the one thing menu and table share here. If no
      // caption matches, the pointer stays null and the assertion below prints the entry's text.
      for (const tExampleProject* e : FurtherExamples())
        if (QString::fromStdU16String(e->MenuCaption) == item->text()) example = e;
      ASSERT_NE(example, nullptr) << item->text().toStdString();
      EXPECT_EQ(window->Document().ExampleName(), example->ResourceName);
      EXPECT_EQ(data.Objects.size(), example->Project.Objects.size());
    }
  }
}

TEST_F(CommandsTest, ExamplesLoadFromTheMenuAndOpenCancelledKeepsTheProject) {
  Choose(window->MainMenu()->Examples(), QStringLiteral("Dipol"));
  EXPECT_EQ(Caption(), "Velmora3D - [Beispielprojekt]");
  EXPECT_TRUE(data.RippleTank->Paused);
  ASSERT_EQ(data.Objects.size(), 2u);
  EXPECT_EQ(KindOf(data.Objects[0]), tObjectKind::SingleExciter);
  EXPECT_EQ(window->SettingsPanel()->Slider("TrackBarPropertiesRippleTankSpeedValue")->value(),
            data.RippleTank->Speed);
  EXPECT_EQ(asked, 0);  // nothing was changed by the user

  // One frame is calculated first, so the comparison after the cancelled dialog covers the running
  // state of the water and not just the object table.
  Click(window->PlayControls()->NextFrame());
  const float height = data.RippleTank->Height[50][50];
  Key(Qt::Key_O);  // cancelled
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Caption(), "Velmora3D - [Beispielprojekt]");
  EXPECT_EQ(data.Objects.size(), 2u);
  EXPECT_EQ(data.RippleTank->Height[50][50], height);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CommandsTest, SavingAndReopeningGivesTheSameProject) {
  Add("Gerade Wand");
  Add("Schirm");
  savePath = QString::fromStdString(Path("szene"));  // no extension: the dialog adds none here
  Key(Qt::Key_S);                                    // a new project asks where
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(Caption(), "Velmora3D - [" + Path("szene") + "]");
  EXPECT_FALSE(window->Document().IsModified());
  const tBytes written = ReadWholeFile(Path("szene"));

  // From now on "Speichern" writes back to that file without asking.
  data.Objects[0].Custom1Integer = 7;  // (a change the test makes directly)
  Key(Qt::Key_S);
  EXPECT_EQ(saved, 1);
  // The bytes must differ from the first save, which shows that the changed field reached the file
  // without a second question for its name.
  EXPECT_NE(ReadWholeFile(Path("szene")), written);

  const tBytes second = ReadWholeFile(Path("szene"));
  openPath = QString::fromStdString(Path("szene"));
  Key(Qt::Key_O);
  // Comparing the serialized form checks the whole project at once: what was read back must write
  // out to the same bytes as the file.
  EXPECT_EQ(SerializeProject(CaptureProject(data)), second);
  EXPECT_EQ(Caption(), "Velmora3D - [" + Path("szene") + "]");
}

TEST_F(CommandsTest, AFailedSaveShowsWhyAndKeepsTheFileAndTheName) {
  Add("Gerade Wand");
  savePath = QString::fromStdString(Path("gut.velmora3d"));
  // `MenuItemSaveAsClick` returns whether the project was saved. This first save gives the project
  // the name that the failed one must leave in place.
  ASSERT_TRUE(window->MenuItemSaveAsClick());
  const tBytes before = ReadWholeFile(Path("gut.velmora3d"));
  // Adds unsaved work after the good save; without it the document would be unmodified and the
  // last check could not hold.
  Add("Schirm");
  savePath = QString::fromStdString(Path("fehlt/neu.velmora3d"));  // no such folder
  EXPECT_FALSE(window->MenuItemSaveAsClick());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.front().contains(QStringLiteral("neu.velmora3d")))
      << errors.front().toStdString();
  EXPECT_EQ(ReadWholeFile(Path("gut.velmora3d")), before);
  EXPECT_EQ(Caption(), "Velmora3D - [" + Path("gut.velmora3d") + "]");
  EXPECT_TRUE(window->Document().IsModified());
}

// A project opened through a symbolic link is saved into the file the link
// ends at; the link stays a link, and the window names the link.
TEST_F(CommandsTest, SavingThroughALinkReplacesTheLinkedFile) {
  namespace fs = std::filesystem;
  tProgramData other;
  SetDefaults(other);
  AddScreen(other.Objects, u"Schirm", true, 0, 50, 100, 50, 1);
  fs::create_directories(folder_ / "ablage");
  SaveProject(other, Path("ablage/echt.velmora3d"));
  // The link's target is relative and is resolved from the folder the link is in, so it leads to
  // the file in "ablage" below `folder_`.
  fs::create_symlink("ablage/echt.velmora3d", folder_ / "link.velmora3d");
  openPath = QString::fromStdString(Path("link.velmora3d"));
  Key(Qt::Key_O);
  Add("Gerade Wand");
  ASSERT_TRUE(window->Document().IsModified());

  Key(Qt::Key_S);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.velmora3d"));
  // Two objects are the screen that was in the file and the wall added in the window, read from
  // the real file and not through the link.
  EXPECT_EQ(ParseProject(ReadWholeFile(Path("ablage/echt.velmora3d")), "f").Objects.size(), 2u);
  EXPECT_FALSE(window->Document().IsModified());
  EXPECT_EQ(Caption(), "Velmora3D - [" + Path("link.velmora3d") + "]");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "ablage"), fs::directory_iterator()),
            1);  // no temporary file left beside it
}

// Saving over a write-protected file is refused with a message naming it,
// also for root (whom the system would let write): the file, the caption,
// the recent list and the unsaved changes stay as they were.
TEST_F(CommandsTest, SavingOverAWriteProtectedFileIsRefusedAndTheProjectStaysUnsaved) {
  Add("Gerade Wand");
  savePath = QString::fromStdString(Path("gut.velmora3d"));
  ASSERT_TRUE(window->MenuItemSaveAsClick());
  tProgramData other;
  SetDefaults(other);
  SaveProject(other, Path("fest.velmora3d"));
  const tBytes protectedBytes = ReadWholeFile(Path("fest.velmora3d"));
  ::chmod(Path("fest.velmora3d").c_str(), 0444);
  Add("Schirm");
  // Taken before the refused save, so that the comparison below notices a path that was added or
  // moved.
  const QStringList recent = window->MainMenu()->Recent()->Paths();

  savePath = QString::fromStdString(Path("fest.velmora3d"));
  EXPECT_FALSE(window->MenuItemSaveAsClick());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("schreibgeschützt"))) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(savePath)) << errors[0].toStdString();
  EXPECT_EQ(ReadWholeFile(Path("fest.velmora3d")), protectedBytes);
  EXPECT_EQ(Caption(), "Velmora3D - [" + Path("gut.velmora3d") + "]");
  EXPECT_EQ(window->MainMenu()->Recent()->Paths(), recent);
  EXPECT_TRUE(window->Document().IsModified());

  // The project's own file, write-protected meanwhile: "Speichern" too.
  const tBytes saved = ReadWholeFile(Path("gut.velmora3d"));
  ::chmod(Path("gut.velmora3d").c_str(), 0444);
  Key(Qt::Key_S);
  // The message from the refused "save as" is still in the list, so this one is the second.
  ASSERT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors[1].contains(QStringLiteral("schreibgeschützt"))) << errors[1].toStdString();
  EXPECT_EQ(ReadWholeFile(Path("gut.velmora3d")), saved);
  EXPECT_TRUE(window->Document().IsModified());
}

TEST_F(CommandsTest, UnsavedChangesAreNeverDroppedWithoutTheUsersAnswer) {
  // What the program writes back while filling is no change of the user's:
  // a drop of 5750 ms becomes 5000 ms on selection, and nothing is asked.
  AddDropExciter(data.Objects, u"T", 1, 50, 30, 30, 5750, false, 10, true);
  window->Document().TableChanged();
  SelectObjectInList(const_cast<tObjectList&>(window->ObjectList()), data.Objects, 0);
  // The slider holds whole thousands: 5750 becomes 5, which is written back as 5000.
  EXPECT_EQ(data.Objects[0].Frequency, 5000);
  EXPECT_FALSE(window->Document().IsModified());

  Add("Schirm");
  answer = tSaveAnswer::Cancel;
  Key(Qt::Key_N);
  EXPECT_EQ(data.Objects.size(), 2u);  // "Abbrechen" changes nothing
  QCloseEvent close;
  // A `QCloseEvent` starts out accepted, so finding it not accepted means the window refused it.
  // `sendEvent` returns after the handler has run, which lets the event live on the stack.
  QApplication::sendEvent(window.get(), &close);
  EXPECT_FALSE(close.isAccepted());  // the window stays open

  answer = tSaveAnswer::Save;
  savePath = QString::fromStdString(Path("gesichert.velmora3d"));
  // The project has no file yet, so the answer Save leads on to the question for a path. The new
  // project may begin after the two objects are written.
  Key(Qt::Key_N);
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(data.Objects.empty());
  EXPECT_EQ(ParseProject(ReadWholeFile(Path("gesichert.velmora3d")), "f").Objects.size(), 2u);

  // The new project is unmodified, so it takes another change to bring up the question again.
  Add("Schirm");
  answer = tSaveAnswer::Discard;
  Choose(window->MainMenu()->Examples(), QStringLiteral("Regen"));
  // The four questions are Ctrl+N cancelled, the close event cancelled, Ctrl+N with Save, and the
  // example with Discard.
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(Caption(), "Velmora3D - [Beispielprojekt]");
  EXPECT_FALSE(window->Document().IsModified());
}

TEST_F(CommandsTest, AProjectDroppedOnTheWindowOpens) {
  tProgramData other;
  SetDefaults(other);
  AddScreen(other.Objects, u"Schirm", true, 0, 50, 100, 50, 1);
  SaveProject(other, Path("fallen.velmora3d"));
  // Both events below keep just a pointer to this object, so it has to outlive them.
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(Path("fallen.velmora3d")))});
  QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  // On a real desktop the drop follows only if the drag was accepted on entering. The test sends
  // both events itself, so it has to check this step separately.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  ASSERT_EQ(data.Objects.size(), 1u) << errors.join(' ').toStdString();
  EXPECT_EQ(data.Objects[0].Name, u"Schirm");
}

TEST_F(CommandsTest, TheDialogsOfferProjectFilesAndAskBeforeOverwriting) {
  // The dialogs are built but not shown; the test reads their settings, since the fixture's
  // callbacks replace them in the other tests.
  const auto open = MakeOpenDialog(window.get());
  EXPECT_EQ(open->nameFilters(), QStringList{"Velmora3D Projektdatei (*.velmora3d)"});
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
  const auto save = MakeSaveDialog(window.get());
  EXPECT_EQ(save->nameFilters(), QStringList{"Velmora3D Projektdatei (*.velmora3d)"});
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  // Qt appends this suffix to a name typed without one.
  EXPECT_EQ(save->defaultSuffix(), "velmora3d");
  EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(CommandsTest, TheAboutBoxFollowsTheThemeAndOpensItsLinks) {
  window->SetTheme(true, false);
  window->Commands().File.About->trigger();
  QApplication::processEvents();
  tDialogInfo* about = window->DialogInfo();
  ASSERT_TRUE(about->isVisible());
  EXPECT_EQ(about->size(), QSize(501, 366));
  EXPECT_EQ(about->windowTitle(), "Info");
  EXPECT_TRUE(about->LogoDark()->isVisible());
  EXPECT_FALSE(about->LogoLight()->isVisible());
  EXPECT_FALSE(about->LogoDark()->pixmap().isNull());  // the resource is there
  EXPECT_EQ(about->Version()->text(), "Version 3.1");
  // This local list of addresses hides the fixture's counter of the same name.
  QList<QUrl> opened;
  // Records the addresses in place of opening them, so the clicks start no mail program or
  // browser. The function refers to the local list and must not be called once the test has ended.
  about->OpenUrl = [&](const QUrl& url) { opened << url; };
  QTest::mouseClick(about->MailLink(), Qt::LeftButton);
  QTest::mouseClick(about->WebLink(), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].scheme(), "mailto");
  EXPECT_TRUE(opened[1].host().endsWith(".example"));
  about->close();
}

}  // namespace
