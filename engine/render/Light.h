#pragma once
// The scene's directional light: it shines along its transform's forward.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class Light : public Component {
 public:
  // Warm sun, kept below full so that lit faces plus ambient stay short of white.
  static constexpr Color DefaultColor{1.f, 0.95f, 0.85f, 1.f};
  static constexpr float DefaultIntensity = 0.62f;
  Color color = DefaultColor;
  float intensity = DefaultIntensity;

  // The light the renderer uses: the first active one.
  static Light* Main(const Scene& scene);

  std::string TypeName() const override { return "Light"; }
};

}  // namespace nf
