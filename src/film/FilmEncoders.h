#pragma once
// The encoder of each film format with its settings. Used only inside the
// film library.
// Implemented in FilmEncoders.cpp.

#include <cstdint>

#include "FfmpegHandles.h"
#include "FilmFormat.h"

// The size of the film for pictures of `width` x `height`: MP4 and WebM
// store 4:2:0 colour, which needs an even width and height, so an odd one
// loses its last column or row; a GIF keeps every pixel.
struct tFilmSize {
  int32_t Width, Height;
};
tFilmSize FilmSizeFor(tFilmFormat format, int32_t width, int32_t height);

// The pixel format the encoder takes (YUV 4:2:0, or a palette for GIF).
AVPixelFormat EncoderPixelFormat(tFilmFormat format);

// The encoder's clock: 1/fps, for GIF hundredths of a second.
AVRational EncoderTimeBase(tFilmFormat format, int32_t framesPerSecond);

// Film frames are this many ticks of EncoderTimeBase apart: 1, for GIF the
// frame time rounded to whole hundredths (at least one).
int64_t TicksPerFrame(tFilmFormat format, int32_t framesPerSecond);

// Opens the encoder of `format` for frames of `size`; `globalHeader` when
// the container wants the codec's headers once (MP4). Throws tFilmError.
tCodecContext OpenEncoder(tFilmFormat format, tFilmSize size, int32_t framesPerSecond,
                          bool globalHeader);
