/*
 * Encodes pictures with FFmpeg and writes the container into the temporary file of a tFilmTarget.
 * For MP4 and WebM, AddFrame converts a picture, sends it to the encoder and passes the packets to
 * the muxer at once. For GIF it only stores the converted frame and feeds the palette collector;
 * Finish then replays the stored frames through the palette mapper into the encoder. Finish must
 * end the encoder, close the container and commit the target in that order. An exception on the
 * way leaves the target uncommitted, so its destructor removes the file.
 */
#include "FilmWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "FfmpegHandles.h"
#include "FilmEncoders.h"
#include "FilmFiles.h"
#include "FrameConverter.h"
#include "GifPalette.h"

namespace {

constexpr tTextSource EncodeFailure = VELMORA_TEXT("Film", "Der Film kann nicht kodiert werden");

// The container around the encoder, writing through our own file
// descriptor (the temporary file), so that a full disk is reported with
// its system error.
class tMuxer {
 public:
  // The encoder must be open already, since its parameters are copied into the stream. The header
  // is written here, so a tMuxer that exists is ready for packets.
  tMuxer(const char* container, AVCodecContext* encoder, tFilmTarget& target) : target_(target) {
    constexpr int BufferSize = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(BufferSize));
    if (!buffer)
      throw tFilmError(FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für den Film.")));
    // The 1 makes the context writable; there is no read callback. `this` is handed to FFmpeg, so
    // the object must stay at its address, which is why it cannot be copied and is built in place
    // by optional::emplace.
    io_.reset(avio_alloc_context(buffer, BufferSize, 1, this, nullptr, &tMuxer::WritePacket,
                                 &tMuxer::Seek));
    if (!io_) {
      // Until the context exists, nothing else owns the buffer; afterwards tIoFree frees it.
      av_free(buffer);
      throw tFilmError(FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für den Film.")));
    }
    AVFormatContext* format = nullptr;
    CheckAv(avformat_alloc_output_context2(&format, nullptr, container, nullptr), EncodeFailure);
    format_.reset(format);
    format_->pb = io_.get();
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;  // pb stays ours
    stream_ = avformat_new_stream(format_.get(), nullptr);
    if (!stream_)
      throw tFilmError(FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für den Film.")));
    // Only a request: writing the header may replace it with a time base that suits the container,
    // so Write() rescales each packet.
    stream_->time_base = encoder->time_base;
    CheckAv(avcodec_parameters_from_context(stream_->codecpar, encoder), EncodeFailure);
    Check(avformat_write_header(format_.get(), nullptr));
  }
  tMuxer(const tMuxer&) = delete;
  tMuxer& operator=(const tMuxer&) = delete;

  static bool WantsGlobalHeader(const char* container) {
    const AVOutputFormat* format = av_guess_format(container, nullptr, nullptr);
    return format && (format->flags & AVFMT_GLOBALHEADER);
  }

  // Writes a packet stamped in the encoder's time base.
  void Write(AVPacket* packet, AVRational encoderTimeBase) {
    // WebM counts in milliseconds: at 25 frames per second, a packet stamped 3 in the encoder's
    // 1/25 s becomes 120.
    av_packet_rescale_ts(packet, encoderTimeBase, stream_->time_base);
    packet->stream_index = stream_->index;
    // FFmpeg takes over the packet's data and leaves it blank, so the caller can reuse the same
    // packet.
    Check(av_interleaved_write_frame(format_.get(), packet));
  }

  void Close() {
    Check(av_write_trailer(format_.get()));
    // avio_flush returns nothing, so a failure while emptying the buffer shows only in error_.
    avio_flush(io_.get());
    if (error_ != 0) target_.Fail(error_);
  }

 private:
  // A failure of our file is told with its system error, others with FFmpeg's.
  void Check(int result) {
    // Looked at first, because `result` may carry only FFmpeg's version of the same failure.
    if (error_ != 0) target_.Fail(error_);
    CheckAv(result, EncodeFailure);
  }

  static int WritePacket(void* opaque, uint8_t* data, int size) {
    auto* self = static_cast<tMuxer*>(opaque);
    if (const int error = WriteAll(self->target_.Descriptor(), data, static_cast<size_t>(size))) {
      self->error_ = error;
      return AVERROR(error);
    }
    return size;
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<tMuxer*>(opaque);
    const int fd = self->target_.Descriptor();
    // A question for the file's size, which must not move the position.
    if (whence & AVSEEK_SIZE) {
      struct stat info {};
      return ::fstat(fd, &info) == 0 ? static_cast<int64_t>(info.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is FFmpeg's own flag and means nothing to lseek, so it is masked out.
    const off_t position = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    if (position < 0) {
      self->error_ = errno;
      return AVERROR(errno);
    }
    return position;
  }

  struct tIoFree {
    void operator()(AVIOContext* io) const {
      // Frees the buffer through the context, since FFmpeg may have replaced the one allocated at
      // the start, and avio_context_free leaves it alone.
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  };
  struct tFormatFree {
    void operator()(AVFormatContext* format) const { avformat_free_context(format); }
  };

  tFilmTarget& target_;
  std::unique_ptr<AVIOContext, tIoFree> io_;  // freed after the container that writes to it
  std::unique_ptr<AVFormatContext, tFormatFree> format_;
  AVStream* stream_ = nullptr;
  int error_ = 0;  // errno of the first failed write or seek
};

const char* ContainerOf(tFilmFormat format) {
  switch (format) {
    case tFilmFormat::Mp4:
      return "mp4";
    case tFilmFormat::WebM:
      return "webm";
    case tFilmFormat::Gif:
      return "gif";
  }
  return "";
}

}  // namespace

// Everything behind a tFilmWriter. Members are built in the order of declaration, so a bad
// extension or frame rate throws before the target creates its temporary file. If the encoder then
// fails to open, the target's destructor removes that file.
struct tFilmWriter::tState {
  tState(const std::string& path, const tFilmOptions& options)
      : path(path),
        format(FilmFormatOrThrow(path)),
        framesPerSecond(CheckedRate(options.FramesPerSecond)),
        size(FilmSizeFor(format, options.Width, options.Height)),
        ticksPerFrame(TicksPerFrame(format, framesPerSecond)),
        target(path),
        encoder(OpenEncoder(format, size, framesPerSecond,
                            tMuxer::WantsGlobalHeader(ContainerOf(format)))),
        packet(av_packet_alloc()) {
    if (!packet)
      throw tFilmError(FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für den Film.")));
    // A GIF gets no muxer yet; FinishGif() opens it once the palette is known.
    if (format == tFilmFormat::Gif) {
      // Frames wait in the scratch file for the second pass.
      frame = AllocateFrame(size.Width, size.Height, AV_PIX_FMT_RGB32);
      converter.emplace(size, AV_PIX_FMT_RGB32);
      scratch.emplace(path);
      collector.emplace(size);
    } else {
      frame = AllocateFrame(size.Width, size.Height, EncoderPixelFormat(format));
      converter.emplace(size, EncoderPixelFormat(format));
      muxer.emplace(ContainerOf(format), encoder.get(), target);
    }
  }

  // One GIF tick is 1/100 s, so 100 frames per second is the fastest rate that still gets a whole
  // tick per frame. Zero must not reach the division in TicksPerFrame.
  static int32_t CheckedRate(int32_t framesPerSecond) {
    if (framesPerSecond < 1 || framesPerSecond > 100)
      throw tFilmError(FilmText(VELMORA_TEXT(
          "Film", "Die Bildrate eines Films muss zwischen 1 und 100 Bildern je Sekunde liegen.")));
    return framesPerSecond;
  }

  // Four bytes per RGB32 pixel: 1280 x 800 gives 4,096,000. The cast comes first so that the
  // product is computed in size_t.
  size_t FrameBytes() const { return static_cast<size_t>(size.Width) * size.Height * 4; }

  // Sends `input` (nullptr: the end) to the encoder and writes its packets.
  void Encode(AVFrame* input) {
    CheckAv(avcodec_send_frame(encoder.get(), input), EncodeFailure);
    // One frame may yield no packet or several. Draining until EAGAIN makes room for the next
    // frame; after the end was sent, the loop runs to AVERROR_EOF.
    for (;;) {
      const int result = avcodec_receive_packet(encoder.get(), packet.get());
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      CheckAv(result, EncodeFailure);
      // Without a duration the container could not tell how long the last frame is shown.
      if (packet->duration == 0) packet->duration = ticksPerFrame;
      if (format == tFilmFormat::Gif && !DropLocalPalette(packet.get(), gifTable))
        throw tFilmError(
            FilmText(VELMORA_TEXT("Film", "Der GIF-Film bekäme mehr als eine Farbpalette.")));
      muxer->Write(packet.get(), encoder->time_base);
    }
  }

  // Rows are packed in the scratch file (a frame's rows may be padded).
  void AddGifFrame() {
    // Each frame takes exactly FrameBytes() in the scratch file, so frame k starts at k *
    // FrameBytes() and no index is needed.
    packed.resize(FrameBytes());
    const size_t row = static_cast<size_t>(size.Width) * 4;
    for (int y = 0; y < size.Height; ++y)
      std::memcpy(packed.data() + y * row, frame->data[0] + y * frame->linesize[0], row);
    scratch->Append(packed.data(), packed.size());
    collector->Add(frame.get());
  }

  // The second pass: every frame from the scratch file onto the one palette.
  void FinishGif() {
    const tAvFrame palette = collector->Finish();
    tPaletteMapper mapper(size, *palette);
    muxer.emplace(ContainerOf(format), encoder.get(), target);
    const auto encodeMapped = [&](AVFrame* mapped) { Encode(mapped); };
    for (int64_t k = 0; k < frames; ++k) {
      // The frame's buffer may still be referenced from the previous round; this gives it a
      // private one before its pixels are overwritten.
      CheckAv(av_frame_make_writable(frame.get()), EncodeFailure);
      scratch->ReadAt(packed.data(), packed.size(), static_cast<off_t>(k * FrameBytes()));
      const size_t row = static_cast<size_t>(size.Width) * 4;
      for (int y = 0; y < size.Height; ++y)
        std::memcpy(frame->data[0] + y * frame->linesize[0], packed.data() + y * row, row);
      // At 30 frames per second a GIF frame lasts 3 ticks, so the stamps run 0, 3, 6.
      frame->pts = k * ticksPerFrame;
      mapper.Add(frame.get(), encodeMapped);
    }
    // Takes the callback too, so frames handed over here still reach the encoder before Finish()
    // sends the end.
    mapper.Finish(encodeMapped);
  }

  std::string path;
  tFilmFormat format;
  int32_t framesPerSecond;
  tFilmSize size;
  int64_t ticksPerFrame;
  tFilmTarget target;
  tCodecContext encoder;
  tAvPacket packet;
  tAvFrame frame;
  std::optional<tFrameConverter> converter;
  // Declared after target and encoder, so it is destroyed before them; it holds a reference to the
  // target.
  std::optional<tMuxer> muxer;
  std::optional<tScratchFile> scratch;
  std::optional<tPaletteCollector> collector;
  std::vector<uint8_t> packed;    // one GIF frame as the scratch file holds it
  std::vector<uint8_t> gifTable;  // the GIF's global colour table, once written
  // Gives the next frame's time stamp and, for a GIF, the number of frames in the scratch file.
  int64_t frames = 0;
  bool finished = false;
};

tFilmWriter::tFilmWriter(const std::string& path, const tFilmOptions& options)
    : state_(std::make_unique<tState>(path, options)) {}

// Defined here because unique_ptr needs the complete tState to delete it.
tFilmWriter::~tFilmWriter() = default;

void tFilmWriter::AddFrame(const QImage& picture, tRowOrder order) {
  tState& s = *state_;
  if (s.finished)
    throw tFilmError(FilmText(VELMORA_TEXT("Film", "Der Film ist schon abgeschlossen.")));
  if (picture.isNull()) throw tFilmError(FilmText(VELMORA_TEXT("Film", "Das Filmbild ist leer.")));
  // The same frame is reused for each picture; Convert makes it writable first, as the encoder may
  // still hold the last one.
  s.converter->Convert(picture, order == tRowOrder::BottomFirst, s.frame.get());
  s.frame->pts = s.frames * s.ticksPerFrame;
  if (s.format == tFilmFormat::Gif) {
    s.AddGifFrame();
  } else {
    s.Encode(s.frame.get());
  }
  // Reached only on success, so a picture that throws is not counted.
  ++s.frames;
}

void tFilmWriter::Finish() {
  tState& s = *state_;
  if (s.finished) return;
  if (s.frames == 0) {
    throw tFilmError(FilmText(
        VELMORA_TEXT("Film", "Der Film „%1“ hat kein einziges Bild und wird nicht gespeichert."),
        {tText::Verbatim(s.path)}));
  }
  if (s.format == tFilmFormat::Gif) s.FinishGif();
  // Brings out the packets the encoder still holds back; they must be in the container before
  // Close() writes its trailer.
  s.Encode(nullptr);
  s.muxer->Close();
  s.target.Commit();
  s.finished = true;
}

tFilmFormat tFilmWriter::Format() const { return state_->format; }
// The size after FilmSizeFor, not the one asked for: an MP4 requested 1281 wide reports 1280.
int32_t tFilmWriter::Width() const { return state_->size.Width; }
int32_t tFilmWriter::Height() const { return state_->size.Height; }
int64_t tFilmWriter::Frames() const { return state_->frames; }
const std::string& tFilmWriter::Path() const { return state_->path; }
