// Probes in the real window: the probe tool places them, their markers are
// dragged and removed from their menu, the pump records every step, the
// panel reads them, reset clears their graphs, "Neu" and loading remove them,
// and nothing of them reaches the project (under Xvfb).

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <iterator>

#include "LeftColumn.h"
#include "MainMenu.h"
#include "ProbeControl.h"
#include "ProbeLook.h"
#include "ProbePanel.h"
#include "QtStrings.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoObjectProcedures.h"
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

  QString tablePath, savePath;
  QStringList suggestions, errors;
};

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(ProbesTest, TheToolPlacesUpToFourThatAreDraggedAndRemovedFromTheirMenu) {
  AddSingleExciter(data.Objects, u"Erreger", 2, 250, 30, 30, 40, 0, true);
  window->UpdateObjectList();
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
  EXPECT_EQ(window->Document().History().count(), 0);
}

TEST_F(ProbesTest, EveryStepIsRecordedAndResetClearsTheGraphsButKeepsTheProbes) {
  window->MenuLoadExample("EXAMPLE_ZWEI_PUNKTFOERMIGE_ERREGER");
  // On an exciter's own cell the probe reads its frequency: 40 degrees a step.
  PlaceProbes({{45, 50}, {50, 90}});
  Click(window->PlayControls()->Start());
  window->Pump().SetStepsPerTick(4);  // fast-forward steps are recorded too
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
  // The panel reads the exciter's frequency within 1 %.
  const tProbeReading read = ReadProbe(trace.Heights());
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
  const std::string table = FileBytes(Path("messpunkte.csv"));
  EXPECT_EQ(table, window->Probes().Table());
  EXPECT_EQ(table.substr(0, table.find('\n')), "Schritt,Zeit,Messpunkt 1,Messpunkt 2");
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
