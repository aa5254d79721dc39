// The headless tool and the window's document put a project on a grid of
// another size the same way: the tool's tank equals the document's, cell for
// cell, speeds and water on the grid and its rim, walls on the grid.

#include <gtest/gtest.h>

#include "ExampleResources.h"
#include "HeadlessProject.h"
#include "ProjectDocument.h"
#include "RasterCanvas.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

TEST(GridRouteTest, TheToolsTankOnAnotherGridEqualsTheDocuments) {
  struct tCase {
    const char* example;  // of open water other than the defaults' speed 7, or with prisms
    int32_t cells;
  };
  for (const tCase c : {tCase{"EXAMPLE_WELLENFRONT", 200}, tCase{"EXAMPLE_BRECHUNG_1", 137},
                        tCase{"EXAMPLE_LINSE", 300}}) {
    SCOPED_TRACE(std::string(c.example) + " at " + std::to_string(c.cells));
    const std::unique_ptr<tProgramData> tool = LoadHeadless({c.example, ""}, c.cells);

    tProgramData data;
    SetDefaults(data);
    ClearTank(*data.RippleTank);
    tRasterCanvas walls, prisms;
    tProjectDocument document(data, {walls, prisms});
    document.OpenExample(c.example, ExampleResources());
    document.SetGridSize(c.cells);

    const tRippleTank& a = *tool->RippleTank;
    const tRippleTank& b = *data.RippleTank;
    ASSERT_EQ(a.SizeX, b.SizeX);
    int speeds = 0, heights = 0, wallCells = 0;
    for (int32_t x = 0; x <= a.SizeX; ++x)
      for (int32_t y = 0; y <= a.SizeY; ++y) {
        speeds += a.SpeedMap[x][y] != b.SpeedMap[x][y];
        heights += a.Height[x][y] != b.Height[x][y];
        if (x < a.SizeX && y < a.SizeY) wallCells += a.WallMap[x][y] != b.WallMap[x][y];
      }
    EXPECT_EQ(speeds, 0);
    EXPECT_EQ(heights, 0);
    EXPECT_EQ(wallCells, 0);
  }
}

}  // namespace
