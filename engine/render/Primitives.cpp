/*
 * Builds shapes from flat convex faces that pass through AddOutward, which drops repeated corners
 * and sets the winding. Callers can therefore list corners in either direction around the outline,
 * as long as they supply a point behind the face. Cylinder, Cone, Sphere and Capsule only describe
 * a side profile, which Lathe revolves and caps; the other shapes make their own faces. Side
 * counts are clamped here as well, so the limits also hold for callers that bypass the model
 * files.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace nf {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Adds a convex face wound so that its normal points away from `inside`; corners that collapse
// onto their neighbour (a pole) are dropped, so a quad at a pole becomes a triangle.
void AddOutward(Mesh& mesh, std::vector<Vec3> corners, const Color& color, const Vec3& inside) {
  std::vector<Vec3> face;
  // Each corner is compared with the last one kept, and the loop below compares the end with the
  // start, since the outline is closed. The tolerance is in mesh units and does not scale with the
  // shape.
  for (const Vec3& c : corners)
    if (face.empty() || glm::distance(face.back(), c) > 1e-6f) face.push_back(c);
  while (face.size() > 1 && glm::distance(face.back(), face.front()) <= 1e-6f) face.pop_back();
  if (face.size() < 3) return;
  Vec3 centroid(0.f);
  for (const Vec3& c : face) centroid += c;
  centroid /= static_cast<float>(face.size());
  // The first three corners give the normal, so they must not lie on one line. For a 2 by 2 Plane
  // it comes out as (0, -4, 0) and the offset from `inside` as (0, 1, 0); the product is -4, so
  // the order is reversed and the face looks up.
  if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), centroid - inside) < 0.f)
    std::reverse(face.begin(), face.end());
  mesh.AddFace(face, color);
}

// Step 0 lies on +x and the steps turn towards +z: with 4 sides, step 1 is at about (0, y,
// radius). Step `sides` comes back to the start, within rounding.
Vec3 OnCircle(float radius, float y, int i, int sides) {
  const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Revolves a convex profile of (radius, y) points, bottom to top, about the y axis; an end
// whose radius is not zero is closed with a flat cap.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, const Color& color, bool bottom = true) {
  sides = std::clamp(sides, 3, 64);
  Mesh mesh;
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const Vec2 lo = profile[k], hi = profile[k + 1];
    const Vec3 inside(0.f, (lo.y + hi.y) * 0.5f, 0.f);
    for (int i = 0; i < sides; ++i)
      AddOutward(mesh,
                 {OnCircle(lo.x, lo.y, i, sides), OnCircle(lo.x, lo.y, i + 1, sides),
                  OnCircle(hi.x, hi.y, i + 1, sides), OnCircle(hi.x, hi.y, i, sides)},
                 color, inside);
  }
  // The middle of the axis lies above the bottom cap and below the top one, so they face down and
  // up.
  const Vec3 centre(0.f, (profile.front().y + profile.back().y) * 0.5f, 0.f);
  for (const Vec2 end : {profile.front(), profile.back()}) {
    // An end that is a point needs no cap. The bottom is recognised by comparing whole points,
    // because a cylinder's two ends share a radius and differ only in y.
    if (end.x <= 0.f || (!bottom && end == profile.front())) continue;
    std::vector<Vec3> cap;
    for (int i = 0; i < sides; ++i) cap.push_back(OnCircle(end.x, end.y, i, sides));
    AddOutward(mesh, std::move(cap), color, centre);
  }
  return mesh;
}

// Quarter-circle arc from the equator to a pole, centred at height y.
void AddHemisphere(std::vector<Vec2>& profile, float radius, float y, int bands, bool top) {
  // Both halves are emitted upwards, the order Lathe takes: the lower runs from pole to equator,
  // the upper from equator to pole. With 3 bands the upper angles are 0, 30, 60 and 90 degrees.
  for (int j = 0; j <= bands; ++j) {
    const float t = static_cast<float>(top ? j : bands - j) / static_cast<float>(bands);
    const float phi = t * std::numbers::pi_v<float> * 0.5f;
    profile.push_back({radius * std::cos(phi), y + (top ? 1.f : -1.f) * radius * std::sin(phi)});
  }
}

}  // namespace

Mesh Primitives::Box(const Vec3& size, const Color& color) {
  const Vec3 h = size * 0.5f;
  const auto p = [&](float x, float y, float z) { return Vec3(x * h.x, y * h.y, z * h.z); };
  Mesh mesh;
  const Vec3 o(0.f);
  AddOutward(mesh, {p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1)}, color, o);
  AddOutward(mesh, {p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)}, color, o);
  AddOutward(mesh, {p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1)}, color, o);
  AddOutward(mesh, {p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1)}, color, o);
  AddOutward(mesh, {p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)}, color, o);
  AddOutward(mesh, {p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1)}, color, o);
  return mesh;
}

Mesh Primitives::Prism(const Vec3& size, const Color& color) {
  const Vec3 h = size * 0.5f;
  // With size.y 3 the base is at -1.5, the ridge at 1.5 and this point at -0.5.
  const Vec3 o(0.f, -h.y / 3.f, 0.f);  // the centroid of the triangular section
  Mesh mesh;
  for (float x : {-h.x, h.x})
    AddOutward(mesh, {{x, -h.y, -h.z}, {x, -h.y, h.z}, {x, h.y, 0.f}}, color, o);
  AddOutward(mesh, {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}},
             color, o);
  for (float z : {-h.z, h.z})
    AddOutward(mesh, {{-h.x, -h.y, z}, {h.x, -h.y, z}, {h.x, h.y, 0.f}, {-h.x, h.y, 0.f}}, color,
               o);
  return mesh;
}

Mesh Primitives::Plane(float width, float depth, const Color& color) {
  const float x = width * 0.5f, z = depth * 0.5f;
  Mesh mesh;
  // A flat face encloses nothing, so a point below it serves as the inside and makes it face up.
  AddOutward(mesh, {{-x, 0.f, -z}, {x, 0.f, -z}, {x, 0.f, z}, {-x, 0.f, z}}, color,
             {0.f, -1.f, 0.f});
  return mesh;
}

Mesh Primitives::Disc(float radius, int sides, const Color& centre, const Color& edge) {
  sides = std::clamp(sides, 3, 64);
  Mesh mesh;
  for (int i = 0; i < sides; ++i)
    AddOutward(mesh,
               {Vec3(0.f), OnCircle(radius, 0.f, i, sides), OnCircle(radius, 0.f, i + 1, sides)},
               edge, {0.f, -1.f, 0.f});
  // The fan is built in the edge colour, then its corners at the origin are recoloured. Exact
  // comparison works because they start as literal zeros.
  for (MeshVertex& v : mesh.vertices)
    if (v.position == Vec3(0.f)) v.SetColour(centre);
  return mesh;
}

Mesh Primitives::Cylinder(float radius, float height, int sides, const Color& color, bool bottom) {
  return Lathe({{radius, -height * 0.5f}, {radius, height * 0.5f}}, sides, color, bottom);
}

Mesh Primitives::Cone(float radius, float height, int sides, const Color& color) {
  return Lathe({{radius, -height * 0.5f}, {0.f, height * 0.5f}}, sides, color);
}

Mesh Primitives::Sphere(float radius, int sides, const Color& color) {
  sides = std::clamp(sides, 3, 64);
  // 12 sides give 6 bands of 30 degrees; 3 sides would give a single band from pole to pole with
  // no width, so 2 is the least.
  const int bands = std::max(2, sides / 2);
  std::vector<Vec2> profile;
  for (int j = 0; j <= bands; ++j) {
    const float phi =
        std::numbers::pi_v<float> * (static_cast<float>(j) / static_cast<float>(bands) - 0.5f);
    profile.push_back({radius * std::cos(phi), radius * std::sin(phi)});
  }
  profile.front().x = profile.back().x = 0.f;  // exact poles, so they close without caps
  return Lathe(profile, sides, color);
}

Mesh Primitives::Icosphere(float radius, int detail, const Color& color) {
  // The golden ratio, about 1.618, which makes the 12 points below the corners of a regular
  // icosahedron.
  const float t = (1.f + std::sqrt(5.f)) * 0.5f;
  std::vector<Vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<Vec3, 3>> faces;
  constexpr int kFaces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                 {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                 {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                 {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (const auto& f : kFaces)
    faces.push_back({glm::normalize(v[f[0]]), glm::normalize(v[f[1]]), glm::normalize(v[f[2]])});
  for (int level = 0; level < std::clamp(detail, 0, 3); ++level) {
    // A separate list, since growing `faces` inside its own loop would invalidate a, b and c. The
    // count goes 20, 80, 320, 1280.
    std::vector<std::array<Vec3, 3>> finer;
    for (const auto& [a, b, c] : faces) {
      // Normalising pushes the midpoints out to the unit sphere; without it the shape would stay a
      // plain icosahedron. The radius is applied only at the end.
      const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
      finer.push_back({a, ab, ca});
      finer.push_back({ab, b, bc});
      finer.push_back({ca, bc, c});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  Mesh mesh;
  for (const auto& [a, b, c] : faces)
    AddOutward(mesh, {a * radius, b * radius, c * radius}, color, Vec3(0.f));
  return mesh;
}

Mesh Primitives::Capsule(float radius, float height, int sides, const Color& color) {
  // Half the straight wall between the caps: height 2 and radius 0.5 give 0.5. A height of 2 *
  // radius or less gives 0, leaving a sphere of that radius.
  const float half = std::max(height * 0.5f - radius, 0.f);
  const int bands = std::max(1, std::clamp(sides, 3, 64) / 4);
  std::vector<Vec2> profile;
  AddHemisphere(profile, radius, -half, bands, false);
  AddHemisphere(profile, radius, half, bands, true);
  if (half == 0.f) profile.erase(profile.begin() + bands);  // the two equators coincide
  return Lathe(profile, sides, color);
}

Mesh Primitives::Ring(float radius, float thickness, int sides, int segments, const Color& color) {
  sides = std::clamp(sides, 3, 64);
  segments = std::clamp(segments, 3, 128);
  const float tube = thickness * 0.5f;
  // `seg` turns about the y axis and `side` around the tube: radius 0.5 with thickness 0.1 puts
  // corners 0.45 to 0.55 from the axis.
  const auto at = [&](int seg, int side) {
    const float a = kTau * static_cast<float>(seg) / static_cast<float>(segments);
    const float b = kTau * static_cast<float>(side) / static_cast<float>(sides);
    const float r = radius + tube * std::cos(b);
    return Vec3(r * std::cos(a), tube * std::sin(b), r * std::sin(a));
  };
  Mesh mesh;
  for (int s = 0; s < segments; ++s) {
    const float mid = kTau * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
    const Vec3 tubeCentre(radius * std::cos(mid), 0.f, radius * std::sin(mid));
    for (int k = 0; k < sides; ++k)
      AddOutward(mesh, {at(s, k), at(s + 1, k), at(s + 1, k + 1), at(s, k + 1)}, color, tubeCentre);
  }
  return mesh;
}

}  // namespace nf
