#pragma once
// A hand-made scene for the theory's tests: a tank of `n` cells per side
// (on 100 cells a tank unit is a cell) with the objects' wall and prism maps
// built, and the lines of one kind among the predictions. Header only.

#include <memory>
#include <vector>

#include "RasterCanvas.h"
#include "TankFixture.h"
#include "Theory.h"
#include "UTarvoRippleTankProcedures.h"

struct tTheoryScene {
  explicit tTheoryScene(int n = 100) : tank(MakeTank(n)) {}
  std::unique_ptr<tRippleTank> tank;
  tObjectTable objects;
  void Build() {
    tRasterCanvas raster;
    BuildWallMap(*tank, objects, raster);
    BuildPrismMap(*tank, objects, raster);
  }
};

inline std::vector<tTheoryLine> LinesOf(const tTheory& theory, tTheoryKind kind) {
  std::vector<tTheoryLine> lines;
  for (const tTheoryLine& line : theory.Lines)
    if (line.Kind == kind) lines.push_back(line);
  return lines;
}
