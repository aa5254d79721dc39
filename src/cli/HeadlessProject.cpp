#include "HeadlessProject.h"

#include "ExampleResources.h"
#include "ImageCanvas.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// The maps the window rebuilds after every load, from two small rasters.
void RebuildObstacleMaps(tProgramData& data) {
  tImageCanvas walls, prisms;
  BuildWallMap(*data.RippleTank, data.Objects, walls);
  BuildPrismMap(*data.RippleTank, data.Objects, prisms);
}

}  // namespace

std::unique_ptr<tProgramData> LoadHeadless(const tProjectSource& source,
                                           std::optional<int32_t> gridCells) {
  auto data = std::make_unique<tProgramData>();
  SetDefaults(*data);
  ClearTank(*data->RippleTank);
  if (!source.ExampleName.empty()) {
    OpenExampleProject(*data, source.ExampleName, ExampleResources());
  } else {
    OpenProject(*data, source.FileName);
  }
  // A new grid starts flat; the objects restart with it, as after loading.
  if (gridCells && SetGridSize(*data->RippleTank, *gridCells)) ResetObjectStates(data->Objects);
  RebuildObstacleMaps(*data);
  return data;
}
