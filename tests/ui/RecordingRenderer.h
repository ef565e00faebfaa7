#pragma once
// A renderer that keeps the pixels of every texture, so tests can look at what the interface
// asked to draw.
#include <map>
#include <vector>

#include "engine/render/Renderer.h"

namespace nf::test {

struct TexturePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class RecordingRenderer : public NullRenderer {
 public:
  TextureId CreateTexture(int w, int h, const uint8_t* rgba) override {
    const TextureId id = NullRenderer::CreateTexture(w, h, rgba);
    textures[id] = {
        w, h,
        std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    ++created;
    return id;
  }
  void DestroyTexture(TextureId id) override {
    textures.erase(id);
    ++destroyed;
  }
  std::map<TextureId, TexturePixels> textures;
  int created = 0;
  int destroyed = 0;
};

}  // namespace nf::test
