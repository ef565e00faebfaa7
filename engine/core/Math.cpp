/*
 * Converts between Euler degrees and quaternions, using the same axis order both ways.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace nf {

Quat EulerDegrees(float x, float y, float z) {
  const Quat qy = glm::angleAxis(glm::radians(y), Vec3(0, 1, 0));
  const Quat qx = glm::angleAxis(glm::radians(x), Vec3(1, 0, 0));
  const Quat qz = glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& q) {
  float x, y, z;
  // x comes back within 90 degrees either way: (100, 0, 0) may return as (80, 180, 180), the same
  // rotation.
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
  return glm::degrees(Vec3(x, y, z));
}

}  // namespace nf
