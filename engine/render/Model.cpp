/*
 * Derives the culling sphere and the blend flag from the mesh, so it must run again whenever the
 * mesh changes.
 */
#include "engine/render/Model.h"

#include <algorithm>

namespace nf {

void Model::ComputeBounds() {
  centre = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
  radius = 0.f;
  translucent = false;
  for (const MeshVertex& v : mesh.vertices) {
    radius = std::max(radius, glm::distance(v.position, centre));
    translucent = translucent || v.a < 255;
  }
}

}  // namespace nf
