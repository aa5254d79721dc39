#pragma once
// The program's records: the object record, the object table, the tank record
// with its grids and the scene settings. The application's global instances
// are in UTarvoData.h; core procedures never touch them, they take the record
// or table they work on as an argument, so tests build their own instances.
// Implemented in TarvoRecords.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "TankSettings.h"
#include "TarvoMath.h"

// Strings are sequences of UTF-16 code units, exactly as a project file holds
// them, so every name survives loading and saving unchanged.
using tString = std::u16string;

// A Boolean of an object record is one byte. The system writes only 0 and 1,
// but a project file may bring other values, which are kept as they are: the
// simulation takes `Enabled` as True only when the byte is 1.
using tBoolean = uint8_t;

// Marks a position slot that the object's kind does not use.
inline constexpr float UnsetPosition = -99999.0f;

// One tank object. Which fields count, and what they mean, depends on
// `Category`; fields a kind does not use are carried and saved unchanged.
struct tObjects {
  tString ObjectModel;  // "EXCITER", "WALL", "PRISM" or "SCREEN"
  tString Category;     // one of the kinds of ObjectKinds.h, e.g. "SINGLE EXCITER"
  tString Name;         // unique key within the table
  // Tank coordinates; a parabolic mirror's vertex and focus are 1 and 2.
  tVector2f Position1, Position2, Position3, Position4, Position5;
  int32_t Width = 0;            // half-width of a point exciter or drop, tank units
  int32_t Amplitude = 0;        // exciter strength; speed inside a prism
  int32_t Frequency = 0;        // degrees per step (periodic) or ms between drops
  int32_t InitPhase = 0;        // start phase, degrees
  int32_t CurrentAngle = 0;     // running phase, degrees
  tBoolean DropRandom = 0;      // 1 = drops fall at random, 0 = by the timer
  int32_t DropProbability = 0;  // chance of a random drop per step, percent
  tBoolean Enabled = 0;         // takes part in simulation and rendering
  // walls: barrier length of the dash pattern; point and line exciters:
  // signal, 0 continuous wave, 1 single pulse, 2 wave packet (ExciterSignal.h);
  // slit plates: slits 1..10
  int32_t Custom1Integer = 0;
  // walls: gap length (0 = closed); point and line exciters: periods of a
  // wave packet (0 = the default count); slit plates: unused
  int32_t Custom2Integer = 0;
  int32_t Custom3Integer = 0;  // walls: edge, 0 reflecting, 1 swallowing (ObjectKinds.h)
  // screens: stretch factor of the graph; parabolic mirrors: aperture across
  // the axis, tank units; slit plates: slit width, tank units
  float Custom1Single = 0.0f;
  // point exciters: speed as a Mach number (MovingExciter.h); slit plates:
  // spacing of the slits' centres, tank units
  float Custom2Single = 0.0f;
  float Custom3Single = 0.0f;  // point exciters: direction of motion, degrees
  uint32_t LastTimer = 0;      // tick count (ms) of the last timed drop

  // Run-time only, never saved: where a moving point exciter is now, tank
  // coordinates. ResetObjectStates puts it at Position1; project files write
  // Position1 and not this.
  tVector2f CurrentPosition{};

  // Run-time only, never saved: how far the pulse or wave packet of a point
  // or line exciter has run (PulseSignal.h): 0 armed, it fires at the next
  // step; k > 0 after k steps of it; PulseOver once it is over, at rest until
  // it is armed again. New objects, a restart of the water (ResetObjectStates,
  // so also loading) and the command that fires the pulses arm it.
  int32_t PulseStep = 0;

  // Every field but CurrentPosition and PulseStep, which no file holds and
  // which run on while the user edits: two records the user made alike are
  // equal.
  bool operator==(const tObjects& other) const;
};

// The object table in creation (or file) order, indexed from 0.
using tObjectTable = std::vector<tObjects>;

// Capacity of every tank grid along each axis; active sizes run up to 500,
// because the outer rim uses index SizeX (and SizeY).
inline constexpr int TankCapacity = 501;

// The largest grid a tank may have: cells per side of its active area.
inline constexpr int32_t MaxGridSize = TankCapacity - 1;

template <typename T>
using tTankGrid = T[TankCapacity][TankCapacity];  // indexed [x][y]

// How the tank propagates its waves: the classic two-pass step, for which
// every stored project and example was made, or the wave-faithful step for
// measurements (no dispersion, phase speed proportional to the speed value,
// graded absorbing band, smooth drops). Names in PhysicsMode.h.
enum class tPhysicsMode { Classic, Faithful };

// The faithful step's layer in the swallowing walls' cells (FaithfulWallLayer.h),
// part of its scratch: derived from the maps and refilled when they change,
// but for the layer's fields, its memory, which restart at 0 then.
struct tFaithfulWallLayer {
  // The inputs it was filled for: the maps (tRippleTank::MapWrites), the size
  // and the substep; Rows empty: not filled.
  uint64_t MapWrites = 0;
  int32_t SizeX = 0, SizeY = 0;
  double Dt = -1.0;
  // Per active cell (row x at x * SizeY): the step's walls, WallMap with the
  // swallowing cells as water (only rows with one are read from here).
  std::vector<int32_t> Walls;
  // Per row: 1 when the layer acts on it (a layer cell in it or in a row
  // beside it, whose faces it shares); all 0 without swallowing walls.
  std::vector<uint8_t> Rows;
  bool On = false;  // a row acts
  // The damping rates (per step) along x and y per cell, on the faces across
  // x ((SizeX + 1) x SizeY, face f of column y at f * SizeY + y) and across y
  // (SizeX x (SizeY + 1)); the velocity's damping factor per substep and
  // 1 / sqrt of it per cell.
  std::vector<float> SigmaX, SigmaY, FaceSigmaX, FaceSigmaY, Damping, Boost;
  // The layer's fields before a substep and after it, in turns (Grid the
  // current one), laid out as the faces; and per strip four rows of SizeY.
  std::vector<float> FluxX[2], FluxY[2], StripRows;
  int32_t Grid = 0;
  bool Used = false;  // the fields are not all 0
};

// The working memory of the faithful step (FaithfulStep.cpp), kept with its
// tank so that stepping allocates only when the tank's size changes or its
// rows are worked in more strips than before (StepThreads.h); only that step
// reads or writes it. Nothing in it carries over from one step to the next:
// the grids and rows are rewritten before they are read and their frames stay
// 0, and the band factors, the wall weights and the substep count are refilled
// whenever their inputs change. So a copied or a fresh scratch gives the same
// bits. Two exceptions: the source, what the exciters add in a step, kept from
// ApplyExciters to the field step, which spreads it over its substeps (moving
// linearly from the previous step's source to this one's) and keeps it as the
// previous source; and the fields of the band (FaithfulBand.h) and of the
// swallowing walls' layer (WallLayer), the memory of the absorbing layers.
// They are dropped when the tank's size changes (every step checks) and
// forgotten when the water restarts (ClearTank); the band's fields also when
// the band's settings change, the walls' when the maps do.
struct tFaithfulScratch {
  int32_t SizeX = 0, SizeY = 0;  // the tank size the grids are laid out for
  // The heights before a substep and after it (the next one reads them), in
  // turns; each (SizeX + 2) x (SizeY + 2), padded by a frame of 0.
  std::vector<float> Height[2];
  std::vector<float> Rows;  // per strip of rows a few rows of SizeY + 2, framed by 0
  std::vector<float> Source, PreviousSource;  // SourceSizeX x SourceSizeY, row x at x * SourceSizeY
  int32_t SourceSizeX = 0, SourceSizeY = 0;
  bool SourceUsed = false, PreviousUsed = false;  // not all 0
  std::vector<float> BandX, BandY;            // the band's damping factor per substep along x and y
  std::vector<float> BandBoostX, BandBoostY;  // 1 / sqrt of it: the force's is half a substep's
  int32_t BandWidth = -1;                     // the inputs the band factors were filled for
  double BandRate = -1.0, BandDt = -1.0;
  // The band's damping rate (per step) at the cells (SigmaX: SizeX, SigmaY:
  // SizeY) and at the faces between them (FaceSigmaX: SizeX + 1, face f between
  // cells f - 1 and f, the tank's edges included), and the factors of the
  // fields' update at the faces (FaithfulBand.cpp).
  std::vector<float> SigmaX, SigmaY, FaceSigmaX, FaceSigmaY;
  std::vector<float> FaceKeepX, FaceKeepY, FaceGainX, FaceGainY;
  int32_t BandCells = 0;  // cells from each edge inwards that the layer's fields reach; 0: off
  // The layer's fields before a substep and after it, in turns (FluxGrid the
  // current one): FluxX on the faces across x, (SizeX + 1) x SizeY, face f of
  // column y at f * SizeY + y; FluxY on the faces across y, SizeX x (SizeY + 1).
  std::vector<float> FluxX[2], FluxY[2];
  int32_t FluxGrid = 0;
  bool FluxUsed = false;  // not all 0
  std::vector<float>
      BandRows;  // per strip two rows of SizeY: the layer's part of the update, spare
  // Per active cell (row x at x * SizeY) the weight of the cell itself in the
  // stencil: 20, less 4 for every wall cell beside it and 1 for every wall
  // cell at a corner, so that a wall mirrors the water's own height; and the
  // maps and size it was filled for.
  std::vector<float> Centre;
  std::vector<uint8_t> CentreRowOpen;  // per row: 1 when every cell of it has weight 20
  uint64_t CentreMapWrites = 0;
  int32_t CentreSizeX = 0, CentreSizeY = 0;
  // The substeps per step (FaithfulSubsteps) and the maps and size they were
  // counted for (tRippleTank::MapWrites); 0: not counted yet. Counting scans
  // both maps, which took 15 % of a step at 500 x 500 cells.
  int32_t Substeps = 0;
  uint64_t SubstepsMapWrites = 0;
  int32_t SubstepsSizeX = 0, SubstepsSizeY = 0;
  tFaithfulWallLayer WallLayer;
};

// A cell of the tank's grid.
struct tGridCell {
  int32_t x, y;
  bool operator==(const tGridCell&) const = default;
};

// The running mean of the squared velocity a screen samples at each of its
// cells (in the screen's walk order), for the screen graph's second curve.
struct tScreenMean {
  std::vector<tGridCell> Cells;   // the cells it was taken on; a moved screen starts anew
  std::vector<float> MeanSquare;  // one per cell
};

// The running mean of the squared height of every active cell, a picture of
// where the water moves most (Intensity.h); restarted with the water.
struct tIntensity {
  std::vector<float> MeanSquare;     // SizeX x SizeY, row x at x * SizeY
  int32_t SizeX = 0, SizeY = 0;      // the tank size it is laid out for
  float Weight = 0.0f;               // of the new heights in this step; 0 outside StepTank
  std::vector<tScreenMean> Screens;  // by object index; empty for other objects
  // The window keeps it always (the display may switch to it at any time);
  // the headless tool only when it writes it, and the benchmarks compare.
  bool Kept = true;
};

// The simulated time of one step, ms: the exciters' clock, the stopwatch and
// the probes advance by this much per step at every pace.
inline constexpr uint32_t MillisecondsPerStep = 26;

// The tank: its settings (TankSettings.h), its run state and all simulation grids (about 7 MB).
// Allocate it on the heap, e.g. with std::make_unique<tRippleTank>().
struct tRippleTank : tTankSettings {
  bool Paused = true;   // the frame pump does not step while set
  bool Mode2D = false;  // the 3D view shows the flat top view

  // Run-time only, never saved: a setting of the program (kept in its
  // settings store), not of the project. Project files do not hold it;
  // SetDefaults and loading a project leave it alone. Switching it between
  // two steps keeps the water as it is.
  tPhysicsMode PhysicsMode = tPhysicsMode::Classic;

  tTankGrid<float> Velocity;  // rate of each cell
  tTankGrid<float> Height;    // displacement of each cell
  // The surface vertex of each cell, world units: built from Height and
  // SpeedMap by UpdateSurface, which whoever reads it calls (the renderer once
  // per frame, through UpdateSurfaceIfStale); the step writes none.
  tTankGrid<tVector3f> Vertices;
  tTankGrid<float> SpeedMap;   // local propagation speed
  tTankGrid<int32_t> WallMap;  // 0 = open water, 1 = wall
  // 1 where the wall cell swallows the waves that meet it (a swallowing
  // wall's pen, WallMap 1 there too) instead of reflecting them; 0 elsewhere.
  // The steps take such a cell as water that damps (TankStep.cpp, the classic
  // band's rule; FaithfulWallLayer.h); every other reader sees a wall.
  tTankGrid<uint8_t> SwallowMap;
  // 1 for a row x with a swallowing cell, so that rows without one step as
  // before at no cost; BuildWallMap and SetSwallowCell keep it.
  uint8_t SwallowRows[TankCapacity];
  // Run-time only: counts the writes of SpeedMap and WallMap, so that what is
  // derived from them (the faithful step's substep count) is kept until they
  // change. SetSpeedCell, SetWallCell (and so the map builders), FillSpeedMap
  // and SetGridSize count; write the maps through them, or count here too.
  uint64_t MapWrites = 0;

  // Run-time only, never saved.
  tFaithfulScratch FaithfulScratch;
  tIntensity Intensity;
  // Steps since the water last restarted (ClearTank): the stopwatch and the
  // probes count simulated time from here, MillisecondsPerStep per step.
  uint64_t StepsSinceRestart = 0;
  // A step has changed the heights since Vertices was last built.
  bool SurfaceStale = false;
  // Run-time only: drops the user let fall (Ctrl + click, tank points), each
  // falling in the next step as a drop exciter's default drop would, then
  // gone. A disturbance of the water, no object of the project.
  std::vector<tVector2f> LooseDrops;

  // A tank with default settings, still water, speed 7 everywhere, no walls.
  tRippleTank();

  // A tank is always made with new (std::make_unique). Its storage comes from
  // calloc, zeroed: fresh pages from the system are zero without being
  // touched, so the constructor writes only the speed map, and a program that
  // steps 100 x 100 cells never touches most of the 7 MB (the headless tool
  // starts about 15 ms sooner here).
  static void* operator new(size_t bytes);
  static void operator delete(void* storage) noexcept;
};

// True when SizeX and SizeY fit the grids (1..500); every tank procedure
// leaves a tank of another size untouched.
bool HasValidTankSize(const tRippleTank& tank);

// Display settings of the 3D view and the state of their two animations.
// Fields 1 to 12 are stored in project files, in this order.
struct tScene {
  bool RenderEnvironment = false;  // 1: draw the tank rim, table and surroundings
  bool WaterGrid = false;          // 2: draw the water as a wireframe
  int32_t WaterAlpha = 0;          // 3: alpha of every water vertex, 0..255
  int32_t Contrast = 0;            // 4: gain from wave height to colour
  tString ColorScheme;             // 5: "WATER", "BLACK & WHITE", "RED & GREEN", "AMPLITUDE"
  bool KeepWaterFillMode = false;  // 6: the water pass leaves the fill mode alone
  float SceneReserved = 0.0f;      // 7: stored, unused
  tString SceneReservedText;       // 8: stored, unused
  int32_t BackgroundRed = 0;       // 9..11: background colour 0..255
  int32_t BackgroundGreen = 0;
  int32_t BackgroundBlue = 0;
  int32_t BackgroundMode = 0;  // 12: set to 1 by every theme change; stored, unused
  // Run-time only:
  int32_t EnvironmentAlpha = 0;     // current opacity of the surroundings
  int32_t NewEnvironmentAlpha = 0;  // target of the fade
  bool EnvironmentFadeInProgress = false;
  int32_t NewBackgroundRed = 0;  // pending background colour
  int32_t NewBackgroundGreen = 0;
  int32_t NewBackgroundBlue = 0;
  bool NewBackgroundPending = false;

  bool operator==(const tScene&) const = default;
};
