#pragma once
// 4 x 4 matrices in the row-vector convention of the 3D layer: a point is a
// row vector multiplied from the left, v' = v * M, so M = A * B applies A
// first. Left-handed coordinates; the translation sits in the last row.
// Implemented in Matrix3D.cpp.

#include <optional>

#include "TarvoMath.h"

struct tMatrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // [row][column]
  bool operator==(const tMatrix&) const = default;
};

tMatrix MatrixIdentity();
tMatrix MatrixTranslation(float x, float y, float z);
tMatrix MatrixScaling(float x, float y, float z);
// Rotation by `angle` radians about the x (or z) axis, left-handed.
tMatrix MatrixRotationX(float angle);
tMatrix MatrixRotationZ(float angle);
// a * b: a applied first.
tMatrix MatrixMultiply(const tMatrix& a, const tMatrix& b);
// The inverse of m (Gauss-Jordan in double precision); nothing for a
// matrix that has none.
std::optional<tMatrix> MatrixInverse(const tMatrix& m);
// Left-handed perspective projection: field of view in y (radians), aspect
// width / height, near and far plane distances; depth 0 at near, 1 at far.
tMatrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
// Left-handed view matrix from the eye looking at `at` with `up`.
tMatrix MatrixLookAtLH(const tVector3f& eye, const tVector3f& at, const tVector3f& up);

// The row vector (x, y, z, 1) times m: the homogeneous result.
struct tVector4f {
  float x, y, z, w;
};
tVector4f TransformPoint(const tVector3f& p, const tMatrix& m);
