/*
 * Builds JSON and CSV by appending to strings. Small helpers turn single values into JSON text,
 * tJsonObject joins them into the tank, scene and object records, and ProjectJson puts those
 * together, while TheoryJson appends its entries directly. The CSV functions share one loop, Csv,
 * and differ only in the function that supplies a cell's value. Texts from the project pass
 * through JsonString, which escapes them; keys are inserted as they stand. No state is kept
 * between calls.
 */
#include "TextOutput.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ExciterSignal.h"
#include "Intensity.h"
#include "TarvoStrings.h"

namespace {

// Integer fields of different widths widen to int64_t here, so a byte comes out as digits and not
// as a character.
std::string Number(int64_t v) { return std::to_string(v); }
std::string Boolean(bool v) { return v ? "true" : "false"; }

// JSON has no NaN or infinity; such values are written as strings.
std::string JsonFloat(float v) {
  // The type of such a field therefore depends on its value: a reader must accept a number or a
  // string.
  return std::isfinite(v) ? FloatText(v) : "\"" + FloatText(v) + "\"";
}

std::string JsonVector(const tVector2f& v) {
  return "{\"x\":" + JsonFloat(v.x) + ",\"y\":" + JsonFloat(v.y) + "}";
}

// Builds one JSON object field by field.
class tJsonObject {
 public:
  // `name` and `json` go in unescaped, so the name must be plain text and `json` a finished JSON
  // value. Fields appear in the order of the calls. An empty text_ marks the first field, which
  // opens the brace; later ones add a comma: a = 1, then b = 2, leaves {"a":1,"b":2 with the brace
  // still open.
  tJsonObject& Field(const char* name, const std::string& json) {
    text_ += (text_.empty() ? "{" : ",");
    text_ += "\"";
    text_ += name;
    text_ += "\":" + json;
    return *this;
  }
  // The closing brace goes only into the returned copy; text_ stays open.
  std::string Text() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

std::string TankJson(const tRippleTank& t) {
  return tJsonObject()
      .Field("SizeX", Number(t.SizeX))
      .Field("SizeY", Number(t.SizeY))
      .Field("Fluidity", JsonFloat(t.Fluidity))
      .Field("Paused", Boolean(t.Paused))
      .Field("BorderDamping", Boolean(t.BorderDamping))
      .Field("BorderDampingFactor", JsonFloat(t.BorderDampingFactor))
      .Field("BorderWidth", Number(t.BorderWidth))
      .Field("Speed", Number(t.Speed))
      .Field("Mode2D", Boolean(t.Mode2D))
      .Text();
}

std::string SceneJson(const tScene& s) {
  return tJsonObject()
      .Field("RenderEnvironment", Boolean(s.RenderEnvironment))
      .Field("WaterGrid", Boolean(s.WaterGrid))
      .Field("WaterAlpha", Number(s.WaterAlpha))
      .Field("Contrast", Number(s.Contrast))
      .Field("ColorScheme", JsonString(s.ColorScheme))
      .Field("KeepWaterFillMode", Boolean(s.KeepWaterFillMode))
      .Field("SceneReserved", JsonFloat(s.SceneReserved))
      .Field("SceneReservedText", JsonString(s.SceneReservedText))
      .Field("BackgroundRed", Number(s.BackgroundRed))
      .Field("BackgroundGreen", Number(s.BackgroundGreen))
      .Field("BackgroundBlue", Number(s.BackgroundBlue))
      .Field("BackgroundMode", Number(s.BackgroundMode))
      .Text();
}

// Boolean bytes of an object are written as the numbers they hold, since a
// file may hold values other than 0 and 1.
std::string ObjectJson(const tObjects& o) {
  return tJsonObject()
      .Field("ObjectModel", JsonString(o.ObjectModel))
      .Field("Category", JsonString(o.Category))
      .Field("Name", JsonString(o.Name))
      .Field("Position1", JsonVector(o.Position1))
      .Field("Position2", JsonVector(o.Position2))
      .Field("Position3", JsonVector(o.Position3))
      .Field("Position4", JsonVector(o.Position4))
      .Field("Position5", JsonVector(o.Position5))
      .Field("Width", Number(o.Width))
      .Field("Amplitude", Number(o.Amplitude))
      .Field("Frequency", Number(o.Frequency))
      .Field("InitPhase", Number(o.InitPhase))
      .Field("CurrentAngle", Number(o.CurrentAngle))
      .Field("DropRandom", Number(o.DropRandom))
      .Field("DropProbability", Number(o.DropProbability))
      .Field("Enabled", Number(o.Enabled))
      .Field("Custom1Integer", Number(o.Custom1Integer))
      .Field("Custom2Integer", Number(o.Custom2Integer))
      .Field("Custom3Integer", Number(o.Custom3Integer))
      .Field("Custom1Single", JsonFloat(o.Custom1Single))
      .Field("Custom2Single", JsonFloat(o.Custom2Single))
      .Field("Custom3Single", JsonFloat(o.Custom3Single))
      .Field("LastTimer", Number(o.LastTimer))
      .Text();
}

template <typename T>
std::string CellText(T value) {
  // Integers must not go through FloatText: as a float, 16777217 would become 16777216. The test
  // is for exactly float, so a double would get std::to_string's six decimals.
  if constexpr (std::is_same_v<T, float>) {
    return FloatText(value);
  } else {
    return std::to_string(value);
  }
}

// SizeY lines of SizeX values value(x, y).
template <typename F>
std::string Csv(const tRippleTank& tank, F value) {
  std::string out;
  // y is the outer loop although it is the second argument of value, so that a line holds one y.
  // With SizeX 3 and SizeY 2 the text is two lines of three values, and the last line ends with a
  // newline too.
  for (int32_t y = 0; y < tank.SizeY; ++y) {
    for (int32_t x = 0; x < tank.SizeX; ++x) {
      if (x > 0) out += ',';
      out += CellText(value(x, y));
    }
    out += '\n';
  }
  return out;
}

}  // namespace

std::string JsonString(const tString& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low = c >= 0xDC00 && c <= 0xDFFF;
    // Both halves of a surrogate pair must reach ToUtf8 together, as neither is a character alone:
    // D83D DE00 is the single character U+1F600. The bounds test comes first, so a high half at
    // the end of the text counts as lone.
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += ToUtf8(text.substr(i, 2));
      // Skips the low half just written; otherwise the next pass would escape it as a lone one.
      ++i;
    } else if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || high || low) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += ToUtf8(tString(1, c));
    }
  }
  return out + "\"";
}

std::string ProjectJson(const tProgramData& data) {
  std::string objects = "[";
  for (size_t i = 0; i < data.Objects.size(); ++i) {
    // The separator goes before each object but the first, so an empty table gives [].
    if (i > 0) objects += ",\n  ";
    objects += ObjectJson(data.Objects[i]);
  }
  objects += "]";
  return "{\"tank\":" + TankJson(*data.RippleTank) + ",\n\"scene\":" + SceneJson(data.Scene) +
         ",\n\"objects\":\n  " + objects + "}\n";
}

std::string GridCsv(const tRippleTank& tank, const tTankGrid<float>& grid) {
  // The lambda holds the grid by reference, which is enough because Csv calls it only before
  // returning. The grid must cover the tank's SizeX by SizeY cells.
  return Csv(tank, [&grid](int32_t x, int32_t y) { return grid[x][y]; });
}
std::string GridCsv(const tRippleTank& tank, const tTankGrid<int32_t>& grid) {
  return Csv(tank, [&grid](int32_t x, int32_t y) { return grid[x][y]; });
}
std::string IntensityCsv(const tRippleTank& tank) {
  return Csv(tank, [&tank](int32_t x, int32_t y) { return RootMeanSquareHeight(tank, x, y); });
}

namespace {

// The shortest text that reads back as the same double; JSON has no form
// for values that are not finite.
std::string JsonNumber(double value) { return std::isfinite(value) ? DoubleText(value) : "null"; }

// The signal's key in the JSON, the same in every language.
const char* SignalKey(tExciterSignal signal) {
  switch (signal) {
    case tExciterSignal::Pulse:
      return "pulse";
    case tExciterSignal::Packet:
      return "packet";
    case tExciterSignal::Continuous:
      break;
  }
  // Reached by Continuous through its break, and by a value outside the enumeration, so a key is
  // returned in each case.
  return "continuous";
}

// Points are bare pairs here, unlike the objects with x and y keys that JsonVector writes.
std::string PointsJson(const std::vector<tVector2f>& points) {
  std::string text = "[";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) text += ",";
    text += "[" + FloatText(points[i].x) + "," + FloatText(points[i].y) + "]";
  }
  return text + "]";
}

}  // namespace

std::string TheoryJson(const tTheory& theory, const tObjectTable& objects) {
  std::string wavelengths = "[";
  for (size_t i = 0; i < theory.Wavelengths.size(); ++i) {
    const tTheoryWavelength& w = theory.Wavelengths[i];
    // A negative index turns into a huge size_t, so the one comparison with objects.size() catches
    // it as well as an index past the end. Such an entry is still written, with its index
    // unchanged, an empty name and the signal "continuous".
    const auto index = static_cast<size_t>(w.Object);
    const tString name = index < objects.size() ? objects[index].Name : tString();
    if (i > 0) wavelengths += ",\n  ";
    const tExciterSignal signal =
        index < objects.size() ? SignalOf(objects[index]) : tExciterSignal::Continuous;
    wavelengths += "{\"object\":" + std::to_string(w.Object) + ",\"name\":" + JsonString(name) +
                   ",\"wavelength\":" + JsonNumber(w.Wavelength) + ",\"signal\":\"" +
                   SignalKey(signal) + "\"}";
  }
  std::string lines = "[";
  for (size_t i = 0; i < theory.Lines.size(); ++i) {
    const tTheoryLine& line = theory.Lines[i];
    if (i > 0) lines += ",\n  ";
    lines += "{\"kind\":\"" + std::string(TheoryKindKey(line.Kind)) +
             "\",\"m\":" + std::to_string(line.M) + ",\"label\":" + JsonString(line.Label) +
             ",\"points\":" + PointsJson(line.Points) + "}";
  }
  // Both arrays were opened with their bracket before the loops and are closed only here, so
  // without entries they read [].
  return "{\"wavelengths\":\n  " + wavelengths + "],\n\"lines\":\n  " + lines + "]}\n";
}
