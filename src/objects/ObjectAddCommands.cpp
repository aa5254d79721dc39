// The add commands: unique name, random defaults, constructor. Random
// coordinates are whole numbers 0..99, drawn in the order x1, y1, x2, y2.

#include <array>

#include "UTarvoObjectProcedures.h"

namespace {

// Each call advances the generator by one draw, so the number and order of calls decide what later
// objects get.
float RandomCoordinate(tRandomGenerator& random) { return static_cast<float>(random.Random(100)); }

struct tTwoPoints {
  float x1, y1, x2, y2;
};

// The draws are separate statements because C++ leaves the evaluation order of function arguments
// open; written inside a call, x and y could swap between compilers.
tTwoPoints RandomTwoPoints(tRandomGenerator& random) {
  tTwoPoints p{};
  p.x1 = RandomCoordinate(random);
  p.y1 = RandomCoordinate(random);
  p.x2 = RandomCoordinate(random);
  p.y2 = RandomCoordinate(random);
  return p;
}

}  // namespace

// The name is made before the record is appended, so the search for a free name does not meet the
// new object itself. It is returned for the caller to find the object by.
tString AddDefaultSingleExciter(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::SingleExciter));
  const float x = RandomCoordinate(random);
  const float y = RandomCoordinate(random);
  // Width 0, amplitude 50, then after the point frequency 40 and phase 0.
  AddSingleExciter(objects, name, 0, 50, x, y, 40, 0, true);
  return name;
}

tString AddDefaultParallelExciter(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::ParallelExciter));
  const tTwoPoints p = RandomTwoPoints(random);
  // The two ends are drawn independently, so they may coincide or run in either direction.
  AddParallelExciter(objects, name, 0, 20, p.x1, p.y1, p.x2, p.y2, 40, 0, true);
  return name;
}

tString AddDefaultRandomExciter(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::RandomExciter));
  const tTwoPoints p = RandomTwoPoints(random);
  // Frequency 500 and a drop probability of 20. The true before the 20 sets DropRandom to 1, which
  // makes DropsAtRandom hold and DropsByTimer fail.
  AddRandomExciter(objects, name, 0, 50, p.x1, p.y1, p.x2, p.y2, 500, true, 20, true);
  return name;
}

tString AddDefaultDropExciter(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::DropExciter));
  const float x = RandomCoordinate(random);
  const float y = RandomCoordinate(random);
  // Takes one point, unlike the rain, so only two coordinates are drawn. It starts with width 1
  // and probability 10, also in random mode.
  AddDropExciter(objects, name, 1, 50, x, y, 1000, true, 10, true);
  return name;
}

tString AddDefaultLinearWall(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::LinearWall));
  const tTwoPoints p = RandomTwoPoints(random);
  // Barrier 10 and gap 0; the circle wall starts with the same pair, the rectangle and ellipse
  // walls with barrier 1.
  AddLinearWall(objects, name, 10, 0, p.x1, p.y1, p.x2, p.y2, true);
  return name;
}

tString AddDefaultRectangleWall(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::RectangleWall));
  const tTwoPoints p = RandomTwoPoints(random);
  // The second corner may lie left of or above the first, since nothing sorts the draws.
  AddRectangleWall(objects, name, 1, 0, p.x1, p.y1, p.x2, p.y2, true);
  return name;
}

// A square box of side c inside the tank: corner (a, b), c drawn again until
// the box fits (c = 0 always fits, so the loop ends).
tString AddDefaultCircleWall(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::CircleWall));
  const int32_t a = random.Random(100);
  const int32_t b = random.Random(100);
  int32_t c = 0;
  do {
    // Only the side is redrawn; the corner stays. With a = 70 and b = 40, a side of 31 gives 101
    // and is refused, 30 is taken. The number of draws therefore varies, and so does the
    // generator's state afterwards.
    c = random.Random(100);
  } while (a + c > 100 || b + c > 100);
  AddCircleWall(objects, name, 10, 0, static_cast<float>(a), static_cast<float>(b),
                static_cast<float>(a + c), static_cast<float>(b + c), true);
  return name;
}

tString AddDefaultEllipseWall(tObjectTable& objects, tRandomGenerator& random) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::EllipseWall));
  const tTwoPoints p = RandomTwoPoints(random);
  AddEllipseWall(objects, name, 1, 0, p.x1, p.y1, p.x2, p.y2, true);
  return name;
}

// The generator is unnamed because the shape is fixed. The parameter stays so that the function
// fits the pointer type in AddDefaultObject's table.
tString AddDefault3SidedPrism(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::Prism3));
  Add3SidedPrism(objects, name, 4, true, 50, 20, 20, 70, 80, 70);
  return name;
}

tString AddDefault4SidedPrism(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::Prism4));
  // The corners go round the square in order; taking them crosswise would make the outline cut
  // itself.
  Add4SidedPrism(objects, name, 4, true, 30, 30, 30, 70, 70, 70, 70, 30);
  return name;
}

tString AddDefault5SidedPrism(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::Prism5));
  // The first four corners are those of the 4-sided prism. The fifth, (50, 20), lies between the
  // last and the first and gives the square a peak.
  Add5SidedPrism(objects, name, 4, true, 30, 30, 30, 70, 70, 70, 70, 30, 50, 20);
  return name;
}

tString AddDefaultEllipsePrism(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::EllipsePrism));
  // The two points are opposite corners of a 40 by 40 box.
  AddEllipsePrism(objects, name, 4, true, 30, 30, 70, 70);
  return name;
}

tString AddDefaultScreen(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::Screen));
  AddScreen(objects, name, true, 0, 50, 100, 50, 1.0f);
  return name;
}

tString AddDefaultParabolicMirror(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::ParabolicMirror));
  // Vertex (80, 50) and focus (60, 50) give a focal length of 20 and a mirror open towards -x.
  // With aperture 60 its rims lie at (68.75, 20) and (68.75, 80).
  AddParabolicMirror(objects, name, 80, 50, 60, 50, 60, true);
  return name;
}

// A double slit across the tank at y = 30, as the lessons begin: two slits
// 6 units wide, 16 apart.
tString AddDefaultSlitPlate(tObjectTable& objects, tRandomGenerator&) {
  const tString name = MakeUniqueObjectName(objects, ShownBaseName(tObjectKind::SlitPlate));
  AddSlitPlate(objects, name, 2, 6.0f, 16.0f, 0, 30, 100, 30, true);
  return name;
}

tString AddDefaultObject(tObjectTable& objects, tObjectKind kind, tRandomGenerator& random) {
  using tAdd = tString (*)(tObjectTable&, tRandomGenerator&);
  struct tEntry {
    tObjectKind kind;
    tAdd add;
  };
  // Built once, on the first call. The size must match the rows: too few rows would leave entries
  // with a null function pointer. A kind without a row cannot be added through this function.
  static const std::array<tEntry, 15> commands{{
      {tObjectKind::SingleExciter, AddDefaultSingleExciter},
      {tObjectKind::ParallelExciter, AddDefaultParallelExciter},
      {tObjectKind::RandomExciter, AddDefaultRandomExciter},
      {tObjectKind::DropExciter, AddDefaultDropExciter},
      {tObjectKind::LinearWall, AddDefaultLinearWall},
      {tObjectKind::RectangleWall, AddDefaultRectangleWall},
      {tObjectKind::CircleWall, AddDefaultCircleWall},
      {tObjectKind::EllipseWall, AddDefaultEllipseWall},
      {tObjectKind::Prism3, AddDefault3SidedPrism},
      {tObjectKind::Prism4, AddDefault4SidedPrism},
      {tObjectKind::Prism5, AddDefault5SidedPrism},
      {tObjectKind::EllipsePrism, AddDefaultEllipsePrism},
      {tObjectKind::Screen, AddDefaultScreen},
      {tObjectKind::ParabolicMirror, AddDefaultParabolicMirror},
      {tObjectKind::SlitPlate, AddDefaultSlitPlate},
  }};
  for (const tEntry& entry : commands)
    if (kind == entry.kind) return entry.add(objects, random);
  // An empty name tells the caller that nothing was added.
  return {};
}

tString AddDefaultObject(tObjectTable& objects, const tString& category, tRandomGenerator& random) {
  // A category that no kind matches becomes Unknown, which has no row above, so the result is
  // empty and the table unchanged.
  return AddDefaultObject(objects, KindOfCategory(category), random);
}
