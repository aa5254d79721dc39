// Duplicating and deleting an object of the table.

#include "UTarvoObjectProcedures.h"

namespace {

// The signal and the packet's periods (ExciterSignal.h) are part of what the
// user made; the copy's pulse is armed, as every new object's.
void CopySignal(tObjects& copy, const tObjects& o) {
  copy.Custom1Integer = o.Custom1Integer;
  copy.Custom2Integer = o.Custom2Integer;
}

// Appends a copy of `o` of kind `kind` named `name` with the constructor of
// its kind, copying the fields the constructor takes.
void AppendCopy(tObjectTable& objects, const tObjects& o, tObjectKind kind, const tString& name) {
  const tVector2f p1 = o.Position1, p2 = o.Position2, p3 = o.Position3, p4 = o.Position4,
                  p5 = o.Position5;
  switch (kind) {
    case tObjectKind::SingleExciter:
      AddSingleExciter(objects, name, o.Width, o.Amplitude, p1.x, p1.y, o.Frequency, o.InitPhase,
                       true);
      // Its motion is part of what the user made.
      objects.back().Custom2Single = o.Custom2Single;
      objects.back().Custom3Single = o.Custom3Single;
      CopySignal(objects.back(), o);
      break;
    case tObjectKind::ParallelExciter:
      AddParallelExciter(objects, name, o.Width, o.Amplitude, p1.x, p1.y, p2.x, p2.y, o.Frequency,
                         o.InitPhase, true);
      CopySignal(objects.back(), o);
      break;
    case tObjectKind::RandomExciter:
      AddRandomExciter(objects, name, o.Width, o.Amplitude, p1.x, p1.y, p2.x, p2.y, o.Frequency,
                       o.DropRandom != 0, o.DropProbability, true);
      break;
    case tObjectKind::DropExciter:
      AddDropExciter(objects, name, o.Width, o.Amplitude, p1.x, p1.y, o.Frequency,
                     o.DropRandom != 0, o.DropProbability, true);
      break;
    case tObjectKind::LinearWall:
      AddLinearWall(objects, name, o.Custom1Integer, o.Custom2Integer, p1.x, p1.y, p2.x, p2.y,
                    true);
      break;
    case tObjectKind::RectangleWall:
      AddRectangleWall(objects, name, o.Custom1Integer, o.Custom2Integer, p1.x, p1.y, p2.x, p2.y,
                       true);
      break;
    case tObjectKind::CircleWall:
      AddCircleWall(objects, name, o.Custom1Integer, o.Custom2Integer, p1.x, p1.y, p2.x, p2.y,
                    true);
      break;
    case tObjectKind::EllipseWall:
      AddEllipseWall(objects, name, o.Custom1Integer, o.Custom2Integer, p1.x, p1.y, p2.x, p2.y,
                     true);
      break;
    case tObjectKind::Prism3:
      Add3SidedPrism(objects, name, o.Amplitude, true, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
      break;
    case tObjectKind::Prism4:
      Add4SidedPrism(objects, name, o.Amplitude, true, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x,
                     p4.y);
      break;
    case tObjectKind::Prism5:
      Add5SidedPrism(objects, name, o.Amplitude, true, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x,
                     p4.y, p5.x, p5.y);
      break;
    case tObjectKind::EllipsePrism:
      AddEllipsePrism(objects, name, o.Amplitude, true, p1.x, p1.y, p2.x, p2.y);
      break;
    case tObjectKind::Screen:
      AddScreen(objects, name, true, p1.x, p1.y, p2.x, p2.y, o.Custom1Single);
      break;
    case tObjectKind::ParabolicMirror:
      AddParabolicMirror(objects, name, p1.x, p1.y, p2.x, p2.y, o.Custom1Single, true);
      break;
    case tObjectKind::SlitPlate:
      AddSlitPlate(objects, name, o.Custom1Integer, o.Custom1Single, o.Custom2Single, p1.x, p1.y,
                   p2.x, p2.y, true);
      break;
    case tObjectKind::Unknown:
      break;
  }
}

}  // namespace

tString DuplicateObject(tObjectTable& objects, int32_t objectNr) {
  if (objectNr < 0 || objectNr >= static_cast<int32_t>(objects.size())) return {};
  const tObjects source = objects[objectNr];  // a copy: appending may move the table
  const tObjectKind kind = KindOf(source);
  if (kind == tObjectKind::Unknown) return {};
  const tString name = MakeUniqueObjectName(objects, DuplicateBaseName(source));
  AppendCopy(objects, source, kind, name);
  // A wall's edge is part of what the user made; the constructors start it reflecting.
  if (IsWallKind(kind)) objects.back().Custom3Integer = source.Custom3Integer;
  return name;
}

// Later objects move down by one: after deleting number 1 of four, the old number 2 is number 1.
// Object numbers, references and iterators held from before must be looked up again.
bool DeleteObject(tObjectTable& objects, int32_t objectNr) {
  if (objectNr < 0 || objectNr >= static_cast<int32_t>(objects.size())) return false;
  objects.erase(objects.begin() + objectNr);
  return true;
}
