#pragma once
// An indexed triangle mesh for flat shading: vertices are shared only within one planar face,
// so each carries its face's normal and the light is constant across a face.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

// A colour channel from 0 to 1 as the byte a vertex or an instance carries.
uint8_t ToByte(float c);

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  uint8_t r, g, b, a;

  void SetColour(const Color& c);
};

class Mesh {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  // A convex planar polygon with its corners clockwise seen from outside, the front-face
  // winding of a left-handed world; its normal is (c1 - c0) x (c2 - c0).
  void AddFace(std::span<const Vec3> corners, const Color& color);
  // Another mesh transformed by `m` (normals by its inverse transpose; a mirroring matrix keeps
  // faces outward by reversing their winding).
  void Append(const Mesh& other, const Mat4& m);

  size_t TriangleCount() const { return indices.size() / 3; }
  // Axis-aligned bounds of the vertices; both zero for an empty mesh.
  Vec3 BoundsMin() const;
  Vec3 BoundsMax() const;
};

}  // namespace nf
