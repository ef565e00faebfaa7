#pragma once
// The low-poly shapes models are built from, each centred on its origin with y up, in one
// colour. Faces are flat; curved shapes are approximated by `sides` facets around their axis.
#include "engine/render/Mesh.h"

namespace nf {

class Primitives {
 public:
  static Mesh Box(const Vec3& size, const Color& color);
  // A roof: a box whose top is a ridge along x.
  static Mesh Prism(const Vec3& size, const Color& color);
  // A flat rectangle in the xz plane, facing up.
  static Mesh Plane(float width, float depth, const Color& color);
  // Without its bottom cap when `bottom` is false: one that always stands (a coin on a pile)
  // never shows it.
  static Mesh Cylinder(float radius, float height, int sides, const Color& color,
                       bool bottom = true);
  // Base at -height / 2, apex at +height / 2.
  static Mesh Cone(float radius, float height, int sides, const Color& color);
  // Latitude-longitude sphere with sides / 2 bands.
  static Mesh Sphere(float radius, int sides, const Color& color);
  // Subdivided icosahedron: 20 faces at detail 0, four times as many per level.
  static Mesh Icosphere(float radius, int detail, const Color& color);
  // Total height includes the two hemispherical caps.
  static Mesh Capsule(float radius, float height, int sides, const Color& color);
  // A torus lying in the xz plane: `radius` to the tube's centre, `thickness` across the tube.
  static Mesh Ring(float radius, float thickness, int sides, int segments, const Color& color);
  // A flat disc facing up whose colour runs from `centre` in the middle to `edge` at the rim: with
  // a clear edge, a soft shadow.
  static Mesh Disc(float radius, int sides, const Color& centre, const Color& edge);
};

}  // namespace nf
