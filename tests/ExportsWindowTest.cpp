// The export commands of the real window (under Xvfb): the view as a
// picture, the recording of the view as a film through the main menu, and
// the selected screen's table. The chosen paths come from the test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ExportDialogs.h"
#include "FramedPanel.h"
#include "Language.h"
#include "MainMenu.h"
#include "ProjectDialogs.h"
#include "RecordingIndicator.h"
#include "Stopwatch.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/FilmProbe.h"
#include "support/RunCommand.h"
#include "support/WindowFixture.h"

namespace fs = std::filesystem;

namespace {

class ExportsTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    const auto answer = [this](QString& path) {
      return [this, &path](const QString& suggested) {
        suggestions << suggested;
        return path;
      };
    };
    window->Ask.ChoosePicturePath = answer(picturePath);
    window->Ask.ChooseFilmPath = answer(filmPath);
    window->Ask.ChooseTablePath = answer(tablePath);
    window->Ask.ShowError = [this](const QString& message) { errors << message; };
  }

  void Choose(const QString& caption) {
    for (QAction* action : window->MainMenu()->actions()) {
      if (action->text() == caption) {
        ASSERT_TRUE(action->isVisible() && action->isEnabled()) << caption.toStdString();
        action->trigger();
        QApplication::processEvents();
        return;
      }
    }
    ADD_FAILURE() << "no item " << caption.toStdString();
  }
  QAction* Item(const char* caption) const {
    for (QAction* action : window->MainMenu()->actions())
      if (action->text() == QString::fromUtf8(caption)) return action;
    return nullptr;
  }
  // Starts the tank and records `ticks` passes of the pump (26 ms each).
  void RecordRunning(int ticks) {
    window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
    Click(window->PlayControls()->Start());
    Pump(3);
    Choose(QStringLiteral("Aufnahme starten ..."));
    ASSERT_TRUE(window->Recording().IsRecording());
    Pump(ticks);
    Choose(QStringLiteral("Aufnahme beenden"));
  }

  // Runs `ask`, which opens a modal question of Qt's own (through a context
  // menu, whose item "Löschen" it chooses) and waits for the answer; returns
  // the question as the screen shows it, its text in `text`, and answers "Nein".
  static QImage ScreenOfQuestion(const std::function<void()>& ask, QString& text) {
    QImage shot;
    QTimer poll;  // Qt never runs a timer's slot inside itself: no re-entry
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        ChooseDelete(menu);
        return;
      }
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (QTest::qWaitForWindowExposed(box)) {
        QTest::qWait(100);  // the first paint reaches the screen
        const QPoint corner = box->mapToGlobal(QPoint(0, 0));
        shot = box->screen()
                   ->grabWindow(0, corner.x(), corner.y(), box->width(), box->height())
                   .toImage()
                   .convertToFormat(QImage::Format_RGB32);
        text = box->text();
      }
      box->button(QMessageBox::No)->click();
    });
    poll.start(20);
    ask();
    poll.stop();
    return shot;
  }
  // Chooses "Löschen" in the file dialog's context menu as a user would, with
  // the Return key, later: the question then waits outside the poll's slot.
  // A menu without it is closed, and no question comes.
  static void ChooseDelete(QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QStringLiteral("qt_delete_action") && action->isEnabled()) {
        menu->setActiveAction(action);
        QMetaObject::invokeMethod(
            menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); }, Qt::QueuedConnection);
        return;
      }
    }
    menu->close();
  }

  // Mostly the palette's window colour, some pixels in its text colour, and
  // hardly any black where the palette has none.
  static void ExpectPainted(const QImage& question, const QPalette& palette) {
    ASSERT_FALSE(question.isNull()) << "no question";
    const QRgb window = palette.color(QPalette::Window).rgb();
    const QColor text = palette.color(QPalette::WindowText);
    int background = 0, letters = 0, black = 0;
    for (int y = 0; y < question.height(); ++y) {
      for (int x = 0; x < question.width(); ++x) {
        const QColor pixel = question.pixelColor(x, y);
        background += pixel.rgb() == window;
        letters += std::abs(pixel.red() - text.red()) + std::abs(pixel.green() - text.green()) +
                       std::abs(pixel.blue() - text.blue()) <
                   60;
        black += pixel.rgb() == qRgb(0, 0, 0);
      }
    }
    const int all = question.width() * question.height();
    EXPECT_GT(background, all / 3);
    EXPECT_GT(letters, 50);
    EXPECT_LT(black, all / 20);
  }

  QString picturePath, filmPath, tablePath;
  QStringList suggestions, errors;
};

}  // namespace

TEST_F(ExportsTest, RecordingThroughTheMenuWritesAPlayableFilmOfWallClockFrames) {
  // MP4 and WebM take even sizes (the odd last column or row is cropped).
  for (const std::string name : {"f.mp4", "f.webm", "f.gif"}) {
    SCOPED_TRACE(name);
    filmPath = QString::fromStdString(Path(name));
    RecordRunning(20);  // 520 ms: frames at 0, 40, ..., 520 ms
    EXPECT_FALSE(window->Recording().IsRecording());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    auto probe = ProbeFilm(Path(name), folder_);
    EXPECT_EQ(probe["nb_read_frames"], "14");
    EXPECT_EQ(probe["r_frame_rate"], "25/1");
    const QSize view = Frame().size();
    const int even = name.ends_with(".gif") ? ~0 : ~1;
    EXPECT_EQ(std::stoi(probe["width"]), view.width() & even);
    EXPECT_EQ(std::stoi(probe["height"]), view.height() & even);
    const auto sums = FrameSums(Path(name), folder_);
    ASSERT_EQ(sums.size(), 14u);
    EXPECT_NE(sums.front(), sums.back());  // the water moved
  }
  EXPECT_EQ(suggestions.front().toStdString(),
            (fs::current_path() / "Doppelspalt.mp4").string());  // the example's caption
}

TEST_F(ExportsTest, WhileNothingMovesTheLastPictureRepeats) {
  filmPath = QString::fromStdString(Path("still.gif"));
  Choose(QStringLiteral("Aufnahme starten ..."));
  // The indicator shows in the strip, which grows by its width.
  const auto* strip = window->findChild<tFramedPanel*>("PanelZoomControls");
  EXPECT_TRUE(window->PlayControls()->Indicator()->isVisible());
  EXPECT_EQ(strip->width(), tPlayControls::Width + window->PlayControls()->Indicator()->width());
  EXPECT_FALSE(Item("Aufnahme starten ...")->isEnabled());
  EXPECT_TRUE(Item("Aufnahme beenden")->isEnabled());
  // The same picture drawn again: its copy read back from OpenGL (bottom
  // row first) must give the same frames as the first one.
  window->View()->repaint();
  QApplication::processEvents();
  const int framesBefore = window->Pump().FramesRequested();
  clock.Advance(1999);
  window->Recording().Tick();
  EXPECT_EQ(window->PlayControls()->Indicator()->Text(), "0:01");
  EXPECT_EQ(window->Recording().Recording().FramesAdded(), 50);
  EXPECT_EQ(window->Pump().FramesRequested(), framesBefore);  // the pump drew nothing
  Choose(QStringLiteral("Aufnahme beenden"));
  EXPECT_FALSE(window->PlayControls()->Indicator()->isVisible());
  EXPECT_EQ(strip->width(), tPlayControls::Width);
  EXPECT_FALSE(Item("Aufnahme beenden")->isEnabled());
  const auto sums = FrameSums(Path("still.gif"), folder_);
  ASSERT_EQ(sums.size(), 50u);
  EXPECT_EQ(sums.front(), sums.back());  // GIF frames decode exactly
}

TEST_F(ExportsTest, AFilmThatCannotBeWrittenIsReportedAndTheTankRunsOn) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  Click(window->PlayControls()->Start());
  for (const std::string& path : {Path("fehlt/a.mp4"), Path("a.avi")}) {
    filmPath = QString::fromStdString(path);
    Choose(QStringLiteral("Aufnahme starten ..."));
    EXPECT_FALSE(window->Recording().IsRecording());
    EXPECT_FALSE(fs::exists(path));
  }
  ASSERT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("existiert nicht")));
  EXPECT_TRUE(errors[1].contains(QStringLiteral("unbekannte Dateiendung")));
  const int framesBefore = window->Pump().FramesRequested();
  Pump(3);
  EXPECT_EQ(window->Pump().FramesRequested(), framesBefore + 3);
}

// The program starts without FFmpeg's libraries (some 140 with theirs, about
// 70 ms at every start): only the film module the window loads at its first
// film links them.
TEST_F(ExportsTest, OnlyTheFilmModuleLinksFFmpeg) {
  const std::vector<std::string> program = NeededLibraries(VELMORA_APP, folder_),
                                 module = NeededLibraries(VELMORA_FILM_MODULE, folder_);
  ASSERT_TRUE(NamesLibrary(program, "libQt6OpenGLWidgets"));
  for (const std::string prefix :
       {"libavcodec", "libavformat", "libavfilter", "libavutil", "libswscale"}) {
    EXPECT_FALSE(NamesLibrary(program, prefix)) << prefix;
    EXPECT_TRUE(NamesLibrary(module, prefix)) << prefix;
  }
}

// The encoders live in the film module, with a copy of the core's texts of
// their own: their messages still speak the window's language, also after a
// switch between two films.
TEST_F(ExportsTest, TheFilmsMessagesSpeakTheWindowsLanguage) {
  filmPath = QString::fromStdString(Path("a.avi"));
  for (const tLanguage language : {tLanguage::English, tLanguage::German}) {
    UseLanguage(language);
    Choose(window->Commands().File.StartRecording->text());
    EXPECT_FALSE(window->Recording().IsRecording());
  }
  UseLanguage(tLanguage::German);
  ASSERT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("unknown file extension")))
      << errors[0].toStdString();
  EXPECT_TRUE(errors[1].contains(QStringLiteral("unbekannte Dateiendung")))
      << errors[1].toStdString();
}

// A film over a write-protected file is refused when the recording would
// start, not when it ends minutes later; through a link, the film replaces
// the file the link ends at.
TEST_F(ExportsTest, AFilmGoesThroughLinksAndNeverOverAWriteProtectedFile) {
  const std::string protectedFilm = Path("fest.gif");
  std::ofstream(protectedFilm) << "alt";
  ::chmod(protectedFilm.c_str(), 0444);
  filmPath = QString::fromStdString(protectedFilm);
  Choose(QStringLiteral("Aufnahme starten ..."));
  EXPECT_FALSE(window->Recording().IsRecording());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("schreibgeschützt"))) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(filmPath)) << errors[0].toStdString();
  EXPECT_EQ(ReadText(protectedFilm), "alt");

  fs::create_directories(folder_ / "filme");
  fs::create_symlink("filme/echt.gif", folder_ / "link.gif");  // not there yet
  filmPath = QString::fromStdString(Path("link.gif"));
  Choose(QStringLiteral("Aufnahme starten ..."));
  ASSERT_TRUE(window->Recording().IsRecording());
  clock.Advance(200);
  Choose(QStringLiteral("Aufnahme beenden"));
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.gif"));
  EXPECT_EQ(ProbeFilm(Path("filme/echt.gif"), folder_)["nb_read_frames"], "6");
}

TEST_F(ExportsTest, ClosingTheWindowCompletesTheRecording) {
  filmPath = QString::fromStdString(Path("closed.gif"));
  Choose(QStringLiteral("Aufnahme starten ..."));
  clock.Advance(200);
  window->close();
  EXPECT_FALSE(window->Recording().IsRecording());
  EXPECT_EQ(ProbeFilm(Path("closed.gif"), folder_)["nb_read_frames"], "6");
}

TEST_F(ExportsTest, ThePictureIsTheViewAsItIsNow) {
  picturePath = QString::fromStdString(Path("view.png"));
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  Pump(2);
  Choose(QStringLiteral("Bild speichern ..."));
  EXPECT_TRUE(suggestions.back().endsWith(QStringLiteral("/Doppelspalt.png")));
  const QImage saved(picturePath);
  const QImage shown = Frame();
  ASSERT_EQ(saved.size(), shown.size());
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));

  picturePath = QString::fromStdString(Path("fehlt/view.png"));
  Choose(QStringLiteral("Bild speichern ..."));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("existiert nicht")));
}

// Qt's own questions in our file dialogs, as the user sees them on the screen
// (read back from the X server, not from Qt's own drawing): "replace?" when a
// picture is saved over an existing file, "Löschen" of "Speichern unter",
// painted with the theme's window colour and its text colour, in both themes.
// (Screenshots taken with xwd show them black: xwd reads every window of one
// visual and colour map from the lowest of them, here the file dialog below
// the question, whose hidden part has no pixels. The screen shows them right.)
TEST_F(ExportsTest, QtsQuestionsInTheFileDialogsArePaintedWithTheTheme) {
  std::ofstream(Path("da.png")) << "png";
  std::ofstream(Path("da.velmora3d")) << "projekt";
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    window->SetTheme(dark, false);
    const QPalette palette = QApplication::palette();
    QString question;

    const auto picture = MakePictureDialog(window.get(), QString::fromStdString(Path("da.png")));
    picture->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picture.get()));
    auto* buttons = picture->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    const QImage replace =
        ScreenOfQuestion([&] { buttons->button(QDialogButtonBox::Save)->click(); }, question);
    EXPECT_TRUE(question.contains(QStringLiteral("da.png"))) << question.toStdString();
    ExpectPainted(replace, palette);
    picture->reject();

    const auto saveAs = MakeSaveDialog(window.get());
    saveAs->setDirectory(QString::fromStdString(folder_.string()));
    saveAs->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(saveAs.get()));
    // The files as a list or with details, as the dialog was last left.
    QAbstractItemView* files = saveAs->findChild<QListView*>(QStringLiteral("listView"));
    if (!files->isVisible()) files = saveAs->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(files && files->isVisible());
    // The folder's files arrive from a thread of the dialog's model, which
    // drops the selection when they come: select until it stays.
    QElapsedTimer waited;
    waited.start();
    QModelIndexList rows;
    while (rows.size() != 1 && waited.elapsed() < 5000) {
      saveAs->selectFile(QStringLiteral("da.velmora3d"));
      QTest::qWait(200);
      rows = files->selectionModel()->selectedRows();
    }
    ASSERT_EQ(rows.size(), 1);
    // A right click on the file, then "Löschen".
    const QPoint spot = files->visualRect(rows.front()).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, spot, files->viewport()->mapToGlobal(spot));
    const QImage erase =
        ScreenOfQuestion([&] { QApplication::sendEvent(files->viewport(), &click); }, question);
    EXPECT_TRUE(question.contains(QStringLiteral("da.velmora3d"))) << question.toStdString();
    ExpectPainted(erase, palette);
    EXPECT_TRUE(fs::exists(Path("da.velmora3d")));  // answered "Nein"
    saveAs->reject();
  }
}

// The picture carries the view's overlay: the stopwatch in the lower left
// corner, white over a dark halo, with the simulated time since the water
// restarted (5 steps of 26 ms).
TEST_F(ExportsTest, ThePictureShowsTheStopwatch) {
  picturePath = QString::fromStdString(Path("stopwatch.png"));
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT");
  for (int i = 0; i < 5; ++i) window->SpeedButtonNextFrameClick();
  Choose(QStringLiteral("Bild speichern ..."));
  const tOverlay& overlay = window->View()->Renderer()->Overlay;
  ASSERT_EQ(overlay.CornerTexts.size(), 1u);
  EXPECT_EQ(overlay.CornerTexts[0].Corner, tOverlayCorner::BottomLeft);
  EXPECT_EQ(overlay.CornerTexts[0].Lines, std::vector<tString>{u"t = 0,13 s"});

  const QImage saved = QImage(picturePath).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(saved.isNull());
  int white = 0, halo = 0;
  for (int y = saved.height() - 40; y < saved.height(); ++y)
    for (int x = 0; x < 150; ++x) {
      const QColor c = saved.pixelColor(x, y);
      white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
      halo += c.red() < 50 && c.green() < 50 && c.blue() < 50;
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(halo, 20);
  window->SpeedButtonResetClick();
  Frame();  // the overlay is filled for every frame drawn
  EXPECT_EQ(overlay.CornerTexts[0].Lines, std::vector<tString>{u"t = 0,00 s"});
}

TEST_F(ExportsTest, TheSelectedScreensTableHoldsItsSamples) {
  window->MenuLoadExample("EXAMPLE_DOPPELSPALT_MIT_SCHIRM");
  for (int i = 0; i < 150; ++i) window->SpeedButtonNextFrameClick();  // waves reach the screen
  QAction* item = Item("Schirmdaten exportieren ...");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());  // nothing selected
  auto& list = const_cast<tObjectList&>(window->ObjectList());
  SelectObjectInList(list, data.Objects, 0);  // a wall
  EXPECT_FALSE(item->isEnabled());
  SelectObjectInList(list, data.Objects, 4);  // "Schirm"
  ASSERT_TRUE(item->isEnabled());
  // Its left end dragged a pixel in, as a hand does: the first cell's centre
  // now lies a little before that end.
  DragHandle(1, {QPoint(2, TankToPixel(72, 315)), QPoint(1, TankToPixel(72, 315))});
  ASSERT_GT(data.Objects[4].Position1.x, 0.0f);
  ASSERT_LT(data.Objects[4].Position1.x, 0.5f);
  ASSERT_NEAR(data.Objects[4].Position1.y, 72.0f, 0.5f);

  tablePath = QString::fromStdString(Path("schirm.csv"));
  Choose(QStringLiteral("Schirmdaten exportieren ..."));
  // The example has no menu caption: its resource name, then the screen's.
  EXPECT_TRUE(
      suggestions.back().endsWith(QStringLiteral("/EXAMPLE_DOPPELSPALT_MIT_SCHIRM Schirm.csv")));
  const std::vector<float> samples = SampleScreen(*data.RippleTank, data.Objects, 4);
  std::stringstream table(ReadText(Path("schirm.csv")));
  std::string line;
  std::getline(table, line);
  // The screen samples the velocity, and the header says so; in German with
  // semicolons and decimal commas, as German spreadsheets read them.
  EXPECT_EQ(line, "Position;Geschwindigkeit;Intensität");
  const auto number = [](std::string field) {
    std::replace(field.begin(), field.end(), ',', '.');
    return std::stod(field);
  };
  size_t rows = 0;
  int moving = 0;
  std::vector<double> positions;
  for (; std::getline(table, line); ++rows) {
    ASSERT_LT(rows, samples.size());
    const size_t first = line.find(';'), second = line.find(';', first + 1);
    positions.push_back(number(line.substr(0, first)));
    EXPECT_EQ(static_cast<float>(number(line.substr(first + 1, second - first - 1))),
              samples[rows]);
    moving += samples[rows] != 0.0f;
  }
  EXPECT_EQ(rows, samples.size());
  EXPECT_GT(moving, 0);
  // The positions run from 0 at the first sample to the screen's length.
  const tObjects& screen = data.Objects[4];
  const double length =
      std::hypot(screen.Position2.x - screen.Position1.x, screen.Position2.y - screen.Position1.y);
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.front(), 0.0);
  EXPECT_NEAR(positions.back(), length, 1e-4);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}
