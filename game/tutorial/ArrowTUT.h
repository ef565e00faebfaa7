#pragma once
// The pointer arrow's stripes, scrolling from the walker toward the target. The scroll is the
// texture offset and tiling of the arrow's material: the offset runs on with the arrow's speed,
// and the tiling grows with the arrow's stretch, so the stripes keep their size however far it
// reaches. Our arrows are flat-shaded models, so the stripes the texture would carry are small
// models laid along the shaft where that offset and tiling put them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace nf {
class MeshRenderer;
}

class ArrowTUT : public nf::Component {
 public:
  static constexpr const char* kStripeModel = "walker_arrow_stripe";
  // Local length of the shaft the stripes run along, from the walker's end.
  static constexpr float kShaftLength = 4.1f;

  nf::Handle<nf::MeshRenderer> arrow;
  nf::Vec3 ForceDirection{0.f, 1.f, 0.f};
  float arrowSpeed = 0.265f;
  float offsetY = 0.f;
  float inceaseOffsetY = 0.f;

  // The material's tiling along the arrow.
  float TilingY() const;

  std::string TypeName() const override { return "ArrowTUT"; }

 protected:
  void Update() override;

 private:
  void LayStripes();
  std::vector<nf::Handle<nf::GameObject>> stripes_;
};
