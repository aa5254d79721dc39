#pragma once
// Creating objects and operating on the object table: the constructors of
// every kind, the add commands with their defaults, lookup by name, unique
// names, renaming and the typed accessors. The object list (the holder of the
// selection) is in ObjectList.h.
// Implemented in ObjectConstructors.cpp (the constructors), ObjectAddCommands.cpp (the add
// commands), ObjectDuplicate.cpp (duplicating, deleting) and ObjectTable.cpp (lookup,
// names, accessors).

#include <cstdint>

#include "ObjectKinds.h"
#include "TarvoRandom.h"
#include "TarvoRecords.h"

// ---- Constructors: each appends one fully filled record, unchecked ----
// Unused position slots are (UnsetPosition, UnsetPosition); every field not
// named stays 0.

void AddSingleExciter(tObjectTable& objects, const tString& name, int32_t width, int32_t amplitude,
                      float x, float y, int32_t frequency, int32_t phase, bool enabled);
void AddParallelExciter(tObjectTable& objects, const tString& name, int32_t width,
                        int32_t amplitude, float x1, float y1, float x2, float y2,
                        int32_t frequency, int32_t phase, bool enabled);
void AddRandomExciter(tObjectTable& objects, const tString& name, int32_t width, int32_t amplitude,
                      float x1, float y1, float x2, float y2, int32_t frequency, bool dropRandom,
                      int32_t dropProbability, bool enabled);
void AddDropExciter(tObjectTable& objects, const tString& name, int32_t width, int32_t amplitude,
                    float x, float y, int32_t frequency, bool dropRandom, int32_t dropProbability,
                    bool enabled);
void AddLinearWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                   float x1, float y1, float x2, float y2, bool enabled);
void AddRectangleWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                      float x1, float y1, float x2, float y2, bool enabled);
void AddCircleWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                   float x1, float y1, float x2, float y2, bool enabled);
void AddEllipseWall(tObjectTable& objects, const tString& name, int32_t barrier, int32_t gap,
                    float x1, float y1, float x2, float y2, bool enabled);
void Add3SidedPrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                    float x1, float y1, float x2, float y2, float x3, float y3);
void Add4SidedPrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                    float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
void Add5SidedPrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                    float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float x5, float y5);
void AddEllipsePrism(tObjectTable& objects, const tString& name, int32_t speed, bool enabled,
                     float x1, float y1, float x2, float y2);
void AddScreen(tObjectTable& objects, const tString& name, bool enabled, float x1, float y1,
               float x2, float y2, float stretchFactor);
// A parabolic mirror (MirrorShape.h): vertex (x1, y1), focus (x2, y2), the
// aperture across its axis in tank units.
void AddParabolicMirror(tObjectTable& objects, const tString& name, float x1, float y1, float x2,
                        float y2, float aperture, bool enabled);

// A slit plate from (x1, y1) to (x2, y2): `slits` slits `width` tank units
// wide, their centres `spacing` tank units apart (SlitPlate.h).
void AddSlitPlate(tObjectTable& objects, const tString& name, int32_t slits, float width,
                  float spacing, float x1, float y1, float x2, float y2, bool enabled);

// ---- Add commands: a unique name from the kind's base name in the language
// in force (ShownBaseName), random positions from `random` where the kind has
// them, the kind's defaults. Each returns the new object's name; the new
// object is the last of the table. ----

tString AddDefaultSingleExciter(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultParallelExciter(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultRandomExciter(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultDropExciter(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultLinearWall(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultRectangleWall(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultCircleWall(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultEllipseWall(tObjectTable& objects, tRandomGenerator& random);
tString AddDefault3SidedPrism(tObjectTable& objects, tRandomGenerator& random);
tString AddDefault4SidedPrism(tObjectTable& objects, tRandomGenerator& random);
tString AddDefault5SidedPrism(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultEllipsePrism(tObjectTable& objects, tRandomGenerator& random);
tString AddDefaultScreen(tObjectTable& objects, tRandomGenerator& random);
// Fixed, as the prisms: vertex (80, 50), focus (60, 50), aperture 60, so that
// a plane wave from the left meets its opening and focuses in the tank.
tString AddDefaultParabolicMirror(tObjectTable& objects, tRandomGenerator& random);

tString AddDefaultSlitPlate(tObjectTable& objects, tRandomGenerator& random);

// The add command of a kind, or of a category ("SINGLE EXCITER", ...); an
// unknown kind adds nothing and returns an empty name.
tString AddDefaultObject(tObjectTable& objects, tObjectKind kind, tRandomGenerator& random);
tString AddDefaultObject(tObjectTable& objects, const tString& category, tRandomGenerator& random);

// ---- Duplicating and deleting ----

// Appends a copy of object `objectNr` lying exactly on it, with a unique name
// from its kind's base name, made by its kind's constructor from the fields
// that constructor takes (positions, strengths, frequencies or intervals,
// drop mode, wall pattern, prism speed, screen stretch, a mirror's aperture)
// and, for a point
// exciter, its motion (Custom2Single, Custom3Single); the copy is enabled
// and its phase and timer start afresh. Its name is made from
// DuplicateBaseName(source). Returns the copy's name; nothing is
// created (empty name) for an index outside the table or an unknown kind.
tString DuplicateObject(tObjectTable& objects, int32_t objectNr);

// Removes object `objectNr`; the others keep their order. False for an index
// outside the table.
bool DeleteObject(tObjectTable& objects, int32_t objectNr);

// ---- Lookup and names (exact, case-sensitive comparisons) ----

// Index of the last object named `name`, or -1.
int32_t GetObjectIndexByName(const tObjectTable& objects, const tString& name);

// `name` without leading and trailing characters up to U+0020.
tString TrimName(const tString& name);

// True when no object bears `name` trimmed.
bool IsObjectNameFree(const tObjectTable& objects, const tString& name);

// `base` trimmed when free, otherwise `base` + " (n)" with the first free n >= 1.
tString MakeUniqueObjectName(const tObjectTable& objects, const tString& base);

// Names must be unique, but a hand-made or damaged project file may bring two
// objects of one name, of which lookups by name find only the later. In table
// order, every object whose name an earlier one bears gets the name
// MakeUniqueObjectName gives for it at that moment (the first twin keeps its
// name: "X", "X" become "X", "X (1)"). The order and every other field stay;
// no message is shown.
void RenameLaterTwins(tObjectTable& objects);

// Renames when the new name is free (stored untrimmed) and returns true;
// otherwise shows "Der Objektname existiert bereits. Bitte wählen Sie einen
// anderen." through ShowMessage and returns false. The object's own name counts
// as taken.
bool RenameObject(tObjectTable& objects, int32_t objectNr, const tString& newName);

// ---- Typed accessors by object index (indices unchecked; PositionNr 1..5) ----

tString GetObjectModel(const tObjectTable& objects, int32_t objectNr);
tString GetObjectCategory(const tObjectTable& objects, int32_t objectNr);
tString GetObjectName(const tObjectTable& objects, int32_t objectNr);
// -1.0 for a slot number outside 1..5.
float GetObjectPositionX(const tObjectTable& objects, int32_t objectNr, int32_t positionNr);
float GetObjectPositionY(const tObjectTable& objects, int32_t objectNr, int32_t positionNr);
// Nothing happens for a slot number outside 1..5.
void SetObjectPositionX(tObjectTable& objects, int32_t objectNr, int32_t positionNr, float value);
void SetObjectPositionY(tObjectTable& objects, int32_t objectNr, int32_t positionNr, float value);
int32_t GetObjectAmplitude(const tObjectTable& objects, int32_t objectNr);
void SetObjectAmplitude(tObjectTable& objects, int32_t objectNr, int32_t value);
int32_t GetObjectFrequency(const tObjectTable& objects, int32_t objectNr);
void SetObjectFrequency(tObjectTable& objects, int32_t objectNr, int32_t value);
int32_t GetObjectInitPhase(const tObjectTable& objects, int32_t objectNr);
void SetObjectInitPhase(tObjectTable& objects, int32_t objectNr, int32_t value);
int32_t GetObjectWidth(const tObjectTable& objects, int32_t objectNr);
void SetObjectWidth(tObjectTable& objects, int32_t objectNr, int32_t value);
bool GetObjectEnabled(const tObjectTable& objects, int32_t objectNr);
void SetObjectEnabled(tObjectTable& objects, int32_t objectNr, bool value);
