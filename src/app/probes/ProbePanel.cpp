/*
 * Builds one row of widgets for each possible probe in the constructor and from then on refills,
 * shows and hides those rows. Show fetches the recent heights of each present probe, derives the
 * reading's text from them and then hands the same heights to the row's graph, which keeps them
 * until Qt asks it to paint. Clicks leave through OnListen and OnSave, which may be unset, while
 * SetListening brings the latch state back in without reporting a click. Probe numbers run from 1
 * to MaxProbes, and a row sits in rows_ at its number minus one.
 */
#include "ProbePanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "AmplitudeUnit.h"
#include "PanelLook.h"
#include "ProbeGraph.h"
#include "ProbeLook.h"
#include "QtStrings.h"

// A probe's heights as a curve, the newest at the right edge; the graph
// spans the panel's steps whatever is kept yet. Every graph draws the same
// range (ProbeGraphRange) at its top and bottom, symmetric about the still
// water line, so that the curves compare.
class tProbeGraph final : public QWidget {
 public:
  tProbeGraph(int32_t number, QWidget* parent) : QWidget(parent), number_(number) {
    setObjectName(QStringLiteral("ImageProbe%1").arg(number));
    setFixedSize(112, 50);
  }
  // `heights` oldest first, at most `steps` of them; `range` in grid values.
  void SetHeights(std::vector<float> heights, size_t steps, double range) {
    heights_ = std::move(heights);
    // At least two steps, because DrawCurve divides the frame's width by steps_ - 1.
    steps_ = std::max<size_t>(steps, 2);
    range_ = range;
    // Only schedules a paint, so several calls before the next one cost a single repaint.
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Half a pixel in on each side centres the one-pixel pen on whole pixels: the 112 by 50 widget
    // gets a frame from 0.5 to 111.5 across and 0.5 to 49.5 down, with its middle at 25.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor line = palette().color(QPalette::WindowText);
    painter.setPen(QPen(line, 1));
    painter.drawRect(frame);
    const double middle = frame.center().y();
    QColor zero = line;
    zero.setAlpha(80);
    painter.setPen(QPen(zero, 1, Qt::DashLine));
    painter.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
    // The curve goes over the frame and the zero line; the number comes last, since its filled box
    // has to cover the curve.
    DrawCurve(painter, frame, middle);
    DrawNumber(painter, frame);
  }

 private:
  void DrawCurve(QPainter& painter, const QRectF& frame, double middle) {
    if (heights_.empty()) return;
    // Keeps 3 pixels free at top and bottom: half the frame is 24.5, so a height equal to range_
    // lies 21.5 pixels above the middle. A range of zero flattens the curve onto the zero line
    // instead of dividing by zero.
    const double scale = range_ > 0 ? (frame.height() / 2 - 3) / range_ : 0;
    const double stepWidth = frame.width() / static_cast<double>(steps_ - 1);
    // Counts back from the right edge, so a short history leaves the left part empty. With 112
    // steps a step is one pixel wide, and 12 heights start at 111.5 - 11 = 100.5.
    const double first = frame.right() - stepWidth * static_cast<double>(heights_.size() - 1);
    QPainterPath curve;
    for (size_t i = 0; i < heights_.size(); ++i) {
      // A height that is not finite is drawn at the still water line, so that the path gets usable
      // coordinates only.
      const double h = std::isfinite(heights_[i]) ? heights_[i] : 0.0;
      const QPointF point(first + stepWidth * static_cast<double>(i), middle - h * scale);
      if (i == 0)
        curve.moveTo(point);
      else
        curve.lineTo(point);
    }
    // Antialiasing and the clip, which cuts off heights beyond the range, are for the curve alone;
    // restore() keeps them from DrawNumber.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(frame);
    painter.setPen(QPen(QColor::fromRgb(ProbeColor(number_)), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.restore();
  }

  // The probe's number in the top-left corner, on the panel's colour so that
  // the curve never hides it.
  void DrawNumber(QPainter& painter, const QRectF& frame) {
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    const QRectF box(frame.left() + 1, frame.top() + 1, 12, 13);
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setPen(QColor::fromRgb(ProbeColor(number_)));
    painter.drawText(box, Qt::AlignCenter, QString::number(number_));
  }

  int32_t number_;
  std::vector<float> heights_;
  // SetHeights keeps it at 2 or more.
  size_t steps_ = ProbeHistorySteps;
  double range_ = 0;
};

tProbePanel::tProbePanel(QWidget* parent) : QFrame(parent) {
  setObjectName("PanelProbes");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  title_ = new QLabel(QCoreApplication::translate("ProbePanel", "Messpunkte"), this);
  title_->setFont(PixelFont(PanelTitlePixels, true));
  title_->setFixedHeight(PanelTitleHeight);
  column->addWidget(title_);
  for (int32_t number = 1; number <= MaxProbes; ++number) {
    tRow& row = rows_[static_cast<size_t>(number - 1)];
    row.Row = new QWidget(this);
    row.Row->setObjectName(QStringLiteral("PanelProbe%1").arg(number));
    auto* lines = new QVBoxLayout(row.Row);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    row.Graph = new tProbeGraph(number, row.Row);
    row.Reading = new QLabel(row.Row);
    row.Reading->setObjectName(QStringLiteral("LabelProbe%1").arg(number));
    row.Reading->setFont(PixelFont(11));
    row.Reading->setToolTip(ToQString(AmplitudeUnitExplained()));
    line->addWidget(row.Graph);
    line->addWidget(row.Reading, 1);
    lines->addLayout(line);
    // SoundLine parents its buttons to row.Row, so that widget has to exist by now.
    lines->addLayout(SoundLine(number, row));
    // Stays hidden until Show finds a probe with this number.
    row.Row->hide();
    column->addWidget(row.Row);
  }
}

// The row's line under its graph: "Anhören" (latching) and "Als WAV
// speichern", each telling OnListen and OnSave with the probe's number.
QHBoxLayout* tProbePanel::SoundLine(int32_t number, tRow& row) {
  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  row.Listen = new QPushButton(row.Row);
  row.Listen->setObjectName(QStringLiteral("ButtonListenProbe%1").arg(number));
  row.Listen->setCheckable(true);
  row.Save = new QPushButton(row.Row);
  row.Save->setObjectName(QStringLiteral("ButtonSaveSoundProbe%1").arg(number));
  for (QPushButton* button : {row.Listen, row.Save}) {
    button->setFont(PixelFont(11));
    // Tab still reaches the buttons, but a click does not take the keyboard focus away from where
    // it was.
    button->setFocusPolicy(Qt::TabFocus);
    line->addWidget(button);
  }
  line->addStretch(1);
  // clicked comes from the user and not from setChecked, so SetListening can set the latch without
  // calling OnListen again.
  QObject::connect(row.Listen, &QPushButton::clicked, this, [this, number](bool on) {
    if (OnListen) OnListen(number, on);
  });
  QObject::connect(row.Save, &QPushButton::clicked, this, [this, number] {
    if (OnSave) OnSave(number);
  });
  NameSoundButtons(row);
  return line;
}

// Used when a row is built and again on a language change, so it may only set texts.
void tProbePanel::NameSoundButtons(const tRow& row) {
  row.Listen->setText(QCoreApplication::translate("ProbePanel", "Anhören"));
  row.Listen->setToolTip(QCoreApplication::translate(
      "ProbePanel",
      "Spielt den Messpunkt als Ton: seine Frequenz hundertfach, so laut, wie "
      "das Wasser dort schwingt (ein Messpunkt zugleich)"));
  row.Save->setText(QCoreApplication::translate("ProbePanel", "Als WAV speichern"));
  row.Save->setToolTip(QCoreApplication::translate(
      "ProbePanel", "Speichert den Ton der letzten 10 s als WAV-Datei"));
}

// The buttons do not exclude each other by themselves, so each one is set; a number that matches
// no row unlatches them all.
void tProbePanel::SetListening(int32_t number) {
  for (int32_t k = 1; k <= MaxProbes; ++k)
    rows_[static_cast<size_t>(k - 1)].Listen->setChecked(k == number);
}

// Like the other lookups by number, this indexes directly: `number` must lie in 1 to MaxProbes.
QPushButton* tProbePanel::ListenButton(int32_t number) const { return rows_[number - 1].Listen; }

QPushButton* tProbePanel::SaveButton(int32_t number) const { return rows_[number - 1].Save; }

void tProbePanel::Show(const tProbes& probes, size_t steps, uint32_t msPerStep) {
  // Taken over all probes before the first row is filled, since every graph needs the same range.
  const double range = ProbeGraphRange(probes, steps);
  for (int32_t number = 1; number <= MaxProbes; ++number) {
    const tRow& row = rows_[static_cast<size_t>(number - 1)];
    row.Row->setVisible(probes.Has(number));
    // An absent probe's row keeps its last text and curve unseen; they are replaced in the same
    // call that shows the row again.
    if (!probes.Has(number)) continue;
    std::vector<float> heights = RecentHeights(probes.Trace(number), steps);
    const tProbeTexts texts = ProbeReadingTexts(ReadProbe(heights), msPerStep);
    row.Reading->setText(ToQString(texts.Period) + "\n" + ToQString(texts.Frequency) + "\n" +
                         ToQString(texts.PeakToPeak));
    // Gives the vector away, so the reading has to be worked out before this.
    row.Graph->SetHeights(std::move(heights), steps, range);
  }
}

QWidget* tProbePanel::Row(int32_t number) const { return rows_[number - 1].Row; }

QWidget* tProbePanel::Graph(int32_t number) const { return rows_[number - 1].Graph; }

QString tProbePanel::ReadingText(int32_t number) const { return rows_[number - 1].Reading->text(); }

void tProbePanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    title_->setText(QCoreApplication::translate("ProbePanel", "Messpunkte"));
    for (const tRow& row : rows_) {
      row.Reading->setToolTip(ToQString(AmplitudeUnitExplained()));
      NameSoundButtons(row);
    }
  }
  QFrame::changeEvent(event);
}
