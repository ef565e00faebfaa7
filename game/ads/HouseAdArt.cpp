#include "game/ads/HouseAdArt.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

using nf::Color;
using nf::Image;
using nf::Vec2;

namespace {

const Color kSoy{0.36f, 0.18f, 0.08f, 1.f};

// A steaming bowl of noodles on a warm card.
void PaintPanel(Image& im) {
  const float w = nf::HouseAdCreative::PanelWidth, h = nf::HouseAdCreative::PanelHeight;
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {4, 4}, {w - 4, h - 4}, 36);
      },
      Image::Gradient(0, h, {1.f, 0.8f, 0.45f, 1.f}, {0.95f, 0.45f, 0.2f, 1.f}));
  const Vec2 c(w / 2, 420);
  const float r = 160;
  // Chopsticks behind the bowl.
  for (float dx : {30.f, 70.f})
    im.Shape(
        [&](Vec2 p) {
          return Image::Segment(p, {c.x + dx, c.y - 20}, {c.x + dx + 120, c.y - 250}, 7);
        },
        kSoy);
  // Broth, then the noodles lifted out of it, then the bowl's rim in front.
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {c.x - r, c.y - 22}, {c.x + r, c.y + 22}, 22);
      },
      Color{0.98f, 0.74f, 0.3f, 1.f});
  for (int strand = 0; strand < 4; ++strand) {
    const float x0 = c.x - 70 + strand * 40.f;
    for (int i = 0; i < 12; ++i) {
      const float y0 = c.y - i * 14.f, y1 = y0 - 14.f;
      const Vec2 a(x0 + 8 * std::sin(i * 1.1f), y0), b(x0 + 8 * std::sin((i + 1) * 1.1f), y1);
      im.Shape([&](Vec2 p) { return Image::Segment(p, a, b, 5); }, Color{1.f, 0.93f, 0.62f, 1.f});
    }
  }
  im.Shape([&](Vec2 p) { return std::max(Image::Circle(p, c, r), c.y + 4 - p.y); },
           Image::Gradient(c.y, c.y + r, {0.85f, 0.22f, 0.16f, 1.f}, {0.55f, 0.1f, 0.08f, 1.f}));
  // Steam.
  for (float dx : {-60.f, 0.f, 60.f})
    for (int i = 0; i < 6; ++i) {
      const float y0 = c.y - 210 - i * 12.f, y1 = y0 - 12.f;
      const Vec2 a(c.x + dx + 10 * std::sin(i * 1.3f), y0),
          b(c.x + dx + 10 * std::sin((i + 1) * 1.3f), y1);
      im.Shape([&](Vec2 p) { return Image::Segment(p, a, b, 4); }, Color{1.f, 1.f, 1.f, 0.55f});
    }
}

}  // namespace

nf::HouseAdCreative NoodlefarmHouseAd() {
  return {"noodlefarm", "Grow it. Cook it. Serve it.", "house_ad_noodles", PaintPanel};
}
