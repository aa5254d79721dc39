#include "HeadlessProject.h"

#include <cmath>
#include <cstdio>

#include "ExampleResources.h"
#include "FloatText.h"
#include "ProjectMaps.h"
#include "RasterCanvas.h"
#include "TarvoStrings.h"
#include "ToolText.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// A setting's value for a message: whole numbers as they are, the factors
// as the shortest text of their single with the language's decimal sign,
// the values that are no numbers in words.
tText ValueText(tTankField field, double value) {
  if (std::isnan(value)) return tText(VELMORA_TEXT("CliTool", "keine Zahl (NaN)"));
  if (std::isinf(value))
    return value > 0 ? tText(VELMORA_TEXT("CliTool", "unendlich"))
                     : tText(VELMORA_TEXT("CliTool", "minus unendlich"));
  if (field == tTankField::Speed || field == tTankField::BorderWidth ||
      field == tTankField::Damping)
    return tText::Verbatim(std::to_string(static_cast<int64_t>(value)));
  const char16_t sign = CurrentTextLanguage().DecimalSign;
  tString shown = FromUtf8(FloatText(static_cast<float>(value)));
  for (char16_t& c : shown)
    if (c == u'.') c = sign;
  return tText::Verbatim(shown);
}

}  // namespace

std::unique_ptr<tProgramData> LoadHeadless(const tProjectSource& source,
                                           std::optional<int32_t> gridCells,
                                           std::vector<tTankChange>* tankChanges) {
  auto data = std::make_unique<tProgramData>();
  SetDefaults(*data);
  ClearTank(*data->RippleTank);
  if (!source.ExampleName.empty()) {
    OpenExampleProject(*data, source.ExampleName, ExampleResources());
  } else {
    OpenProject(*data, source.FileName);
  }
  // The window fills its tank section after every load, and the controls
  // write back what they cannot show; the tool runs the same values.
  const std::vector<tTankChange> changes = WriteBackTank(data->RippleTank->Settings());
  if (tankChanges) *tankChanges = changes;
  // The maps the window rebuilds after every load, over open water of the
  // speed written back; a grid of another size restarts as in the window.
  tRasterCanvas walls, prisms;
  const tMapRasters rasters{walls, prisms};
  if (!gridCells || !ChangeGridSize(*data, *gridCells, rasters))
    RebuildObstacleMaps(*data, rasters);
  return data;
}

std::unique_ptr<tProgramData> LoadForTool(const tProjectSource& source,
                                          std::optional<int32_t> gridCells) {
  std::vector<tTankChange> changes;
  auto data = LoadHeadless(source, gridCells, &changes);
  for (const tTankChange& change : changes)
    std::fprintf(stderr, "%s\n", TankChangeLine(change).c_str());
  return data;
}

std::string TankChangeLine(const tTankChange& change) {
  return ToolText(
      VELMORA_TEXT("CliTool", "%1: %2 aus dem Projekt wird wie im Fenster als %3 gerechnet."),
      {tText::Verbatim(LabelName(TankRowOf(change.Field).Label)),
       ValueText(change.Field, change.Old), ValueText(change.Field, change.New)});
}
