#pragma once
// The maths types every layer shares.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The vector with one component replaced, for writing through a setter.
inline Vec3 WithX(Vec3 v, float x) {
  v.x = x;
  return v;
}
inline Vec3 WithY(Vec3 v, float y) {
  v.y = y;
  return v;
}
inline Vec3 WithZ(Vec3 v, float z) {
  v.z = z;
  return v;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

// A colour as designers write it, 0xRRGGBB, with its alpha.
constexpr Color Hex(uint32_t rgb, float a = 1.f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.f, static_cast<float>(rgb & 0xFF) / 255.f, a};
}

// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last), as level
// designers think of a model: spin it, tip it, then face it.
Quat EulerDegrees(float x, float y, float z);
Vec3 ToEulerDegrees(const Quat& q);

}  // namespace nf

namespace nf {
struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
}  // namespace nf
