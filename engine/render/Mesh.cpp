/*
 * Builds flat-shaded meshes in memory: faces and whole transformed meshes are added at the end,
 * with their indices shifted by the vertex count from before the addition.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace nf {

// Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128; values outside 0 to 1 are clamped
// first.
uint8_t ToByte(float c) { return static_cast<uint8_t>(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f); }

void MeshVertex::SetColour(const Color& c) {
  r = ToByte(c.r);
  g = ToByte(c.g);
  b = ToByte(c.b);
  a = ToByte(c.a);
}

void Mesh::AddFace(std::span<const Vec3> corners, const Color& color) {
  if (corners.size() < 3) return;
  const Vec3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const float len = glm::length(n);
  // Also keeps the division below away from zero. Only the first three corners are tested.
  if (len < 1e-12f) return;  // a degenerate face would light as black
  const Vec3 normal = n / len;
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vec3& c : corners)
    vertices.push_back(
        {c, normal, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
  // A fan around the first corner: four corners give the triangles 0,1,2 and 0,2,3.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    indices.push_back(base);
    indices.push_back(static_cast<uint32_t>(base + i));
    indices.push_back(static_cast<uint32_t>(base + i + 1));
  }
}

void Mesh::Append(const Mesh& other, const Mat4& m) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0.f;
  const auto base = static_cast<uint32_t>(vertices.size());
  for (MeshVertex v : other.vertices) {
    v.position = Vec3(m * Vec4(v.position, 1.f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  // Steps by whole triangles, so one or two leftover indices are dropped.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
    indices.push_back(base + a);
    indices.push_back(base + (mirrored ? c : b));
    indices.push_back(base + (mirrored ? b : c));
  }
}

Vec3 Mesh::BoundsMin() const {
  if (vertices.empty()) return Vec3(0.f);
  // Starting from a real vertex keeps the origin out of the bounds.
  Vec3 lo = vertices.front().position;
  for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position);
  return lo;
}

Vec3 Mesh::BoundsMax() const {
  if (vertices.empty()) return Vec3(0.f);
  Vec3 hi = vertices.front().position;
  for (const MeshVertex& v : vertices) hi = glm::max(hi, v.position);
  return hi;
}

}  // namespace nf
