#include "game/ads/HouseAdArt.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "game/core/Texts.h"

using nf::Color;
using nf::Image;
using nf::Vec2;

namespace {

const Color kSoy{0.36f, 0.18f, 0.08f, 1.f};

// A bowl of noodles in broth with its red rim in front, centred at c with radius r.
void PaintBowl(Image& im, Vec2 c, float r) {
  const float s = r / 160.f;  // the strokes of the panel's bowl, scaled
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {c.x - r, c.y - 22 * s}, {c.x + r, c.y + 22 * s}, 22 * s);
      },
      Color{0.98f, 0.74f, 0.3f, 1.f});
  for (int strand = 0; strand < 4; ++strand) {
    const float x0 = c.x + (-70 + strand * 40.f) * s;
    for (int i = 0; i < 12; ++i) {
      const float y0 = c.y - i * 14.f * s, y1 = y0 - 14.f * s;
      const Vec2 a(x0 + 8 * s * std::sin(i * 1.1f), y0),
          b(x0 + 8 * s * std::sin((i + 1) * 1.1f), y1);
      im.Shape([&](Vec2 p) { return Image::Segment(p, a, b, 5 * s); },
               Color{1.f, 0.93f, 0.62f, 1.f});
    }
  }
  im.Shape([&](Vec2 p) { return std::max(Image::Circle(p, c, r), c.y + 4 * s - p.y); },
           Image::Gradient(c.y, c.y + r, {0.85f, 0.22f, 0.16f, 1.f}, {0.55f, 0.1f, 0.08f, 1.f}));
}

Image::Paint WarmCard(float y0, float y1) {
  return Image::Gradient(y0, y1, {1.f, 0.8f, 0.45f, 1.f}, {0.95f, 0.45f, 0.2f, 1.f});
}

// A steaming bowl of noodles on a warm card.
void PaintPanel(Image& im) {
  const float w = nf::HouseAdCreative::PanelWidth, h = nf::HouseAdCreative::PanelHeight;
  im.Shape([&](Vec2 p) { return Image::RoundRect(p, {4, 4}, {w - 4, h - 4}, 36); }, WarmCard(0, h));
  // Low enough that the chopsticks and the steam stay clear of the tagline.
  const Vec2 c(w / 2, 470);
  // Chopsticks behind the bowl.
  for (float dx : {30.f, 70.f})
    im.Shape(
        [&](Vec2 p) {
          return Image::Segment(p, {c.x + dx, c.y - 20}, {c.x + dx + 120, c.y - 250}, 7);
        },
        kSoy);
  PaintBowl(im, c, 160);
  // Steam.
  for (float dx : {-60.f, 0.f, 60.f})
    for (int i = 0; i < 4; ++i) {
      const float y0 = c.y - 200 - i * 12.f, y1 = y0 - 12.f;
      const Vec2 a(c.x + dx + 10 * std::sin(i * 1.3f), y0),
          b(c.x + dx + 10 * std::sin((i + 1) * 1.3f), y1);
      im.Shape([&](Vec2 p) { return Image::Segment(p, a, b, 4); }, Color{1.f, 1.f, 1.f, 0.55f});
    }
}

// A cream strip with the bowl as the app's icon in its left square.
void PaintBanner(Image& im) {
  const float w = nf::HouseAdCreative::BannerWidth, h = nf::HouseAdCreative::BannerHeight;
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {0, 0}, {w, h}, 0);
      },
      Image::Gradient(0, h, {1.f, 0.96f, 0.86f, 1.f}, {0.99f, 0.87f, 0.66f, 1.f}));
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {8, 8}, {h - 8, h - 8}, 14);
      },
      WarmCard(8, h - 8));
  PaintBowl(im, {h / 2, h / 2 + 4}, 24);
}

}  // namespace

nf::HouseAdCreative NoodlefarmHouseAd() {
  nf::HouseAdCreative ad;
  ad.title = "noodlefarm";
  ad.tagline = Texts::HouseAdTagline.Get();
  ad.callToAction = Texts::HouseAdAction.Get();
  ad.rewardEarned = Texts::RewardEarned.Get();
  ad.panelSprite = "house_ad_noodles";
  ad.paintPanel = PaintPanel;
  ad.bannerSprite = "house_ad_noodles_banner";
  ad.paintBanner = PaintBanner;
  return ad;
}
