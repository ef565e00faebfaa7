/*
 * Paints reward icons in code and registers each under a name with the sprite library. A painter
 * lays shapes on the image one after another, so later shapes cover earlier ones and the order of
 * calls is the layering. Shapes are distance functions, negative inside: subtracting a number
 * grows a shape, the larger of two values keeps their overlap, and an absolute value less a number
 * keeps a band along the edge. Most painters use fixed coordinates with y running downward, while
 * the badge and the card measure the image. Registration is the one way in, and the painters share
 * no state.
 */
#include "scene/RewardSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"

using nf::Color;
using nf::Hex;
using nf::Image;
using nf::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Every icon has the same chunky look: a dark rim around a gradient face.
void Outlined(Image& im, const Image::Sdf& shape, Color rim, float top, float bottom, Color light,
              Color dark, float rimWidth = 2.5f) {
  // The rim goes first, as the same shape grown by its width, and the face then covers all but the
  // outer band. A circle of radius 25 is painted out to 27.5 and then covered to 25.
  im.Shape([=](Vec2 p) { return shape(p) - rimWidth; }, rim);
  // Here top and bottom are the y values where the light and dark ends of the gradient fall, so
  // callers pass the shape's own extent: a circle at y 34 with radius 25 gets 9 and 59.
  im.Shape(shape, Image::Gradient(top, bottom, light, dark));
}

// The highlight is white at 55 percent and tints what is already there, so it has to come after
// the face it lies on.
void Gloss(Image& im, Vec2 a, Vec2 b, float width) {
  im.Shape([=](Vec2 p) { return Image::Segment(p, a, b, width); }, Color{1, 1, 1, 0.55f});
}

// Bean sprouts: pale stems with yellow heads, drawn upright to be shown tilted.
void PaintSprouts(Image& im) {
  const Color rim = Hex(0x6E7A2A);
  for (float dx : {-10.f, 0.f, 10.f}) {
    // The stems fan out from a narrow foot: roots at x 28, 32 and 36, heads at 22, 32 and 42. The
    // outer heads also hang lower, at y 20 against 14 in the middle.
    const Vec2 root(32.f + dx * 0.4f, 60.f), head(32.f + dx, 14.f + std::abs(dx) * 0.6f);
    im.Shape([=](Vec2 p) { return Image::Segment(p, root, head, 4.5f); }, rim);
    im.Shape([=](Vec2 p) { return Image::Segment(p, root, head, 2.5f); }, Hex(0xF6F4DC));
    Outlined(
        im,
        [=](Vec2 p) {
          return Image::Ellipse(p, head, {5.5f, 7.f});
        },
        rim, head.y - 7, head.y + 7, Hex(0xFFF27A), Hex(0xE3C52A));
  }
  Outlined(
      im,
      [](Vec2 p) {
        return Image::Ellipse(p, {26, 30}, {6, 3});
      },
      rim, 27, 33, Hex(0xB9E86A), Hex(0x6FB33A), 2.f);
}

void PaintCabbage(Image& im) {
  const Color rim = Hex(0x2E6B1E);
  Outlined(
      im,
      [](Vec2 p) {
        return Image::Circle(p, {32, 34}, 25);
      },
      rim, 9, 59, Hex(0x9BE06A), Hex(0x4E9E34));
  // The sign mirrors one leaf fold to both sides, centred at x 23 and 41. This comes before the
  // pale heart, which hides the stretch where the two lines cross.
  for (float s : {-1.f, 1.f})
    im.Shape(
        [=](Vec2 p) {
          return std::abs(Image::Ellipse(p, {32 + s * 9, 36}, {13, 20})) - 1.5f;
        },
        rim);
  Outlined(
      im,
      [](Vec2 p) {
        return Image::Ellipse(p, {32, 30}, {10, 14});
      },
      rim, 16, 44, Hex(0xDDF7B4), Hex(0x9BD86E), 2.f);
  im.Shape([](Vec2 p) { return Image::Segment(p, {32, 20}, {32, 50}, 1.2f); }, rim);
}

void PaintCorn(Image& im) {
  const Color rim = Hex(0x7A5410);
  // Named because it is used twice: as the outlined body and as the limit that trims the kernels.
  auto cob = [](Vec2 p) { return Image::Ellipse(p, {32, 28}, {12, 22}); };
  Outlined(im, cob, rim, 6, 50, Hex(0xFFE45A), Hex(0xF2A81C));
  // Six rows from y 14 to 44 and three columns at x 25, 31 and 37, eighteen kernels in all.
  for (float y = 14.f; y < 46.f; y += 6.f)
    for (float x = 25.f; x < 40.f; x += 6.f)
      im.Shape(
          [=](Vec2 p) {
            // The overlap of a dot with the cob shrunk by 2, so kernels near the edge are cut off
            // before they reach the rim.
            return std::max(Image::Circle(p, {x, y}, 2.f), cob(p) + 2.f);
          },
          Hex(0xFFF3A0));
  for (float s : {-1.f, 1.f}) {
    // The same leaf mirrored by the sign, for example (32, 62), (52, 30), (38, 44) on the right.
    // Drawn after the cob, the leaves wrap its lower sides.
    const std::vector<Vec2> leaf{{32, 62}, {32 + s * 20, 30}, {32 + s * 6, 44}};
    Outlined(
        im, [=](Vec2 p) { return Image::Polygon(p, leaf); }, Hex(0x2E6B1E), 30, 62, Hex(0x8FD65A),
        Hex(0x3E8E2A));
  }
}

// A chili, upright with its stalk on top, to be shown tilted.
void PaintChili(Image& im) {
  const Color rim = Hex(0x7A140C);
  auto body = [](Vec2 p) {
    // Bends the pod by shifting the sample point. The shift is 0 at y 16, 2.5 at y 38 and 10 at y
    // 60; taking it away from x moves the shape to the right, so the tip curls that way.
    const float bend = (p.y - 16.f) / 44.f;
    return Image::Ellipse(Vec2(p.x - bend * bend * 10.f, p.y), {30, 36}, {9, 24}) - 0.f;
  };
  Outlined(im, body, rim, 12, 60, Hex(0xFF6A4A), Hex(0xC81E12));
  Gloss(im, {27, 20}, {26, 34}, 1.6f);
  // The stalk comes before the cap, which then covers its lower end.
  im.Shape([](Vec2 p) { return Image::Segment(p, {30, 14}, {36, 4}, 3.5f); }, Hex(0x2E6B1E));
  Outlined(
      im,
      [](Vec2 p) {
        return Image::Ellipse(p, {30, 14}, {9, 4});
      },
      Hex(0x2E6B1E), 10, 18, Hex(0x8FD65A), Hex(0x3E8E2A), 2.f);
}

// A pack of fresh noodles: the factory's product.
void PaintNoodlePack(Image& im) {
  const Color rim = Hex(0x7A4A10);
  Outlined(
      im,
      [](Vec2 p) {
        return Image::RoundRect(p, {10, 14}, {54, 56}, 6);
      },
      rim, 14, 56, Hex(0xFFF1C8), Hex(0xF2C878));
  // Noodle lines at y 22, 29, 36, 43 and 50. The red band painted afterwards, from y 30 to 40,
  // hides the third one entirely.
  for (int i = 0; i < 5; ++i) {
    const float y = 22.f + 7.f * static_cast<float>(i);
    im.Shape(
        [=](Vec2 p) {
          const float wave = y + std::sin(p.x * 0.45f) * 2.f;
          return std::max(std::abs(p.y - wave) - 1.5f, std::abs(p.x - 32.f) - 18.f);
        },
        Hex(0xE0A030));
  }
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {8, 30}, {56, 40}, 2); }, Hex(0xE2402B));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {8, 32}, {56, 34}, 1); }, Color{1, 1, 1, 0.4f});
}

void PaintEgg(Image& im) {
  const Color rim = Hex(0x8A6A3A);
  auto egg = [](Vec2 p) {
    // Narrows the upper half of an ellipse into an egg. The factor is 1 below y 36, 0.925 at y 22
    // and 0.85 at y 8, and dividing by it pushes samples outward, which slims the shape. The floor
    // of 0.6 keeps the divisor above zero far off the top; within the icon the factor stays above
    // 0.8.
    const float widen = p.y > 36.f ? 1.f : 0.85f + 0.15f * (p.y - 8.f) / 28.f;
    return Image::Ellipse(Vec2(32.f + (p.x - 32.f) / std::max(widen, 0.6f), p.y), {32, 36},
                          {18, 25});
  };
  Outlined(im, egg, rim, 10, 60, Hex(0xFFFDF4), Hex(0xF0D9B0));
  Gloss(im, {24, 24}, {22, 36}, 2.f);
}

void PaintDrumstick(Image& im) {
  const Color rim = Hex(0x6E3A12);
  // Bone, knobs, then meat: the bone's inner end at (40, 40) lies inside the meat's ellipse and
  // disappears under it.
  im.Shape([](Vec2 p) { return Image::Segment(p, {40, 40}, {54, 56}, 6.f); }, rim);
  im.Shape([](Vec2 p) { return Image::Segment(p, {40, 40}, {54, 56}, 3.5f); }, Hex(0xFFF6E6));
  for (Vec2 knob : {Vec2(52, 60), Vec2(58, 54)})
    Outlined(
        im, [=](Vec2 p) { return Image::Circle(p, knob, 4.f); }, rim, knob.y - 4, knob.y + 4,
        Hex(0xFFFFFF), Hex(0xEADBC4), 2.f);
  Outlined(
      im,
      [](Vec2 p) {
        return Image::Ellipse(p, {28, 28}, {20, 17});
      },
      rim, 10, 46, Hex(0xF7B25A), Hex(0xC86A1E));
  Gloss(im, {18, 22}, {26, 16}, 2.f);
}

void PaintMilk(Image& im) {
  const Color rim = Hex(0x3A5A7A);
  const std::vector<Vec2> bottle{{24, 6},  {40, 6},  {40, 16}, {50, 28},
                                 {50, 60}, {14, 60}, {14, 28}, {24, 16}};
  Outlined(
      im, [=](Vec2 p) { return Image::Polygon(p, bottle); }, rim, 6, 60, Hex(0xFFFFFF),
      Hex(0xDCE8F2));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {22, 2}, {42, 9}, 2); }, Hex(0x2F8FD8));
  // Exactly as wide as the bottle's body, x 14 to 50, so the label reaches both sides without
  // covering the dark rim.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {14, 34}, {50, 48}, 0); }, Hex(0x4BA3E3));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {32, 41}, {9, 5}); }, Hex(0xFFFFFF));
  Gloss(im, {19, 30}, {19, 54}, 1.6f);
}

void PaintSeaweed(Image& im) {
  const Color rim = Hex(0x12402A);
  for (float dx : {-12.f, 0.f, 12.f}) {
    auto frond = [=](Vec2 p) {
      // The offset also serves as the phase of the sway, so the three fronds don't bend in step.
      const float x = 32.f + dx + std::sin(p.y * 0.22f + dx) * 4.f;
      // Tapers the frond at both ends: nothing at y 62, 2.25 at y 56, the full 4.5 from y 50 up to
      // 16, then down to nothing again at y 6. The clamps keep the width from going negative or
      // past full.
      const float half = 4.5f * std::clamp((62.f - p.y) / 12.f, 0.f, 1.f) *
                         std::clamp((p.y - 6.f) / 10.f, 0.f, 1.f);
      return std::max(std::abs(p.x - x) - half, std::abs(p.y - 34.f) - 28.f);
    };
    Outlined(im, frond, rim, 6, 62, Hex(0x6FD38A), Hex(0x1E8A4E), 2.f);
  }
}

// A squid, head up, to be shown tilted.
void PaintSquid(Image& im) {
  const Color rim = Hex(0x7A2A4A);
  // The arms splay in proportion to their distance from the middle: the one at x 20 ends at 16.4,
  // the centre one hangs straight. They start at y 38, under the mantle that is drawn next and
  // reaches down to 42.
  for (float x : {20.f, 26.f, 32.f, 38.f, 44.f})
    Outlined(
        im,
        [=](Vec2 p) {
          return Image::Segment(p, {x, 38}, {x + (x - 32.f) * 0.3f, 60}, 2.5f);
        },
        rim, 38, 60, Hex(0xFFB0C8), Hex(0xE2608A), 2.f);
  const std::vector<Vec2> mantle{{32, 2}, {48, 26}, {46, 42}, {18, 42}, {16, 26}};
  Outlined(
      im, [=](Vec2 p) { return Image::Polygon(p, mantle) - 1.f; }, rim, 2, 42, Hex(0xFFC2D4),
      Hex(0xEE7098));
  for (float x : {25.f, 39.f}) {
    im.Shape([=](Vec2 p) { return Image::Circle(p, {x, 34}, 3.5f); }, Hex(0xFFFFFF));
    im.Shape([=](Vec2 p) { return Image::Circle(p, {x, 34.5f}, 2.f); }, Hex(0x2A1020));
  }
}

void PaintShrimp(Image& im) {
  const Color rim = Hex(0x8A2A10);
  // A curled body of shrinking segments round a centre.
  for (int i = 6; i >= 0; --i) {
    const float a = kPi * (0.15f + 0.17f * static_cast<float>(i));
    const Vec2 c = Vec2(32, 32) + Vec2(std::cos(a), std::sin(a)) * 16.f;
    const float r = 11.f - static_cast<float>(i) * 1.1f;
    Outlined(
        im, [=](Vec2 p) { return Image::Circle(p, c, r); }, rim, c.y - r, c.y + r, Hex(0xFFA070),
        Hex(0xF05A28), 2.f);
  }
  const std::vector<Vec2> tail{{6, 40}, {2, 52}, {14, 50}};
  Outlined(
      im, [=](Vec2 p) { return Image::Polygon(p, tail); }, rim, 40, 52, Hex(0xFFA070),
      Hex(0xF05A28), 2.f);
  im.Shape([](Vec2 p) { return Image::Circle(p, {44, 24}, 2.2f); }, Hex(0x2A1008));
  // The second feeler starts 4 lower but ends 8 lower, so the pair spreads apart toward the tips.
  for (float dy : {0.f, 4.f})
    im.Shape([=](Vec2 p) { return Image::Segment(p, {48, 20 + dy}, {62, 8 + dy * 2}, 0.9f); }, rim);
}

void PaintCrab(Image& im) {
  const Color rim = Hex(0x7A160C);
  const Color light = Hex(0xFF7A50), dark = Hex(0xD8321F);
  // Legs, arms and claws are painted for both sides before the shell, which then covers the legs'
  // inner ends.
  for (float s : {-1.f, 1.f}) {
    for (float y : {40.f, 46.f, 52.f})
      im.Shape(
          [=](Vec2 p) {
            return Image::Segment(p, {32 + s * 14, y - 4}, {32 + s * 28, y + 4}, 2.2f);
          },
          rim);
    Outlined(
        im,
        [=](Vec2 p) {
          return Image::Segment(p, {32 + s * 14, 30}, {32 + s * 20, 18}, 3.f);
        },
        rim, 18, 30, light, dark, 2.f);
    auto claw = [=](Vec2 p) {
      // A disc with a smaller one cut out of it: the minus sign turns the second circle inside
      // out, and the overlap leaves the claw's open notch. The notch sits 3 units nearer the
      // middle than the claw's centre.
      return std::max(Image::Circle(p, {32 + s * 21, 13}, 8.f),
                      -Image::Circle(p, {32 + s * 18, 5}, 4.5f));
    };
    Outlined(im, claw, rim, 5, 21, light, dark, 2.f);
  }
  Outlined(
      im,
      [](Vec2 p) {
        return Image::Ellipse(p, {32, 40}, {20, 14});
      },
      rim, 26, 54, light, dark);
  for (float s : {-1.f, 1.f}) {
    im.Shape([=](Vec2 p) { return Image::Circle(p, {32 + s * 7, 30}, 3.5f); }, Hex(0xFFFFFF));
    im.Shape([=](Vec2 p) { return Image::Circle(p, {32 + s * 7, 30.5f}, 2.f); }, Hex(0x2A1008));
  }
  Gloss(im, {22, 36}, {28, 32}, 1.6f);
}

// The level-10 milestone: a golden cup.
void PaintTrophy(Image& im) {
  const Color rim = Hex(0x8A5A00);
  const Color light = Hex(0xFFE97A), dark = Hex(0xF0A21A);
  // Each handle is a ring 5 thick, of which the cup painted next covers the inner part.
  for (float s : {-1.f, 1.f})
    im.Shape([=](Vec2 p) { return std::abs(Image::Circle(p, {32 + s * 19, 20}, 8)) - 2.5f; }, rim);
  // The second term cuts the ellipse flat at y 36, where it would otherwise run on to 40. The stem
  // starts at 34, so the join is covered.
  auto cup = [](Vec2 p) { return std::max(Image::Ellipse(p, {32, 12}, {20, 28}), p.y - 36.f); };
  Outlined(im, cup, rim, 4, 36, light, dark);
  Outlined(
      im,
      [](Vec2 p) {
        return Image::RoundRect(p, {28, 34}, {36, 48}, 1);
      },
      rim, 34, 48, light, dark, 2.f);
  Outlined(
      im,
      [](Vec2 p) {
        return Image::RoundRect(p, {18, 48}, {46, 58}, 3);
      },
      rim, 48, 58, light, dark);
  std::vector<Vec2> star;
  // Ten points 36 degrees apart, outer radius 8 and inner 3.5 in turn, make five tips. Sine for x
  // and minus cosine for y put the first tip straight up, at (32, 11).
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * kPi / 5.f;
    const float r = i % 2 ? 3.5f : 8.f;
    star.push_back(Vec2(32, 19) + Vec2(std::sin(a), -std::cos(a)) * r);
  }
  im.Shape([=](Vec2 p) { return Image::Polygon(p, star); }, Hex(0xFFFBE0));
  Gloss(im, {19, 10}, {21, 24}, 1.8f);
}

// Sun rays round a golden medallion: what the new level brings sits on it.
void PaintBadge(Image& im) {
  // Measured from the image, so the rays, disc and star scale with it; the shadow's drop of 3 and
  // the border of 5 stay fixed.
  const float s = static_cast<float>(im.width()) / im.unit();
  const Vec2 c(s * 0.5f);
  im.Shape(
      [=](Vec2 p) {
        const Vec2 d = p - c;
        // The sine's absolute value falls to zero 16 times round the circle, and each zero becomes
        // the middle of a ray.
        const float ray = std::abs(std::sin(std::atan2(d.y, d.x) * 8.f)) * 0.5f;
        // A ray is where the value is under 0.22, kept to a circle one unit inside the edge. The
        // ray value isn't a length and spans only half a unit, so the factor of 20 steepens it
        // into a crisp edge.
        return std::max(ray - 0.22f, glm::length(d) - s * 0.5f + 1.f) * 20.f;
      },
      [=](Vec2 p) {
        // Fades the rays outward: opacity 0.9 at the centre, 0.675 halfway and 0 at the rim.
        const float t = glm::length(p - c) / (s * 0.5f);
        return Color{1.f, 0.93f, 0.55f, 0.9f * (1.f - t * t)};
      });
  const float r = s * 0.3f;
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 3), r); }, Color{0, 0, 0, 0.2f});
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r); }, Hex(0xC8641E));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r - 5.f); },
           Image::Gradient(c.y - r, c.y + r, Hex(0xFFF6D8), Hex(0xFFD27A)));
  // A pale star: the medal still reads as one when no icon stands on it.
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * kPi / 5.f;
    // Both radii follow the disc, and the tips must stay within the face, which is 5 smaller than
    // the disc. With a disc of 60 they reach 46.8 of 55.
    const float radius = i % 2 ? r * 0.36f : r * 0.78f;
    star.push_back(c + Vec2(std::sin(a), -std::cos(a)) * radius);
  }
  im.Shape([=](Vec2 p) { return Image::Polygon(p, star); }, Color{1.f, 0.98f, 0.9f, 0.8f});
}

// The strip the bonus sits on.
void PaintCard(Image& im) {
  const float w = static_cast<float>(im.width()) / im.unit();
  const float h = static_cast<float>(im.height()) / im.unit();
  // This radius of 20 at inset 1 and the face's 17 at inset 4 share the same corner centres, 21 in
  // from each side, so the border is 3 wide round the corners too.
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {1, 1}, {w - 1, h - 1}, 20); }, Hex(0xE8A45A));
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {4, 4}, {w - 4, h - 4}, 17);
      },
      Image::Gradient(4, h - 4, Hex(0xFFD9A0), Hex(0xFFC27A)));
}

void PaintSparkle(Image& im) {
  const std::vector<Vec2> star{{16, 0},  {19, 13}, {32, 16}, {19, 19},
                               {16, 32}, {13, 19}, {0, 16},  {13, 13}};
  im.Shape([=](Vec2 p) { return Image::Polygon(p, star); }, Hex(0xFFFFFF));
}

}  // namespace

// The names are the keys other code asks for, such as levelup_card for the bonus strip, so
// renaming one means changing its users. Painters with fixed coordinates are drawn for the size
// given here, 64 or, for the sparkle, 32.
void RegisterRewardSprites() {
  using nf::SpriteLibrary;
  SpriteLibrary::Register("farm_1", 64, 64, PaintSprouts);
  SpriteLibrary::Register("farm_2", 64, 64, PaintCabbage);
  SpriteLibrary::Register("farm_3", 64, 64, PaintCorn);
  SpriteLibrary::Register("farm_5", 64, 64, PaintChili);
  SpriteLibrary::Register("icon_10", 64, 64, PaintNoodlePack);
  SpriteLibrary::Register("ranch_1", 64, 64, PaintEgg);
  SpriteLibrary::Register("ranch_2", 64, 64, PaintDrumstick);
  SpriteLibrary::Register("ranch_4", 64, 64, PaintMilk);
  SpriteLibrary::Register("sea_1", 64, 64, PaintSeaweed);
  SpriteLibrary::Register("sea_2", 64, 64, PaintSquid);
  SpriteLibrary::Register("sea_3", 64, 64, PaintShrimp);
  SpriteLibrary::Register("sea_4", 64, 64, PaintCrab);
  SpriteLibrary::Register("icon_stage10", 64, 64, PaintTrophy);
  SpriteLibrary::Register("levelup_badge", 200, 200, PaintBadge);
  SpriteLibrary::Register("levelup_card", 64, 64, PaintCard, 24);
  SpriteLibrary::Register("sparkle", 32, 32, PaintSparkle);
}
