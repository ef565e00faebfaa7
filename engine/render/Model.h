#pragma once
// A named mesh the renderer draws by name; its parts are merged into one mesh at load.
#include <string>

#include "engine/render/Mesh.h"

namespace nf {

struct Model {
  std::string name;
  Mesh mesh;
  // A stand-in for a model that could not be loaded: drawn, so the fault shows on screen.
  bool placeholder = false;
  // Bounding sphere in model space, for culling.
  Vec3 centre{0.f};
  float radius = 0.f;
  // Some of its vertices are see-through (a soft shadow): drawn blended, after the solid ones.
  bool translucent = false;
  // Moves on whenever the mesh is replaced.
  unsigned revision = 0;

  // The bounds and whether it is translucent, from the mesh.
  void ComputeBounds();
};

}  // namespace nf
