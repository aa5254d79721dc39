// Building the wall and speed maps of an example on the core's raster, and
// on the painter's canvas for comparison, at 100 and 500 cells.

#include <benchmark/benchmark.h>

#include <memory>

#include "ExampleProjects.h"
#include "ImageCanvas.h"
#include "RasterCanvas.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// Compares the name with each ResourceName exactly; a name that matches none yields the first
// example rather than an error, so a misspelt one would time another scene.
const tExampleProject& Example(const char* name) {
  for (const tExampleProject& example : ExampleProjects())
    if (example.ResourceName == name) return example;
  return ExampleProjects().front();
}

// Canvas is the only difference between a Raster and a Painter benchmark of the same example. Tank
// and canvas are made before the timed loop, so their construction is not measured.
template <typename Canvas>
void BuildMaps(benchmark::State& state, const char* example) {
  const tExampleProject& project = Example(example);
  auto tank = std::make_unique<tRippleTank>();
  tank->Settings() = project.Project.Tank.Settings();
  // Set after the settings are copied, so that the benchmark's argument decides the grid size.
  tank->SizeX = tank->SizeY = static_cast<int32_t>(state.range(0));
  Canvas raster;
  for (auto _ : state) {
    // Each iteration builds both maps with the same canvas, so the reported time is their sum.
    BuildWallMap(*tank, project.Project.Objects, raster);
    BuildPrismMap(*tank, project.Project.Objects, raster);
    // Makes the compiler treat this wall cell as used.
    benchmark::DoNotOptimize(tank->WallMap[0][0]);
  }
}

void RasterPool(benchmark::State& s) {
  BuildMaps<tRasterCanvas>(s, "EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL");
}
void PainterPool(benchmark::State& s) {
  BuildMaps<tImageCanvas>(s, "EXAMPLE_REFLEXION_IM_KREISFOERMIGEN_POOL");
}
void RasterLens(benchmark::State& s) { BuildMaps<tRasterCanvas>(s, "EXAMPLE_LINSE"); }
void PainterLens(benchmark::State& s) { BuildMaps<tImageCanvas>(s, "EXAMPLE_LINSE"); }
void RasterDoubleSlit(benchmark::State& s) { BuildMaps<tRasterCanvas>(s, "EXAMPLE_DOPPELSPALT"); }
void PainterDoubleSlit(benchmark::State& s) { BuildMaps<tImageCanvas>(s, "EXAMPLE_DOPPELSPALT"); }
// A slit plate of five slits, drawn cell by cell.
void RasterGrating(benchmark::State& s) { BuildMaps<tRasterCanvas>(s, "EXAMPLE_GITTER"); }

}  // namespace

// Each Arg is the cells per side: 500 has 250,000 cells against 10,000 at 100, 25 times as many.
BENCHMARK(RasterPool)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(PainterPool)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(RasterLens)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(PainterLens)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(RasterDoubleSlit)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(PainterDoubleSlit)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
// Runs on the raster only, with no painter row beside it.
BENCHMARK(RasterGrating)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
