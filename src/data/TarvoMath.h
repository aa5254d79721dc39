#pragma once
// Single-precision vectors shared by every part of the program.
// Header only.

struct tVector2f {
  float x = 0.0f;  // tank coordinates: 0..100 across the tank
  float y = 0.0f;
  bool operator==(const tVector2f&) const = default;
};

struct tVector3f {
  float x = 0.0f;  // world coordinates: z up, water at rest in z = 0
  float y = 0.0f;
  float z = 0.0f;
  bool operator==(const tVector3f&) const = default;
};
