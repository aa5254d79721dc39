/*
 * Builds and combines the transforms of the 3D layer and applies them to points. The builders
 * start from the identity that a default tMatrix holds and overwrite just the elements that
 * differ. Row i of a matrix is the image of axis i, and row 3 is added through the point's w of 1.
 * The functions keep no state and return their results by value.
 */
#include "Matrix3D.h"

#include <cmath>

namespace {

tVector3f Sub(const tVector3f& a, const tVector3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const tVector3f& a, const tVector3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tVector3f Cross(const tVector3f& a, const tVector3f& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
tVector3f Normalize(const tVector3f& v) {
  const float length = std::sqrt(Dot(v, v));
  // A zero vector has no direction; returning it as it is avoids NaNs from 0 / 0.
  if (length == 0.0f) return v;
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

tMatrix MatrixIdentity() { return tMatrix{}; }

tMatrix MatrixTranslation(float x, float y, float z) {
  tMatrix r;
  r.m[3][0] = x;
  r.m[3][1] = y;
  r.m[3][2] = z;
  return r;
}

tMatrix MatrixScaling(float x, float y, float z) {
  tMatrix r;
  r.m[0][0] = x;
  r.m[1][1] = y;
  r.m[2][2] = z;
  return r;
}

tMatrix MatrixRotationX(float angle) {
  tMatrix r;
  const float c = std::cos(angle), s = std::sin(angle);
  r.m[1][1] = c;
  // At 90 degrees row 1 becomes (0, 0, 1), so +y turns to +z.
  r.m[1][2] = s;
  r.m[2][1] = -s;
  r.m[2][2] = c;
  return r;
}

tMatrix MatrixRotationZ(float angle) {
  tMatrix r;
  const float c = std::cos(angle), s = std::sin(angle);
  r.m[0][0] = c;
  // At 90 degrees row 0 becomes (0, 1, 0), so +x turns to +y.
  r.m[0][1] = s;
  r.m[1][0] = -s;
  r.m[1][1] = c;
  return r;
}

tMatrix MatrixMultiply(const tMatrix& a, const tMatrix& b) {
  tMatrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  return r;
}

tMatrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  // A 90 degree field of view gives 1 / tan(45°) = 1; with aspect 2 the x scale is then 0.5.
  const float yScale = 1.0f / std::tan(fovY / 2.0f);
  const float xScale = yScale / aspect;
  tMatrix r;
  r.m[0][0] = xScale;
  r.m[1][1] = yScale;
  // With near 1 and far 101 this is 1.01 and the translation term -1.01: z = 1 gives 0, and z =
  // 101 gives 101, which is 1 after division by w = 101.
  r.m[2][2] = zFar / (zFar - zNear);
  // Copies view depth into w for the perspective divide; the identity's 1 in m[3][3] must be
  // cleared, or w would be z + 1.
  r.m[2][3] = 1.0f;
  r.m[3][2] = -zNear * zFar / (zFar - zNear);
  r.m[3][3] = 0.0f;
  return r;
}

tMatrix MatrixLookAtLH(const tVector3f& eye, const tVector3f& at, const tVector3f& up) {
  // The eye must differ from the target and `up` must not be parallel to the view direction,
  // otherwise an axis becomes zero and the matrix singular.
  const tVector3f zAxis = Normalize(Sub(at, eye));
  const tVector3f xAxis = Normalize(Cross(up, zAxis));
  // Needs no normalizing, being the cross product of two perpendicular unit vectors.
  const tVector3f yAxis = Cross(zAxis, xAxis);
  tMatrix r;
  r.m[0][0] = xAxis.x, r.m[0][1] = yAxis.x, r.m[0][2] = zAxis.x;
  r.m[1][0] = xAxis.y, r.m[1][1] = yAxis.y, r.m[1][2] = zAxis.y;
  r.m[2][0] = xAxis.z, r.m[2][1] = yAxis.z, r.m[2][2] = zAxis.z;
  // Expressed along the new axes, the negated eye position moves the eye to the origin.
  r.m[3][0] = -Dot(xAxis, eye);
  r.m[3][1] = -Dot(yAxis, eye);
  r.m[3][2] = -Dot(zAxis, eye);
  return r;
}

tVector4f TransformPoint(const tVector3f& p, const tMatrix& m) {
  const float in[4] = {p.x, p.y, p.z, 1.0f};
  float out[4] = {0, 0, 0, 0};
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 4; ++k) out[j] += in[k] * m.m[k][j];
  return {out[0], out[1], out[2], out[3]};
}

// Reduces the left half of [m | identity] to the identity; the same row operations turn the right
// half into the inverse.
std::optional<tMatrix> MatrixInverse(const tMatrix& m) {
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m.m[r][c];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
    // Choosing the largest remaining entry limits rounding error and handles a zero on the
    // diagonal of an invertible matrix.
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (std::fabs(a[pivot][c]) < 1e-12) return std::nullopt;
    for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
    // Copied first, because the loop overwrites a[c][c] with 1 while later columns still need the
    // old value.
    const double scale = a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] /= scale;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  tMatrix inverse;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) inverse.m[r][c] = static_cast<float>(a[r][c + 4]);
  return inverse;
}
