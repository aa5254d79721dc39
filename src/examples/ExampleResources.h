#pragma once
// The built-in examples embedded in the program (EmbeddedExamples.h).
// Implemented in ExampleResources.cpp.

#include "UTarvoDiskProcedures.h"

// The bytes of the example resource `resourceName` ("EXAMPLE_DIPOL", ...), or
// nothing when the program has no such resource.
std::optional<tBytes> ReadExampleResource(const std::string& resourceName);

// ReadExampleResource as a source for OpenExampleProject.
tExampleSource ExampleResources();
