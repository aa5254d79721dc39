#pragma once
// The built-in examples' project bytes, compiled into the program from the
// arrays that velmora3d-examplegen writes at build time (ExampleBytes.cpp).

#include <cstddef>
#include <vector>

struct tEmbeddedExample {
  const char* ResourceName;  // "EXAMPLE_DIPOL", ...
  const unsigned char* Bytes;
  size_t Size;
};

// Every example, in the order of the example table.
const std::vector<tEmbeddedExample>& EmbeddedExamples();
