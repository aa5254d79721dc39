#include "HeadlessProject.h"

#include "ExampleResources.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// The maps the window rebuilds after every load. Until walls and prisms are
// rasterised, open water everywhere runs at the tank's speed.
void RebuildObstacleMaps(tProgramData& data) {
  FillSpeedMap(*data.RippleTank, data.RippleTank->Speed);
}

}  // namespace

std::unique_ptr<tProgramData> LoadHeadless(const tProjectSource& source) {
  auto data = std::make_unique<tProgramData>();
  SetDefaults(*data);
  ClearTank(*data->RippleTank);
  if (!source.ExampleName.empty()) {
    OpenExampleProject(*data, source.ExampleName, ExampleResources());
  } else {
    OpenProject(*data, source.FileName);
  }
  RebuildObstacleMaps(*data);
  return data;
}
