#pragma once
// The texture of one rasterised text block, kept until its text, style or width changes (or
// the renderer is replaced), so a static label costs nothing per frame.
#include <cstdint>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/TextStyle.h"

namespace nf {

class Renderer;
class UiSystem;

class TextTexture {
 public:
  // False when there is nothing to draw (empty text, no font).
  bool Update(UiSystem& ui, Renderer& renderer, const std::string& text, const TextStyle& style,
              int maxWidth);
  // Hands the texture back to the UI system to free; safe at any time.
  void Release(UiSystem* ui);

  TextureId id() const { return id_; }
  Vec2 textSize() const { return textSize_; }  // pixels, without padding
  int padding() const { return padding_; }

 private:
  std::string text_;
  TextStyle style_;
  int maxWidth_ = -1;
  uint64_t generation_ = 0;
  bool current_ = false;
  TextureId id_ = 0;
  Vec2 textSize_{0.f};
  int padding_ = 0;
};

}  // namespace nf
