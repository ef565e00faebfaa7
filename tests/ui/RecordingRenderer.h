/*
 * Stands in for a graphics device by keeping a copy in memory of what is uploaded, under the ids
 * that NullRenderer hands out. Creating a texture makes the entry that later updates patch and
 * destroying it removes, while three counters let tests tell a reused picture from a new upload.
 * Picture goes the other way, from a drawn quad back to the pixels it shows.
 */
#pragma once
// A renderer that keeps the pixels of every texture, so tests can look at what the interface
// asked to draw.
#include <algorithm>
#include <cmath>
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
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    // A texture made without pixels starts as zeros at full size, so later updates have room to
    // write into.
    textures[id] = {w, h,
                    rgba ? std::vector<uint8_t>(rgba, rgba + bytes) : std::vector<uint8_t>(bytes)};
    ++created;
    return id;
  }
  void UpdateTextureRect(TextureId id, int x, int y, int w, int h, const uint8_t* rgba) override {
    TexturePixels& t = textures.at(id);
    // The source rows are packed w pixels apart but the stored ones t.width apart, so the copy
    // goes row by row. The rectangle has to lie inside the texture, as nothing here clips it.
    for (int j = 0; j < h; ++j)
      std::copy_n(rgba + static_cast<size_t>(j) * static_cast<size_t>(w) * 4,
                  static_cast<size_t>(w) * 4,
                  t.rgba.begin() + (static_cast<ptrdiff_t>(y + j) * t.width + x) * 4);
    ++updated;
  }
  void DestroyTexture(TextureId id) override {
    textures.erase(id);
    ++destroyed;
  }
  // The pixels under the quad of six vertices that starts at `first` (a sprite or a label).
  TexturePixels Picture(const DrawList& list, size_t first) const {
    // The bounds start at the opposite ends of the 0 to 1 range, so the first vertex replaces
    // both.
    Vec2 lo(1.f), hi(0.f);
    for (size_t i = first; i < first + 6; ++i) {
      lo = glm::min(lo, Vec2(list.vertices[i].u, list.vertices[i].v));
      hi = glm::max(hi, Vec2(list.vertices[i].u, list.vertices[i].v));
    }
    TextureId texture = 0;
    for (const DrawBatch& b : list.batches)
      if (first >= b.first && first < b.first + b.count) texture = b.texture;
    const TexturePixels& page = textures.at(texture);
    // Rounds instead of cutting off, as a coordinate that comes out at 127.999 would otherwise
    // lose a pixel.
    const auto px = [](float uv, int size) {
      return static_cast<int>(std::lround(uv * static_cast<float>(size)));
    };
    const int x0 = px(lo.x, page.width), y0 = px(lo.y, page.height);
    TexturePixels out{px(hi.x, page.width) - x0, px(hi.y, page.height) - y0, {}};
    for (int y = y0; y < y0 + out.height; ++y)
      out.rgba.insert(out.rgba.end(), page.rgba.begin() + (y * page.width + x0) * 4,
                      page.rgba.begin() + (y * page.width + x0 + out.width) * 4);
    return out;
  }

  std::map<TextureId, TexturePixels> textures;
  int created = 0;
  int updated = 0;
  int destroyed = 0;
};

}  // namespace nf::test
