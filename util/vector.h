// Points and directions in space, in doubles.
#pragma once

#include <cmath>

namespace glu {

struct vector3 {
  double x = 0, y = 0, z = 0;
};

inline vector3 operator-(const vector3& a, const vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline vector3 operator*(const vector3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }

inline double dot(const vector3& a, const vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Right-handed: x cross y gives z. Swapping the arguments flips the sign, and parallel vectors
// give zero.
inline vector3 cross(const vector3& a, const vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(const vector3& v) { return std::sqrt(dot(v, v)); }

// A zero vector stays zero.
inline vector3 unit(const vector3& v) {
  // (0, 3, 4) has size 5 and becomes (0, 0.6, 0.8). A vector so tiny that its squares underflow to
  // 0 comes back unchanged.
  const double size = length(v);
  return size == 0 ? v : vector3{v.x / size, v.y / size, v.z / size};
}

}  // namespace glu
