#pragma once
// Where the ears are. Sounds given a position fade linearly with distance; the game is seen from
// one fixed camera, so there is no panning.
#include <glm/geometric.hpp>
#include <optional>

#include "engine/core/Math.h"

namespace nf {

struct AudioListener {
  Vec3 position{0.f};
  float fullVolumeDistance = 10.f;
  float silentDistance = 40.f;

  // The volume factor of a sound at `source`; a sound without a position is always at full volume.
  float Gain(const std::optional<Vec3>& source) const {
    if (!source) return 1.f;
    float d = glm::distance(position, *source);
    if (d <= fullVolumeDistance) return 1.f;
    if (d >= silentDistance) return 0.f;
    return (silentDistance - d) / (silentDistance - fullVolumeDistance);
  }
};

}  // namespace nf
