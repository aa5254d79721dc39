// The core's raster canvas against the painter canvas of the desktop: the
// wall and speed maps of every example and of the map tests' figures must be
// the same cell for cell, so that no field, recording or measurement changes
// with the canvas that drew its maps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ExampleProjects.h"
#include "ImageCanvas.h"
#include "RasterCanvas.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

// The cells of the active area where the two tanks' maps differ, as "x,y".
std::vector<std::string> DifferentCells(const tRippleTank& a, const tRippleTank& b) {
  std::vector<std::string> cells;
  for (int x = 0; x < a.SizeX; ++x)
    for (int y = 0; y < a.SizeY; ++y)
      if (a.WallMap[x][y] != b.WallMap[x][y] || a.SpeedMap[x][y] != b.SpeedMap[x][y])
        cells.push_back(std::to_string(x) + "," + std::to_string(y));
  return cells;
}

std::string Joined(const std::vector<std::string>& cells) {
  std::string text;
  for (const std::string& cell : cells) text += " (" + cell + ")";
  return text;
}

// Both maps of the objects on a fresh tank of n cells with the tank's settings, drawn on `raster`.
std::unique_ptr<tRippleTank> Maps(const tTankSettings& settings, int n, const tObjectTable& objects,
                                  tCanvas& raster) {
  auto tank = MakeTank(n);
  tank->Settings() = settings;
  tank->SizeX = tank->SizeY = n;
  BuildWallMap(*tank, objects, raster);
  BuildPrismMap(*tank, objects, raster);
  return tank;
}

// The cells where the maps drawn by the two canvases differ; the painter's
// maps are the reference.
std::vector<std::string> CanvasDifferences(const tTankSettings& settings, int n,
                                           const tObjectTable& objects) {
  tImageCanvas painter;
  tRasterCanvas raster;
  const auto reference = Maps(settings, n, objects, painter);
  const auto ours = Maps(settings, n, objects, raster);
  return DifferentCells(*reference, *ours);
}

}  // namespace

TEST(RasterMaps, EveryExampleHasThePainterMaps) {
  for (const tExampleProject& example : ExampleProjects()) {
    SCOPED_TRACE(example.ResourceName);
    const std::vector<std::string> cells =
        CanvasDifferences(example.Project.Tank.Settings(), 100, example.Project.Objects);
    EXPECT_TRUE(cells.empty()) << cells.size() << " cells:" << Joined(cells);
  }
}

// The figures of the map tests, at the grid sizes those tests use.
TEST(RasterMaps, TheMapTestsFiguresHaveThePainterMapsAtEveryGridSize) {
  struct tFigure {
    const char* name;
    std::function<void(tObjectTable&)> add;
  };
  const tFigure figures[] = {
      {"single slit",
       [](tObjectTable& o) { AddLinearWall(o, u"W", 44, 12, 0, 17, 100, 17, true); }},
      {"short dashes", [](tObjectTable& o) { AddLinearWall(o, u"W", 2, 4, 0, 10, 100, 10, true); }},
      {"short dashes of odd widths",
       [](tObjectTable& o) {
         AddLinearWall(o, u"W", 3, 5, 0, 30, 100, 30, true);
         AddLinearWall(o, u"S", 1, 7, 20, 0, 20, 100, true);
         AddLinearWall(o, u"D", 2, 3, 10, 90, 90, 40, true);
       }},
      {"dashed walls reaching far outside",
       [](tObjectTable& o) {
         AddLinearWall(o, u"W", 2, 4, -100000, 50, 100, 50, true);  // drawn solid
         AddLinearWall(o, u"S", 2, 4, -20000, 20, 100, 20, true);   // still dashed
       }},
      {"a wall of one point",
       [](tObjectTable& o) { AddLinearWall(o, u"W", 11, 4, 40, 40, 40, 40, true); }},
      {"solid walls",
       [](tObjectTable& o) {
         AddLinearWall(o, u"W", 10, 0, 0, 50, 100, 50, true);
         AddLinearWall(o, u"S", 3, 0, 30, 0, 30, 40, true);
       }},
      {"dashed rectangle",
       [](tObjectTable& o) { AddRectangleWall(o, u"R", 3, 2, 10, 10, 20, 20, true); }},
      {"odd dashes and walls outside",
       [](tObjectTable& o) {
         AddLinearWall(o, u"A", 0, 0, 0, 30, 100, 30, true);
         AddLinearWall(o, u"B", -5, 7, 0, 60, 100, 60, true);
         AddLinearWall(o, u"C", 2000000000, 2000000000, 0, 70, 100, 70, true);
         AddLinearWall(o, u"D", 10, 0, -500, -500, -400, -300, true);
         AddCircleWall(o, u"E", 0, 0, 200, 200, 400, 400, true);
       }},
      {"pool", [](tObjectTable& o) { AddEllipseWall(o, u"P", 1, 0, 0, 0, 100, 100, true); }},
      {"ellipse walls",
       [](tObjectTable& o) {
         AddEllipseWall(o, u"A", 1, 0, 10, 17, 76, 66, true);
         AddEllipseWall(o, u"B", 1, 0, 14, 25, 86, 58, true);
       }},
      {"square prism",
       [](tObjectTable& o) { Add4SidedPrism(o, u"P", 5, true, 30, 30, 30, 70, 70, 70, 70, 30); }},
      {"triangle and a disabled prism",
       [](tObjectTable& o) {
         Add3SidedPrism(o, u"P", 4, true, 50, 20, 20, 70, 80, 70);
         Add4SidedPrism(o, u"Aus", 2, false, 0, 0, 0, 100, 100, 100, 100, 0);
       }},
      {"crossed prism",
       [](tObjectTable& o) { Add4SidedPrism(o, u"P", 3, true, 20, 20, 80, 80, 80, 20, 20, 80); }},
      {"overlapping prisms",
       [](tObjectTable& o) {
         AddEllipsePrism(o, u"A", 3, true, 20, 20, 60, 60);
         AddEllipsePrism(o, u"B", 9, true, 40, 40, 80, 80);
         Add3SidedPrism(o, u"Null", 0, true, 0, 90, 10, 99, 0, 99);
         Add3SidedPrism(o, u"Gross", 5000, true, 90, 0, 99, 0, 99, 10);
       }},
      {"slanting walls",
       [](tObjectTable& o) {
         AddLinearWall(o, u"A", 10, 0, 10, 10, 90, 60, true);
         AddLinearWall(o, u"B", 44, 12, 5, 95, 95, 5, true);
         AddLinearWall(o, u"C", 2, 4, 20, 80, 70, 10, true);
         AddLinearWall(o, u"D", 10, 5, 0, 0, 100, 100, true);
         AddLinearWall(o, u"E", 7, 3, 33.3f, 12.7f, 61.9f, 97.1f, true);
       }},
      {"scaled triangle",
       [](tObjectTable& o) { Add3SidedPrism(o, u"P", 3, true, 20, 20, 80, 20, 50, 80); }},
      {"parabolic mirrors",
       [](tObjectTable& o) {
         AddParabolicMirror(o, u"A", 80, 50, 60, 50, 60, true);
         AddParabolicMirror(o, u"B", 30, 25, 50.5f, 39.3f, 45, true);
         AddParabolicMirror(o, u"C", 50, 90, 50, 89.5f, 12, true);
       }},
  };
  for (int n : {100, 137, 200, 500}) {
    for (const tFigure& figure : figures) {
      SCOPED_TRACE(std::string(figure.name) + " at " + std::to_string(n));
      tObjectTable objects;
      figure.add(objects);
      const std::vector<std::string> cells = CanvasDifferences(tTankSettings{}, n, objects);
      EXPECT_TRUE(cells.empty()) << cells.size() << " cells:" << Joined(cells);
    }
  }
}

// The screen graph of the examples with a screen, after their waves reached
// it: the same pixels on both canvases.
TEST(RasterScreenGraph, TheExamplesGraphsHaveThePaintersPixels) {
  const tScreenGraphColors colors{0xFFFFFF, 0x808080, 0xFF0000, 0xDDDDDD, 0x005AC8};
  int screens = 0;
  for (const tExampleProject& example : ExampleProjects()) {
    tObjectTable objects = example.Project.Objects;
    for (size_t i = 0; i < objects.size(); ++i) {
      if (objects[i].ObjectModel != u"SCREEN") continue;
      SCOPED_TRACE(example.ResourceName);
      ++screens;
      tRasterCanvas maps;
      auto tank = Maps(example.Project.Tank.Settings(), 100, objects, maps);
      tTestEnvironment environment;
      for (int step = 0; step < 400; ++step) StepTank(*tank, objects, environment.Get());
      tImageCanvas painter(313, 177);
      tRasterCanvas raster(313, 177);
      const auto index = static_cast<int32_t>(i);
      DrawScreenGraph(*tank, objects, index, painter, objects[i].Custom1Single, colors);
      DrawScreenGraph(*tank, objects, index, raster, objects[i].Custom1Single, colors);
      std::vector<std::string> pixels;
      for (int y = 0; y < 177; ++y)
        for (int x = 0; x < 313; ++x)
          if (painter.GetPixel(x, y) != raster.GetPixel(x, y))
            pixels.push_back(std::to_string(x) + "," + std::to_string(y));
      EXPECT_TRUE(pixels.empty()) << pixels.size() << " pixels:" << Joined(pixels);
    }
  }
  EXPECT_EQ(screens, 5);  // "Hindernis", "Doppelspalt mit Schirm", "Sammellinse mit Brennpunkt",
                          // "Einzelspalt mit Schirm", "Gitter"
}
