#pragma once
// One palette for a whole GIF film, in two passes with FFmpeg's filters:
// palettegen collects the colours of every frame (pass one), paletteuse maps
// each frame onto the palette with error-diffusion dithering, so smooth water
// does not band (pass two). Used only inside the film library.
// Implemented in GifPalette.cpp.

#include <cstdint>
#include <functional>
#include <vector>

#include "FfmpegHandles.h"
#include "FilmEncoders.h"

// Pass one: frames in (AV_PIX_FMT_RGB32 of the film's size), the palette out.
class tPaletteCollector {
 public:
  explicit tPaletteCollector(tFilmSize size);
  void Add(AVFrame* frame);
  // The palette of every frame added (a 16 x 16 picture of its colours).
  tAvFrame Finish();

 private:
  tFilterGraph graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
};

// Pass two: frames in (AV_PIX_FMT_RGB32), frames with palette indices out.
class tPaletteMapper {
 public:
  tPaletteMapper(tFilmSize size, const AVFrame& palette);
  // Adds a frame; `emit` gets each mapped frame as soon as the filter gives it.
  void Add(AVFrame* frame, const std::function<void(AVFrame*)>& emit);
  // Ends the input and emits what is left.
  void Finish(const std::function<void(AVFrame*)>& emit);

 private:
  void Drain(const std::function<void(AVFrame*)>& emit);
  tFilterGraph graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
};

// FFmpeg's GIF encoder writes the film's header with the palette as its
// global table into the first frame, and gives that frame the same table
// again as a local one. Removes the local table of an encoded frame when it
// equals the global one (`globalTable` keeps the header's, 3 bytes an entry),
// so the film has exactly one palette. Returns false when a frame brings a
// table of other colours (then the packet stays).
bool DropLocalPalette(AVPacket* packet, std::vector<uint8_t>& globalTable);
