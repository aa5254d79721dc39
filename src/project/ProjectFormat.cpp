// The project file format: parsing and serialising whole projects.

#include <cstring>

#include "ProjectReader.h"
#include "UTarvoDiskProcedures.h"
#include "UserTexts.h"

namespace {

// The smallest object record: 94 bytes of numbers and three empty strings.
constexpr size_t MinimumObjectRecord = 94 + 3 * 4;

// The format has no tags, so the order of the reads is the format: it has to match the tank part
// of SerializeProject field by field, 27 bytes in all.
tTankBlock ReadRippleTank(tProjectReader& reader) {
  tTankBlock tank;
  tank.SizeX = reader.ReadProjectInteger("SizeX");
  tank.SizeY = reader.ReadProjectInteger("SizeY");
  tank.Fluidity = reader.ReadProjectSingle("Fluidity");
  tank.Paused = reader.ReadProjectByte("Paused");
  // Reduced to true or false, so a stored 5 is saved again as 1, whereas Paused and Mode2D keep
  // the byte as read.
  tank.BorderDamping = reader.ReadProjectByte("BorderDamping") != 0;
  tank.BorderDampingFactor = reader.ReadProjectSingle("BorderDampingFactor");
  tank.BorderWidth = reader.ReadProjectInteger("BorderWidth");
  tank.Speed = reader.ReadProjectInteger("Speed");
  tank.Mode2D = reader.ReadProjectByte("Mode2D");
  // The grids hold square tanks of up to 500 cells per side.
  if (tank.SizeX != tank.SizeY || tank.SizeX < 1 || tank.SizeX > MaxGridSize) {
    // The text spells out 500 while the check uses MaxGridSize, so the two have to change
    // together. Tanks of 120 × 80 or 0 × 0 cells end up here.
    reader.Fail(tText(VELMORA_TEXT("ProjectFiles",
                                   "Die Wellenwanne hat %1 × %2 Zellen; unterstützt werden "
                                   "quadratische Wannen mit 1 bis 500 Zellen je Seite."),
                      {tText::Verbatim(std::to_string(tank.SizeX)),
                       tText::Verbatim(std::to_string(tank.SizeY))})
                    .ShownUtf8());
  }
  return tank;
}

tScene ReadScene(tProjectReader& reader) {
  tScene scene;
  // Read although ApplySceneSettings ignores it: leaving it out would shift every later field by
  // one byte.
  scene.RenderEnvironment = reader.ReadProjectByte("RenderEnvironment") != 0;
  scene.WaterGrid = reader.ReadProjectByte("WaterGrid") != 0;
  scene.WaterAlpha = reader.ReadProjectInteger("WaterAlpha");
  scene.Contrast = reader.ReadProjectInteger("Contrast");
  scene.ColorScheme = reader.ReadProjectString("ColorScheme");
  scene.KeepWaterFillMode = reader.ReadProjectByte("KeepWaterFillMode") != 0;
  scene.SceneReserved = reader.ReadProjectSingle("SceneReserved");
  scene.SceneReservedText = reader.ReadProjectString("SceneReservedText");
  scene.BackgroundRed = reader.ReadProjectInteger("BackgroundRed");
  scene.BackgroundGreen = reader.ReadProjectInteger("BackgroundGreen");
  scene.BackgroundBlue = reader.ReadProjectInteger("BackgroundBlue");
  scene.BackgroundMode = reader.ReadProjectInteger("BackgroundMode");
  return scene;
}

// Mirrors WriteObject. After the three strings come 94 bytes: 40 for the positions, 20 for Width
// to CurrentAngle, 6 for DropRandom to Enabled, 24 for the six Custom fields and 4 for LastTimer.
// A new field changes both functions and MinimumObjectRecord.
tObjects ReadObject(tProjectReader& reader) {
  tObjects o;
  o.ObjectModel = reader.ReadProjectString("ObjectModel");
  o.Category = reader.ReadProjectString("Category");
  o.Name = reader.ReadProjectString("Name");
  o.Position1 = reader.ReadProjectVector("Position1");
  o.Position2 = reader.ReadProjectVector("Position2");
  o.Position3 = reader.ReadProjectVector("Position3");
  o.Position4 = reader.ReadProjectVector("Position4");
  o.Position5 = reader.ReadProjectVector("Position5");
  o.Width = reader.ReadProjectInteger("Width");
  o.Amplitude = reader.ReadProjectInteger("Amplitude");
  o.Frequency = reader.ReadProjectInteger("Frequency");
  o.InitPhase = reader.ReadProjectInteger("InitPhase");
  o.CurrentAngle = reader.ReadProjectInteger("CurrentAngle");
  o.DropRandom = reader.ReadProjectByte("DropRandom");
  o.DropProbability = reader.ReadProjectInteger("DropProbability");
  o.Enabled = reader.ReadProjectByte("Enabled");
  o.Custom1Integer = reader.ReadProjectInteger("Custom1Integer");
  o.Custom2Integer = reader.ReadProjectInteger("Custom2Integer");
  o.Custom3Integer = reader.ReadProjectInteger("Custom3Integer");
  o.Custom1Single = reader.ReadProjectSingle("Custom1Single");
  o.Custom2Single = reader.ReadProjectSingle("Custom2Single");
  o.Custom3Single = reader.ReadProjectSingle("Custom3Single");
  o.LastTimer = reader.ReadProjectCardinal("LastTimer");
  return o;
}

tObjectTable ReadObjects(tProjectReader& reader) {
  const int32_t count = reader.ReadProjectInteger("Objektanzahl");
  const tText shownCount = tText::Verbatim(std::to_string(count));
  // Checked before the cast below, which would turn -1 into a huge number and produce the wrong
  // message.
  if (count < 0)
    reader.Fail(
        tText(VELMORA_TEXT("ProjectFiles", "Die Objektanzahl %1 ist negativ."), {shownCount})
            .ShownUtf8());
  // Keeps a damaged count from reserving memory for objects the file cannot hold. A record takes
  // at least 106 bytes, so with 1060 bytes left 10 objects pass and 11 are refused.
  if (static_cast<uint64_t>(count) > reader.Remaining() / MinimumObjectRecord) {
    reader.Fail(tText(VELMORA_TEXT("ProjectFiles",
                                   "Die Objektanzahl %1 passt nicht zu den restlichen %2 Bytes "
                                   "der Datei."),
                      {shownCount, tText::Verbatim(std::to_string(reader.Remaining()))})
                    .ShownUtf8());
  }
  tObjectTable objects;
  objects.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) objects.push_back(ReadObject(reader));
  return objects;
}

// ---- Writing ----

class tProjectWriter {
 public:
  // Shifting writes the lowest byte first on every machine: 0x01020304 becomes 04 03 02 01.
  void Cardinal(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // The cast keeps the two's complement bits, so -1 becomes four bytes FF.
  void Integer(int32_t v) { Cardinal(static_cast<uint32_t>(v)); }
  // Stores the bit pattern, not a rounded number: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
  void Single(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Cardinal(bits);
  }
  void Byte(uint8_t v) { bytes.push_back(v); }
  void Boolean(bool v) { bytes.push_back(v ? 1 : 0); }
  void Vector(const tVector2f& v) {
    Single(v.x);
    Single(v.y);
  }
  // The length counts UTF-16 units, not bytes, and no terminator follows: "Wand" is the number 4
  // and then 8 bytes. An empty string still takes the 4 bytes of its length.
  void String(const tString& s) {
    Integer(static_cast<int32_t>(s.size()));
    for (char16_t c : s) {
      bytes.push_back(static_cast<uint8_t>(c & 0xFF));
      bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
  }
  tBytes bytes;
};

void WriteObject(tProjectWriter& w, const tObjects& o) {
  w.String(o.ObjectModel);
  w.String(o.Category);
  w.String(o.Name);
  // Unset positions are written too, so the numeric part of a record has the same size for every
  // object.
  for (const tVector2f* p : {&o.Position1, &o.Position2, &o.Position3, &o.Position4, &o.Position5})
    w.Vector(*p);
  w.Integer(o.Width);
  w.Integer(o.Amplitude);
  w.Integer(o.Frequency);
  w.Integer(o.InitPhase);
  w.Integer(o.CurrentAngle);
  w.Byte(o.DropRandom);  // object bytes are carried as they are
  w.Integer(o.DropProbability);
  w.Byte(o.Enabled);
  w.Integer(o.Custom1Integer);
  w.Integer(o.Custom2Integer);
  w.Integer(o.Custom3Integer);
  w.Single(o.Custom1Single);
  w.Single(o.Custom2Single);
  w.Single(o.Custom3Single);
  w.Cardinal(o.LastTimer);
}

}  // namespace

// The parts are read strictly one after another, because strings of varying length leave no fixed
// offsets. `end` may be null; otherwise it receives the position behind the last object, and bytes
// after that are not looked at here.
tProjectData ParseProject(const tBytes& bytes, const std::string& sourceName, size_t* end) {
  tProjectReader reader(bytes, sourceName);
  tProjectData project;
  project.HeaderWord = reader.ReadProjectCardinal("Kopfwort");
  project.Tank = ReadRippleTank(reader);
  project.Scene = ReadScene(reader);
  project.Objects = ReadObjects(reader);
  if (end) *end = reader.Position();
  return project;
}

// The counterpart of ParseProject, in the same field order. With empty strings and no objects the
// result is 74 bytes: 4 for the header word, 27 for the tank, 39 for the scene and 4 for the
// object count.
tBytes SerializeProject(const tProjectData& project) {
  tProjectWriter w;
  w.Cardinal(project.HeaderWord);
  const tTankBlock& t = project.Tank;
  w.Integer(t.SizeX);
  w.Integer(t.SizeY);
  w.Single(t.Fluidity);
  w.Byte(t.Paused);
  w.Boolean(t.BorderDamping);
  w.Single(t.BorderDampingFactor);
  w.Integer(t.BorderWidth);
  w.Integer(t.Speed);
  w.Byte(t.Mode2D);
  const tScene& s = project.Scene;
  w.Boolean(s.RenderEnvironment);
  w.Boolean(s.WaterGrid);
  w.Integer(s.WaterAlpha);
  w.Integer(s.Contrast);
  w.String(s.ColorScheme);
  w.Boolean(s.KeepWaterFillMode);
  w.Single(s.SceneReserved);
  w.String(s.SceneReservedText);
  w.Integer(s.BackgroundRed);
  w.Integer(s.BackgroundGreen);
  w.Integer(s.BackgroundBlue);
  w.Integer(s.BackgroundMode);
  // The count has to precede the objects, since ReadObjects takes from it how many records to
  // read.
  w.Integer(static_cast<int32_t>(project.Objects.size()));
  for (const tObjects& o : project.Objects) WriteObject(w, o);
  // bytes is a member and not a local variable, so without the move the whole buffer would be
  // copied.
  return std::move(w.bytes);
}

// Takes a copy of the current state for SaveProject and leaves the program's data unchanged. The
// header word is always the constant, not the one of the file that was opened.
tProjectData CaptureProject(const tProgramData& data) {
  const tRippleTank& tank = *data.RippleTank;
  tProjectData project;
  project.HeaderWord = ProjectHeaderWord;
  project.Tank.Settings() = tank.Settings();
  // Paused and Mode2D are bytes in the file block, so they are converted one by one beside the
  // shared Settings().
  project.Tank.Paused = tank.Paused ? 1 : 0;
  project.Tank.Mode2D = tank.Mode2D ? 1 : 0;
  project.Scene = data.Scene;
  project.Objects = data.Objects;
  return project;
}
