#include "FilmEncoders.h"

#include <cmath>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace {

// The encoders by name, so a build of FFmpeg without them fails with a
// message that names the missing one.
const char* EncoderName(tFilmFormat format) {
  switch (format) {
    case tFilmFormat::Mp4:
      return "libx264";
    case tFilmFormat::WebM:
      return "libvpx-vp9";
    case tFilmFormat::Gif:
      return "gif";
  }
  return "";
}

void SetOption(AVCodecContext* context, const char* name, const char* value) {
  CheckAv(av_opt_set(context->priv_data, name, value, 0),
          FilmText(VELMORA_TEXT("Film", "Der Kodierer kennt die Einstellung %1 nicht"),
                   {tText::Verbatim(std::string(name))}));
}

}  // namespace

tFilmSize FilmSizeFor(tFilmFormat format, int32_t width, int32_t height) {
  if (format == tFilmFormat::Gif) return {width, height};
  return {std::max(2, width & ~1), std::max(2, height & ~1)};
}

AVPixelFormat EncoderPixelFormat(tFilmFormat format) {
  return format == tFilmFormat::Gif ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P;
}

AVRational EncoderTimeBase(tFilmFormat format, int32_t framesPerSecond) {
  return format == tFilmFormat::Gif ? AVRational{1, 100} : AVRational{1, framesPerSecond};
}

int64_t TicksPerFrame(tFilmFormat format, int32_t framesPerSecond) {
  if (format != tFilmFormat::Gif) return 1;
  return std::max<int64_t>(1, std::lround(100.0 / framesPerSecond));
}

tCodecContext OpenEncoder(tFilmFormat format, tFilmSize size, int32_t framesPerSecond,
                          bool globalHeader) {
  // FFmpeg's own reports stay off the terminal: failures reach the user
  // through our messages.
  av_log_set_level(AV_LOG_QUIET);
  const AVCodec* codec = avcodec_find_encoder_by_name(EncoderName(format));
  if (!codec) {
    throw tFilmError(FilmText(
        VELMORA_TEXT("Film", "Der Kodierer %1 fehlt in den FFmpeg-Bibliotheken dieses Systems."),
        {tText::Verbatim(std::string(EncoderName(format)))}));
  }
  tCodecContext context(avcodec_alloc_context3(codec));
  if (!context)
    throw tFilmError(
        FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für den Kodierer.")));
  AVCodecContext* c = context.get();
  c->width = size.Width;
  c->height = size.Height;
  c->pix_fmt = EncoderPixelFormat(format);
  c->time_base = EncoderTimeBase(format, framesPerSecond);
  c->framerate = {framesPerSecond, 1};
  c->sample_aspect_ratio = {1, 1};
  if (globalHeader) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (format != tFilmFormat::Gif) {
    // Our frames are converted from RGB with BT.601 coefficients, limited range.
    c->colorspace = AVCOL_SPC_SMPTE170M;
    c->color_range = AVCOL_RANGE_MPEG;
    c->gop_size = 2 * framesPerSecond;  // a key frame every two seconds, for seeking
    // Two threads: the machine we aim at has two cores, and the pump needs one.
    c->thread_count = 2;
  }
  if (format == tFilmFormat::Mp4) {
    // "superfast" encodes a frame of 1280 x 800 in about 12 ms on our two
    // cores (bench_film), half of what "veryfast" needs, so the pump keeps
    // most of the machine; CRF 21 still looks like the view.
    SetOption(c, "preset", "superfast");
    SetOption(c, "crf", "21");
  }
  if (format == tFilmFormat::WebM) {
    // libvpx's real-time mode: one pass, no look-ahead, its fastest speed
    // that still codes the water cleanly; about 3 bits per 25 pixels.
    SetOption(c, "deadline", "realtime");
    SetOption(c, "cpu-used", "8");
    SetOption(c, "lag-in-frames", "0");
    SetOption(c, "row-mt", "1");
    c->bit_rate = static_cast<int64_t>(0.12 * size.Width * size.Height * framesPerSecond);
  }
  CheckAv(avcodec_open2(c, codec, nullptr),
          FilmText(VELMORA_TEXT("Film", "Der Kodierer %1 lässt sich nicht öffnen"),
                   {tText::Verbatim(std::string(EncoderName(format)))}));
  return context;
}
