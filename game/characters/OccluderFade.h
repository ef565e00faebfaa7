#pragma once
// Keeps the walker the camera follows in sight: whatever stands between him and the camera (a
// barn, a factory, a stall: anything tagged "Obstacle") fades to a ghost of itself while he is
// behind it, and comes back once he is clear. Rays from his feet, waist and head back toward the
// camera find what is in the way; the model of each obstacle (its parent's mesh) is faded by its
// tint's alpha.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class MeshRenderer;
}
class CameraFollow;

class OccluderFade : public nf::Behaviour {
 public:
  static constexpr float kFaded = 0.35f;
  // Of the way between opaque and faded, per second.
  static constexpr float kRate = 6.f;

 protected:
  void LateUpdate() override;

 private:
  struct Fading {
    nf::Handle<nf::MeshRenderer> mesh;
    bool inTheWay;
  };
  // The obstacles' models in the way this frame.
  std::vector<nf::MeshRenderer*> InTheWay(CameraFollow& follow) const;

  std::vector<Fading> fading_;
};
