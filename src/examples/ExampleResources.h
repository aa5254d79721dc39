#pragma once
// The built-in examples as embedded resources of the program.
// Implemented in ExampleResources.cpp (with the resources the build generates).

#include "UTarvoDiskProcedures.h"

// The bytes of the example resource `resourceName` ("EXAMPLE_DIPOL", ...), or
// nothing when the program has no such resource.
std::optional<tBytes> ReadExampleResource(const std::string& resourceName);

// ReadExampleResource as a source for OpenExampleProject.
tExampleSource ExampleResources();
