#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace nf {

// About 2 mm on a phone's screen, in canvas units: the smallest text a player reads without
// effort.
inline constexpr float kReadableTextSize = 18.f;

// How a block of text is rasterised, in texture pixels.
struct TextStyle {
  std::string fontPath;
  int pixelSize = 32;
  Color color;  // its alpha is applied when drawn, so fades need no new texture
  HAlign align = HAlign::Center;
  float lineSpacing = 1.f;
  int outline = 0;
  Color outlineColor{0.f, 0.f, 0.f, 1.f};
  Vec2 shadowOffset{0.f};  // x right, y down
  Color shadowColor{0.f, 0.f, 0.f, 0.5f};
  bool operator==(const TextStyle&) const = default;
};

}  // namespace nf
