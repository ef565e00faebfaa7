/*
 * Checks the generated meshes by their geometry rather than against stored vertex data. AllShapes
 * supplies closed solids to two sweeps: one compares each triangle's normal with its winding and
 * an inside point, the other pairs up directed edges. Further tests pin vertex and triangle
 * counts, extents, and the result of appending through a mirroring matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Primitives.h"

namespace nf {
namespace {

const Color kWhite{};

struct Shape {
  std::string name;
  Mesh mesh;
  // Where "outward" is measured from for the face at this centroid.
  std::function<Vec3(Vec3)> inside = [](Vec3) { return Vec3(0.f); };
};

// Shapes listed here must be closed. Plane is absent because the border edges of an open sheet
// have no partner and would fail SolidsAreClosed.
std::vector<Shape> AllShapes() {
  // The origin lies in the ring's hole, so outward is measured from the nearest point on the
  // tube's centre circle: a centroid at (1.3, 0.2, 0) gives (1, 0, 0).
  const auto tubeCentre = [](Vec3 p) { return glm::normalize(Vec3(p.x, 0.f, p.z)) * 1.f; };
  return {{"box", Primitives::Box({1.f, 2.f, 3.f}, kWhite)},
          {"prism", Primitives::Prism({2.f, 1.f, 1.5f}, kWhite),
           [](Vec3) { return Vec3(0.f, -1.f / 6.f, 0.f); }},
          {"cylinder", Primitives::Cylinder(0.5f, 2.f, 7, kWhite)},
          {"cone", Primitives::Cone(0.5f, 1.f, 9, kWhite)},
          {"sphere", Primitives::Sphere(1.f, 10, kWhite)},
          {"icosphere", Primitives::Icosphere(1.f, 2, kWhite)},
          {"capsule", Primitives::Capsule(0.3f, 1.5f, 12, kWhite)},
          {"ball capsule", Primitives::Capsule(0.5f, 1.f, 8, kWhite)},
          {"ring", Primitives::Ring(1.f, 0.4f, 6, 16, kWhite), tubeCentre}};
}

Vec3 Vertex(const Mesh& m, size_t corner) { return m.vertices[m.indices[corner]].position; }

// Every triangle: a unit normal that its winding agrees with, pointing away from the inside.
TEST(Primitives, FaceNormalsPointOutwardAndMatchTheWinding) {
  for (const Shape& s : AllShapes()) {
    SCOPED_TRACE(s.name);
    ASSERT_GT(s.mesh.TriangleCount(), 0u);
    for (size_t t = 0; t < s.mesh.indices.size(); t += 3) {
      const Vec3 a = Vertex(s.mesh, t), b = Vertex(s.mesh, t + 1), c = Vertex(s.mesh, t + 2);
      const Vec3 n = s.mesh.vertices[s.mesh.indices[t]].normal;
      EXPECT_NEAR(glm::length(n), 1.f, 1e-4f);
      // The cross product is the winding's own normal, and 0.999 allows about 2.6 degrees between
      // the two. A flipped triangle gives about -1; one without area gives NaN, which fails as
      // well.
      EXPECT_GT(glm::dot(glm::normalize(glm::cross(b - a, c - a)), n), 0.999f);
      const Vec3 centroid = (a + b + c) / 3.f;
      EXPECT_GT(glm::dot(n, centroid - s.inside(centroid)), 0.f) << "triangle " << t / 3;
    }
  }
}

// Closed and consistently wound: each edge is met once in each direction.
TEST(Primitives, SolidsAreClosed) {
  // Faces have their own vertices, so edges are matched by position, not index. Rounding to
  // 1/10000 absorbs float error: 0.5 becomes 5000.
  const auto key = [](Vec3 p) {
    return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                           std::lround(p.z * 1e4f));
  };
  using Key = decltype(key(Vec3()));
  for (const Shape& s : AllShapes()) {
    SCOPED_TRACE(s.name);
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t < s.mesh.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e)
        ++edges[{key(Vertex(s.mesh, t + e)), key(Vertex(s.mesh, t + (e + 1) % 3))}];
    for (const auto& [edge, count] : edges) {
      // A second hit in the same direction means a doubled or flipped face; a missing reverse edge
      // means a hole.
      EXPECT_EQ(count, 1);
      const auto back = edges.find({edge.second, edge.first});
      EXPECT_TRUE(back != edges.end() && back->second == 1);
    }
  }
}

TEST(Primitives, VertexCountsShareCornersOnlyWithinAFace) {
  struct Case {
    std::string name;
    Mesh mesh;
    size_t vertices, triangles;
  };
  const int n = 8;
  // With n = 8 the cylinder has 4 * 8 side corners and 8 for each cap, 48 in all, and 16 side
  // triangles plus 6 for each cap, 28 in all.
  const Case cases[] = {
      {"box", Primitives::Box(Vec3(1.f), kWhite), 24, 12},
      {"plane", Primitives::Plane(2.f, 3.f, kWhite), 4, 2},
      {"prism", Primitives::Prism(Vec3(1.f), kWhite), 3 + 3 + 4 + 4 + 4, 8},
      {"cylinder", Primitives::Cylinder(1.f, 1.f, n, kWhite), 6 * n, 2 * n + 2 * (n - 2)},
      {"standing cylinder", Primitives::Cylinder(1.f, 1.f, n, kWhite, false), 5 * n,
       2 * n + (n - 2)},
      {"cone", Primitives::Cone(1.f, 1.f, n, kWhite), 3 * n + n, n + (n - 2)},
      // 8 sides, 4 bands: two bands of pole triangles and two of quads.
      {"sphere", Primitives::Sphere(1.f, n, kWhite), 2 * 3 * n + 2 * 4 * n, 2 * n + 4 * n},
      {"icosphere", Primitives::Icosphere(1.f, 1, kWhite), 80 * 3, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh.vertices.size(), c.vertices);
    EXPECT_EQ(c.mesh.TriangleCount(), c.triangles);
  }
}

TEST(Primitives, SizesAreTheirExtents) {
  const Mesh box = Primitives::Box({1.f, 2.f, 3.f}, kWhite);
  EXPECT_EQ(box.BoundsMin(), Vec3(-0.5f, -1.f, -1.5f));
  EXPECT_EQ(box.BoundsMax(), Vec3(0.5f, 1.f, 1.5f));
  // The height of 2 includes both round ends, so y stops at 1 rather than 1.25.
  const Mesh capsule = Primitives::Capsule(0.25f, 2.f, 8, kWhite);
  EXPECT_NEAR(capsule.BoundsMin().y, -1.f, 1e-5f);
  EXPECT_NEAR(capsule.BoundsMax().y, 1.f, 1e-5f);
  EXPECT_NEAR(capsule.BoundsMax().x, 0.25f, 1e-5f);
}

TEST(Mesh, AppendThroughAMirrorKeepsFacesOutward) {
  Mesh mirrored;
  // Scaling applies before the shift: x = 0.5 goes to -1, then to 4. The negative factor reverses
  // the winding, so Append must restore the corner order.
  const Mat4 m =
      glm::translate(Mat4(1.f), Vec3(5.f, 0.f, 0.f)) * glm::scale(Mat4(1.f), Vec3(-2.f, 1.f, 1.f));
  mirrored.Append(Primitives::Box(Vec3(1.f), kWhite), m);
  for (size_t t = 0; t < mirrored.indices.size(); t += 3) {
    const Vec3 a = Vertex(mirrored, t), b = Vertex(mirrored, t + 1), c = Vertex(mirrored, t + 2);
    const Vec3 n = mirrored.vertices[mirrored.indices[t]].normal;
    EXPECT_GT(glm::dot(glm::normalize(glm::cross(b - a, c - a)), n), 0.999f);
    EXPECT_GT(glm::dot(n, (a + b + c) / 3.f - Vec3(5.f, 0.f, 0.f)), 0.f);
  }
  EXPECT_EQ(mirrored.BoundsMin(), Vec3(4.f, -0.5f, -0.5f));
}

}  // namespace
}  // namespace nf
