#pragma once
// Turns pictures of the view (QImage) into frames of the film's size and
// pixel format. A picture of the film's size, or one pixel wider or higher
// (an odd size for MP4 and WebM), is cropped at the right and bottom; any
// other size (the window was resized while recording) is scaled to the
// film's size. Used only inside the film library.
// Implemented in FrameConverter.cpp.

#include <QImage>

#include "FfmpegHandles.h"
#include "FilmEncoders.h"

class tFrameConverter {
 public:
  tFrameConverter(tFilmSize size, AVPixelFormat target) : size_(size), target_(target) {}

  // Fills `frame` (allocated with the film's size and the target format);
  // `bottomUp`: the picture's rows lie bottom row first.
  void Convert(const QImage& picture, bool bottomUp, AVFrame* frame);

 private:
  tFilmSize size_;
  AVPixelFormat target_;
  SwsContext* sws_ = nullptr;  // cached for the last source size and format
  tSwsContext owner_;
};
