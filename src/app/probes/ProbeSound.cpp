#include "ProbeSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// How far ahead the samples are queued, ms: a few frames, so that a late
// batch does not starve the output, and little enough that the tone follows
// the water without a lag one hears.
constexpr int QueuedMilliseconds = 100;
constexpr int FillEveryMilliseconds = 10;
// How often the window's thread hands over the target: about once a frame.
constexpr int AskEveryMilliseconds = 20;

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

// The sink, its timer and the generator, all on the sound's thread; the
// target is the one thing both threads touch.
class tToneStream final : public QObject {
 public:
  // On the sound's thread: opens `device`; false when it will not play.
  bool Open(const QAudioDevice& device) {
    const QAudioFormat format = ToneFormat();
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(QueuedMilliseconds * 1000));
    QIODevice* output = sink->start();
    if (output == nullptr || sink->error() != QAudio::NoError) return false;
    sink_ = std::move(sink);
    output_ = output;
    generator_ = tToneGenerator();
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(FillEveryMilliseconds);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, this, [this] { Fill(); });
    Fill();
    timer_->start();
    return true;
  }

  // On the sound's thread.
  void Close() {
    timer_.reset();
    if (sink_) sink_->stop();
    sink_.reset();
    output_ = nullptr;
  }

  // On any thread.
  void SetTarget(const tToneTarget& target) {
    const std::lock_guard<std::mutex> lock(mutex_);
    target_ = target;
  }

 private:
  // Tops the queue up with the tone's next samples, as many as the sink takes.
  void Fill() {
    if (!sink_ || output_ == nullptr) return;
    const qsizetype room = sink_->bytesFree() / static_cast<qsizetype>(sizeof(int16_t));
    if (room <= 0) return;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      generator_.SetTarget(target_);
    }
    const std::vector<int16_t> samples = generator_.Render(static_cast<size_t>(room));
    output_->write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<qint64>(samples.size() * sizeof(int16_t)));
  }

  std::mutex mutex_;
  tToneTarget target_;  // under mutex_
  tToneGenerator generator_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* output_ = nullptr;  // the sink's, while it plays
  std::unique_ptr<QTimer> timer_;
};

tProbeSound::tProbeSound(std::function<tToneTarget()> target, QObject* parent)
    : QObject(parent), target_(std::move(target)) {
  thread_.setObjectName(QStringLiteral("ProbeSound"));
  ask_.setInterval(AskEveryMilliseconds);
  QObject::connect(&ask_, &QTimer::timeout, this, [this] { stream_->SetTarget(target_()); });
}

tProbeSound::~tProbeSound() { Stop(); }

std::optional<QString> tProbeSound::Start() {
  if (Playing()) return std::nullopt;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull())
    return CannotListen(QCoreApplication::translate(
        "ProbeSound", "Dieser Rechner hat kein Audiogerät, über das ein Ton zu hören wäre."));
  const QString refused = CannotListen(
      QCoreApplication::translate("ProbeSound",
                                  "Das Audiogerät „%1“ spielt keinen Ton mit 44,1 kHz und 16 Bit.")
          .arg(device.description()));
  if (!device.isFormatSupported(ToneFormat())) return refused;

  stream_ = new tToneStream;
  stream_->moveToThread(&thread_);
  thread_.start();
  stream_->SetTarget(target_());
  bool opened = false;
  QMetaObject::invokeMethod(
      stream_, [&] { opened = stream_->Open(device); }, Qt::BlockingQueuedConnection);
  playing_ = true;  // so that Stop ends the thread either way
  if (!opened) {
    Stop();
    return refused;
  }
  ask_.start();
  return std::nullopt;
}

void tProbeSound::Stop() {
  if (!playing_) return;
  ask_.stop();
  QMetaObject::invokeMethod(
      stream_, [this] { stream_->Close(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
  delete stream_;  // its thread has ended, and it holds nothing of it any more
  stream_ = nullptr;
  playing_ = false;
}
