#pragma once
// The interface's pictures (painted sprites and rasterised text blocks) packed into a few large
// textures, so that the draw lists batch by texture: a screen of widgets costs a handful of draw
// calls rather than one per label.
//
// Each picture gets a rect on a page with a one-pixel gutter of its own edge pixels, so linear
// sampling at its edges reads what a texture of its own (clamped to the edge) would. Rects sit
// on shelves of about their height; a freed rect is taken by the next picture that fits it, so
// a text that changes every second (a counter, a countdown) keeps landing in the same place.
// A picture too large for a page keeps a texture of its own, and one of plain white needs no
// pixels at all: it is the renderer's built-in white, which draws without sampling.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace nf {

class Renderer;

struct AtlasRegion {
  TextureId texture = 0;
  Vec2 uvMin{0.f}, uvMax{1.f};  // the picture's corners; v = 0 at its top row
  // Where it lies: its page (-1: a texture of its own), shelf and span, gutter included.
  int page = -1, shelf = 0, x = 0, width = 0;

  // Picture coordinates (0..1 over the picture) to the texture's.
  Vec2 Uv(Vec2 uv) const { return uvMin + uv * (uvMax - uvMin); }
};

class TextureAtlas {
 public:
  // 4 MB a page: a larger one costs more memory at the title than all its pictures do, and a
  // busy view's few pages cost a few draw calls more.
  static constexpr int kPageSize = 1024;

  // A place for the picture (RGBA8, rows top to bottom), its pixels uploaded.
  // Plain white is the built-in white (texture 0).
  AtlasRegion Add(Renderer& renderer, int width, int height, const uint8_t* rgba);
  // Frees the picture's place for another.
  void Remove(Renderer& renderer, const AtlasRegion& region);
  // Forgets every page without freeing it: for a renderer that has gone with its textures.
  void Reset() { pages_.clear(); }
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Span {
    int x, width;
  };
  struct Shelf {
    int y, height;
    int end = 0;  // the free tail starts here
    int used = 0;
    std::vector<Span> free;  // freed spans before the tail, in x order
  };
  struct Page {
    TextureId texture = 0;
    std::vector<Shelf> shelves;
    int top = 0;  // the free rows below the last shelf start here
  };
  // A shelf and x for a rect of this size on the page, or false.
  bool Place(Page& page, int width, int height, int& shelf, int& x);

  std::vector<Page> pages_;
};

}  // namespace nf
