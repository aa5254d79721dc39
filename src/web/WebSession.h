#pragma once
// The browser edition's session: the one project of a page with its
// document, the running simulation and, once the page's canvas has a 3D
// device, the renderer that draws it. The binding layer (WebBindings.cpp)
// hands its operations to the page's script; it is plain C++, so the
// native build could drive it as well. Implemented in WebSession.cpp.
//
// Simulated time: every step advances the session's own clock by
// MillisecondsPerStep before the step, from SessionClockStart at every new
// project or reset, and the random numbers start again from one seed: a
// project gives the same water after the same number of steps in every
// build (the portable tool steps alike).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsModeChoice.h"
#include "ProjectDocument.h"
#include "RasterCanvas.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoData.h"

class tDevice3D;
class tRenderer;
class tTextPainter;

inline constexpr uint32_t SessionClockStart = 1000000;  // ms
inline constexpr uint32_t SessionRandomSeed = 1;

// Which parts the document announced since the page last asked: bits of
// tDocumentChange, in its order (Objects 1, Geometry 2, Tank 4, Grid 8,
// Selection 16, Opened 32, Loaded 64, File 128, Modified 256, History 512,
// Restored 1024).
uint32_t ChangeBits(const tDocumentChange& change);

struct tExampleEntry {
  std::string ResourceName;  // "EXAMPLE_DIPOL", ...
  std::string Caption;       // its menu caption in the language in force, UTF-8
  bool Further;              // an item of "Weitere Beispiele"
};

class tWebSession {
 public:
  tWebSession();
  ~tWebSession();
  tWebSession(const tWebSession&) = delete;
  tWebSession& operator=(const tWebSession&) = delete;

  // ---- The project ----
  void New();
  // Opens the example; false (with LastError) for an unknown name.
  bool OpenExample(const std::string& resourceName);
  // Opens project bytes read from the file `name`; false with LastError (a
  // German or English message naming the file) for bytes that are no
  // project, which leave the project as it was.
  bool Open(const std::vector<uint8_t>& bytes, const std::string& name);
  // The project file's bytes, as the desktop writes them; the project counts
  // as saved under `name` (the download's file name).
  std::vector<uint8_t> Save(const std::string& name);
  const std::string& LastError() const { return lastError_; }
  std::string Caption() const;
  // The file name the project came from or was saved to; empty for a new
  // project or an example.
  const std::string& File() const { return document_.File(); }
  bool Modified() const { return document_.IsModified(); }
  bool CanUndo() const;
  bool CanRedo() const;
  // The grid becomes n x n cells (1..500): one step of the history, the water
  // restarted on the new grid.
  void SetGridSize(int32_t n) { document_.SetGridSize(n); }
  int32_t GridSize() const { return data_.RippleTank->SizeX; }
  // Adds an object of the kind the project file calls `category` ("SINGLE
  // EXCITER", ...; CategoryName) with its defaults, placed with random
  // numbers from `seed`: one step of the history. The new object's name
  // (UTF-8), or empty for a word that names no kind.
  std::string AddObject(const std::string& category, uint32_t seed);
  void Undo() { document_.Undo(); }
  void Redo() { document_.Redo(); }
  // The announcements since the last call (ChangeBits), then none.
  uint32_t TakeChanges();
  std::vector<tExampleEntry> Examples() const;

  // ---- The simulation ----
  void Step(uint32_t count);
  // Flat water, every object restarted, the clock and random numbers anew.
  void Reset();
  bool Playing() const { return !data_.RippleTank->Paused; }
  void SetPlaying(bool playing) { data_.RippleTank->Paused = !playing; }
  // The propagation mode, a setting of the program (kept across projects):
  // "classic" or "faithful" (PhysicsModeKey), chosen by the user; false for
  // another word. PhysicsMode is the mode the water runs in, which a project
  // with a moving exciter overrides as on the desktop (PhysicsModeChoice.h).
  bool SetPhysicsMode(const std::string& key);
  std::string PhysicsMode() const;
  uint64_t HeightHash() const;
  uint64_t StepsTaken() const { return steps_; }

  // ---- The language: "de" or "en"; false for another code ----
  bool SetLanguage(const std::string& code);
  const std::string& Language() const { return language_; }

  // ---- The view ----
  // The renderer draws through `device` from now on, its overlay's texts
  // with `text` (neither owned; both outlive the session's use of them).
  void AttachDevice(tDevice3D& device, tTextPainter* text = nullptr);
  // Advances the camera's and the scene's animations by one tick (15 ms).
  void Animate();
  // True while an animation runs (a smooth camera move, a fade).
  bool Animating() const;
  // A frame of width x height pixels; nothing without a device.
  void Draw(int32_t width, int32_t height, bool dark);
  bool Mode2D() const { return data_.RippleTank->Mode2D; }
  void SetMode2D(bool flat);
  // The wire grid on the water: a display setting of the project (saved
  // with it, unsaved until then, no step of the history).
  bool WaterGrid() const { return data_.Scene.WaterGrid; }
  void SetWaterGrid(bool on);
  // The drag orbit in the 3D view (ignored in 2D), by pixel positions.
  void StartOrbit(int32_t x, int32_t y);
  void Orbit(int32_t x, int32_t y);
  void StopOrbit();
  // The camera back to where the program starts (the top view in 2D).
  void ResetView();
  // Zooms out for `steps` > 0, in for < 0, three units a step as the wheel.
  void Zoom(int32_t steps);

  tProgramData& Data() { return data_; }

 private:
  void Restart();

  tPhysicsModeChoice mode_{tPhysicsMode::Classic};

  std::unique_ptr<tProgramData> owned_;
  tProgramData& data_;
  tRasterCanvas walls_, prisms_;
  tProjectDocument document_;
  tManualClock clock_{SessionClockStart};
  tRandomGenerator random_{SessionRandomSeed};
  std::unique_ptr<tRenderer> renderer_;
  uint32_t changes_ = 0;
  uint64_t steps_ = 0;
  std::string lastError_;
  std::string language_ = "de";
};
