// Probes in the real window: the probe tool places them, their markers are
// dragged and removed from their menu, the pump records every step, the
// panel reads them, reset clears their graphs, "Neu" and loading remove them,
// nothing of them reaches the project, and a probe's tone is heard or saved
// from its row (under Xvfb).

#include <gtest/gtest.h>

#include <QAction>
#include <QAudioDevice>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

#include "LeftColumn.h"
#include "MainMenu.h"
#include "ProbeControl.h"
#include "ProbeGraph.h"
#include "ProbeLook.h"
#include "ProbePanel.h"
#include "ProbeTone.h"
#include "QtStrings.h"
#include "TableDialect.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "WavFile.h"
#include "support/WindowFixture.h"

namespace {

class ProbesTest : public tWindowFixture {
 protected:
  void SetUp() override {
    tWindowFixture::SetUp();
    window->Ask.ChooseProbeTablePath = [this](const QString& suggested) {
      suggestions << suggested;
      return tablePath;
    };
    window->Ask.ChooseSoundPath = [this](const QString& suggested) {
      suggestions << suggested;
      return soundPath;
    };
    window->Ask.ChooseSavePath = [this] { return savePath; };
    window->Ask.ShowError = [this](const QString& message) { errors << message; };
  }

  QPoint Pixel(float x, float y) const { return {TankToPixel(x, 315), TankToPixel(y, 315)}; }
  void ClickTank(float x, float y) {
    QTest::mouseClick(window->TankView()->Image(), Qt::LeftButton, Qt::NoModifier, Pixel(x, y));
    QApplication::processEvents();
  }
  QToolButton* Tool() const { return window->LeftColumn()->ProbeButton(); }
  const tProbes& Probes() const { return window->Probes().Probes(); }
  QWidget* Marker(int number) const { return window->Probes().Markers().Marker(number); }
  // The centre of marker `number` in picture pixels.
  QPoint MarkerCentre(int number) const {
    QWidget* marker = Marker(number);
    return window->TankView()->Image()->mapFromGlobal(
        marker->mapToGlobal(QPoint(marker->width() / 2, marker->height() / 2)));
  }
  tProbePanel* Panel() const { return window->LeftColumn()->ProbePanel(); }
  QAction* ExportItem() const {
    for (QAction* action : window->MainMenu()->actions())
      if (action->text() == QStringLiteral("Messdaten exportieren ...")) return action;
    return nullptr;
  }

  // Presses marker `number`, moves through `path` (picture pixels) with the
  // left button held, and releases.
  void DragMarker(int number, std::initializer_list<QPoint> path) {
    DragOver(Marker(number), MarkerCentre(number), path);
  }

  void ExpectProbeNear(int number, float x, float y) {
    ASSERT_TRUE(Probes().Has(number)) << number;
    EXPECT_NEAR(Probes().Position(number).x, x, 0.5f) << number;
    EXPECT_NEAR(Probes().Position(number).y, y, 0.5f) << number;
    EXPECT_TRUE(Marker(number)->isVisible()) << number;
    const QPoint centre = MarkerCentre(number), wanted = Pixel(x, y);
    EXPECT_LE((centre - wanted).manhattanLength(), 2) << number;
  }

  // The probe tool down, a probe at each point, the tool up again.
  void PlaceProbes(std::initializer_list<tVector2f> points) {
    if (!Tool()->isChecked()) Click(Tool());
    for (const tVector2f& p : points) ClickTank(p.x, p.y);
    Click(Tool());
  }

  // "Zwei punktförmige Erreger" with probe 1 on a maximum and probe 2 on a
  // nodal line, running 400 steps (until the waves stand) at fast-forward 4.
  void RunTwoSourcesWithAProbeOnAMaximumAndOneOnANode() {
    window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
    PlaceProbes({{50, 80}, {40, 80}});
    Click(window->PlayControls()->Start());
    window->Pump().SetFastForward(4);
    Pump(100);
  }

  QString tablePath, savePath, soundPath;
  QStringList suggestions, errors;
};

// Where probe `number`'s curve is drawn in its graph: per column the
// topmost and the lowest row painted in (nearly) the probe's colour; -1 for
// a column without the curve. Leaves out the frame and the number's box in
// the top-left corner.
struct tDrawnCurve {
  std::vector<int> top, bottom;

  int Extent() const {
    int high = INT32_MAX, low = -1;
    for (size_t x = 0; x < top.size(); ++x) {
      if (top[x] < 0) continue;
      high = std::min(high, top[x]);
      low = std::max(low, bottom[x]);
    }
    return low < 0 ? 0 : low - high + 1;
  }
  // The crests: runs of columns whose curve comes within `near` rows of its
  // highest row.
  int Crests(int near) const {
    int high = INT32_MAX;
    for (int t : top)
      if (t >= 0) high = std::min(high, t);
    int crests = 0;
    bool inCrest = false;
    for (int t : top) {
      const bool atTop = t >= 0 && t <= high + near;
      crests += atTop && !inCrest;
      inCrest = atTop;
    }
    return crests;
  }
};

tDrawnCurve DrawnCurve(QWidget* graph, int32_t number) {
  const QImage image = graph->grab().toImage();
  const QColor colour = QColor::fromRgb(ProbeColor(number));
  tDrawnCurve curve;
  for (int x = 15; x < image.width() - 1; ++x) {
    int top = -1, bottom = -1;
    for (int y = 1; y < image.height() - 1; ++y) {
      const QColor c = image.pixelColor(x, y);
      const int distance = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                           std::abs(c.blue() - colour.blue());
      if (distance > 150) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    curve.top.push_back(top);
    curve.bottom.push_back(bottom);
  }
  return curve;
}

// The highest minus the lowest of the last `steps` heights of `trace`.
double PeakToPeak(const tProbeTrace& trace, size_t steps) {
  const std::vector<float> heights = trace.Heights();
  const auto last = heights.end() - static_cast<std::ptrdiff_t>(std::min(steps, heights.size()));
  const auto [low, high] = std::minmax_element(last, heights.end());
  return static_cast<double>(*high) - *low;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(ProbesTest, TheToolPlacesUpToFourThatAreDraggedAndRemovedFromTheirMenu) {
  AddSingleExciter(data.Objects, u"Erreger", 2, 250, 30, 30, 40, 0, true);
  window->Document().TableChanged();
  ASSERT_TRUE(Tool()->isCheckable());
  EXPECT_EQ(Tool()->toolTip(), QStringLiteral("Messpunkt setzen"));
  ASSERT_NE(ExportItem(), nullptr);
  EXPECT_FALSE(ExportItem()->isEnabled());  // no probe yet
  EXPECT_FALSE(Panel()->isVisible());

  Click(Tool());
  ASSERT_TRUE(Tool()->isChecked());
  // With the tool down a click near an object places a probe and selects nothing.
  ClickTank(31, 29);
  EXPECT_EQ(window->SelectedObject(), -1);
  ExpectProbeNear(1, 31, 29);
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_TRUE(ExportItem()->isEnabled());
  ClickTank(70, 20);
  ClickTank(20, 80);
  ClickTank(90, 90);
  ClickTank(50, 50);  // a fifth: nothing
  EXPECT_EQ(Probes().Numbers(), (std::vector<int32_t>{1, 2, 3, 4}));
  ExpectProbeNear(4, 90, 90);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Panel()->Row(k)->isVisible()) << k;

  // Dragged like a handle, pinned to the picture's edge.
  DragMarker(2, {Pixel(60, 30), Pixel(65, 35)});
  ExpectProbeNear(2, 65, 35);
  DragMarker(3, {QPoint(-40, 500)});
  ExpectProbeNear(3, 0, 100);

  // A right click on a marker offers "Messpunkt entfernen".
  QTest::mouseClick(Marker(2), Qt::RightButton);
  QMenu* menu = window->Probes().Menu();
  ASSERT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Messpunkt entfernen"));
  menu->actions()[0]->trigger();
  menu->close();
  QApplication::processEvents();
  EXPECT_EQ(Probes().Numbers(), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_FALSE(Marker(2)->isVisible());
  EXPECT_FALSE(Panel()->Row(2)->isVisible());
  ExpectProbeNear(1, 31, 29);  // the others keep their numbers and places

  // With the tool up a click picks objects again and places nothing; while
  // an object is selected its panel takes the probes' place.
  Click(Tool());
  ClickTank(31, 29);
  EXPECT_EQ(window->SelectedObject(), 0);
  EXPECT_EQ(Probes().Count(), 3);
  EXPECT_FALSE(Panel()->isVisible());
  ClickTank(60, 70);
  EXPECT_EQ(window->SelectedObject(), -1);
  EXPECT_TRUE(Panel()->isVisible());

  // Nothing of this is a change of the project.
  EXPECT_FALSE(window->Document().IsModified());
  EXPECT_EQ(window->Document().History().Count(), 0);
}

TEST_F(ProbesTest, EveryStepIsRecordedAndResetClearsTheGraphsButKeepsTheProbes) {
  window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  // On an exciter's own cell the probe reads its frequency: 40 degrees a step.
  PlaceProbes({{45, 50}, {50, 90}});
  Click(window->PlayControls()->Start());
  window->Pump().SetFastForward(4);  // fast-forward steps are recorded too
  Pump(30);
  Click(window->PlayControls()->Pause());
  window->SpeedButtonNextFrameClick();  // and a single step
  Pump(1);
  const tRippleTank& tank = *data.RippleTank;
  ASSERT_GT(tank.StepsSinceRestart, 100u);
  const tProbeTrace& trace = Probes().Trace(1);
  EXPECT_EQ(trace.LastStep(), tank.StepsSinceRestart);
  EXPECT_EQ(trace.Count(), tank.StepsSinceRestart);
  EXPECT_EQ(trace.At(tank.StepsSinceRestart), tank.Height[45][50]);
  // The panel reads the exciter's frequency within 1 %, from what the graph
  // shows: eight periods of 9 steps.
  ASSERT_EQ(ProbeGraphSteps(data.Objects), 72u);
  const tProbeReading read = ReadProbe(RecentHeights(trace, 72));
  const double frequency = 1000.0 / (9 * 26);
  ASSERT_TRUE(read.Frequency(26).has_value());
  EXPECT_NEAR(*read.Frequency(26), frequency, 0.01 * frequency);
  const tProbeTexts texts = ProbeReadingTexts(read, 26);
  EXPECT_EQ(Panel()->ReadingText(1), ToQString(texts.Period) + "\n" + ToQString(texts.Frequency) +
                                         "\n" + ToQString(texts.PeakToPeak));
  EXPECT_TRUE(Panel()->ReadingText(1).startsWith(QStringLiteral("Periode: 9 Schritte = 0,23")));

  // The table of the kept steps, under the project's name.
  tablePath = QString::fromStdString(Path("messpunkte.csv"));
  ExportItem()->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(
      suggestions.back().endsWith(QStringLiteral("/Zwei punktförmige Erreger Messpunkte.csv")));
  // In German as a German spreadsheet reads it: semicolons, decimal commas.
  const std::string table = FileBytes(Path("messpunkte.csv"));
  EXPECT_EQ(table, TableForSpreadsheet(window->Probes().Table(), u','));
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "Schritt;Zeit;Messpunkt 1 x=45,1 y=50,2 (mAE);Messpunkt 2 x=50,2 y=90,2 (mAE)");
  EXPECT_NE(table.find(";0,026;"), std::string::npos);  // step 1 at 0.026 s
  EXPECT_TRUE(errors.isEmpty());

  window->SpeedButtonResetClick();
  Pump(1);
  EXPECT_EQ(Probes().Count(), 2);
  EXPECT_TRUE(Probes().Trace(1).Empty());
  EXPECT_TRUE(Panel()->ReadingText(1).startsWith(QStringLiteral("Periode: –")));
  ExpectProbeNear(1, 45, 50);
}

TEST_F(ProbesTest, NewAndLoadingRemoveThemAndASavedProjectDoesNotChange) {
  window->MenuLoadExample("EXAMPLE_DIPOL");
  savePath = QString::fromStdString(Path("ohne.velmora3d"));
  ASSERT_TRUE(window->MenuItemSaveAsClick());
  PlaceProbes({{20, 20}, {40, 60}});
  EXPECT_FALSE(window->Document().IsModified());
  savePath = QString::fromStdString(Path("mit.velmora3d"));
  ASSERT_TRUE(window->MenuItemSaveAsClick());
  EXPECT_EQ(FileBytes(Path("mit.velmora3d")), FileBytes(Path("ohne.velmora3d")));

  window->MenuItemNewClick();
  EXPECT_EQ(Probes().Count(), 0);
  EXPECT_FALSE(Marker(1)->isVisible());
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_FALSE(ExportItem()->isEnabled());

  PlaceProbes({{30, 30}});
  ASSERT_TRUE(window->OpenProjectFile(QString::fromStdString(Path("ohne.velmora3d"))));
  EXPECT_EQ(Probes().Count(), 0);
  PlaceProbes({{30, 30}});
  window->MenuLoadExample("EXAMPLE_DIPOL");
  EXPECT_EQ(Probes().Count(), 0);
  EXPECT_FALSE(Panel()->isVisible());
}

// Two probes of "Zwei punktförmige Erreger", one on a maximum and one on a
// nodal line: their graphs share one scale, so the nodal one stays as much
// smaller as its wave is, and they show the last eight periods of the
// exciters' 9 steps (72 steps), each period wide enough to see.
TEST_F(ProbesTest, TheGraphsShareOneScaleAndShowAboutEightPeriods) {
  RunTwoSourcesWithAProbeOnAMaximumAndOneOnANode();
  Click(window->PlayControls()->Pause());
  Pump(1);
  constexpr size_t Shown = 72;
  const double maximum = PeakToPeak(Probes().Trace(1), Shown);
  const double nodal = PeakToPeak(Probes().Trace(2), Shown);
  ASSERT_GT(maximum, 5 * nodal);  // the places are what they should be

  const tDrawnCurve onMaximum = DrawnCurve(Panel()->Graph(1), 1);
  const tDrawnCurve onNodal = DrawnCurve(Panel()->Graph(2), 2);
  // The larger fills its box (44 rows between the margins), and the pen of
  // about two pixels widens both.
  EXPECT_GE(onMaximum.Extent(), 40);
  EXPECT_NEAR(onNodal.Extent(), (onMaximum.Extent() - 2) * nodal / maximum + 2, 3);

  // About eight crests, not a solid block.
  const int crests = onMaximum.Crests(3);
  EXPECT_GE(crests, 7);
  EXPECT_LE(crests, 9);
  // The reading reads what the graph shows and names its unit.
  EXPECT_TRUE(Panel()->ReadingText(1).contains(QStringLiteral("Frequenz: 4,2")))
      << Panel()->ReadingText(1).toStdString();
  EXPECT_TRUE(Panel()->ReadingText(1).endsWith(QStringLiteral(" AE")))
      << Panel()->ReadingText(1).toStdString();
}

// A probe placed in running water reads no period before it has seen two
// whole ones: after 17 steps (under two periods of 9) the panel shows dashes.
TEST_F(ProbesTest, AFreshlyPlacedProbeShowsDashesUntilItHasSeenTwoPeriods) {
  window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  Click(window->PlayControls()->Start());
  window->Pump().SetFastForward(4);
  Pump(25);
  Click(window->PlayControls()->Pause());
  Pump(1);
  PlaceProbes({{50, 80}});
  for (int i = 0; i < 17; ++i) {
    window->SpeedButtonNextFrameClick();
    Pump(1);
  }
  ASSERT_EQ(Probes().Trace(1).Count(), 17u);
  const QStringList lines = Panel()->ReadingText(1).split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("Periode: –"));
  EXPECT_EQ(lines[1], QStringLiteral("Frequenz: –"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Spitze-Spitze: "))) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" AE"))) << lines[2].toStdString();

  for (int i = 0; i < 20; ++i) {
    window->SpeedButtonNextFrameClick();
    Pump(1);
  }
  EXPECT_TRUE(Panel()->ReadingText(1).contains(QStringLiteral("Frequenz: 4,2")))
      << Panel()->ReadingText(1).toStdString();
}

// The rows of an antinode and a node of "Zwei punktförmige Erreger": each
// offers "Anhören" and "Als WAV speichern". Where the machine has no audio
// device (as under Xvfb here) "Anhören" says so and stays up; where it has
// one, one probe sounds at a time. The saved tone is ten seconds of WAV, the
// antinode's loud and the node's nearly silent.
TEST_F(ProbesTest, AProbesRowPlaysItsToneOrSaysWhyNotAndSavesItAsWav) {
  RunTwoSourcesWithAProbeOnAMaximumAndOneOnANode();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_TRUE(Panel()->ListenButton(k)->isVisible()) << k;
    EXPECT_EQ(Panel()->ListenButton(k)->text(), QStringLiteral("Anhören"));
    EXPECT_TRUE(Panel()->ListenButton(k)->isCheckable());
    EXPECT_EQ(Panel()->SaveButton(k)->text(), QStringLiteral("Als WAV speichern"));
  }

  Click(Panel()->ListenButton(1));
  if (QMediaDevices::defaultAudioOutput().isNull()) {
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Der Messpunkt kann nicht angehört werden: Dieser Rechner "
                                        "hat kein Audiogerät, über das ein Ton zu hören wäre."));
    EXPECT_FALSE(Panel()->ListenButton(1)->isChecked());
    EXPECT_EQ(window->Probes().Listening(), 0);
  } else {
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(Panel()->ListenButton(1)->isChecked());
    EXPECT_EQ(window->Probes().Listening(), 1);
    EXPECT_NEAR(window->Probes().ListenedTarget().Frequency, 427.35, 5);
    Click(Panel()->ListenButton(2));  // the other takes its place
    EXPECT_FALSE(Panel()->ListenButton(1)->isChecked());
    EXPECT_EQ(window->Probes().Listening(), 2);
    Click(Panel()->ListenButton(2));
    EXPECT_EQ(window->Probes().Listening(), 0);
  }
  Click(window->PlayControls()->Pause());
  Pump(1);

  // Saved under the project's and the probe's name.
  std::vector<double> loudness;
  for (int k = 1; k <= 2; ++k) {
    soundPath = QString::fromStdString(Path("ton" + std::to_string(k) + ".wav"));
    Click(Panel()->SaveButton(k));
    EXPECT_TRUE(suggestions.back().endsWith(
        QStringLiteral("/Zwei punktförmige Erreger Messpunkt %1.wav").arg(k)));
    const std::string bytes = FileBytes(soundPath.toStdString());
    ASSERT_EQ(bytes.size(), 882044u) << k;  // ten seconds, 16-bit mono at 44.1 kHz
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    const std::vector<uint8_t> expected = WavBytes(window->Probes().Recording(k), ToneSampleRate);
    EXPECT_EQ(bytes, std::string(expected.begin(), expected.end())) << k;
    double squares = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
      const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                               static_cast<uint8_t>(bytes[i + 1]) << 8);
      squares += static_cast<double>(sample) * sample;
    }
    loudness.push_back(std::sqrt(squares / 441000));
  }
  EXPECT_GT(loudness[0], 0.05 * ToneLargestSample);
  EXPECT_LT(loudness[1], 0.15 * loudness[0]);
  EXPECT_EQ(errors.size(), QMediaDevices::defaultAudioOutput().isNull() ? 1 : 0);
  EXPECT_FALSE(window->Document().IsModified());
}
