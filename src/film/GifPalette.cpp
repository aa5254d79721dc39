#include "GifPalette.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace {

constexpr tTextSource FilterFailure =
    VELMORA_TEXT("Film", "Die Farbpalette des GIF-Films kann nicht berechnet werden");

AVFilterContext* MakeFilter(AVFilterGraph* graph, const char* filter, const char* name,
                            const std::string& arguments) {
  AVFilterContext* context = nullptr;
  CheckAv(
      avfilter_graph_create_filter(&context, avfilter_get_by_name(filter), name,
                                   arguments.empty() ? nullptr : arguments.c_str(), nullptr, graph),
      FilterFailure);
  return context;
}

// A video source of the film's size and format; its clock is the GIF's.
std::string SourceArguments(int width, int height, AVPixelFormat format) {
  char text[160];
  std::snprintf(text, sizeof text, "video_size=%dx%d:pix_fmt=%d:time_base=1/100:pixel_aspect=1/1",
                width, height, static_cast<int>(format));
  return text;
}

tFilterGraph NewGraph() {
  tFilterGraph graph(avfilter_graph_alloc());
  if (!graph)
    throw tFilmError(
        FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für die Farbpalette.")));
  graph->nb_threads = 1;  // the film's thread is the only one it gets
  return graph;
}

// Pulls every frame the sink has now; `emit` is optional.
void PullFrames(AVFilterContext* sink, const std::function<void(AVFrame*)>& emit) {
  tAvFrame frame(av_frame_alloc());
  for (;;) {
    const int result = av_buffersink_get_frame(sink, frame.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    CheckAv(result, FilterFailure);
    if (emit) emit(frame.get());
    av_frame_unref(frame.get());
  }
}

// The colour nearest to `original` with one channel moved that `taken`
// does not refuse; `original` when there is none.
uint32_t NearestFreeColour(uint32_t original, const std::function<bool(uint32_t)>& taken) {
  for (int distance = 1; distance < 256; ++distance) {
    for (const int shift : {0, 8, 16}) {  // blue, green, red
      for (const int sign : {1, -1}) {
        const int value = static_cast<int>((original >> shift) & 0xFF) + sign * distance;
        if (value < 0 || value > 255) continue;
        const uint32_t moved =
            (original & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
        if (!taken(moved)) return moved;
      }
    }
  }
  return original;
}

// palettegen can give two entries the same colour (two boxes of colours
// with the same mean). FFmpeg's GIF encoder then writes the film's global
// table differently from the frames' palette and gives the first frame a
// table of its own. Moving a repeated colour to the nearest unused one
// (a level or two of one channel: invisible) keeps one palette for the film.
void MakeColoursDistinct(AVFrame& palette) {
  std::vector<uint32_t*> entries;
  for (int y = 0; y < palette.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(palette.data[0] + y * palette.linesize[0]);
    for (int x = 0; x < palette.width; ++x) entries.push_back(row + x);
  }
  for (size_t i = 1; i < entries.size(); ++i) {
    const auto takenBefore = [&](uint32_t colour) {
      for (size_t k = 0; k < i; ++k)
        if ((*entries[k] & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
      return false;
    };
    if (takenBefore(*entries[i])) *entries[i] = NearestFreeColour(*entries[i], takenBefore);
  }
}

}  // namespace

// ---- Pass one ----

tPaletteCollector::tPaletteCollector(tFilmSize size) : graph_(NewGraph()) {
  source_ = MakeFilter(graph_.get(), "buffer", "frames",
                       SourceArguments(size.Width, size.Height, AV_PIX_FMT_RGB32));
  // Every colour counts, over the whole film; one entry stays free for the
  // encoder's transparency between frames.
  AVFilterContext* generate = MakeFilter(graph_.get(), "palettegen", "palette", "stats_mode=full");
  sink_ = MakeFilter(graph_.get(), "buffersink", "out", "");
  CheckAv(avfilter_link(source_, 0, generate, 0), FilterFailure);
  CheckAv(avfilter_link(generate, 0, sink_, 0), FilterFailure);
  CheckAv(avfilter_graph_config(graph_.get(), nullptr), FilterFailure);
}

void tPaletteCollector::Add(AVFrame* frame) {
  CheckAv(av_buffersrc_add_frame_flags(source_, frame, AV_BUFFERSRC_FLAG_KEEP_REF), FilterFailure);
  PullFrames(sink_, {});  // lets palettegen count the frame now
}

tAvFrame tPaletteCollector::Finish() {
  CheckAv(av_buffersrc_add_frame(source_, nullptr), FilterFailure);
  tAvFrame palette(av_frame_alloc());
  CheckAv(av_buffersink_get_frame(sink_, palette.get()), FilterFailure);
  CheckAv(av_frame_make_writable(palette.get()), FilterFailure);
  MakeColoursDistinct(*palette);
  return palette;
}

// ---- Pass two ----

tPaletteMapper::tPaletteMapper(tFilmSize size, const AVFrame& palette) : graph_(NewGraph()) {
  source_ = MakeFilter(graph_.get(), "buffer", "frames",
                       SourceArguments(size.Width, size.Height, AV_PIX_FMT_RGB32));
  AVFilterContext* paletteSource = MakeFilter(
      graph_.get(), "buffer", "palette",
      SourceArguments(palette.width, palette.height, static_cast<AVPixelFormat>(palette.format)));
  AVFilterContext* use = MakeFilter(graph_.get(), "paletteuse", "use", "dither=sierra2_4a");
  sink_ = MakeFilter(graph_.get(), "buffersink", "out", "");
  CheckAv(avfilter_link(source_, 0, use, 0), FilterFailure);
  CheckAv(avfilter_link(paletteSource, 0, use, 1), FilterFailure);
  CheckAv(avfilter_link(use, 0, sink_, 0), FilterFailure);
  CheckAv(avfilter_graph_config(graph_.get(), nullptr), FilterFailure);
  // The palette is one picture at time 0 and then ends: paletteuse keeps it
  // for every frame and need not wait for another one.
  tAvFrame copy(av_frame_clone(&palette));
  if (!copy)
    throw tFilmError(
        FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für die Farbpalette.")));
  copy->pts = 0;
  CheckAv(av_buffersrc_add_frame(paletteSource, copy.get()), FilterFailure);
  CheckAv(av_buffersrc_add_frame(paletteSource, nullptr), FilterFailure);
}

void tPaletteMapper::Add(AVFrame* frame, const std::function<void(AVFrame*)>& emit) {
  CheckAv(av_buffersrc_add_frame_flags(source_, frame, AV_BUFFERSRC_FLAG_KEEP_REF), FilterFailure);
  Drain(emit);
}

void tPaletteMapper::Finish(const std::function<void(AVFrame*)>& emit) {
  CheckAv(av_buffersrc_add_frame(source_, nullptr), FilterFailure);
  Drain(emit);
}

void tPaletteMapper::Drain(const std::function<void(AVFrame*)>& emit) { PullFrames(sink_, emit); }

// ---- The encoded frames ----

bool DropLocalPalette(AVPacket* packet, std::vector<uint8_t>& globalTable) {
  const uint8_t* data = packet->data;
  const size_t size = static_cast<size_t>(packet->size);
  std::vector<uint8_t> out;
  out.reserve(size);
  size_t i = 0;
  // The first frame starts with the file's header: signature, screen
  // descriptor and the global table.
  if (size >= 13 && std::memcmp(data, "GIF8", 4) == 0) {
    i = 13;
    if (data[10] & 0x80) i += 3 * (size_t{1} << ((data[10] & 0x07) + 1));
    if (i > size) return false;
    out.insert(out.end(), data, data + i);
    globalTable.assign(data + 13, data + i);
  }
  // Blocks before the image: extensions (0x21, label, sub-blocks ending in 0).
  while (i < size && data[i] == 0x21) {
    size_t j = i + 2;
    while (j < size && data[j] != 0) j += data[j] + 1u;
    if (j >= size) return false;
    out.insert(out.end(), data + i, data + j + 1);
    i = j + 1;
  }
  // The image descriptor: 0x2C, position and size (8 bytes), the flags.
  if (i + 10 > size || data[i] != 0x2C) return false;
  const uint8_t flags = data[i + 9];
  if (!(flags & 0x80)) return true;  // no local table: nothing to drop
  const size_t length = 3 * (size_t{1} << ((flags & 0x07) + 1));
  const size_t table = i + 10;
  if (table + length > size || length > globalTable.size()) return false;
  if (!std::equal(data + table, data + table + length, globalTable.begin())) return false;
  out.insert(out.end(), data + i, data + i + 9);
  out.push_back(static_cast<uint8_t>(flags & ~0x87));  // no local table, no sort, no size
  out.insert(out.end(), data + table + length, data + size);
  CheckAv(av_packet_make_writable(packet),
          VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für ein Filmbild"));
  std::memcpy(packet->data, out.data(), out.size());
  av_shrink_packet(packet, static_cast<int>(out.size()));
  return true;
}
