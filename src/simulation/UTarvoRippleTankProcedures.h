#pragma once
// The wave simulation: the tank's time step, its surface, the exciters that
// drive it, the obstacle maps of walls and prisms, and the screens. Every procedure takes the tank
// (and where needed the object table) it works on; none reports errors. A tank whose size is
// outside 1..500 (see HasValidTankSize) is left untouched by every procedure. The tank's
// PhysicsMode chooses the classic or the faithful step. Implemented in TankGrid.cpp (grids,
// surface, speed map), TankStep.cpp (the classic step and the choice of mode), FaithfulStep.cpp
// (the faithful step), Exciters.cpp and SmoothSource.cpp (the exciters), WaveResolution.cpp (the
// resolution hint), ObstacleMaps.cpp and Screens.cpp.

#include <cstdint>
#include <optional>
#include <vector>

#include "TarvoCanvas.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "TarvoRecords.h"

// Where the exciters take the time and their randomness from. Whoever steps
// the tank passes its own: the window its clock and the program's one
// generator, tests and the headless tool a manual clock and a seeded generator.
struct tExciterEnvironment {
  const tMillisecondClock& Clock;
  tRandomGenerator& Random;
};

// ---- Tank grid and time step ----
// The steps take an optional pool of threads (StepThreads.h) owned by the
// caller; without one the step runs on the calling thread. The pool splits the
// grid into strips of rows and gives the same bits as one thread; it serves
// one step at a time. The exciters always run on the calling thread.

class tStepThreads;

// Velocity and Height := 0 on the active area and its rim (0..SizeX, 0..SizeY),
// the intensity restarts and the faithful step's sources are forgotten.
void ClearTank(tRippleTank& tank);

// One time step in the tank's PhysicsMode: the exciters write their values,
// the field advances velocities and heights on the active area (the classic
// two passes, or the faithful substeps) and the intensity (Intensity.h) takes
// the new heights. The surface is left as it was and marked stale
// (SurfaceStale): of several steps between two frames only the last is drawn,
// so the frame builds the surface (UpdateSurfaceIfStale).
void StepTank(tRippleTank& tank, tObjectTable& objects, const tExciterEnvironment& environment,
              tStepThreads* threads = nullptr);

// The field part of the step alone, in the tank's mode (no exciters, no
// surface update).
void StepField(tRippleTank& tank, tStepThreads* threads = nullptr);

// The faithful field step whatever the tank's mode: the damped wave equation
// u_tt = c^2 lap(u) - gamma u_t with c proportional to the cell's speed value,
// in as many substeps as the fastest cell needs; Fluidity damps the amplitude
// by sqrt(Fluidity) per step, the border band (when on) is a graded absorber
// BorderWidth cells wide whose strength grows with BorderDampingFactor.
void StepFieldFaithful(tRippleTank& tank, tStepThreads* threads = nullptr);

// Rebuilds Vertices from Height and SpeedMap for 0..SizeX, 0..SizeY: the
// surface spans -10..+10 world units in x and y, z = Height / SpeedMap / 1024
// / N * 2, with N the grid size in the classic mode and 100 in the faithful
// mode. A cell whose speed is 0 gets z = 0. The surface is no longer stale.
void UpdateSurface(tRippleTank& tank);

// UpdateSurface when a step has run since the surface was last built; every
// reader of Vertices calls it first (the renderer at the start of each frame),
// so that it reads the surface of the last step as that step left it.
void UpdateSurfaceIfStale(tRippleTank& tank);

// The tank's grid becomes n x n cells, 1 <= n <= 500 (another n changes
// nothing and gives false), with flat water. The obstacle maps still hold the
// old grid's: the caller rebuilds them (BuildWallMap, BuildPrismMap) and
// restarts the objects (ResetObjectStates), as after loading a project.
bool SetGridSize(tRippleTank& tank, int32_t n);

// SpeedMap := value on the active area and its rim.
void FillSpeedMap(tRippleTank& tank, int32_t value);

// The surface vertex of cell (x, y) as last built: after steps, call
// UpdateSurfaceIfStale first.
float GetVertexX(const tRippleTank& tank, int32_t x, int32_t y);
float GetVertexY(const tRippleTank& tank, int32_t x, int32_t y);
float GetVertexZ(const tRippleTank& tank, int32_t x, int32_t y);

// ---- Exciters ----

// Every enabled exciter, in table order, overwrites the Velocity of the cells
// it covers; periodic exciters advance their phase (a pulse or wave packet
// only while it runs, and at rest it covers no cell: PulseSignal.h), drop and rain exciters
// decide whether a drop falls. A later exciter wins a shared cell. In the
// faithful mode the exciters add their value to the step's source instead
// (FaithfulSourceRow: the velocity gains it over the coming step; shared cells
// get the sum, the rim nothing), at the objects' tank positions (cell x N /
// 100): a point exciter, a drop or a rain drop as a smooth bump with the water
// of the classic block, a line exciter as a smooth band along its line
// (SmoothSource.h).
void ApplyExciters(tRippleTank& tank, tObjectTable& objects,
                   const tExciterEnvironment& environment);

// One drop falls at tank point `at` (0..100, clamped into the tank) in the
// next step, of a new drop exciter's width and strength, in the tank's mode
// (tRippleTank::LooseDrops): what a Ctrl + click on the water lets fall.
void LetDropFall(tRippleTank& tank, tVector2f at);
// A new drop exciter's width and strength (amplitude units), the loose drop's.
inline constexpr int32_t LooseDropWidth = 1, LooseDropStrength = 50;

// Writes `value` into Velocity along the line of the parallel exciter
// `objectIndex`, one cell thick, skipping cells outside the grid.
void DrawLineExciter(tRippleTank& tank, const tObjectTable& objects, int32_t objectIndex,
                     float value);

// Where an exciter acts in the tank's mode: the cells of the active area it
// drives, as the step drives them, their middle in tank coordinates (cell c
// lies at c x 100 / N, as walls map) and the cell of Cells at that middle.
// In the classic mode point exciters and drops drive the cells around
// Round(x (N - 1) / 100), so "Zwei punktförmige Erreger" at x = 45 and 55
// drive cells 45 and 54 on the 100-cell grid, and a line exciter drives its
// line walk. In the faithful mode a point exciter or a drop acts at its tank
// position itself (the centre of its bump, SmoothSource.h), a line exciter
// along its exact line from the middle of its part inside the tank, and Cells
// are those its bump or band covers. A moving point exciter (MovingExciter.h) acts where it is
// now. Every measurement and drawing against the waves uses this. No cells
// for other kinds, for rain (its drops fall anywhere in its area) and for an
// exciter off the grid; the centre and the middle cell are then (0, 0).
struct tExciterReach {
  std::vector<tGridCell> Cells;
  tVector2f Centre{};
  tGridCell Middle{};  // of Cells: where the exciter reads the water's speed
};
tExciterReach ExciterReach(const tRippleTank& tank, const tObjects& exciter);

// Restarts every object: CurrentAngle := InitPhase, LastTimer := 0,
// CurrentPosition := Position1, and every pulse armed (PulseStep := 0).
void ResetObjectStates(tObjectTable& objects);

// The restart of the simulation: flat water (ClearTank, UpdateSurface) and
// every object's phase and timer restarted (ResetObjectStates).
void ResetSimulation(tRippleTank& tank, tObjectTable& objects);

// ---- Resolution hint ----
// The tank section shows WaveTooShortHint while WaveTooShortForGrid is true
// for the current scene and mode; recheck it after every change of the
// objects, the tank's speed or the mode.

// The shortest wavelength, in cells, that the enabled point and line exciters
// make in the slowest open water of the tank, by the dispersion law of `mode`
// (along the axes and the diagonals). Nothing when no exciter makes a
// travelling wave (no periodic exciter, frequency 0, or in the classic mode
// below its lowest frequency). A frequency above what the grid can carry
// gives the grid's shortest wave (a checkerboard: 2 cells along an axis,
// 1.41 along a diagonal).
std::optional<double> ShortestWavelength(const tRippleTank& tank, const tObjectTable& objects,
                                         tPhysicsMode mode);

// Waves shorter than this many cells are not resolved by the grid.
inline constexpr double ShortestResolvedWavelength = 4.0;

// True when ShortestWavelength is under ShortestResolvedWavelength.
bool WaveTooShortForGrid(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);

// The German hint for the tank section.
extern const tString WaveTooShortHint;

// The wavelength, in cells of this tank's grid, of the wave a periodic exciter
// of `frequency` degrees per step makes in water of speed value `speed`, by
// the law of `mode` along the grid's axes (the one law of the resolution hint,
// the measurements and the overlays). Nothing for a frequency outside 1..179
// degrees per step, for still water, and in the classic mode below its lowest
// frequency (no travelling wave there).
std::optional<double> AxisWavelength(const tRippleTank& tank, tPhysicsMode mode, int32_t frequency,
                                     float speed);

// The same for the exciter `exciter` at the speed where it acts (the speed
// map at the middle of ExciterReach); nothing for other kinds and off the grid.
std::optional<double> ExciterWavelength(const tRippleTank& tank, const tObjects& exciter,
                                        tPhysicsMode mode);

// How the grid carries a periodic exciter's wave, at the speed where it acts:
// its wavelength in cells along the axes (ExciterWavelength) and along the
// diagonals, which differ where the mode's law is not the same in every
// direction (the classic law at short waves), and BelowCutoff when the
// water there moves but the law carries no travelling wave at the exciter's
// frequency (the classic law's lowest frequency). All empty for other kinds,
// off the grid, for still water and for a frequency outside 1..179.
struct tExciterWave {
  std::optional<double> Axis, Diagonal;
  bool BelowCutoff = false;
};
tExciterWave ExciterWave(const tRippleTank& tank, const tObjects& exciter, tPhysicsMode mode);

// ---- Obstacle maps ----
// Walls and prisms act on the waves only through WallMap and SpeedMap, which
// are drawn into a raster of SizeX x SizeY pixels (pixel (X, Y) is cell
// (X, Y)) and read back. The rim cells keep their values. Pen widths, dashes
// and prism corners are given for the 100-cell grid and scale with the grid
// (GridScale.h).

// Cell column and row of a tank coordinate: Round(Size / 100 * v).
int32_t TankToCellX(const tRippleTank& tank, float x);
int32_t TankToCellY(const tRippleTank& tank, float y);

// WallMap[x][y] := 0 for kind 0, 1 for kind 1; other kinds change nothing.
// Both count the write (tRippleTank::MapWrites).
void SetWallCell(tRippleTank& tank, int32_t x, int32_t y, int32_t kind);
void SetSpeedCell(tRippleTank& tank, int32_t x, int32_t y, float value);
// SwallowMap[x][y] := 1 when `swallows`, else 0 (and SwallowRows[x] := 1 when
// it swallows); counts the write.
void SetSwallowCell(tRippleTank& tank, int32_t x, int32_t y, bool swallows);

// The walls the steps read in row x: WallMap[x], or for a row with a
// swallowing cell (SwallowRows) a copy in `buffer` (SizeY values) with those
// cells as open water.
const int32_t* SteppedWallRow(const tRippleTank& tank, int32_t x, int32_t* buffer);

// Redraws every enabled wall (black, dashed by barrier and gap) on white and
// rewrites WallMap from the raster; a wall cell also loses its waves. The
// swallowing walls (IsSwallowingWall) are drawn first in a colour of their
// own and their cells marked in SwallowMap as well; a reflecting wall drawn
// over one wins the cells they share. Without swallowing walls the maps are
// what they always were.
void BuildWallMap(tRippleTank& tank, const tObjectTable& objects, tCanvas& raster);

// Paints every enabled prism with its speed over the tank's speed and
// rewrites SpeedMap from the raster; a later prism wins an overlap. Speeds
// are painted clamped to 1..12, the range the program offers.
void BuildPrismMap(tRippleTank& tank, const tObjectTable& objects, tCanvas& raster);

// The speed a prism or the open water is painted with.
int32_t RasterSpeed(int32_t speed);

// ---- Screens ----

// The colours of a screen graph, from the theme.
struct tScreenGraphColors {
  tColor colorPanelEquation;    // background
  tColor colorScreenLine;       // zero line
  tColor colorScreenGraph;      // the curve
  tColor colorGridLine;         // the frame
  tColor colorScreenIntensity;  // the second curve: the root mean square (Intensity.h)
};

// The cells along the screen `objectIndex` inside the grid, in walk order
// (LineWalk.h: from the end with the smaller x, or for a steep line the one
// with the smaller y).
std::vector<tGridCell> ScreenCells(const tRippleTank& tank, const tObjectTable& objects,
                                   int32_t objectIndex);

// Velocity of every cell along the screen `objectIndex`, in walk order.
std::vector<float> SampleScreen(const tRippleTank& tank, const tObjectTable& objects,
                                int32_t objectIndex);

// Samples the screen and draws its graph into `image`: a curve over a zero
// line in the middle, positive velocities below it, 100 velocity units per
// pixel at stretch factor 1; behind it, on the same scale but rising above
// the zero line, the root mean square of the samples over time
// (ScreenRootMeanSquare).
void DrawScreenGraph(const tRippleTank& tank, const tObjectTable& objects, int32_t objectIndex,
                     tCanvas& image, float stretchFactor, const tScreenGraphColors& colors);
