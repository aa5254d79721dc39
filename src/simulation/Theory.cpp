// The theory's predictions joined: the wavelengths of the periodic exciters,
// the lines of the three kinds of prediction and their legend.

#include "Theory.h"

#include <algorithm>

#include "ObjectKinds.h"
#include "TheoryGeometry.h"
#include "UserTexts.h"

const char* TheoryKindKey(tTheoryKind kind) {
  switch (kind) {
    case tTheoryKind::Nodal:
      return "nodal";
    case tTheoryKind::Maximum:
      return "maximum";
    case tTheoryKind::Minimum:
      return "minimum";
    case tTheoryKind::Ray:
      return "ray";
    case tTheoryKind::Focus:
      return "focus";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

void AddLegendLine(const std::u16string& line, tTheoryPart& part) {
  // The search covers this one part and keeps the order of first appearance; PredictTheory appends
  // the parts' legends to each other without repeating it.
  if (std::find(part.Legend.begin(), part.Legend.end(), line) == part.Legend.end())
    part.Legend.push_back(line);
}

tTheory PredictTheory(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode) {
  tTheory theory;
  if (!HasValidTankSize(tank)) return theory;
  for (size_t i = 0; i < objects.size(); ++i) {
    const tObjects& object = objects[i];
    if (!TakesPart(object)) continue;
    // The stored index is the object's place in the table, so it stays right although skipped
    // objects leave gaps.
    if (const std::optional<double> lambda = ExciterWavelengthUnits(tank, object, mode))
      theory.Wavelengths.push_back({static_cast<int32_t>(i), *lambda});
  }
  // The braces evaluate the four predictions from left to right, which fixes the order of lines
  // and legend; the list's elements are const, so their contents are copied out.
  for (const tTheoryPart& part :
       {PredictNodalLines(tank, objects, mode), PredictSlits(tank, objects, mode),
        PredictRays(tank, objects, mode), PredictMirrors(tank, objects)}) {
    theory.Lines.insert(theory.Lines.end(), part.Lines.begin(), part.Lines.end());
    theory.Legend.insert(theory.Legend.end(), part.Legend.begin(), part.Legend.end());
  }
  // A legend without any line would explain nothing, so it goes; the wavelengths stay.
  if (theory.Lines.empty()) {
    theory.Legend.clear();
  } else if (mode == tPhysicsMode::Classic) {
    theory.Legend.push_back(
        tText(VELMORA_TEXT("Theory", "Klassisch: Wellen dispersiv, Linien nur ungefähr")).Shown());
  }
  return theory;
}
