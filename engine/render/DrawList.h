#pragma once
// Textured, vertex-coloured triangles the interface layer hands to the renderer each frame:
// screen triangles in window pixels (origin top-left, y down), drawn last in list order, and
// world triangles (camera-facing text, ground rings) drawn after the opaque scene, depth-tested
// without depth writes.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

// 0 is plain white: flat colour, drawn without sampling a texture.
using TextureId = uint32_t;

struct DrawVertex {
  float x, y, z;  // window pixels (z ignored) for screen triangles, world units otherwise
  float u, v;
  uint8_t r, g, b, a;
};

struct DrawBatch {
  TextureId texture = 0;
  uint32_t first = 0;  // first vertex
  uint32_t count = 0;  // vertices, three per triangle
};

struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<DrawBatch> batches;

  void Clear() {
    vertices.clear();
    batches.clear();
  }
  // Appends a triangle, extending the last batch when it uses the same texture.
  void Triangle(TextureId tex, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    if (batches.empty() || batches.back().texture != tex)
      batches.push_back({tex, static_cast<uint32_t>(vertices.size()), 0});
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    batches.back().count += 3;
  }
  // Drops the vertices from `count` on, and the batches left without any.
  void Truncate(size_t count) {
    if (count >= vertices.size()) return;
    vertices.resize(count);
    while (!batches.empty() && batches.back().first >= count) batches.pop_back();
    if (!batches.empty())
      batches.back().count = static_cast<uint32_t>(count - batches.back().first);
  }
};

struct FrameDrawLists {
  DrawList world;
  DrawList screen;
};

}  // namespace nf
