#pragma once
// Scene-wide lighting: the ambient colour that fills the faces the light does not reach.
// Place one on any object; without one the renderer uses these defaults.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class RenderSettings : public Component {
 public:
  // Warm and fairly bright: shaded sides should read as a colour, never as grey.
  static constexpr Color DefaultAmbient{0.48f, 0.47f, 0.53f, 1.f};
  Color ambientColor = DefaultAmbient;

  std::string TypeName() const override { return "RenderSettings"; }
};

}  // namespace nf
