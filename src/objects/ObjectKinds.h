#pragma once
// The kinds of tank objects, named once. A record keeps its family and kind as
// the upper-case strings a project file stores ("WALL", "LINEAR WALL"); code
// asks this header what they mean instead of comparing strings itself. Also
// here: how each user reads the Boolean bytes of a record, which a project
// file may bring with values other than 0 and 1.
// Implemented in ObjectKinds.cpp.

#include <cstdint>
#include <optional>

#include "TarvoRecords.h"

// The family, from `ObjectModel`.
enum class tObjectFamily { Exciter, Wall, Prism, Screen, Unknown };

// The kind, from `Category`. Unknown stands for any other string, which only a
// project file can bring; such an object is carried and saved but does nothing.
enum class tObjectKind {
  SingleExciter,
  ParallelExciter,
  RandomExciter,
  DropExciter,
  LinearWall,
  RectangleWall,
  CircleWall,
  EllipseWall,
  Prism3,
  Prism4,
  Prism5,
  EllipsePrism,
  Screen,
  ParabolicMirror,
  SlitPlate,
  Unknown
};

// Exact comparison with the stored strings.
tObjectFamily FamilyOf(const tObjects& object);
tObjectKind KindOf(const tObjects& object);
tObjectKind KindOfCategory(const tString& category);

// The stored strings of a family and of a kind; empty for Unknown.
const char16_t* FamilyName(tObjectFamily family);
const char16_t* CategoryName(tObjectKind kind);
// The German base name of a kind's new objects ("Wand", "Parallelerreger",
// "Regen", ...), from which unique names are made; empty for Unknown.
const char16_t* BaseName(tObjectKind kind);
// The same in the language in force ("Point exciter", "Line exciter" in
// English): new objects are named from it. Names already in a project stay
// as they are stored; a project file is the same in every language but for
// the names of the objects added in it.
tString ShownBaseName(tObjectKind kind);
// The base a duplicate of `source` is named from: the German base name when
// its stored name was made from it ("Wand (3)"), so that a duplicate keeps
// the project's naming in any language; else the kind's base name in the
// language in force (a name of its own, or one made in English).
tString DuplicateBaseName(const tObjects& source);
// The family a kind belongs to (Unknown for Unknown).
tObjectFamily FamilyOfKind(tObjectKind kind);

// The wall kinds (the family "WALL": the parabolic mirror and the slit plate
// among them); circle and ellipse walls share one shape.
bool IsWallKind(tObjectKind kind);
bool IsRoundWallKind(tObjectKind kind);

// ---- The edge of a wall ----
// Every wall kind keeps in `Custom3Integer` how its edge meets the waves
// ("Rand"): ReflectingEdge reflects them, as every wall of older projects
// does; SwallowingEdge swallows them across the wall's pen width. Any other
// value (only a file brings one) reflects and is carried unchanged.
inline constexpr int32_t ReflectingEdge = 0;
inline constexpr int32_t SwallowingEdge = 1;

// True for a record of a wall kind whose edge swallows.
bool IsSwallowingWall(const tObjects& object);

// The exciters that drive the water at their own frequency, so that their
// waves have a wavelength and a period: the point and the line exciter.
bool IsPeriodicExciterKind(tObjectKind kind);

// The smallest Frequency, in degrees per step, of the periodic exciters that
// take part and swing at 1..179 degrees per step (a period of 360 / f steps,
// longer than two); nothing without one (drops and rain only). What is slow
// on the tank sets the time the intensity and the probes' graphs look back.
std::optional<int32_t> SlowestPeriodicFrequency(const tObjectTable& objects);

// Corners of a polygon prism: 3, 4 or 5; 0 for every other kind, which has no
// polygon (the obstacle maps and the 3D view draw nothing for it).
int32_t PrismCorners(tObjectKind kind);

// The top view draws a prism record of an unknown category as the triangle of
// its first three slots, so that the user still sees and can pick it.
int32_t TopViewPrismCorners(tObjectKind kind);

// ---- Readings of the Boolean bytes ----
// We write only 0 and 1. Stored files may hold other bytes, and each user
// keeps the reading stored projects were made with; so an odd `Enabled` byte
// shows a check mark in the list but the object takes no part in the tank.

// The simulation, the obstacle maps, the top view's colours and the 3D view:
// only the byte 1 is on, so an odd byte leaves the object out of the tank.
bool TakesPart(const tObjects& object);

// The object list's check mark and GetObjectEnabled: any non-zero byte is a
// platform Boolean True, as the list has always shown it.
bool ShowsEnabled(const tObjects& object);

// Drop and rain exciters and their panel test `DropRandom` against 0 and 1
// separately, so an odd byte selects neither mode and the exciter never drops.
bool DropsByTimer(const tObjects& exciter);
bool DropsAtRandom(const tObjects& exciter);

// ---- Motion of a point exciter ----
// A point exciter moves when `Custom2Single` holds its speed as a Mach number
// (source speed / wave speed) with 0 < M <= 2; its direction is
// `Custom3Single` degrees, 0 = +x, counter-clockwise as the top view shows it
// (whose y axis points down). Every other value, and every other kind, stands
// still; the fields are carried unchanged whatever they hold.

// The largest Mach number a point exciter moves with.
inline constexpr float MaxMachNumber = 2.0f;

// M of a moving point exciter; nothing for one at rest and for other kinds.
std::optional<float> MachNumber(const tObjects& object);

// The direction of motion, degrees, as stored.
float MotionDirection(const tObjects& object);
