/*
 * Rasterises batches of triangles on the CPU into one row-major array of float colours. Each Draw
 * blends over what earlier calls left there, so the order of calls, batches and triangles decides
 * what ends on top. The background colour is kept as the reference for counting covered pixels
 * afterwards; sampling and PNG output read the same array and change nothing.
 */
#include "tests/ui/SoftRasteriser.h"

#include <algorithm>
#include <cmath>

// Static, so it cannot clash with the renderer's own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace nf::test {

SoftRasteriser::SoftRasteriser(int width, int height, Color background)
    : width_(width),
      height_(height),
      background_(background),
      pixels_(static_cast<size_t>(width * height), background) {}

void SoftRasteriser::Draw(const DrawList& list, const RecordingRenderer& textures) {
  for (const DrawBatch& b : list.batches) {
    const TexturePixels* tex = nullptr;
    // A texture the recorder does not hold leaves tex null, and the batch is then drawn in its
    // vertex colours alone.
    if (auto it = textures.textures.find(b.texture); it != textures.textures.end())
      tex = &it->second;
    // Takes whole triangles only: a count of 7 gives two, and the seventh vertex is ignored.
    for (uint32_t t = b.first; t + 2 < b.first + b.count; t += 3) {
      const DrawVertex& v0 = list.vertices[t];
      const DrawVertex& v1 = list.vertices[t + 1];
      const DrawVertex& v2 = list.vertices[t + 2];
      const float area = (v1.x - v0.x) * (v2.y - v0.y) - (v2.x - v0.x) * (v1.y - v0.y);
      if (std::abs(area) < 1e-6f) continue;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({v0.x, v1.x, v2.x}))));
      const int x1 =
          std::min(width_ - 1, static_cast<int>(std::ceil(std::max({v0.x, v1.x, v2.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({v0.y, v1.y, v2.y}))));
      const int y1 =
          std::min(height_ - 1, static_cast<int>(std::ceil(std::max({v0.y, v1.y, v2.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
          // Dividing by the signed area makes the weights positive inside for either winding. For
          // (0,0), (4,0), (0,4) the area is 16, and the centre of pixel 0,0 gets w0 = (3.5 * 3.5 -
          // 0.25) / 16 = 0.75 and w1 = w2 = 0.125.
          const float w0 = ((v1.x - px) * (v2.y - py) - (v2.x - px) * (v1.y - py)) / area;
          const float w1 = ((v2.x - px) * (v0.y - py) - (v0.x - px) * (v2.y - py)) / area;
          const float w2 = 1.f - w0 - w1;
          if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
          auto mix = [&](float a, float b, float c) { return a * w0 + b * w1 + c * w2; };
          Color c{mix(v0.r, v1.r, v2.r) / 255.f, mix(v0.g, v1.g, v2.g) / 255.f,
                  mix(v0.b, v1.b, v2.b) / 255.f, mix(v0.a, v1.a, v2.a) / 255.f};
          if (tex) {
            // A u of 1 would land one past the last texel: at width 20 it gives 20, clamped to 19.
            const int tx =
                std::clamp(static_cast<int>(mix(v0.u, v1.u, v2.u) * static_cast<float>(tex->width)),
                           0, tex->width - 1);
            const int ty = std::clamp(
                static_cast<int>(mix(v0.v, v1.v, v2.v) * static_cast<float>(tex->height)), 0,
                tex->height - 1);
            const uint8_t* p =
                &tex->rgba[(static_cast<size_t>(ty) * static_cast<size_t>(tex->width) +
                            static_cast<size_t>(tx)) *
                           4];
            c = {c.r * p[0] / 255.f, c.g * p[1] / 255.f, c.b * p[2] / 255.f, c.a * p[3] / 255.f};
          }
          Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
          d = {c.r * c.a + d.r * (1.f - c.a), c.g * c.a + d.g * (1.f - c.a),
               c.b * c.a + d.b * (1.f - c.a), c.a + d.a * (1.f - c.a)};
        }
    }
  }
}

int SoftRasteriser::CountCovered() const {
  // Alpha is left out of the sum: white drawn at alpha 0.2 over black differs by 0.6 and counts,
  // at 0.05 by 0.15 and does not.
  return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [&](const Color& c) {
    return std::abs(c.r - background_.r) + std::abs(c.g - background_.g) +
               std::abs(c.b - background_.b) >
           0.3f;
  }));
}

// There is no bounds check: x must be in 0..width-1 and y in 0..height-1.
Color SoftRasteriser::At(int x, int y) const {
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

bool SoftRasteriser::SavePng(const std::string& path) const {
  std::vector<uint8_t> bytes;
  // Alpha is written as 1, so the picture is opaque whatever alpha the blending left.
  for (const Color& c : pixels_)
    for (float v : {c.r, c.g, c.b, 1.f})
      bytes.push_back(static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)));
  return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

}  // namespace nf::test
