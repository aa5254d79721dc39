#pragma once
// The built-in example projects: one readable table of their contents, from
// which the build writes the example resources.
// Implemented in ExampleProjects.cpp; ExampleGenerator.cpp writes them at build time.

#include <string>
#include <vector>

#include "UTarvoDiskProcedures.h"

// Where an example sits in the menu: among the twenty of "Beispielprojekte"
// (or nowhere, without a caption), or in one of the groups of the submenu
// "Weitere Beispiele", in this order.
enum class tExampleGroup { Twenty, Diffraction, Refraction, Moving, Basics };
inline constexpr tExampleGroup FurtherGroups[] = {tExampleGroup::Diffraction,
                                                  tExampleGroup::Refraction, tExampleGroup::Moving,
                                                  tExampleGroup::Basics};

// The German title of a group's submenu ("Beugung und Interferenz", ...), a
// table text of the context "Examples"; empty for the twenty.
tString ExampleGroupTitle(tExampleGroup group);
// The word of a group in the headless tool's listing: "menu", "diffraction",
// "refraction", "moving", "basics".
const char* ExampleGroupKey(tExampleGroup group);

// A number an example's note quotes, computed by the theory from the
// example's scene as it is open (ExampleNotes.h). Objects are indices in the
// example's object table; points in tank units.
enum class tNoteQuantity {
  Wavelength,       // of exciter Object, tank units
  HalfWavelength,   // of exciter Object: the distance of a standing wave's nodes
  PeriodSeconds,    // of exciter Object, seconds of simulated time
  FrequencyHertz,   // of exciter Object, hertz of simulated time
  WavelengthAt,     // of exciter Object's frequency in the water at At
  SlitAngle,        // the first lit barrier's line of order Order (a maximum, or a single
                    // opening's minimum), degrees from the barrier's normal
  FocusX,           // the lens's focus of order Order (0 paraxial, 1 of the wave), x
  FocusY,           // the same, y
  CriticalAngle,    // exciter Object's frequency, from the water at At into that at At2, degrees
  RefractionAngle,  // a ray at Order degrees from the water at At into that at At2, degrees
  BeatPeriod,       // exciters Object and Other, seconds
  MachAngle,        // moving exciter Object's cone, degrees
  DopplerAhead,     // moving exciter Object's wavelength ahead of it (below Mach 1)
  DopplerBehind,    // and behind it
  SteeringAngle,    // a row of exciters: Object and its neighbour Other, degrees
  LloydMinimum,     // exciter Object above the wall Other: its Order-th dark direction above
                    // the wall (LloydDarkDegrees for the mode's walls), degrees
  StripeSpacing,    // the crossing plane waves of line exciters Object and Other
  NodalAngle,       // point exciters Object and Other in phase: the nodal direction of order
                    // Order from their axis's normal, far away, degrees
  Distance,         // between the first points of Object and Other
  Length,           // of Object's line, from its first point to its second
  Height,           // of Object's first point above the line of the wall Other
  EllipseFocusX,    // ellipse wall Object, its box wider than high: the x of its focus on the
                    // side of Order's sign (EllipseFocalDistance from the centre)
};
struct tNoteValue {
  tNoteQuantity Quantity = tNoteQuantity::Wavelength;
  int32_t Object = 0;
  int32_t Other = 0;
  int32_t Order = 0;
  tVector2f At{}, At2{};
  int32_t Decimals = 1;
};

// An example's note for the panel "Hinweise": what to show, what to measure
// and what the theory expects. `Text` is German (a table text of the context
// "ExampleNotes"), its %1..%9 the `Values` in order.
struct tExampleNote {
  tString Text;
  std::vector<tNoteValue> Values;
};

struct tExampleProject {
  std::string ResourceName;  // "EXAMPLE_..."
  tString MenuCaption;       // empty for the example without a menu item
  tProjectData Project;
  tExampleGroup Group = tExampleGroup::Twenty;
  tExampleNote Note;
  // An item of the submenu "Weitere Beispiele", not of the twenty.
  bool Further() const { return Group != tExampleGroup::Twenty; }
};

// Every example: menu items 0 to 19 in menu order, then the one without a
// menu item (EXAMPLE_DOPPELSPALT_MIT_SCHIRM), then the further examples.
const std::vector<tExampleProject>& ExampleProjects();

// The further examples in the order of the submenu "Weitere Beispiele":
// group by group (FurtherGroups), in the table's order within a group.
std::vector<const tExampleProject*> FurtherExamples();

// The example of that resource name, or nothing.
const tExampleProject* FindExample(const std::string& resourceName);

// The resource name of example menu item `index`; empty outside 0..19.
std::string ExampleResourceName(int index);

// The resource name of the further example `index` (FurtherExamples);
// empty outside them.
std::string FurtherExampleResourceName(int index);

// The bytes of an example as the generator writes them, or nothing.
std::optional<tBytes> BuiltExampleBytes(const std::string& resourceName);
