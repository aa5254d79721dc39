#include "HeadlessPictures.h"

#include <QBuffer>

#include "ImageCanvas.h"
#include "ObjectKinds.h"
#include "TarvoStrings.h"
#include "TextOutput.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

bool IsEnabledScreen(const tObjects& o) { return KindOf(o) == tObjectKind::Screen && TakesPart(o); }

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

tBytes PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return tBytes(bytes.begin(), bytes.end());
}

std::optional<tBytes> ScreenGraphPng(const tProgramData& data, int32_t width, int32_t height) {
  for (size_t i = 0; i < data.Objects.size(); ++i) {
    if (!IsEnabledScreen(data.Objects[i])) continue;
    const tTopViewColors light = TopViewColors(false);
    const tScreenGraphColors colors{RGB(255, 255, 255), RGB(128, 128, 128), RGB(255, 0, 0),
                                    light.colorGridLine};
    tImageCanvas image(width, height);
    DrawScreenGraph(*data.RippleTank, data.Objects, static_cast<int32_t>(i), image,
                    data.Objects[i].Custom1Single, colors);
    return PngBytes(image.Image());
  }
  return std::nullopt;
}

tBytes TopViewPng(const tProgramData& data, int32_t size, bool dark) {
  tImageCanvas image(size, size);
  tTopViewColors colors{};
  DrawVirtualTank(image, *data.RippleTank, data.Objects, dark, true, tTopViewFilters{}, colors);
  return PngBytes(image.Image());
}

std::string ScreenCsv(const tProgramData& data) {
  std::string out;
  for (size_t i = 0; i < data.Objects.size(); ++i) {
    if (!IsEnabledScreen(data.Objects[i])) continue;
    out += CsvField(ToUtf8(data.Objects[i].Name));
    for (float sample : SampleScreen(*data.RippleTank, data.Objects, static_cast<int32_t>(i)))
      out += "," + FloatText(sample);
    out += "\n";
  }
  return out;
}
