/*
 * Keeps one rasterised text block in the atlas, redone when an input or the texture generation
 * changes.
 */
#include "engine/ui/TextTexture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiSystem.h"

namespace nf {

bool TextTexture::Update(UiSystem& ui, Renderer& renderer, const std::string& text,
                         const TextStyle& style, int maxWidth) {
  if (current_ && generation_ == ui.textureGeneration() && text == text_ && style == style_ &&
      maxWidth == maxWidth_)
    return region_.texture != 0;
  // Must come before generation_ is overwritten: the old region is handed back with the generation
  // it was made in.
  Release(&ui);
  text_ = text;
  style_ = style;
  maxWidth_ = maxWidth;
  generation_ = ui.textureGeneration();
  // Set before rendering, so empty text or a missing font is remembered too and not retried every
  // frame.
  current_ = true;
  std::optional<TextImage> img = TextRenderer::Render(ui.fonts(), style, text, maxWidth);
  if (!img) return false;
  region_ =
      ui.atlas().Add(renderer, img->image.width(), img->image.height(), img->image.rgba().data());
  textSize_ = img->textSize;
  padding_ = img->padding;
  return true;
}

void TextTexture::Release(UiSystem* ui) {
  if (region_.texture && ui) ui->ReleaseTexture(region_, generation_);
  region_ = {};
  current_ = false;
}

}  // namespace nf
