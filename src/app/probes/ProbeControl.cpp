/*
 * Joins the set of probes to what shows and sounds them: markers on the tank view, the panel and
 * the tone. Adding and removing end in Changed, which brings listening, markers, panel and
 * callbacks into line; a drag takes a shorter path because the count stays the same. Record and
 * Refresh bring in the tank's state from outside, and the sound fetches its target through
 * ListenedTarget. The number in listening_ is the one record of which probe is heard, with 0 for
 * none.
 */
#include "ProbeControl.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

#include "AppStyle.h"
#include "HandlePlacement.h"
#include "ProbeGraph.h"
#include "ProbePanel.h"
#include "ProbeSound.h"
#include "ProbeTable.h"
#include "ProjectDocument.h"
#include "TankView.h"

tProbeControl::tProbeControl(QToolButton& tool, tTankView& view, tProbePanel& panel,
                             QWidget& window)
    : tool_(tool), view_(view), panel_(panel), window_(window), markers_(view) {
  markers_.OnDrag = [this](int32_t number, QPoint pixel) { Drag(number, pixel); };
  markers_.OnRightClick = [this](int32_t number, QPoint global) { OpenMenu(number, global); };
  menu_ = new QMenu(&window);
  menu_->setObjectName("PopupMenuProbe");
  MarkTallMenu(menu_);
  remove_ = menu_->addAction(QString());  // its text when the menu opens
  remove_->setObjectName("MesspunktEntfernen1");
  QObject::connect(remove_, &QAction::triggered, menu_, [this] { Remove(menuProbe_); });
  sound_ = std::make_unique<tProbeSound>([this] { return ListenedTarget(); });
  panel_.OnListen = [this](int32_t number, bool on) { Listen(number, on); };
  panel_.OnSave = [this](int32_t number) {
    if (OnSaveSound) OnSaveSound(number);
  };
}

// Defaulted here and not in the header, because the unique_ptr needs the complete tProbeSound to
// delete it.
tProbeControl::~tProbeControl() = default;

bool tProbeControl::Click(QPoint pixel) {
  if (!tool_.isChecked()) return false;
  if (!probes_.Add(SlotAtPixel(view_.Size(), {pixel.x(), pixel.y()}))) {
    QToolTip::showText(
        view_.Image()->mapToGlobal(pixel),
        QCoreApplication::translate("ProbeControl", "Höchstens %1 Messpunkte sind möglich.")
            .arg(MaxProbes),
        view_.Image());
    // The click counts as taken even though no probe was added, so it does not fall through to the
    // objects.
    return true;
  }
  Changed();
  return true;
}

bool tProbeControl::Release(const tToolEvent& event) {
  if (event.Button != Qt::LeftButton || !event.OnPicture) return false;
  return Click(event.Pixel);
}

bool tProbeControl::Latched() const { return tool_.isChecked(); }

void tProbeControl::Record(const tRippleTank& tank) { probes_.Record(tank); }

void tProbeControl::Refresh(const tRippleTank& tank) {
  // Follow comes first, so the panel draws graphs that have already started over if the water did.
  probes_.Follow(tank);
  UpdatePanel();
}

void tProbeControl::UpdatePanel() {
  // While ObjectSelected is unset, no object counts as selected. The panel is filled before it is
  // made visible.
  const bool shown = probes_.Count() > 0 && !(ObjectSelected && ObjectSelected());
  if (shown) panel_.Show(probes_, GraphSteps(), MillisecondsPerStep);
  panel_.setVisible(shown);
}

void tProbeControl::RemoveAll() {
  probes_.RemoveAll();
  Changed();
}

void tProbeControl::Remove(int32_t number) {
  if (probes_.Remove(number)) Changed();
}

std::string tProbeControl::Table() const { return ProbeTable(probes_, MillisecondsPerStep); }

// A drag step: the probe follows the mouse, clamped to the picture, and its
// graph starts over at the new place.
void tProbeControl::Drag(int32_t number, QPoint pixel) {
  // Changed is not called here: no probe came or went, so listening goes on and OnCountChanged
  // stays quiet.
  if (!probes_.Move(number, SlotAtPixel(view_.Size(), {pixel.x(), pixel.y()}))) return;
  markers_.Show(probes_);
  UpdatePanel();
  if (OnMarksChanged) OnMarksChanged();
}

void tProbeControl::OpenMenu(int32_t number, QPoint globalPosition) {
  // popup returns at once, so the number is stored for the remove action, which reads it when
  // triggered.
  menuProbe_ = number;
  remove_->setText(QCoreApplication::translate("ProbeControl", "Messpunkt entfernen"));
  menu_->popup(globalPosition);
}

void tProbeControl::Changed() {
  // Must come before the panel update, so that the panel is not drawn with a heard probe that is
  // gone.
  if (listening_ != 0 && !probes_.Has(listening_)) StopListening();
  markers_.Show(probes_);
  UpdatePanel();
  if (OnCountChanged) OnCountChanged();
  if (OnMarksChanged) OnMarksChanged();
}

void tProbeControl::Follow(tProjectDocument& document) {
  // The listener captures this, so the control must still exist whenever the document reports a
  // change.
  document.AddListener([this](const tDocumentChange& change) {
    if (change.Opened) RemoveAll();
  });
}

size_t tProbeControl::GraphSteps() const {
  return Objects ? ProbeGraphSteps(Objects()) : ProbeHistorySteps;
}

void tProbeControl::Listen(int32_t number, bool on) {
  if (!on) {
    // Releasing a button other than the heard probe's changes nothing: with probe 2 heard, an
    // "off" for probe 1 leaves the tone on.
    if (number == listening_) StopListening();
    return;
  }
  if (!probes_.Has(number)) return;
  // Start returns a text only when it fails. A probe heard until then is dropped too, and
  // SetListening(0) releases the button just pressed.
  if (const std::optional<QString> why = sound_->Start()) {
    StopListening();
    if (ShowError) ShowError(*why);
    return;
  }
  listening_ = number;
  panel_.SetListening(number);
}

void tProbeControl::StopListening() {
  sound_->Stop();
  listening_ = 0;
  panel_.SetListening(0);
}

tToneTarget tProbeControl::ListenedTarget() const {
  // Without a Running callback the water counts as running. The empty target stands for silence.
  if (listening_ == 0 || !probes_.Has(listening_) || (Running && !Running())) return {};
  return ProbeToneTarget(RecentHeights(probes_.Trace(listening_), GraphSteps()),
                         MillisecondsPerStep);
}

std::vector<int16_t> tProbeControl::Recording(int32_t number) const {
  // Reads neither listening_ nor Running, so a probe can be saved while another is heard or the
  // water stands still.
  return ProbeToneRecording(probes_.Trace(number), GraphSteps(), MillisecondsPerStep);
}
