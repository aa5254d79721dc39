#include "ProbeSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <vector>

namespace {

// How far ahead the samples are queued, ms: a few frames, so that a late
// frame does not starve the output, and little enough that the tone follows
// the water without a lag one hears.
constexpr int QueuedMilliseconds = 100;
constexpr int FillEveryMilliseconds = 10;

QAudioFormat ToneFormat() {
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(ToneSampleRate));
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

QString CannotListen(const QString& reason) {
  return QCoreApplication::translate("ProbeSound", "Der Messpunkt kann nicht angehört werden: %1")
      .arg(reason);
}

}  // namespace

tProbeSound::tProbeSound(std::function<tToneTarget()> target, QObject* parent)
    : QObject(parent), target_(std::move(target)) {
  timer_.setInterval(FillEveryMilliseconds);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Fill(); });
}

tProbeSound::~tProbeSound() { Stop(); }

std::optional<QString> tProbeSound::Start() {
  if (Playing()) return std::nullopt;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull())
    return CannotListen(QCoreApplication::translate(
        "ProbeSound", "Dieser Rechner hat kein Audiogerät, über das ein Ton zu hören wäre."));
  const QAudioFormat format = ToneFormat();
  const QString refused = CannotListen(
      QCoreApplication::translate("ProbeSound",
                                  "Das Audiogerät „%1“ spielt keinen Ton mit 44,1 kHz und 16 Bit.")
          .arg(device.description()));
  if (!device.isFormatSupported(format)) return refused;
  auto sink = std::make_unique<QAudioSink>(device, format);
  sink->setBufferSize(format.bytesForDuration(QueuedMilliseconds * 1000));
  QIODevice* output = sink->start();
  if (output == nullptr || sink->error() != QAudio::NoError) return refused;
  sink_ = std::move(sink);
  output_ = output;
  generator_ = tToneGenerator();
  Fill();
  timer_.start();
  return std::nullopt;
}

void tProbeSound::Stop() {
  timer_.stop();
  if (sink_) sink_->stop();
  sink_.reset();
  output_ = nullptr;
}

// Tops the queue up with the tone's next samples, as many as the sink takes.
void tProbeSound::Fill() {
  if (!sink_ || output_ == nullptr) return;
  const qsizetype room = sink_->bytesFree() / static_cast<qsizetype>(sizeof(int16_t));
  if (room <= 0) return;
  generator_.SetTarget(target_());
  const std::vector<int16_t> samples = generator_.Render(static_cast<size_t>(room));
  output_->write(reinterpret_cast<const char*>(samples.data()),
                 static_cast<qint64>(samples.size() * sizeof(int16_t)));
}
