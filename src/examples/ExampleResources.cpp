/*
 * Finds an embedded example by its exact name and returns a copy of its bytes, which the caller
 * owns.
 */
#include "ExampleResources.h"

#include "EmbeddedExamples.h"

std::optional<tBytes> ReadExampleResource(const std::string& resourceName) {
  for (const tEmbeddedExample& example : EmbeddedExamples())
    if (resourceName == example.ResourceName)
      return tBytes(example.Bytes, example.Bytes + example.Size);
  return std::nullopt;
}

tExampleSource ExampleResources() { return ReadExampleResource; }
