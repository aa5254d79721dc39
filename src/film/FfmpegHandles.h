#pragma once
// Owning handles for the FFmpeg objects the film classes use, and FFmpeg's
// error codes as part of a German message. Used only inside the film library.
// Header only.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

#include "FilmFormat.h"

struct tCodecContextFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct tFrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct tPacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct tSwsFree {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct tFilterGraphFree {
  void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};

using tCodecContext = std::unique_ptr<AVCodecContext, tCodecContextFree>;
using tAvFrame = std::unique_ptr<AVFrame, tFrameFree>;
using tAvPacket = std::unique_ptr<AVPacket, tPacketFree>;
using tSwsContext = std::unique_ptr<SwsContext, tSwsFree>;
using tFilterGraph = std::unique_ptr<AVFilterGraph, tFilterGraphFree>;

// FFmpeg's own (English) description of an error code.
inline std::string AvErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

// Throws "<what> (FFmpeg: <reason>)" when `result` is an error; else returns it.
inline int CheckAv(int result, const std::string& what) {
  if (result < 0)
    throw tFilmError(FilmText(VELMORA_TEXT("Film", "%1 (FFmpeg: %2)."),
                              {tText::Verbatim(what), tText::Verbatim(AvErrorText(result))}));
  return result;
}
inline int CheckAv(int result, tTextSource what) {
  return result < 0 ? CheckAv(result, FilmText(what)) : result;
}

// A frame with its own buffers of `width` x `height` in `format` (rows may
// be padded: frame->linesize).
inline tAvFrame AllocateFrame(int width, int height, AVPixelFormat format) {
  tAvFrame frame(av_frame_alloc());
  if (!frame)
    throw tFilmError(
        FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für ein Filmbild.")));
  frame->width = width;
  frame->height = height;
  frame->format = format;
  CheckAv(av_frame_get_buffer(frame.get(), 0),
          VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für ein Filmbild"));
  return frame;
}
