// The export commands of the real window (under Xvfb): the view as a
// picture, the recording of the view as a film through the main menu, and
// the selected screen's table. The chosen paths come from the test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FramedPanel.h"
#include "MainMenu.h"
#include "RecordingIndicator.h"
#include "Stopwatch.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/FilmProbe.h"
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
  EXPECT_EQ(strip->width(), 212 + window->PlayControls()->Indicator()->width());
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
  EXPECT_EQ(strip->width(), 212);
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

  tablePath = QString::fromStdString(Path("schirm.csv"));
  Choose(QStringLiteral("Schirmdaten exportieren ..."));
  // The example has no menu caption: its resource name, then the screen's.
  EXPECT_TRUE(
      suggestions.back().endsWith(QStringLiteral("/EXAMPLE_DOPPELSPALT_MIT_SCHIRM Schirm.csv")));
  const std::vector<float> samples = SampleScreen(*data.RippleTank, data.Objects, 4);
  std::stringstream table(ReadText(Path("schirm.csv")));
  std::string line;
  std::getline(table, line);
  EXPECT_EQ(line, "Position,Höhe,Intensität");
  size_t rows = 0;
  int moving = 0;
  for (; std::getline(table, line); ++rows) {
    ASSERT_LT(rows, samples.size());
    EXPECT_EQ(std::stof(line.substr(line.find(',') + 1)), samples[rows]);
    moving += samples[rows] != 0.0f;
  }
  EXPECT_EQ(rows, samples.size());
  EXPECT_GT(moving, 0);
}
