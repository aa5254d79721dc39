#include "FrameConverter.h"

namespace {

// FFmpeg's name for the bytes of a QImage format; NONE when it has none.
AVPixelFormat PixelFormatOf(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:  // 0xffRRGGBB words: B, G, R, A bytes in memory
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return AV_PIX_FMT_RGB32;  // native-endian ARGB words, as QImage
    case QImage::Format_RGBX8888:
      return AV_PIX_FMT_RGB0;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      return AV_PIX_FMT_RGBA;
    case QImage::Format_RGB888:
      return AV_PIX_FMT_RGB24;
    default:
      return AV_PIX_FMT_NONE;
  }
}

}  // namespace

void tFrameConverter::Convert(const QImage& picture, bool bottomUp, AVFrame* frame) {
  QImage source = picture;
  AVPixelFormat format = PixelFormatOf(source.format());
  if (format == AV_PIX_FMT_NONE) {
    source = source.convertToFormat(QImage::Format_RGB32);
    format = AV_PIX_FMT_RGB32;
  }
  const bool crop = source.width() - size_.Width >= 0 && source.width() - size_.Width <= 1 &&
                    source.height() - size_.Height >= 0 && source.height() - size_.Height <= 1;
  const int sourceWidth = crop ? size_.Width : source.width();
  const int sourceHeight = crop ? size_.Height : source.height();
  sws_ = sws_getCachedContext(sws_, sourceWidth, sourceHeight, format, size_.Width, size_.Height,
                              target_, SWS_BILINEAR, nullptr, nullptr, nullptr);
  owner_.release();
  owner_.reset(sws_);
  if (!sws_)
    throw tFilmError(FilmText(VELMORA_TEXT("Film", "Das Filmbild kann nicht umgerechnet werden.")));
  CheckAv(av_frame_make_writable(frame),
          VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für ein Filmbild"));
  // Bottom row first: start at the last row in memory and step backwards.
  const auto rowBytes = static_cast<int>(source.bytesPerLine());
  const uint8_t* planes[1] = {bottomUp ? source.constScanLine(source.height() - 1)
                                       : source.constBits()};
  const int strides[1] = {bottomUp ? -rowBytes : rowBytes};
  sws_scale(sws_, planes, strides, 0, sourceHeight, frame->data, frame->linesize);
}
