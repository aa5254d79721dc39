#pragma once
// The built-in example projects: one readable table of their contents, from
// which the build writes the example resources.
// Implemented in ExampleProjects.cpp; ExampleGenerator.cpp writes them at build time.

#include <string>
#include <vector>

#include "UTarvoDiskProcedures.h"

struct tExampleProject {
  std::string ResourceName;  // "EXAMPLE_..."
  tString MenuCaption;       // empty for the example without a menu item
  tProjectData Project;
  bool Further = false;  // an item of the submenu "Weitere Beispiele", not of the twenty
};

// Every example: menu items 0 to 19 in menu order, then the one without a
// menu item (EXAMPLE_DOPPELSPALT_MIT_SCHIRM), then the further examples in
// their submenu's order.
const std::vector<tExampleProject>& ExampleProjects();

// The resource name of example menu item `index`; empty outside 0..19.
std::string ExampleResourceName(int index);

// The resource name of item `index` of the submenu "Weitere Beispiele";
// empty outside its items.
std::string FurtherExampleResourceName(int index);

// The bytes of an example as the generator writes them, or nothing.
std::optional<tBytes> BuiltExampleBytes(const std::string& resourceName);
