/*
 * Packs pictures into shared page textures, each divided into horizontal shelves. Add puts a
 * gutter round the picture, asks Place for a spot page by page and opens a new page when none has
 * room. The region it returns records page, shelf, x and padded width, which Remove needs to give
 * the span back. Each shelf's free list stays sorted by x, with no two spans touching and none
 * touching `end`; Place and Remove both keep it so.
 */
#include "engine/ui/TextureAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Renderer.h"

namespace nf {
namespace {

// Filtered sampling at a picture's edge then meets its own colour instead of a neighbour's.
constexpr int kGutter = 1;

// The picture with its edge pixels repeated once all round.
std::vector<uint8_t> WithGutter(int width, int height, const uint8_t* rgba) {
  const int w = width + 2 * kGutter, h = height + 2 * kGutter;
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int j = 0; j < h; ++j) {
    const int sj = std::clamp(j - kGutter, 0, height - 1);
    const uint8_t* src = rgba + static_cast<size_t>(sj) * static_cast<size_t>(width) * 4;
    uint8_t* dst = out.data() + static_cast<size_t>(j) * static_cast<size_t>(w) * 4;
    // The side copies write one pixel each, which fills the gutter only while kGutter is 1.
    std::memcpy(dst, src, 4);
    std::memcpy(dst + 4 * kGutter, src, static_cast<size_t>(width) * 4);
    std::memcpy(dst + 4 * (w - 1), src + 4 * (width - 1), 4);
  }
  return out;
}

}  // namespace

bool TextureAtlas::Place(Page& page, int width, int height, int& shelf, int& x) {
  // Shelves of about the rect's height, so that a short text does not take a tall row.
  const int rounded = (height + 7) / 8 * 8;
  // A height of 20 rounds to 24 and accepts shelves from 20 to 36 high.
  const auto fits = [&](const Shelf& s) {
    return s.height >= height && s.height <= rounded + rounded / 2;
  };
  // The narrowest freed span that takes it, then a shelf's free tail.
  Span* best = nullptr;
  for (size_t i = 0; i < page.shelves.size(); ++i) {
    Shelf& s = page.shelves[i];
    if (!fits(s)) continue;
    for (Span& span : s.free)
      if (span.width >= width && (!best || span.width < best->width)) {
        best = &span;
        shelf = static_cast<int>(i);
      }
  }
  if (best) {
    Shelf& s = page.shelves[static_cast<size_t>(shelf)];
    x = best->x;
    // Taken from the left end, so the remainder keeps its place in the sorted list.
    best->x += width;
    best->width -= width;
    if (best->width == 0) s.free.erase(s.free.begin() + (best - s.free.data()));
    ++s.used;
    return true;
  }
  const auto take = [&](size_t i) {
    Shelf& s = page.shelves[i];
    shelf = static_cast<int>(i);
    x = s.end;
    s.end += width;
    ++s.used;
    return true;
  };
  for (size_t i = 0; i < page.shelves.size(); ++i)
    if (fits(page.shelves[i]) && page.shelves[i].end + width <= kPageSize) return take(i);
  if (page.top + height <= kPageSize) {
    // Near the page's bottom the shelf may be lower than `rounded`, but never lower than the rect.
    page.shelves.push_back({page.top, std::min(rounded, kPageSize - page.top), 0, 0, {}});
    page.top += page.shelves.back().height;
    return take(page.shelves.size() - 1);
  }
  // A shelf emptied of everything takes a rect of any height it holds.
  for (size_t i = 0; i < page.shelves.size(); ++i)
    if (page.shelves[i].used == 0 && page.shelves[i].height >= height) return take(i);
  return false;
}

AtlasRegion TextureAtlas::Add(Renderer& renderer, int width, int height, const uint8_t* rgba) {
  AtlasRegion r;
  const size_t bytes =
      static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
  // An empty or wholly opaque white picture takes no atlas space and gets the default region.
  if (bytes == 0 || std::all_of(rgba, rgba + bytes, [](uint8_t b) { return b == 255; })) return r;
  const int w = width + 2 * kGutter, h = height + 2 * kGutter;
  if (w > kPageSize || h > kPageSize) {
    r.texture = renderer.CreateTexture(width, height, rgba);
    return r;
  }
  size_t p = 0;
  int shelf = 0, x = 0;
  while (p < pages_.size() && !Place(pages_[p], w, h, shelf, x)) ++p;
  if (p == pages_.size()) {
    pages_.push_back({renderer.CreateTexture(kPageSize, kPageSize, nullptr), {}, 0});
    // Cannot fail: the page is empty and the size was checked against kPageSize above.
    Place(pages_.back(), w, h, shelf, x);
  }
  const Page& page = pages_[p];
  const int y = page.shelves[static_cast<size_t>(shelf)].y;
  renderer.UpdateTextureRect(page.texture, x, y, w, h, WithGutter(width, height, rgba).data());
  const float size = static_cast<float>(kPageSize);
  r.texture = page.texture;
  // The uv range leaves the gutter out: x = 0 and width 10 span pixels 1 to 11, while r.width
  // below is 12, the span to free.
  r.uvMin = Vec2(static_cast<float>(x + kGutter), static_cast<float>(y + kGutter)) / size;
  r.uvMax = r.uvMin + Vec2(static_cast<float>(width), static_cast<float>(height)) / size;
  r.page = static_cast<int>(p);
  r.shelf = shelf;
  r.x = x;
  r.width = w;
  return r;
}

// Call once per region, since each call lowers the shelf's count. A negative page marks a texture
// of its own, which is destroyed outright.
void TextureAtlas::Remove(Renderer& renderer, const AtlasRegion& region) {
  if (region.page < 0) {
    renderer.DestroyTexture(region.texture);
    return;
  }
  if (static_cast<size_t>(region.page) >= pages_.size()) return;
  Page& page = pages_[static_cast<size_t>(region.page)];
  Shelf& s = page.shelves[static_cast<size_t>(region.shelf)];
  // The last rect out resets the shelf to one unbroken tail; its y and height stay.
  if (--s.used == 0) {
    s.end = 0;
    s.free.clear();
    return;
  }
  auto at = std::lower_bound(s.free.begin(), s.free.end(), region.x,
                             [](const Span& span, int x) { return span.x < x; });
  at = s.free.insert(at, {region.x, region.width});
  // Runs together with its neighbours, and gives the tail back what touches it.
  if (at + 1 != s.free.end() && at->x + at->width == (at + 1)->x) {
    at->width += (at + 1)->width;
    s.free.erase(at + 1);
  }
  if (at != s.free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
    (at - 1)->width += at->width;
    // Erase returns the span after, so one step back is the merged left neighbour.
    at = s.free.erase(at) - 1;
  }
  // With end 50 and 10 to 30 already free, freeing 30 to 50 merges them and moves end back to 10.
  if (at->x + at->width == s.end) {
    s.end = at->x;
    s.free.erase(at);
  }
}

}  // namespace nf
