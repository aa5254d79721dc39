// The constructors of every kind. Each appends one record that starts all zero,
// sets its family, kind and name, marks the unused position slots and fills
// the fields of its kind. Arguments are not checked.

#include "ObjectKinds.h"
#include "UTarvoObjectProcedures.h"

namespace {

// The returned reference holds only until the next append, which may move the table. For the same
// reason `name` must not refer to a string inside the table, as it is read after the append.
tObjects& AppendObject(tObjectTable& objects, tObjectKind kind, const tString& name, bool enabled) {
  tObjects& object = objects.emplace_back();
  // Family and category both come from `kind`, so a new record cannot carry a family that
  // contradicts its category. KindOf and FamilyOf read these two strings back.
  object.ObjectModel = FamilyName(FamilyOfKind(kind));
  object.Category = CategoryName(kind);
  object.Name = name;
  // Marking the five slots here means a constructor writes only the ones its kind uses. Leaving
  // them at zero would make an unused slot look like the tank point (0, 0).
  const tVector2f unset{UnsetPosition, UnsetPosition};
  object.Position1 = object.Position2 = object.Position3 = object.Position4 = object.Position5 =
      unset;
  // Exactly 1, because TakesPart compares with 1 and not merely with non-zero.
  object.Enabled = enabled ? 1 : 0;
  return object;
}

// The common part of the four plain walls, which differ only in their kind. Custom3Integer, the
// edge, keeps its zero; DuplicateObject copies it afterwards for that reason.
void AddWall(tObjectTable& objects, tObjectKind kind, const tString& name, int32_t barrier,
             int32_t gap, float x1, float y1, float x2, float y2, bool enabled) {
  tObjects& wall = AppendObject(objects, kind, name, enabled);
  wall.Position1 = {x1, y1};
  wall.Position2 = {x2, y2};
  // These two fields mean something else in other kinds: a point or line exciter keeps its signal
  // and packet periods here, a slit plate its number of slits.
  wall.Custom1Integer = barrier;
  wall.Custom2Integer = gap;
}

// A prism stores its speed in Amplitude, the field that holds the wave's strength in exciters.
// Code that reads Amplitude has to know the kind first.
tObjects& AppendPrism(tObjectTable& objects, tObjectKind kind, const tString& name, int32_t speed,
                      bool enabled) {
  tObjects& prism = AppendObject(objects, kind, name, enabled);
  prism.Amplitude = speed;
  return prism;
}

}  // namespace

// Custom1Integer stays 0, the continuous wave, and Custom2Single stays 0, for which MachNumber
// gives nothing. A caller that wants a pulse or a motion sets those fields after the call, as
// AppendCopy does.
void AddSingleExciter(tObjectTable& objects, const tString& name, int32_t width, int32_t amplitude,
                      float x, float y, int32_t frequency, int32_t phase, bool enabled) {
  tObjects& exciter = AppendObject(objects, tObjectKind::SingleExciter, name, enabled);
  exciter.Position1 = exciter.CurrentPosition = {x, y};  // a moving one starts here
  exciter.Width = width;
  exciter.Amplitude = amplitude;
  exciter.Frequency = frequency;
  // The running angle starts at the initial phase, so a phase of 90 takes effect from the first
  // step.
  exciter.InitPhase = exciter.CurrentAngle = phase;
}

// Position1 and Position2 are the ends of the line. CurrentPosition is not set here and stays
// zero, unlike the point exciter's.
void AddParallelExciter(tObjectTable& objects, const tString& name, int32_t width,
                        int32_t amplitude, float x1, float y1, float x2, float y2,
                        int32_t frequency, int32_t phase, bool enabled) {
  tObjects& exciter = AppendObject(objects, tObjectKind::ParallelExciter, name, enabled);
  exciter.Position1 = {x1, y1};
  exciter.Position2 = {x2, y2};
  exciter.Width = width;
  exciter.Amplitude = amplitude;
  exciter.Frequency = frequency;
  exciter.InitPhase = exciter.CurrentAngle = phase;
}

// Position1 and Position2 bound the rain; they are stored as given, not sorted.
void AddRandomExciter(tObjectTable& objects, const tString& name, int32_t width, int32_t amplitude,
                      float x1, float y1, float x2, float y2, int32_t frequency, bool dropRandom,
                      int32_t dropProbability, bool enabled) {
  tObjects& rain = AppendObject(objects, tObjectKind::RandomExciter, name, enabled);
  rain.Position1 = {x1, y1};
  rain.Position2 = {x2, y2};
  rain.Width = width;
  rain.Amplitude = amplitude;
  rain.Frequency = frequency;
  rain.CurrentAngle = 0;
  // Stored as 0 or 1, the only values that DropsByTimer and DropsAtRandom recognise.
  rain.DropRandom = dropRandom ? 1 : 0;
  rain.DropProbability = dropProbability;
}

// Like the rain but with a single point, so Position2 keeps the unset mark.
void AddDropExciter(tObjectTable& objects, const tString& name, int32_t width, int32_t amplitude,
                    float x, float y, int32_t frequency, bool dropRandom, int32_t dropProbability,
                    bool enabled) {
  tObjects& drop = AppendObject(objects, tObjectKind::DropExciter, name, enabled);
  drop.Position1 = {x, y};
  drop.Width = width;
  drop.Amplitude = amplitude;
  drop.Frequency = frequency;
  drop.CurrentAngle = 0;
  drop.DropRandom = dropRandom ? 1 : 0;
  drop.DropProbability = dropProbability;
}

// Barrier comes before gap, and both are int32_t, so swapped arguments compile without a word.
void AddLinearWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                   float x1, float y1, float x2, float y2, bool enabled) {
  AddWall(objects, tObjectKind::LinearWall, name, barrier, gap, x1, y1, x2, y2, enabled);
}

void AddRectangleWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                      float x1, float y1, float x2, float y2, bool enabled) {
  AddWall(objects, tObjectKind::RectangleWall, name, barrier, gap, x1, y1, x2, y2, enabled);
}

// The points are opposite corners of the box around the circle. Nothing here makes that box
// square; AddDefaultCircleWall does so by adding the same side to both coordinates.
void AddCircleWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                   float x1, float y1, float x2, float y2, bool enabled) {
  AddWall(objects, tObjectKind::CircleWall, name, barrier, gap, x1, y1, x2, y2, enabled);
}

void AddEllipseWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                    float x1, float y1, float x2, float y2, bool enabled) {
  AddWall(objects, tObjectKind::EllipseWall, name, barrier, gap, x1, y1, x2, y2, enabled);
}

// Corners keep the order they are given in. Position4 and Position5 stay unset; PrismCorners tells
// readers how many slots count.
void Add3SidedPrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                    float x1, float y1, float x2, float y2, float x3, float y3) {
  tObjects& prism = AppendPrism(objects, tObjectKind::Prism3, name, speed, enabled);
  prism.Position1 = {x1, y1};
  prism.Position2 = {x2, y2};
  prism.Position3 = {x3, y3};
}

void Add4SidedPrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                    float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                    float y4) {
  tObjects& prism = AppendPrism(objects, tObjectKind::Prism4, name, speed, enabled);
  prism.Position1 = {x1, y1};
  prism.Position2 = {x2, y2};
  prism.Position3 = {x3, y3};
  prism.Position4 = {x4, y4};
}

// The one kind that fills all five position slots; a prism with more corners would need a wider
// record.
void Add5SidedPrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                    float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float x5, float y5) {
  tObjects& prism = AppendPrism(objects, tObjectKind::Prism5, name, speed, enabled);
  prism.Position1 = {x1, y1};
  prism.Position2 = {x2, y2};
  prism.Position3 = {x3, y3};
  prism.Position4 = {x4, y4};
  prism.Position5 = {x5, y5};
}

// Only two positions are set, the corners of the ellipse's box, and PrismCorners gives 0 for this
// kind.
void AddEllipsePrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                     float x1, float y1, float x2, float y2) {
  tObjects& prism = AppendPrism(objects, tObjectKind::EllipsePrism, name, speed, enabled);
  prism.Position1 = {x1, y1};
  prism.Position2 = {x2, y2};
}

// `enabled` stands before the coordinates here but last for mirrors, walls and plates. As bool and
// float convert into each other silently, a mixed-up call still compiles.
void AddScreen(tObjectTable& objects, const tString& name, bool enabled, float x1, float y1,
               float x2, float y2, float stretchFactor) {
  tObjects& screen = AppendObject(objects, tObjectKind::Screen, name, enabled);
  screen.Position1 = {x1, y1};
  screen.Position2 = {x2, y2};
  screen.Custom1Single = stretchFactor;
}

// The first point is the vertex, the second the focus. The values are stored as given; the limits
// on focal length and aperture apply only when MirrorShapeOf reads them.
void AddParabolicMirror(tObjectTable& objects, const tString& name, float x1, float y1, float x2,
                        float y2, float aperture, bool enabled) {
  tObjects& mirror = AppendObject(objects, tObjectKind::ParabolicMirror, name, enabled);
  mirror.Position1 = {x1, y1};
  mirror.Position2 = {x2, y2};
  mirror.Custom1Single = aperture;
}

// The plate belongs to the wall family but has no barrier or gap: Custom1Integer is its slit
// count, Custom1Single the slit width and Custom2Single the spacing.
void AddSlitPlate(tObjectTable& objects, const tString& name, int32_t slits, float width,
                  float spacing, float x1, float y1, float x2, float y2, bool enabled) {
  tObjects& plate = AppendObject(objects, tObjectKind::SlitPlate, name, enabled);
  plate.Position1 = {x1, y1};
  plate.Position2 = {x2, y2};
  plate.Custom1Integer = slits;
  plate.Custom1Single = width;
  plate.Custom2Single = spacing;
}
