/*
 * Aims the zone's velocity from d0 toward d1 with length forceValue, or zero when the points
 * coincide and have no direction.
 */
#include "game/farm/FastZone.h"

#include <glm/geometric.hpp>

void FastZone::Update() {
  if (!d0 || !d1) return;
  const nf::Vec3 way = d1->transform().position() - d0->transform().position();
  velocity = glm::length(way) > 0.f ? glm::normalize(way) * forceValue : nf::Vec3(0.f);
}
