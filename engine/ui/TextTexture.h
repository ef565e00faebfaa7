#pragma once
// The picture of one rasterised text block in the UI system's atlas, kept until its text, style
// or width changes (or the renderer is replaced), so a static label costs nothing per frame.
#include <cstdint>
#include <string>

#include "engine/ui/TextStyle.h"
#include "engine/ui/TextureAtlas.h"

namespace nf {

class Renderer;
class UiSystem;

class TextTexture {
 public:
  // False when there is nothing to draw (empty text, no font).
  bool Update(UiSystem& ui, Renderer& renderer, const std::string& text, const TextStyle& style,
              int maxWidth);
  // Hands the picture back to the UI system to free; safe at any time.
  void Release(UiSystem* ui);

  const AtlasRegion& region() const { return region_; }
  Vec2 textSize() const { return textSize_; }  // pixels, without padding
  int padding() const { return padding_; }

 private:
  std::string text_;
  TextStyle style_;
  int maxWidth_ = -1;
  uint64_t generation_ = 0;
  bool current_ = false;
  AtlasRegion region_;
  Vec2 textSize_{0.f};
  int padding_ = 0;
};

}  // namespace nf
