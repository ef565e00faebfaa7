#pragma once
// How the bar's steps see the finger in the room: the ray from the main camera through the touch,
// every volume it crosses, and the point where it meets the work surface.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace nf {
class GameObject;
}

struct BarTouch {
  // Nearest first; empty without a camera.
  static std::vector<nf::RaycastHit> Hits();
  // The touch on the work surface (tagged "DecorTag"): the last such hit, or none.
  static std::optional<nf::Vec3> OnSurface(const std::vector<nf::RaycastHit>& hits);
  // Whether the nearest volume under the finger belongs to `target`.
  static bool NearestIs(const nf::GameObject& target);
  // The unit motion from `from` to `to` on the horizontal plane; zero when they coincide.
  static nf::Vec3 FlatDirection(nf::Vec3 from, nf::Vec3 to);
};
